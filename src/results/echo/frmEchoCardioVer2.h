#pragma once
#include "results/echo/EchoForm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace cardio::results {

// The version-2 echocardiography result form: the study data, diagnosis, interpretation and
// conclusion on the form, the measurements and Doppler values on its pages ("Form &1" and
// "Form &2"; at site XVRD one page of the whole set, chosen by the attending doctor).
class frmEchoCardioVer2 : public echo::EchoForm {
    Q_OBJECT
public:
    explicit frmEchoCardioVer2(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    void openPage(const QString& button) override;

    QLineEdit *txtDx, *txtHeight;
    QTextEdit *txtRemark, *txtCon;
    QPushButton* cmdForm2;
    // Shown only: nothing saves, prints or reads its state.
    QCheckBox* chkEcho;

protected:
    bool filterEvent(QObject* watched, QEvent* event) override;
    // The reader that Enter found goes to the result log's fellow place.
    void examValues(ResultRecord& record) override;
    const RecordDeclaration& examDeclaration() const override;

private:
    // The code of the reader that the last Enter in the reader's name box found; the
    // picker button and loading leave it alone.
    QString m_readerFound;
};

} // namespace cardio::results
