#pragma once
#include "results/framework/BoxTable.h"
#include "results/framework/ResultForm.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace cardio::results::numbered {

// The sites whose numbered-results forms differ in their header, their row key and their
// report folder: one engine, one variant per site.
enum class Site { Blv, Futb, Mirt, Zepko, Wkt };

// A header box whose value the row keeps: its control, caption and column.
struct HeaderBox {
    const char* control;
    const char* caption;
    const char* column;
};

// A form's tables of result boxes and its check groups are the framework's BoxTable and
// CheckGroup: box n of a table stores Result n (txtResult(n - 1)); check boxes (chkResult) are
// numbered in the order of the form's declaration, after the last result box.

// A numbered-results form as its site and its own layout and report declare it.
class NumberedForm;
struct NumberedDeclaration {
    QString name;              // the window's registered name
    QString caption;
    Site site = Site::Blv;
    QString keyLetter;         // before the request number in the key of the form's row
    QList<BoxTable> tables;
    QList<CheckGroup> checks;
    QString reportFile;        // in the site's report folder
    QString reportCaption;
    QString notesPage;         // the page of the comments and conclusion (empty: the site's)
    // Where the comments and the conclusion stand when not in the notes page's "COMMENTS:" and
    // "CONCLUSION:" frames (an empty page: the notes page).
    Placement remarksAt;
    Placement conclusionAt;
    bool expandButton = false; // a button that lets the pages cover the lower header frame and uncovers it
    QString openingPage;       // the page shown on opening (empty: the first)
    bool multiLineNotes = false;   // comments and conclusion of several lines where the site's take one
    QList<HeaderBox> header;   // the header boxes kept in the row (empty: the site's)
    // A form with quirks of its own (empty: the plain form of the declaration).
    std::function<std::unique_ptr<NumberedForm>(const NumberedDeclaration&, QWidget*)> window;
    // Controls kept in the row but never shown (their stored values carried on by every save).
    QStringList hidden;
    // The caption of the conclusion's own frame.
    QString conclusionFrame = QStringLiteral("CONCLUSION:");
    // The pages in the order the tabs show them (empty: the order they were made in).
    QStringList pageOrder;
    // The mark each save of the result log leaves in its FormTypeSel.
    QString formTypeSel;
    // What Enter does in the form's boxes.
    ui::EnterRule enter = ui::EnterRule::MovesOn;

    // The number of result boxes (the highest Result number of the tables) and of check boxes.
    int boxCount() const;
    int checkCount() const;
};

// The form of a declaration: the result protocol over the request's numbered-results row,
// with the site's header values, commands and report.
class NumberedForm : public ResultForm {
    Q_OBJECT
public:
    explicit NumberedForm(const NumberedDeclaration& declaration, QWidget* parent = nullptr);

    const NumberedDeclaration& declaration() const { return m_declaration; }
    QLineEdit* txtResult(int index) const;
    QCheckBox* chkResult(int index) const;
    // The key of the form's row: the key letter and the trimmed request number.
    QString rowKey() const;

    QLineEdit* txtOccupation;
    QPushButton* cmdExpand = nullptr;

    // The expand button: the compact layout (the lower header frame hidden, its boxes keeping
    // their values) after the full one, the full layout after the compact one.
    void cmdExpand_Click();
    bool compact() const;

    // The profile the protocol runs on for a declaration (kept for the life of the program).
    static const ResultFormProfile& profileOf(const NumberedDeclaration& declaration);

protected:
    void examValues(ResultRecord& record) override;
    void verifiedBeside(db::Connection& c) override;
    void saveBeside(db::Connection& c) override;
    void loaded() override;
    // After the second site's reader lookup, picked or cancelled.
    virtual void readerLookedUp() {}

private:
    void orderPages();
    void addOccupation();
    void addExpandButton();
    void pickReaderAfresh();
    QWidget* lowerHeader() const;
    QGridLayout* gridOf(const QString& page, const QString& frame) const;
    void buildTables();
    void buildChecks();
    void keepTablesAtTop();
    QWidget* boundControl(const QString& name) const;
    QLineEdit* newResultBox(int number);

    const NumberedDeclaration& m_declaration;
    QHash<int, QLineEdit*> m_results;   // by index: txtResult(i)
    QList<QCheckBox*> m_checks;
};

// The numbered-results row of a request behind a key prefix: inserted with its admission
// number and its first user, updated with the other columns.
RecordDeclaration numberedRow(const QString& keyPrefix);
// The admission number and the current user, which only an insert writes.
void setRowOwner(ResultRecord& record, const QString& idNum);
// The verification time on the row of a key.
void stampVerified(db::Connection& c, const QString& key);
// The mark of the result log of a request (the plain request number).
void markFormTypeSel(db::Connection& c, const QString& request, const QString& mark);

// Registers a declaration's window with the result-form registry under its name.
void registerForm(const NumberedDeclaration& declaration);

} // namespace cardio::results::numbered
