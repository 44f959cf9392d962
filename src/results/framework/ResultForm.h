#pragma once
#include "results/framework/Binding.h"
#include "results/framework/ResultRecord.h"
#include "results/framework/ResultSave.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/FormBehaviour.h"

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class QBoxLayout;
class QComboBox;
class QDateTimeEdit;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
struct DoctorRow;

namespace cardio::results {

enum class RequestSource { Direct, LogBookRecord };   // read the rows, or through clsLogBook
enum class CodedSource { None, RadiologySearch, Picker };
enum class ReportFolder { Reports, Results, Program };
// The report's parameters: the hospital texts and the request number, the request number,
// the request number behind the exam record's key prefix, the request number and the
// hospital texts, the kept form type and the request number, both trimmed, or the request
// number and the saved value of the profile's reportValue.
enum class ReportParameters { HospitalAndRequest, Request, KeyedRequest, RequestAndHospital, FormTypeAndRequest, RequestAndValue };

// The steps of a command, run in order. A check or a save that fails stops the command;
// a view-only answer skips the saves after it; printing and closing never fail. Every save
// first requires the request's row and values that fit their columns.
enum class Step {
    RequireReader,       // "Please fill up the entry for the Cardiologist." and the reader lookup when none
    RequireResultTime,   // a result time that cannot be read is refused
    AskViewOnly,         // in inquiry mode: "Do You want to View Result without saving?"
    Save,                // the save with no verifier
    SaveQuiet,           // the save with no verifier and no success message
    SaveRecord,          // the exam record alone, without the result log or a status
    SaveVerified,        // the save with the current user as verifier
    Stage,               // the form's staging of the printed values; after a failed save it is never reached
    Print,
    Close,
    SupervisorVerify,    // a supervisor's id and access code recorded on the saved result; closes the form when verified
    PasswordVerify,
};

struct Commands {
    QList<Step> save{Step::Save, Step::Close};
    QList<Step> print{Step::Save, Step::Close, Step::Print};
    QList<Step> verify;          // empty: no verify button
    QString verifyCaption;
};

// The command row as a form names and captions it. Its buttons keep their members (cmdSave,
// cmdPrint, cmdCancel, cmdList); a binding of the technician box's name binds that box.
struct CommandRow {
    QString saveName = QStringLiteral("cmdSave");
    QString saveCaption = QStringLiteral("&Save");
    QString printName = QStringLiteral("cmdPrint");
    QString printCaption = QStringLiteral("P&rint");
    QString cancelName = QStringLiteral("cmdCancel");
    QString cancelCaption = QStringLiteral("&Close");
    QString codedName = QStringLiteral("cmdList");
    QString codedCaption = QStringLiteral("&Coded");
    QString technicianName = QStringLiteral("txtTechnician");
    bool technicianShown = true;
    // Cancel, Esc and the close box ask before what was typed is thrown away; without it Cancel
    // and the close box close at once and Esc does nothing.
    bool cancelAsks = true;
    // The row of the forms whose print button saves first: "P&rint / Save" and "&Cancel".
    static CommandRow printSave();
};

// A report chosen by the site, by the reader's code, by a held value of the exam record or
// by the exam's code; the first choice that fits wins.
enum class ReportBy { Site, Reader, Value, Exam };
struct ReportChoice {
    ReportBy by = ReportBy::Site;
    QString match = {};
    QString file = {};
    QString column = {};    // Value: the held value compared
    QString site = {};      // a choice of this site only (empty: every site)
    QString caption = {};   // the viewer's caption (empty: the profile's)
    Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
};

// How a doctor's name is written into a name box.
enum class NameFormat {
    LastCommaFirst,         // "Last,First Middle"
    LastCommaBlankFirst,    // "Last, First Middle"
    FirstLast,              // "First Last"
    DrLastCommaFirst,       // "DR. Last,First Middle"
    DrFirstLast,            // "DR. First Last"
    DrFirstMiddleLast,      // "DR. First Middle Last"
    DrLastCommaBlankFirstOnly,   // "DR. Last, First" (no middle name)
    DrLastCommaBlankFirst,  // "DR. Last, First Middle"
};
QString doctorName(const DoctorRow& doctor, NameFormat format);

// The rows of the header's details frame, by name.
namespace header {
inline const QString Doctor = QStringLiteral("Doctor");
inline const QString Reader = QStringLiteral("Reader");
inline const QString CardioFellow = QStringLiteral("CardioFellow");
inline const QString ExamName = QStringLiteral("ExamName");
inline const QString ResultDate = QStringLiteral("ResultDate");
inline const QString Technologist = QStringLiteral("Technologist");
inline const QString Address = QStringLiteral("Address");
// The page name that places a binding in the header's details frame.
inline const QString Page = QStringLiteral("header");
// A bound box of a form's own among the header's rows (without a column: shown, never stored).
Binding box(const QString& control, const QString& caption, const QString& column, Codec codec = Codec::AsTyped);
} // namespace header

// Everything a result form declares: its exam record and bindings, its header, its
// commands and its report, and where it departs from the protocol.
struct ResultFormProfile {
    QString caption;
    // Once loaded, the window takes the exam's name for its caption (a form without one of its own).
    bool examCaption = false;
    RecordDeclaration exam;
    // Further records of the request, each in a table of its own, read back and saved with
    // the exam record; where they share a column, the last record found gives its value.
    QList<RecordDeclaration> companions;
    QList<Binding> bindings;
    QList<PageDeclaration> pages;

