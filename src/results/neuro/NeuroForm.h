#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results::neuro {

// The frame of the neuro forms: a requesting physician beside the attending one and twelve
// result-log arguments. The EEG and cranial ultrasound read the request through the log book,
// have a cardio fellow and close after Save; the EMG and blink reflex read the rows themselves
// and stay open after Save. Print / Save closes every one.
class NeuroForm : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    // The requesting physician's lookup names the doctor in this format.
    NeuroForm(const ResultFormProfile& profile, NameFormat requestingFormat, QWidget* parent = nullptr);

    // The frame's bindings: the requesting physician's code (its column named) first, then the
    // form's own, and the exam row's result date on the header's picker where the row has one.
    static ResultFormProfile frame(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                   const QString& requestingColumn, const QList<Binding>& bindings);
    // The frame of the EMG and blink reflex forms.
    static ResultFormProfile directFrame(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                         const QString& requestingColumn, const QList<Binding>& bindings);
    // An exam value sent trimmed.
    static RecordArgument trimmed(const QString& column) { return RecordArgument::value(column, ArgumentFormat::Trimmed); }
    // Exam values sent trimmed, by column; "ResultDate" is the result date.
    static QList<RecordArgument> trimmedValues(const QStringList& columns);

    QLineEdit* txtRequesting;

protected:
    // A saved result names its requesting physician from the stored code, "DR. Last, First".
    void examLoaded(const ResultRecord& record) override;

private:
    QLineEdit* m_requestingCode;
};

} // namespace cardio::results::neuro
