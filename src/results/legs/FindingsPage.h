#pragma once
#include "controls/PageDialog.h"
#include "results/framework/Binding.h"
#include "results/framework/ResultRecord.h"

class ctlGridEntry;
class QTextEdit;
class QPushButton;

namespace cardio::results::legs {

// One half of the combined lower-limb result: its findings dialog (name and caption), the
// table and procedure of its row, the numbered findings on the dialog's grid gdDetails
// (prefix 1 ... prefix count) and the comments and impression boxes.
struct Findings {
    QString name, caption;
    QString table, procedure;
    int count = 0;
    Binding grid, comments, impression;
};

// The venous findings, "Venous Lower": per finding column the right leg's eight vein
// segments, then the left leg's.
const Findings& venousFindings();
// The arterial findings, "Arterial Lower": per leg and measurement the eleven arteries.
const Findings& arterialFindings();

// The page of a half's findings opened by its button: the texts and the findings as page
// values, typed in the half's findings dialog.
PageDeclaration findingsPage(const QString& button, const QString& caption, const Findings& findings);
// A half's row: the request, the result date, the case number, the two texts with
// apostrophes as backticks, then the numbered findings.
RecordDeclaration findingsRecord(const Findings& findings);

// A findings dialog: the grid on "Screen 1", the comments and the impression under their
// captions on "Screen 2", OK below. A new dialog for each opening; OK hands every value back.
class FindingsPage : public PageDialog {
    Q_OBJECT
public:
    FindingsPage(QWidget* parent, const Findings& findings);

    ctlGridEntry* gdDetails;
    QTextEdit *txtComments, *txtImpressions;
    QPushButton* cmdOK;

protected:
    void setValues(const ::PageValues& values) override;
    ::PageValues values() const override;

private:
    QList<Binding> m_controls;
};

} // namespace cardio::results::legs