    // Header rows renamed or hidden by name (header::...); bindings on header::Page extend it.
    QHash<QString, QString> headerCaptions;
    QStringList hiddenHeaderRows;
    // Header boxes by name whose state departs from the common one: read-only (true) or typed
    // (false). Commonly the codes and the zip code are typed, the names and the town read-only.
    QHash<QString, bool> headerReadOnly;
    bool technicianList = false;
    bool cardioFellow = false;
    // A cash patient's town from the stored zip code (the model leaves it empty).
    bool cashTownFromZip = false;
    // The exam record is read for a new result too, and without a result log row.
    bool examAlwaysRead = false;
    // Leaving the result-date picker refuses a day later than today (only where a form asks).
    bool checksResultDate = false;
    // The transaction date shows its time of day when it is not midnight.
    bool transDateTime = false;

    ReportFolder reportFolder = ReportFolder::Reports;
    QString reportFile;
    QList<ReportChoice> reportChoices;
    QString reportCaption;
    ReportParameters reportParameters = ReportParameters::HospitalAndRequest;
    QString reportValue;

    RequestSource requestSource = RequestSource::Direct;
    // A new result read directly keeps the request row's form type instead of its exam's.
    bool requestFormType = false;
    // The form's own form type, kept once the request or its result log is found (empty:
    // the exam's, or the result log's).
    QString formType;
    QString logProcedure = QStringLiteral("Cardio..sp_hrtaddlogbook");
    // Arguments 13 on; the result log gets 12 plus these.
    QList<LogValue> logTail{LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Technologist,
                            LogArgument::Verifier, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
    // The held time of day the result log's result date carries (empty: the picker's).
    QString logTimeColumn;
    QString successText = QStringLiteral("Data Successfully Saved.");

    Commands commands;
    CommandRow commandRow;
    CodedSource coded = CodedSource::None;
    QString codedTarget = QStringLiteral("rtfInterpretation");
    // The radiology search's coded interpretation replaces the box's text instead of following it.
    bool codedReplaces = false;
    QString nurseRevenue = QStringLiteral("HS");

    NameFormat doctorPicked = NameFormat::LastCommaFirst;
    NameFormat readerPicked = NameFormat::DrLastCommaFirst;
    NameFormat fellowPicked = NameFormat::DrFirstMiddleLast;
    // Enter in the doctor's or the reader's code box: this name, the search mode set and
    // the focus moved on; none: the lookup of the box's button.
    std::optional<NameFormat> doctorCodeEntered;
    std::optional<NameFormat> readerCodeEntered;
    // The physician's "..." searches the text of the name box, not of the code box.
    bool doctorSearchByName = false;
    // The reader's "..." likewise searches the text of its name box.
    bool readerSearchByName = false;
    NameFormat loadedName = NameFormat::DrFirstLast;

    // What Enter does in the form's controls that declare nothing of their own: commonly it
    // moves on; the form's header may differ.
    ui::EnterRule enter = ui::EnterRule::MovesOn;
    std::optional<ui::EnterRule> headerEnter;
    // The controls, by name, whose Enter departs from the form's; an array's name holds for
    // each of its boxes, name(0), name(1), ...
    QHash<QString, ui::EnterRule> enterIn;
};

// The typed values a form keeps in its exam's table beside what its exam record writes (boxes
// its procedure has no place for): a companion written by insert-or-update in the same save.
RecordDeclaration keptBeside(const QString& table, const QStringList& columns);

// The older "Exam" generation's frame: the report from the results folder with the request
// number alone, a result log of twelve arguments, no coded values, the doctor and the reader
// picked as "DR. Last,First Middle".
ResultFormProfile examGeneration();

// The result-form protocol: opened for one request with ShowRecord, PatHospNum, PatIdNum
// and PatRequestNum set, it loads the patient and the request (or the saved result) when
// shown, saves the result log, its exam record and, for a new result, the request and nurse
// statuses in one transaction, and runs its declared commands. A form derives from it with
// its profile and adds code only for what the profile cannot say.
class ResultForm : public QDialog, public ui::ScreenBound {
    Q_OBJECT
    // The opening's properties, set by name through the result-form registry.
    Q_PROPERTY(bool ShowRecord READ ShowRecord WRITE setShowRecord)
    Q_PROPERTY(QString PatHospNum MEMBER m_patHospNum)
    Q_PROPERTY(QString PatIdNum MEMBER m_patIdNum)
    Q_PROPERTY(QString PatRequestNum READ PatRequestNum WRITE setPatRequestNum)
public:
    ResultForm(const ResultFormProfile& profile, QWidget* parent = nullptr);

