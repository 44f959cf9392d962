#pragma once
#include "results/framework/ResultForm.h"

class QTextEdit;

namespace cardio::results::monitoring {

// A monitoring result form: the framework's protocol with the family's frame (the
// Cardiologist asked for before saving and printing, the technician list saved with the
// exam row, the coded interpretation from the radiology search).
class MonitoringForm : public ResultForm {
    Q_OBJECT
public:
    explicit MonitoringForm(const ResultFormProfile& profile, QWidget* parent = nullptr);

    // The frame as the Holter form carries it: its caption, exam record and report.
    static ResultFormProfile family(const QString& caption, const RecordDeclaration& exam, const QString& reportFile);
    // The interpretation editor rtfInterpretation on a page, stored as its plain text.
    static Binding interpretation(const QString& page);
    // A record written by a procedure on the request's row.
    static RecordDeclaration record(const QString& table, const QString& procedure, const QList<RecordColumn>& columns,
                                    const QList<RecordArgument>& arguments);

    QTextEdit* rtfInterpretation = nullptr;

protected:
    // The technologist of the technician list travels with the exam row.
    void examValues(ResultRecord& record) override;
    void examLoaded(const ResultRecord& record) override;
};

} // namespace cardio::results::monitoring
