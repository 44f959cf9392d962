#pragma once
#include "results/echo/EchoForm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The version-2 echocardiography result form: the study data, diagnosis, interpretation and
// conclusion on the form, the measurements and Doppler values on its pages ("Form &1" and
// "Form &2"; at site XVRD one page of the whole set, chosen by the attending doctor).
class frmEchoCardioVer2 : public cardio::results::echo::EchoForm {
    Q_OBJECT
public:
    explicit frmEchoCardioVer2(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    void openPage(const QString& button) override;

    QLineEdit *txtDx, *txtPrevious, *txtBP, *txtWeight, *txtHeight, *txtBSA, *txttape, *txtCfileNo;
    QTextEdit *txtRemark, *txtCon;
    QPushButton *cmdNext, *cmdForm2;
    // Shown only: nothing saves, prints or reads its state.
    QCheckBox* chkEcho;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void examValues(cardio::results::ResultRecord& record) override;
    const cardio::results::RecordDeclaration& examDeclaration() const override;

private:
    // The code of the reader that the last Enter in the reader's name box found; the
    // picker button and loading leave it alone.
    QString m_readerFound;
};
