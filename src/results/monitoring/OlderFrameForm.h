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

    // The frame: its caption, exam record, report and bindings.
    static ResultFormProfile frame(const QString& caption, const RecordDeclaration& exam, const QString& reportFile,
                                   const QList<Binding>& bindings);
    // The staging record: the request, then the staged values in order.
    static RecordDeclaration staging(const QString& procedure, const QList<RecordArgument>& values);

    // Whether closing asks to save: changes since the load or the last save, or a result not
    // saved yet that holds values.
    bool changed();
    // Closes the form as an exit: a reopened result goes back to the patient's result list.
    void cmdExit_Click();
    void reject() override;
    // A reopened result closed by its exit button leaves the patient's result list open and
    // in front; closed any other way, it closes the list too, unless unsaved changes were
    // saved on closing.
    void done(int result) override;

protected:
    bool stageReport() override;
    bool event(QEvent* event) override;
    // The box that takes the focus each time the window is activated, when visible.
    void setActivationFocus(QWidget* box) { m_activationFocus = box; }

private:
    RecordDeclaration m_staging;
    QWidget* m_activationFocus = nullptr;
    bool m_exitClicked = false;
    bool m_savedOnClosing = false;
};

} // namespace cardio::results::monitoring
