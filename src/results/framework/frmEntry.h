#pragma once
#include "results/framework/Binding.h"
#include "results/framework/ResultData.h"
#include "results/framework/ResultRecord.h"
#include "results/framework/ResultSave.h"

#include <QDialog>

class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QTextEdit;

namespace cardio::results {

// The older result entry: one request's result, read and written through its own
// procedures, verified by "Verify/Save" and printed through "CardioResult.rpt".
class frmEntry : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString RequestNumber READ RequestNumber WRITE setRequestNumber)
    Q_PROPERTY(bool ShowRecord READ ShowRecord WRITE setShowRecord)
public:
    explicit frmEntry(QWidget* parent = nullptr);
    static const QList<Binding>& bindings();

    QString RequestNumber() const { return m_requestNumber; }
    void setRequestNumber(const QString& value) { m_requestNumber = value; }
    bool ShowRecord() const { return m_showRecord; }
    void setShowRecord(bool value) { m_showRecord = value; }

    // Saves the result; true when it was committed.
    bool Save_Heart();
    void Load_Results(const QString& strReqNumber);
    // The values the report receives, in its order.
    QVariantList reportValues() const;

    QLineEdit *txtHospNo, *txtAdmNo, *txtAdmDate, *txtTransNo, *txtRoomNo, *txtControlNum, *txtTransDate, *txtFileNum;
    QLineEdit *txtAge, *txtBirth, *txtSname, *txtFname, *txtMname;
    QLineEdit *txtDoctorID, *txtDoctor, *txtRadioID, *txtRadio, *txtTest, *txtRadioID2, *txtRadioTitle;
    QList<QRadioButton*> optSex, optCivil;
    QTabWidget* tabResult;
    QDateTimeEdit* dtpResultDate;
    QTextEdit *txtInterpret, *rtfRemarks, *rtfDiagnosis;
    QPushButton *cmdSave, *cmdPrint, *cmdVerify, *cmdCoded, *cmdFilms, *cmdCancel, *cmdDoctor, *cmdRadio;
    QStatusBar* StatusBar1;

    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdVerify_Click();
    void cmdCancel_Click();
    void cmdCoded_Click();
    void cmdDoctor_Click();
    void cmdRadio_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildButtons();
    void Form_Load();
    void Load_Request(const QString& request);
    void showValues();
    void lookUpDoctor(const QString& column, const QString& nameColumn);
    bool keyPressed(QObject* watched, int key);
    void showHint(QObject* watched);

    QString m_requestNumber;
    bool m_showRecord = false;
    bool m_loaded = false;
    QString m_nurseRequestNum;
    QString m_verifier;   // the saving user for Verify/Save, else empty
    ResultRecord m_result;
    // The result's rows as this opening read them, or as its last save left them.
    data::StoredResult m_asRead;
    ResultSaveOnce m_saveOnce;
    PageValues m_members;
};

} // namespace cardio::results