    const ResultFormProfile& profile() const { return m_profile; }

    bool ShowRecord() const { return m_showRecord; }
    void setShowRecord(bool value) { m_showRecord = value; }
    void setPatHospNum(const QString& value) { m_patHospNum = value; }
    void setPatIdNum(const QString& value) { m_patIdNum = value; }
    void setPatRequestNum(const QString& value) { m_patRequestNum = value; }
    QString PatRequestNum() const { return m_patRequestNum; }
    QString FormType() const { return m_formTypeProperty; }
    void setFormType(const QString& value) { m_formTypeProperty = value; }

    // The save, with an empty verifier; true when it was committed.
    bool Save_Heart() { return save(QString()); }
    // The save with the verifier that the result log records (argument "Verifier"); without
    // confirm the success message is not shown.
    bool save(const QString& verifier, bool confirm = true);
    // Shows the report of the opened result as the print command shows it, without saving and
    // without the form on screen: the form loads as when it opens, then prints.
    void printSavedResult();
    // The result-date check: a day later than today is refused and the loaded date restored.
    bool txtResultDate_Validate();
    // The address check of the zip-code box; false keeps the focus in it.
    bool txtZipCode_Validate();

    // Kept from the load.
    QString examCode() const { return m_examCode; }
    QString patientType() const { return m_patientType; }
    QString keptFormType() const { return m_formType; }
    QString nurseRequestNum() const { return m_nurseRequestNum; }
    QDateTime loadedResultDate() const { return m_loadedResultDate; }
    // The verifier recorded by this form's password verification.
    QString verifier() const { return m_verifier; }
    // The values of the off-screen pages.
    const PageValues& pageValues() const { return m_members; }
    // The boxes a form built itself that keep what is typed in a column of its records.
    const QList<QPair<QLineEdit*, QString>>& keptBoxes() const { return m_kept; }
    // The page of a button; a form whose button chooses among pages overrides it.
    virtual void openPage(const QString& button);
    // The most characters a column holds in the tables this form stores in (0: no limit).
    int columnLength(const QString& column) const;
    // The close box and Cancel: the cancel question, then closed unless answered No.
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    // Once fitted, whether the window's least size still fits the smallest screen, the sizes
    // a control changed measured afresh (before the fit, anything goes: the fit arranges it).
    bool stillFitsTheScreen(const QWidget* changed) override;

