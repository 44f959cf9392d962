#pragma once
#include "results/framework/ResultForm.h"

#include <QHash>

namespace cardio::results::monitoring {

// A record written by a procedure on the request's row. It reads back every column its
// arguments send but the result date, as text unless reads names another way.
RecordDeclaration record(const QString& table, const QString& procedure, const QList<RecordArgument>& arguments,
                         const QHash<QString, ColumnRead>& reads = {});
// The arguments that send these columns, each in one format.
QList<RecordArgument> values(const QStringList& columns, ArgumentFormat format = ArgumentFormat::AsHeld);
// The arguments of a Holter row: the request, the result date, the recording's values, the
// results, the interpretation and the technologist, then the tail.
QList<RecordArgument> holterArguments(const QList<RecordArgument>& results, const QList<RecordArgument>& tail = {});
// The patient's height, weight and body surface in the entry area of a Holter form.
QList<Binding> bodyMeasures();
// What every frame of the family starts from: the form's caption, record, bindings and report.
ResultFormProfile frameOf(const QString& caption, const RecordDeclaration& exam, const QString& reportFile,
                          const QList<Binding>& bindings);

// A monitoring result form: the framework's protocol with the family's frame (the
// Cardiologist asked for before saving and printing, the technician list saved with the
// exam row, the coded interpretation from the radiology search).
class MonitoringForm : public ResultForm {
    Q_OBJECT
public:
    explicit MonitoringForm(const ResultFormProfile& profile, QWidget* parent = nullptr);

    // The frame as the Holter form carries it: its caption, exam record, report and bindings.
    // An exam record that keeps the technologist offers the technician list and saves its
    // choice; any other has no list.
    static ResultFormProfile family(const QString& caption, const RecordDeclaration& exam, const QString& reportFile,
                                    const QList<Binding>& bindings);
    // The frame of the forms that read the request through the shared request record and
    // name a cardio fellow: the "Reader" row, no exam name, a result log ending with the
    // fellow, the report with the request number, the attending physician searched by name.
    static ResultFormProfile fellowFrame(const QString& caption, const RecordDeclaration& exam, const QString& reportFile,
                                         const QList<Binding>& bindings = {});
    // A box of the entry area beside the patient, stored as typed.
    static Binding entry(const QString& control, const QString& caption, const QString& column);
    // The interpretation editor rtfInterpretation on a page, stored as its plain text.
    static Binding interpretation(const QString& page);
};

} // namespace cardio::results::monitoring
