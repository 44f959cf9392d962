#pragma once
#include "results/framework/ResultForm.h"

class QLabel;
class QLineEdit;
class QTimer;
class QPushButton;
class QTextEdit;

namespace cardio::results::multiecho {

// An echo result typed on a page opened from the form: the doctor and the cardiologist
// looked up by name (Enter or "..."), the clinical diagnosis and the interpretation on the
// form, the echo format row ("0" adult, "1" pediatric) written with every save by a form that
// has one.
class TwoPageEchoForm : public ResultForm {
    Q_OBJECT
public:
    // What both echo forms share: the bindings given and the page values as members, a
    // twelve-argument result log, the coded interpretation appended to txtInterpretation.
    // A row with a result date shows it in the header's picker, over the result log's.
    static ResultFormProfile family(const RecordDeclaration& exam, const QList<Binding>& boxes, const QStringList& fields);
    // The boxes of the Result page the family reaches: the clinical diagnosis and the interpretation.
    static const Binding& clinical();
    static const Binding& interpretation();

    QTextEdit *txtClinical, *txtInterpretation;
    QPushButton* cmdNext;
    QLabel* labelnext;
    QTimer* tmrLight = nullptr;

    // One tick of the page hint (every 50 ms): the label shows the first intLetter letters of
    // "Next Form..." and the count goes up; past the whole text the count starts again at 1 and
    // the label stays as it is: the text grows, stays whole one more tick, and starts again.
    void tmrLight_Timer();

    // On a form that guards its changes, closing with unsaved changes asks whether to save them.
    void reject() override;
    void unload() override;

protected:
    // An empty echo format: the form keeps no format row.
    TwoPageEchoForm(const ResultFormProfile& profile, const QString& echoFormat, QWidget* parent);
    // Starts the page hint beside cmdNext.
    void startHint();
    // Closing asks "Save Changes?" once the form holds changes since the load.
    void guardUnsavedChanges() { m_guarded = true; }
    void saveBeside(db::Connection& c) override;
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    QString m_echoFormat;
    int intLetter = 0;
    bool m_guarded = false;
};

} // namespace cardio::results::multiecho
