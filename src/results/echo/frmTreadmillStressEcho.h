#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

// The treadmill stress echo result form: the M-mode and Doppler measurements with the
// protocol's normal values beside them, the 5 x 4 Doppler grid, the baseline and exercise
// texts and the conclusion sentences, saved as one stress echo row.
class frmTreadmillStressEcho : public cardio::results::ResultForm {
    Q_OBJECT
public:
    explicit frmTreadmillStressEcho(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
    // The grid cell (row, column, counted from the first value cell) of Doppler value n (1-20):
    // down each valve's column, Mitral first.
    static QPair<int, int> dopplerCell(int n);

    QLineEdit* txtPhoneNum;
    QLineEdit* cmbType;   // the age group, "ADULT"
    // The normal-value boxes of the M-mode measurements, in the protocol's column order.
    QList<QLineEdit*> normalBoxes;

protected:
    // What sets a member of the family apart: its caption and record, the study box of its
    // header, how its clinical information is kept, its own page bindings, its letter in the
    // result log and its report.
    struct FamilyMember {
        QString caption;
        cardio::results::RecordDeclaration exam;
        cardio::results::Binding study;
        cardio::results::Codec clinicalCodec;
        QList<cardio::results::Binding> pages;
        QString letter;
        QString reportFile;
    };
    static cardio::results::ResultFormProfile family(const FamilyMember& member);
    frmTreadmillStressEcho(const cardio::results::ResultFormProfile& profile, QWidget* parent);
    void examLoaded(const cardio::results::ResultRecord& record) override;
    void loaded() override;

private:
    void showNormals(const QStringList& values);
};

// The dobutamine stress echo form of the same family: its record on the echo row, the
// study values and narratives under the grid, the interpretation and conclusion.
class frmDobutamineStressEcho : public frmTreadmillStressEcho {
    Q_OBJECT
public:
    explicit frmDobutamineStressEcho(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
};
