#pragma once
#include "results/framework/ResultForm.h"

namespace cardio::results::ecg {

// A site ECG form of one exam row written by one procedure: the twelve-argument result log,
// the row and, for a new result, the statuses in one transaction; "Data has been successfully
// saved." and the form closed; printing saves first. Typing in the doctor and reader name
// boxes is upper case, and Enter there runs the box's look-up on its text.
class SiteEcgForm : public ResultForm {
    Q_OBJECT
public:
    SiteEcgForm(const ResultFormProfile& profile, QWidget* parent = nullptr);

    // What every such form declares: the header, the commands, the coded interpretation
    // appended to txtInterpretation, the report with the viewer caption "ECG".
    static ResultFormProfile family(const RecordDeclaration& record, const QString& reportFile, ReportParameters parameters);
    // The exam row: the request, the result date and the columns, sent in that order as typed
    // (the interpretation's apostrophes as backticks); one row per request.
    static RecordDeclaration record(const QString& table, const QString& procedure, const QString& interpretation,
                                    const QStringList& columns);
    // A box above the tab pages, and a measurement box of "Screen 1" (side 0 left, 1 right).
    static Binding aboveTabs(const QString& control, const QString& caption, const QString& column);
    static Binding measurement(const QString& control, const QString& caption, const QString& column, int row, int side);
    // The interpretation editor filling its page.
    static Binding interpretation(const QString& column, const QString& page);

protected:
    bool filterEvent(QObject* watched, QEvent* event) override;
};

} // namespace cardio::results::ecg
