#pragma once
#include "results/ecg/EcgForm.h"

namespace cardio::results {

// The ECG result form of most sites: nine measurements and a rich-text interpretation;
// every saving button needs the reader.
class frmAddECG_Ver2 : public ecg::EcgForm {
    Q_OBJECT
public:
    explicit frmAddECG_Ver2(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