    // Header.
    QLineEdit *txtHospNum, *txtIdNum, *txtAdmDate, *txtRoom, *txtRequestNum, *txtTransDate;
    QLineEdit *txtLname, *txtFname, *txtMname, *txtBdate, *txtAge, *txtSex;
    QLineEdit *txtHouseStreet, *txtBarangay, *txtZipCode, *txtTown;
    QLineEdit *txtExamName, *txtDoctorId, *txtDoctor, *txtReaderId, *txtReader, *txtTechnician;
    QLineEdit* txtCardioFellowID = nullptr;
    QLineEdit* txtCardioFellow = nullptr;
    QPushButton* cmdCardioFellow = nullptr;
    QComboBox* cboTechnician = nullptr;
    QDateTimeEdit* txtResultDate;
    QPushButton *cmdDoctor, *cmdReader, *cmdReader1;
    QTabWidget* tabResult;
    QPushButton *cmdSave, *cmdPrint, *cmdCancel;
    QPushButton* cmdList = nullptr;
    QPushButton* cmdVerify = nullptr;

    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();
    void cmdList_Click();
    void cmdVerify_Click();
    void cmdDoctor_Click();
    void cmdReader_Click();
    void cmdReader1_Click();

protected:
    void showEvent(QShowEvent* event) override;
    // The close box runs the form's closing rule (reject) guarded: a failure keeps the form open.
    void closeEvent(QCloseEvent* event) override;
    // Connects a signal of a control to a command of this form. Every slot a result form
    // connects goes through it: the command runs guarded, so a failure (the database's)
    // shows its text and the form stays open with what was typed.
    template <class Sender, class Signal>
    QMetaObject::Connection onSignal(const Sender* sender, Signal signal, std::function<void()> command)
    {
        return ui::connectGuarded(sender, signal, this, std::move(command));
    }
    // A doctor lookup: the code (empty: the pick list) into the id box, the name as given;
    // false, with both boxes left alone, when no doctor is found.
    bool pickDoctor(QLineEdit* id, QLineEdit* name, NameFormat format, const QString& code);
    // A "..." button and a name box (read-only unless declared typed) beside a code box bound
    // in the header: the button and Enter in the code box look the doctor up by its code, named
    // in the format. The name box is returned; the button is handed back through lookup when
    // one is given.
    QLineEdit* addDoctorLookup(const QString& codeBox, const QString& button, const QString& nameBox, NameFormat format,
                               QPushButton** lookup = nullptr);
    // The form's event filter runs filterEvent guarded: a form filters its controls' events
    // by overriding filterEvent.
    bool eventFilter(QObject* watched, QEvent* event) final;
    virtual bool filterEvent(QObject* watched, QEvent* event);
    // The patient's name as the header's stored names give it: "LAST, FIRST MIDDLE".
    QString storedPatientName() const;

    // The control built for a binding of the profile (null: none, or not of that kind).
    template <class Control>
    Control* control(const Binding& binding) const
    {
        return m_controls.of<Control>(binding);
    }
    // The same for one box of an array binding, or one button of a group, by its number.
    template <class Control>
    Control* control(const Binding& binding, int box) const
    {
        return m_controls.of<Control>(binding, box);
    }
    // The button that opens a page of the profile.
    QPushButton* pageButton(const PageDeclaration& page) const { return m_pageButtons.value(page.button); }

