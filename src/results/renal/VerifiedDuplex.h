#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results::renal {

// The frame the renal artery Doppler and abdominal aorta forms share: the request through the
// request record, the attending doctor, reader and fellow lookups, a 13-value result log,
// Save and Print / Save, and the supervisor's verification of the saved result, after which
// the form stays open with whatever it shows.
ResultFormProfile verifiedDuplexProfile(const QString& caption);

// The height, weight, blood pressure and tape number typed on a form of the frame, kept in
// its exam's table beside the procedure's values.
RecordDeclaration keptDetails(const QString& table);

// A box with its caption on a page of the form (or the header's).
Binding pageBox(const char* control, const char* caption, const char* column, const QString& page, Codec codec = Codec::AsTyped);

// A result-entry grid's captions: its row 0 from column 0, its column 0 from row 1; its column
// widths (twips) from column 0; its caption column takes no typing.
FlexShape entryGridShape(const QStringList& top, const QStringList& rows, const QList<int>& widths);

// A form of that frame: the patient's phone and occupation beside the exam details, and the
// typed height, weight, blood pressure and tape number, kept (see keptDetails).
class VerifiedDuplexForm : public ResultForm {
    Q_OBJECT
public:
    VerifiedDuplexForm(const ResultFormProfile& profile, QWidget* parent);

    QLineEdit *txtPhoneNum, *txtOccupation, *txtHeight, *txtWeight, *txtBP, *txtTapeNum;

protected:
    void loaded() override;
};

} // namespace cardio::results::renal
