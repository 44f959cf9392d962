#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results::neuro {

// The frame of the EEG and cranial ultrasound forms: request through the log book, a
// requesting physician beside the attending one, twelve result-log arguments, Save and
// Print / Save that close the form.
class NeuroForm : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    // The requesting physician's lookup names the doctor in this format.
    NeuroForm(const ResultFormProfile& profile, NameFormat requestingFormat, QWidget* parent = nullptr);

    static ResultFormProfile frame(const QString& caption, const RecordDeclaration& exam, const QString& report);
    // An exam value sent trimmed.
    static RecordArgument trimmed(const QString& column) { return RecordArgument::value(column, ArgumentFormat::Trimmed); }

    QLineEdit* txtRequesting;

protected:
    // A saved result names its requesting physician from the stored code, "DR. Last, First".
    void examLoaded(const ResultRecord& record) override;
};

} // namespace cardio::results::neuro