    // The pages of these captions, in order, moved into a page control of their own (named
    // name), their frames flowing in the height and the width it leaves them; the form places it.
    QTabWidget* gatherPages(const QString& name, const QStringList& captions);
    // A control of the form's own in the command row, before a control of the row (null: at its end).
    void addToCommandRow(QWidget* control, const QWidget* before = nullptr);
    // The height and the width the tab pages may take for the window to fit the smallest screen.
    int pageHeight() const;
    int pageWidth() const;
    // The frame grid of a tab page of tabResult (created on first use), for a form's own controls.
    QGridLayout* page(const QString& caption, const QString& frame = {});
    // A box of a page's grid with its caption, for a value the form shows without storing.
    QLineEdit* addBox(const QString& page, const QString& name, const QString& caption, bool readOnly = false);
    // A box the form built itself that keeps what is typed into it in a column of its records
    // (commonly of a keptBeside companion): saved with the result, shown again when it reopens.
    QLineEdit* keep(QLineEdit* box, const QString& column);

    // The coded interpretation picked into the rich-text box of that name, as the profile's
    // coded source and append rule say.
    void codedInto(const QString& box);
    // Occupation and telephone number (when a box is given) of the patient.
    void fillOccupation(QLineEdit* occupation, QLineEdit* phone);

    // The exam record as the save writes it: bound values, then what a form adds.
    virtual void examValues(ResultRecord& record);
    // The columns a save writes, of the exam record and of its companions.
    QStringList savedColumns() const;
    // Whether a control of the window shows another value than once loaded or last saved, or a
    // page holds another value: the one rule of "changed since saved", for Verify and for a
    // form's closing question.
    bool hasUnsavedChanges() const;
    // Inside the save's transaction, after the exam record: the rows a form writes beside it.
    virtual void saveBeside(db::Connection&) {}
    // Inside the save's transaction of a password verification, after the verifier: the rows a
    // form writes beside it.
    virtual void verifiedBeside(db::Connection&) {}
    // After the saved exam record was loaded into the controls.
    virtual void examLoaded(const ResultRecord&) {}
    // After the whole load.
    virtual void loaded() {}
    // The window takes the exam's name for its caption, when the load found the exam.
    void captionWithExamName();
    // The Stage step: writes what the report prints; false stops the command.
    virtual bool stageReport() { return true; }
    // The exam record's declaration a save writes with (a procedure with several argument lists).
    virtual const RecordDeclaration& examDeclaration() const { return m_profile.exam; }
    // The print command's steps with another template of the report folder (a second print
    // button); the report choices are not consulted.
    void printWith(const QString& file);
    // The Print step, whatever command runs it: the report, once the request's rows still name
    // the patient and exam this opening shows (a print without a save checks nothing else).
    void print();
    // The report printed: the declared one; a form that prints several overrides it.
    virtual void printResult();
    // Whether the request's rows still name the patient and exam this opening shows, as a print
    // by the request needs; otherwise says so, naming both patients.
    bool printsForShownPatient() const;
    // The check lists a print hands its report: the form's own, and the vascular history that
    // the vascular reports show whichever of their forms saved it.
    report::CheckLists checkListsToPrint() const;
    // Opens a page over the held page values; true when it was closed with OK.
    bool exchange(const PageDeclaration& page);
    // Closes the form without saving and without the cancel question (a form's own closing rule).
    void closeUnsaved() { QDialog::reject(); }
    // Cancel and the close box close without the cancel question; Esc then does nothing.
    void closesWithoutAsking() { m_asksOnCancel = false; }
    // The height the window's content asks for, within the smallest screen (content that
    // scrolls counts whole).
    int wantedHeight() const;
    // What closing does once Cancel's question is answered (a form's own unload rule).
    virtual void unload() { closeUnsaved(); }

    // The result's rows as this opening read them or last wrote them. A page of the opening
    // that saves them itself starts from these and hands back what it wrote; one that writes
    // them outside a save has them read again.
    const data::StoredResult& rowsAsRead() const { return m_asRead; }
    void setRowsAsRead(const data::StoredResult& rows) { m_asRead = rows; }
    void readRowsAgain();
    // The patient and the exam this opening shows, which the request's rows must still name, a
    // page's own writes included.
    records::RowOwner shownOwner() const;

