#pragma once
#include "platform/database/SaveOnce.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

// The coded-interpretation picker: the list of coded interpretations, one of which the
// user picks. One shared instance; Interpretation keeps the last pick of the program run.
class frmCodedValues : public QDialog {
    Q_OBJECT
public:
    static frmCodedValues& instance();

    QString Interpretation() const { return m_interpretation; }
    // Fills the list from the table, in the table's own order.
    void Init_Grid();
    int exec() override;

    QTreeWidget* ListView1 = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    frmCodedValues();
    void select();

    QString m_interpretation;
};

// The maintenance of the coded interpretations: add, edit, save and delete entries.
class frmNormalValues : public QDialog {
    Q_OBJECT
public:
    explicit frmNormalValues(QWidget* parent = nullptr);

    // Fills the grid, ordered by description; with no row the grid keeps what it showed.
    void load_Normalvalues();

    class QLineEdit* txtCode = nullptr;
    class QLineEdit* txtDesc = nullptr;
    class QTextEdit* rtfConclusion = nullptr;
    class QTableWidget* grdListing = nullptr;
    QPushButton *cmdAdd, *cmdEdit, *cmdSave, *cmdDel, *cmdExit, *cmdUCase, *cmdLCase;

    void grdListing_Click(int row);
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdDel_Click();

private:
    bool loadRow(const QString& code);
    void changeCase(bool upper);

    cardio::db::SaveOnce<bool> m_saveOnce;   // the coded interpretation
};
