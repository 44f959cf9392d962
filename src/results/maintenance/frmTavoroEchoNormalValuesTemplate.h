#pragma once
#include "platform/database/SaveOnce.h"
#include "results/maintenance/MaintenanceRecords.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace cardio::results {

// Per-doctor templates of the descriptions and normal values of an echo form with colour
// Doppler: created, edited, made the doctor's default and enabled for result entry.
class frmTavoroEchoNormalValuesTemplate : public QDialog {
    Q_OBJECT
public:
    explicit frmTavoroEchoNormalValuesTemplate(QWidget* parent = nullptr);

    // True: only enabled templates are listed, and a save marks the template enabled.
    bool cmdLoadEntry = false;

    void txtDocID_Change();
    void lstBox_Click();
    void cmdSave_Click();
    // On a result form's panel: Create saves the boxes as a new template; Modify saves them
    // into the picked template and does nothing without one.
    void cmdNew_Click();
    void cmdSaveTemp_Click();
    // The picked template's number; 0 when none is picked since the list was read.
    int chosenTemplate() const;

    std::array<QLineEdit*, maintenance::kTemplateValues> txtDL;
    QLineEdit* txtDocID;
    QLabel* lblDoctor;
    QLineEdit* txtTempName;
    QCheckBox* chkDefault;
    QCheckBox* chkEnabled;
    QPushButton* cmdSave;
    QListWidget* lstBox;

private:
    QScrollArea* valueArea();
    QWidget* valueBlocks();
    void showValues(const maintenance::TemplateValues& values);
    // Yes (`told`: what the window says of it); Gone: the chosen template no longer exists and
    // nothing was written; No: failed or not known yet (shown).
    enum class Saved { Yes, Gone, No };
    Saved save(QString& told);

    QList<int> m_ids;            // template ids by list position (from 0 here)
    bool m_newTemplate = true;   // else the chosen list entry is edited
    db::SaveOnce<std::optional<int>> m_saveOnce;   // the template's number, none when it was gone
};

} // namespace cardio::results
