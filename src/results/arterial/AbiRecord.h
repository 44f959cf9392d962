#pragma once
#include "results/framework/Binding.h"
#include "results/framework/ResultRecord.h"

namespace cardio::results::arterial {

// The ankle-brachial row of tbHrt_ABI: the pressures and indices of the right side, then of
// the left side, the result date, remarks, conclusion and reason, saved through sp_HrtABI.
const RecordDeclaration& abiRecord();

// The ankle-brachial grid flxMode on a page: brachial, posterior tibial and dorsalis pedis
// pressures, an unlabelled row, the index heading and the two ankle indices, RIGHT and LEFT;
// Enter walks down a side and on to the other.
Binding abiGrid(const QString& page);

} // namespace cardio::results::arterial
