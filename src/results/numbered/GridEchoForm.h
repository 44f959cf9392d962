#pragma once
#include "results/framework/ResultForm.h"

#include <QStringList>

namespace cardio::results::numbered {

// The frame the site forms on the numbered-results row share: Print / Save and Verify after a
// reader is chosen, the result log through sp_hrtaddlogbook2, the file number again in
// Result197, the report of the program folder under "ECHOCARDIOGRAPHY" and no Save/Preview.
ResultFormProfile numberedFrame(const QString& caption, const QString& reportFile);
// The named columns and the numbered columns first to last that a form keeps in its row.
void keepColumns(ResultFormProfile& profile, const QStringList& named, int first, int last);

class GridEchoForm : public ResultForm {
    Q_OBJECT
public:
    GridEchoForm(const ResultFormProfile& profile, QWidget* parent = nullptr);

protected:
    void examValues(ResultRecord& record) override;
    void recordVerification(db::Connection& c, const QString& verifier) override;
    // Each flex grid's entry box opens over the grid's first value cell.
    void loaded() override;
};

} // namespace cardio::results::numbered
