#pragma once
#include "platform/database/SaveOnce.h"

#include <QDialog>
#include <QSet>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// What the pharmacy and the central-supply request windows do differently.
struct SupplyProfile {
    QString caption;
    QString kind;                 // "PH" or "CS": the request kind and the stock tests
    QString listTitle;            // the drug list's title
    bool pickListFlagged = false; // the pick list takes (flag false, "21") as well
    QString duplicateText;
    QSet<int> exemptAfterCode;    // the columns the entry box skips once an item code is typed
    bool completeNeedsFrequency = true;
    bool outpatientPrice = false; // the unit price is the out-patient one, in-patients pay SellingPriceIn
    bool noStockEmptiesDescription = true;
    bool itemFrame = false;       // the grid stands in the frame "Item List", disabled with Save
    bool trimmedName = true;      // the in-patient search takes the trimmed name
    bool accountChecks = false;   // cash-basis and closed-account tests of the patient's account
    QString saveFailureText;
};

// Item requests of one patient for the nurse station's log book: a grid with a floating
// entry box (item code or name, dosage, quantity, remarks), each item tested against earlier
// requests and the stock, saved in one transaction with its stock posting.
class frmSupplyEntry : public QDialog {
    Q_OBJECT
public:
    explicit frmSupplyEntry(const SupplyProfile& profile, QWidget* parent = nullptr);

    // Opens afresh: an empty grid, no patient.
    void Form_Load();
    // Searches the patient of the chosen kind by the name box (Enter in the name box).
    void selectPatient();
    // Enter in the entry box over the current cell.
    void entryEnter();
    void DeleteRow(int row);
    bool CompleteRow(int row) const;
    bool Check_Code(const QString& code) const;
    void save();

    int currentRow() const { return m_row; }
    int currentCol() const { return m_col; }
    // Moves the current cell and lays the entry box over it.
    void moveTo(int row, int col);
    QString cell(int row, int col) const;
    int itemRows() const;

    QGroupBox *Frame1, *Frame2, *fmeItemList;
    QLineEdit *txtPname, *txtHospNum, *txtIdNum, *txtRoomNo, *txtAgeSex, *txtEntry;
    QRadioButton *optType1, *optType2;
    QPushButton *cmdSave, *cmdCancel, *cmdDelete;
    QTableWidget* mshflexEntry;
    QLabel* lblMessage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool SelectInPatient();
    bool SelectOutPatient();
    bool IsRegistrationActive(const QString& registration);
    void accept(const QString& idNum, const QString& doctor);
    void enterCode();
    bool ExcemptCol(int col) const;
    void advance();
    void AddRow(int row);
    bool QualifiedRow(int row) const;
    void deleteClicked();
    void setCell(int row, int col, const QString& text);
    void renumber();
    void PutTextBox();
    void showHint();
    bool entryKey(QKeyEvent* key);

    SupplyProfile m_profile;
    QSet<int> m_exempt;
    int m_row = 1, m_col = 1;
    QString m_patientId, m_doctor;
    cardio::db::SaveOnce<int> m_saveOnce;   // the request's save: the rows it wrote
    QStringList m_priceIn;   // by item row: the in-patient price kept beside the row
};

// Pharmacy requests.
class frmPHEntry : public frmSupplyEntry {
    Q_OBJECT
public:
    static frmPHEntry& instance();
    frmPHEntry();
};

// Central-supply requests.
class frmCSEntry : public frmSupplyEntry {
    Q_OBJECT
public:
    static frmCSEntry& instance();
    frmCSEntry();
};
