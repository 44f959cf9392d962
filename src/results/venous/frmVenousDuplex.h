#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results::venous {

inline const QString kRightLeg = QStringLiteral("Right Leg");
inline const QString kLeftLeg = QStringLiteral("Left Leg");
inline const QString kLegRemarks = QStringLiteral("Remarks");

// The lower-extremity venous duplex row: the mode, the request number, each leg's 105 cells
// row by row, the result date and the texts (220 arguments).
RecordDeclaration venousDuplexRecord();
// Both legs' grids on their pages and the interpretation and remarks, stored with `texts`.
QList<Binding> venousLegBindings(Codec texts);
// The requesting physician's code box in the header.
const Binding& requestingPhysician();
// The medical-history choice: "1" HPN, "2" DM, "3" STROKE.
Binding medicalHistory(const QString& page);

} // namespace cardio::results::venous

namespace cardio::results {

// The lower-extremity venous duplex result form: seven findings at fifteen vein segments of
// each leg, remarks, interpretation, reason for the exam, the requesting physician and one
// medical-history choice; saved (the form stays open) and printed.
class frmVenousDuplex : public ResultForm {
    Q_OBJECT
public:
    explicit frmVenousDuplex(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit *txtRequesting, *txtPhoneNum;

protected:
    void examLoaded(const ResultRecord& record) override;
    void loaded() override;
};

} // namespace cardio::results
