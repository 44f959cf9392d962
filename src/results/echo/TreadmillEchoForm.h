#pragma once
#include "results/echo/StressEchoForm.h"

#include <array>

namespace cardio::results::echo {

// The treadmill stress echo family: the M-mode and Doppler measurements with the protocol's
// normal values beside them, the studies performed, the 5 x 4 Doppler grid and the clinical
// information with the patient's phone number.
class TreadmillEchoForm : public StressEchoForm {
    Q_OBJECT
public:
    // The grid cell (row, column, counted from the first value cell) of Doppler value n (1-20):
    // down each valve's column, Mitral first.
    static QPair<int, int> dopplerCell(int n);

    QLineEdit* cmbType;   // the age group, "ADULT"
    // The normal-value boxes of the M-mode measurements, in the protocol's column order.
    QList<QLineEdit*> normalBoxes;

protected:
    // What sets a member of the family apart: its caption and record, the study box of its
    // header, how its clinical information is kept, its own bindings, its letter in the
    // result log and its report.
    struct Member {
        QString caption;
        RecordDeclaration exam;
        Binding study;
        Codec clinicalCodec;
        QList<Binding> bindings;
        QString letter;
        QString reportFile;
    };
    static ResultFormProfile family(const Member& member);
    // Boxes (control, caption, column) three to a row in a frame of a page.
    static QList<Binding> threeToARow(const QList<std::array<const char*, 3>>& boxes, const QString& page, const QString& frame);
    TreadmillEchoForm(const ResultFormProfile& profile, QWidget* parent);
    void loaded() override;
};

} // namespace cardio::results::echo
