#pragma once
#include "results/framework/ResultForm.h"

namespace cardio::results::monitoring {

// The older monitoring frame: no checks before saving, Save keeps the form open, closing
// with unsaved changes asks whether to save them, and printing saves, then stages the
// printed values under the request and prints them.
class OlderFrameForm : public ResultForm {
    Q_OBJECT
public:
    OlderFrameForm(const ResultFormProfile& profile, const RecordDeclaration& staging, QWidget* parent = nullptr);

    // The frame: its caption, exam record and report.
    static ResultFormProfile frame(const QString& caption, const RecordDeclaration& exam, const QString& reportFile);
    // The staging record: the request, then the staged values in order.
    static RecordDeclaration staging(const QString& procedure, const QList<RecordArgument>& values);

    // Values on the form that differ from the last saved or loaded result.
    bool changed();
    void cmdExit_Click() { close(); }
    void reject() override;

protected:
    bool stageReport() override;

private:
    RecordDeclaration m_staging;
};

} // namespace cardio::results::monitoring
