#pragma once
#include "results/framework/Binding.h"
#include "results/framework/ResultRecord.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QComboBox;
class QDateTimeEdit;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
struct DoctorRow;

namespace cardio::results {

// What the result log's arguments from 13 on carry.
enum class LogArgument { Empty, CardioFellow, Technologist, Verifier, DatePerformed, Value };

struct LogValue {
    LogValue(LogArgument source = LogArgument::Empty) : source(source) {}
    static LogValue of(const QString& column)
    {
        LogValue v(LogArgument::Value);
        v.column = column;
        return v;
    }
    LogArgument source;
    QString column;   // Value: a held value of the exam record (file number, letters, protocol, ...)
};

enum class RequestSource { Direct, LogBookRecord };   // read the rows, or through clsLogBook
enum class CodedSource { None, RadiologySearch, Picker };
enum class ReportFolder { Reports, Results, Program };
enum class ReportParameters { HospitalAndRequest, Request, RequestAndHospital };

// The steps of a command, run in order. A check or a save that fails stops the command;
// a view-only answer skips the saves after it; printing and closing never fail.
enum class Step {
    RequireReader,       // "Please fill up the entry for the Cardiologist." and the reader lookup when none
    RequireResultTime,   // a result time that cannot be read is refused
    AskViewOnly,         // in inquiry mode: "Do You want to View Result without saving?"
    Save,                // the save with no verifier
    SaveVerified,        // the save with the current user as verifier
    Print,
    Close,
    SupervisorVerify,
    PasswordVerify,
};

struct Commands {
    QList<Step> save{Step::Save, Step::Close};
    QList<Step> print{Step::Save, Step::Print, Step::Close};
    QList<Step> verify;          // empty: no verify button
    QString verifyCaption;
};

// A report chosen by the site, by the reader's code or by a held value of the exam record.
enum class ReportBy { Site, Reader, Value };
struct ReportChoice {
    ReportBy by;
    QString match;
    QString file;
    QString column;   // Value: the held value compared
};

// How a doctor's name is written into a name box.
enum class NameFormat {
    LastCommaFirst,         // "Last,First Middle"
    DrLastCommaFirst,       // "DR. Last,First Middle"
    DrFirstLast,            // "DR. First Last"
    DrFirstMiddleLast,      // "DR. First Middle Last"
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
} // namespace header

// Everything a result form declares: its exam record and bindings, its header, its
// commands and its report, and where it departs from the protocol.
struct ResultFormProfile {
    QString caption;
    RecordDeclaration exam;
    QList<Binding> bindings;
    QList<PageDeclaration> pages;

    // Header rows renamed or hidden by name (header::...); bindings on header::Page extend it.
    QHash<QString, QString> headerCaptions;
    QStringList hiddenHeaderRows;
    bool technicianList = false;
    bool cardioFellow = false;
    // A cash patient's town from the stored zip code (the model leaves it empty).
    bool cashTownFromZip = false;

    ReportFolder reportFolder = ReportFolder::Reports;
    QString reportFile;
    QList<ReportChoice> reportChoices;
    QString reportCaption;
    ReportParameters reportParameters = ReportParameters::HospitalAndRequest;

    RequestSource requestSource = RequestSource::Direct;
    // The exam record fills the form on every opening, a new result's too.
    bool examOnEveryOpening = false;
    QString logProcedure = QStringLiteral("Cardio..sp_hrtaddlogbook");
    // Arguments 13 on; the result log gets 12 plus these.
    QList<LogValue> logTail{LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Technologist,
                            LogArgument::Verifier, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
    // The held time of day the result log's result date carries (empty: the picker's).
    QString logTimeColumn;
    QString successText = QStringLiteral("Data Successfully Saved.");

    Commands commands;
    CodedSource coded = CodedSource::RadiologySearch;
    QString codedTarget = QStringLiteral("rtfInterpretation");
    QString nurseRevenue = QStringLiteral("HS");

    NameFormat doctorPicked = NameFormat::LastCommaFirst;
    NameFormat readerPicked = NameFormat::DrLastCommaFirst;
    // Enter in the doctor's or the reader's code box: this name, the search mode set and
    // the focus moved on; none: the lookup of the box's button.
    std::optional<NameFormat> doctorCodeEntered;
    std::optional<NameFormat> readerCodeEntered;
    // The physician's "..." searches the text of the name box, not of the code box.
    bool doctorSearchByName = false;
    NameFormat loadedName = NameFormat::DrFirstLast;
};

// The result-form protocol: opened for one request with ShowRecord, PatHospNum, PatIdNum
// and PatRequestNum set, it loads the patient and the request (or the saved result) when
// shown, saves the result log, its exam record and, for a new result, the request and nurse
// statuses in one transaction, and runs its declared commands. A form derives from it with
// its profile and adds code only for what the profile cannot say.
class ResultForm : public QDialog {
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
    // The save with the verifier that the result log records (argument "Verifier").
    bool save(const QString& verifier);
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
    void openPage(const QString& button);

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
    // A doctor lookup: the code (empty: the pick list) into the id box, the name as given.
    void pickDoctor(QLineEdit* id, QLineEdit* name, NameFormat format, const QString& code);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The frame grid of a tab page of tabResult (created on first use), for a form's own controls.
    QGridLayout* page(const QString& caption, const QString& frame = {});
    // A box of a page's grid with its caption, for a value the form shows without storing.
    QLineEdit* addBox(const QString& page, const QString& name, const QString& caption, bool readOnly = false);

    // The exam record as the save writes it: bound values, then what a form adds.
    virtual void examValues(ResultRecord& record);
    // After the saved exam record was loaded into the controls.
    virtual void examLoaded(const ResultRecord&) {}
    // After the whole load.
    virtual void loaded() {}

    // The exam record of this opening: its own request's stored values until a save.
    ResultRecord m_exam;

private:
    void buildHeader();
    void buildCommands();
    void Form_Load();
    void loadPatient();
    void loadRequestDirect();
    void loadRequestRecord();
    void fillDoctor(const QString& code, QLineEdit* id, QLineEdit* name);
    void enterCode(QLineEdit* id, QLineEdit* name, std::optional<NameFormat> entered, NameFormat picked);
    void run(const QList<Step>& steps);
    bool runStep(Step step, bool& viewOnly);
    QVariantList logArguments(const QString& mode, const QString& verifier, const ResultRecord& exam) const;
    QDateTime logResultDate(const ResultRecord& exam) const;
    void print();
    bool readerPresent();
    bool resultTimeReadable();
    bool verifySupervisor();
    bool verifyPassword();

    const ResultFormProfile& m_profile;
    bool m_showRecord = false;
    QString m_patHospNum, m_patIdNum, m_patRequestNum, m_formTypeProperty;
    QString m_examCode, m_patientType, m_formType, m_nurseRequestNum;
    QString m_transDate;
    QDateTime m_loadedResultDate;
    QString m_verifier;
    PageValues m_members;
    bool m_zipPick = false;
    bool m_loaded = false;
    bool m_logRow = false;
};

} // namespace cardio::results
