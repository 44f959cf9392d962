#pragma once
#include "results/maintenance/MaintenanceRecords.h"
#include "results/numbered/NumberedForm.h"

class QGroupBox;
class QLabel;
class QPushButton;
class frmTavoroEchoNormalValuesTemplate;

namespace cardio::results {

// The second site's echocardiography with colour Doppler: the reader's default normal-value
// template fills the descriptions, normal values and valve names when the reader is looked
// up, and the PAT column is hidden while a result box reads "PA PRESSURE".
class frmTavoroEchoDopplerColor : public numbered::NumberedForm {
    Q_OBJECT
public:
    explicit frmTavoroEchoDopplerColor(const numbered::NumberedDeclaration& declaration, QWidget* parent = nullptr);
    static const numbered::NumberedDeclaration& declaration();

    // Applies the reader's default template to the result boxes; false when there is none.
    bool applyDefaultTemplate(const QString& readerId);
    bool patColumnShown() const;

    // The template panel, laid over the result pages: the reader's enabled templates, picked
    // into its boxes, created or modified there, or loaded into the result boxes.
    QPushButton* cmdLoadTemp;
    QGroupBox* frmTemplate;
    frmTavoroEchoNormalValuesTemplate* templates;
    QPushButton *cmdLoad, *cmdSaveTemp, *cmdNew, *cmdBack;
    void cmdLoadTemp_Click();
    void cmdLoad_Click();
    void cmdBack_Click();

protected:
    void readerLookedUp() override;

private:
    void showPatColumn();
    void buildTemplatePanel();
    // The template's descriptions, normal values and valve names into their result boxes.
    void applyTemplate(const maintenance::TemplateValues& values);
    QLabel* m_patHeading = nullptr;
};

} // namespace cardio::results
