#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;
class QTabWidget;

// The combined adult and pediatric echo result: the pediatric page (anatomic and physiological
// grids) and the adult page (measurements, Doppler grid, diagnosis and interpretation). The
// outer page that is current chooses the record a save writes and a print shows.
class frmAdd2DEcho : public cardio::results::ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frmAdd2DEcho(QWidget* parent = nullptr);

    QTabWidget *sstbMain, *sstbPedia, *sstbResults;
    QLineEdit *txtUserID, *txtUserName;
    QPushButton* cmdPrintOnly;
    // The loaded record's type: "Adult", the pediatric row's echotype, or empty.
    QString echoType() const { return m_echoType; }

    // Prints the current page's result with the screen's values, saved first (without a
    // message) when asked; the form stays open.
    void Print_EchoReport(bool saveFirst);
    void cmdPrintOnly_Click();

protected:
    void loaded() override;
    void examValues(cardio::results::ResultRecord& record) override;
    const cardio::results::RecordDeclaration& examDeclaration() const override;

private:
    void buildPages();
    void buildUserLine();
    void LoadEchoResult();
    bool adultPage() const;
    void lockTab(int index);

    QString m_echoType;
};