    // The exam record of this opening: its own request's stored values until a save.
    ResultRecord m_exam;

private:
    // What the window shows, control by control (a grid's cells as one value), and the values of
    // its pages by their names.
    struct ShownValues {
        QHash<const QWidget*, QString> controls;
        PageValues pages;
        bool operator==(const ShownValues& other) const;
    };
    ShownValues shownValues() const;
    void rememberSavedValues();
    // The values as the load left them, or as the last save found them.
    ShownValues m_savedValues;

private:
    bool m_asksOnCancel;
    // The width a page control's pages may take for the window to fit the smallest screen.
    int widthLeftFor(const QTabWidget* pages) const;
    void buildHeader();
    void declareEnter();
    // A header box, read-only as the profile declares it or else as commonly.
    QLineEdit* newHeaderBox(const QString& name, bool commonlyReadOnly) const;
    void buildCommands();
    void fitTheScreen();
    bool placeDetailsBesidePatient(QBoxLayout* top);
    bool placeHeaderBeside(QBoxLayout* top);
    void scrollWhatCannotFit(QBoxLayout* top);
    void Form_Load();
    void loadPatient();
    void loadRequestDirect();
    void loadRequestRecord();
    void showTransDate(const QDateTime& when);
    void fillDoctor(const QString& code, QLineEdit* id, QLineEdit* name);
    void enterCode(QLineEdit* id, QLineEdit* name, std::optional<NameFormat> entered, NameFormat picked);
    void run(const QList<Step>& steps);
    bool runStep(Step step, bool& viewOnly);
    ResultRecord screenExam();
    bool searchExam(db::Connection& c);
    // The saved result is another form's, by the entry's own dispatch (packages and choosers
    // included): that form's tables hold it where this one's do not, or the dispatch chose that
    // form for the patient's age at the exam where it chooses this one at another age.
    bool heldByAnotherForm(db::Connection& c, bool examFound) const;
    // The tables of a form hold a row of this form's request.
    bool holdsResult(db::Connection& c, const ResultForm& form) const;
    bool saveRecord();
    // The exam record and its companions as a save writes them, the other parts left out.
    ResultSave examSave(const ResultRecord& exam) const;
    // The save shown: its messages, and the exam record kept once committed.
    bool commit(ResultSave& save, bool confirm);
    ResultRecord logRecord(const QString& verifier, const ResultRecord& exam) const;
    QDateTime logResultDate(const ResultRecord& exam) const;
    QVariantList reportValues() const;
    bool readerPresent();
    bool fitsColumns(const ResultRecord& exam);
    bool resultTimeReadable();
    bool verifySupervisor();
    bool verifyPassword();
    // The save; a confirmed verifier is recorded on the saved result in its transaction.
    bool saveResult(const QString& verifier, const QString& confirmedVerifier, bool confirm = true);

    const ResultFormProfile& m_profile;
    BoundControls m_controls;
    QList<QPair<QLineEdit*, QString>> m_kept;
    QHash<QString, QPushButton*> m_pageButtons;
    QBoxLayout* m_commandRow = nullptr;
    bool m_showRecord = false;
    QString m_patHospNum, m_patIdNum, m_patRequestNum, m_formTypeProperty;
    QString m_examCode, m_patientType, m_formType, m_nurseRequestNum;
    QString m_transDate;
    QDateTime m_loadedResultDate;
    QString m_verifier;
    QString m_printFile;
    // What the user pressed for the command that runs: "Save", or "Verify" while a Verify runs.
    QString m_command = QStringLiteral("Save");
    PageValues m_members;
    // The result's rows as this opening read them, or as its last save left them.
    data::StoredResult m_asRead;
    ResultSaveOnce m_saveOnce;
    bool m_zipPick = false;
    bool m_loaded = false;
    bool m_fitted = false;
    bool m_logRow = false;
    // The saved result opened has no row in this form's tables and is held in another form's.
    bool m_anotherExamsResult = false;
};

} // namespace cardio::results
