#pragma once
#include "results/framework/ResultRecord.h"

// The upper-extremity arterial evaluation of one request: the duplex findings at fourteen
// sites, the Doppler grades ("A" normal, "B" abnormal, "C" absent, empty: not graded) and
// segmental pressures of six sites of each arm, and the evaluation's texts. One shared
// instance keeps its values from one use to the next.
class clsArterialUpper : public cardio::results::ResultRecord {
public:
    static clsArterialUpper& instance();
    static const cardio::results::RecordDeclaration& declarationOf();

    // Fills the record from the request's row (number trimmed); false without a row, when
    // every value but the request number is emptied and the result date is now.
    bool SearchArterialUpper(const QString& requestNum);
    // Writes the whole record through the exam procedure.
    void SaveArterialUpper();

private:
    clsArterialUpper() : ResultRecord(declarationOf()) {}
};
