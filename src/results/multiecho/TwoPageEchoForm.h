#pragma once
#include "results/framework/ResultForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace cardio::results::multiecho {

// An echo result typed on a page opened from the form: the doctor and the cardiologist
// looked up by name (Enter or "..."), the clinical diagnosis and the interpretation on the
// form, the echo format row ("0" adult, "1" pediatric) written with every save.
class TwoPageEchoForm : public ResultForm {
    Q_OBJECT
public:
    // What both echo forms share: the bindings given and the page values as members, a
    // twelve-argument result log, the coded interpretation appended to txtInterpretation.
    static ResultFormProfile family(const RecordDeclaration& exam, const QList<Binding>& boxes, const QStringList& fields);

    QTextEdit *txtClinical, *txtInterpretation;
    QPushButton* cmdNext;
    QLabel* labelnext;

protected:
    TwoPageEchoForm(const ResultFormProfile& profile, const QString& echoFormat, QWidget* parent);
    void saveBeside(db::Connection& c) override;
    // The saved row's result date stands over the result log's.
    void examLoaded(const ResultRecord& record) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_echoFormat;
};

} // namespace cardio::results::multiecho
