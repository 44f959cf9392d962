#pragma once
#include "results/stress/TreadmillForm.h"

class QCheckBox;

namespace cardio::results {

// The site treadmill form: stage values of one of five protocols, the recovery, the clinical
// history, the responses to exercise and the interpretation, check-box rows stored as
// "1|0|..." texts in the site's own exam record.
class frmStressTest : public stress::TreadmillForm {
    Q_OBJECT
public:
    explicit frmStressTest(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    static const stress::TreadmillShape& shape();

    QCheckBox* box(const QString& array, int index) const;

protected:
    frmStressTest(const ResultFormProfile& profile, const stress::TreadmillShape& shape,
                  QWidget* parent);
    // The findings of the third and fourth screens, shared with the first version.
    static QList<Binding> findings(const QString& recoveryPage);
    void loaded() override;

private:
    void moveBoxes(const QString& array, int from, int to, const QString& page, const QString& frame, int row);
};

// The site treadmill form's first version: no clinical history, three control rows above
// the stages and its own stage texts; its values go to the treadmill result table.
class frmStressTestVer1 : public frmStressTest {
    Q_OBJECT
public:
    explicit frmStressTestVer1(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    static const stress::TreadmillShape& shape();
};

} // namespace cardio::results
