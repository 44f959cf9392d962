#pragma once
#include "results/echo/StressEchoForm.h"

class QPushButton;

namespace cardio::results {

// The dobutamine stress echo result form of the second stress echo family: the M-mode
// measurements beside fixed normal values, the 3 x 8 Doppler grid with its entry box, the
// baseline and stress narratives and the conclusion, saved as one stress echo row.
class frmDobuStressEcho : public echo::StressEchoForm {
    Q_OBJECT
public:
    explicit frmDobuStressEcho(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    // The grid cell (row, column, counted from the first value cell) of Doppler value n (1-24):
    // down each of the eight columns.
    static QPair<int, int> dopplerCell(int n);
    // The word shown for a civil-status code: "Single" when there is none, empty when unknown.
    static QString civilStatusWord(const QString& code);

    QLineEdit *txtPhysicianID, *txtPhysician, *txtCS;
    QPushButton* cmdPhysician;

protected:
    frmDobuStressEcho(const ResultFormProfile& profile, QWidget* parent);
    // The form's profile with its caption, the stress narrative bindings and its report.
    static ResultFormProfile family(const QString& caption, const QList<Binding>& stress, const QString& reportFile,
                                    const RecordDeclaration& exam);
    // Names the attending physician of the loaded code.
    void examLoaded(const ResultRecord& record) override;
    void loaded() override;
};

// The exercise stress echo result form: the dobutamine form with two stress narratives,
// its own record procedure and report.
class frmExerciseStressEcho : public frmDobuStressEcho {
    Q_OBJECT
public:
    explicit frmExerciseStressEcho(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
