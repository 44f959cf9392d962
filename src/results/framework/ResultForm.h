#pragma once
#include "results/framework/ResultRecord.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QVBoxLayout;
struct DoctorRow;

namespace cardio::results {

// How a control's value is stored.
enum class Encoding {
    Text,            // as typed
    Backtick,        // apostrophes become backticks
    TrimBacktick,    // trimmed, apostrophes become backticks
    Markup,          // a rich-text box's markup, apostrophes of its text become backticks
    PlainBacktick,   // a rich-text box's plain text, apostrophes become backticks
    CheckXO,         // a check box: "x" ticked, "o" clear or greyed; only "x" loads ticked
};

enum class ControlKind { Line, Memo, Rich, Check, Combo };

// One result value of a form: its control (objectName), caption, exam column, position in
// the exam procedure's arguments and encoding, and the tab of tabResult it stands on. A
// field without a control is a value the form computes itself (see examValues).
struct Field {
    Field(QString control, QString caption, QString column, int argument, Encoding encoding = Encoding::Text,
          ControlKind kind = ControlKind::Line, QString page = {})
        : control(std::move(control)), caption(std::move(caption)), column(std::move(column)), argument(argument),
          encoding(encoding), kind(kind), page(std::move(page))
    {
    }
    QString control;
    QString caption;
    QString column;
    int argument = 0;
    Encoding encoding = Encoding::Text;
    ControlKind kind = ControlKind::Line;
    QString page;
};

// What the result log's arguments from 13 on carry.
enum class LogArgument { Empty, CardioFellow, Technologist, Verifier, DatePerformed };

enum class RequestSource { Direct, LogBookRecord };   // read the rows, or through clsLogBook
enum class Verification { None, VerifySave, SupervisorVerify, PasswordVerify };
enum class CodedSource { None, RadiologySearch, Picker };
enum class ReportFolder { Reports, Results, Program };
enum class ReportParameters { HospitalAndRequest, Request };

// Everything a result form declares about itself: its exam row, fields and report, and
// where it departs from the protocol.
struct ResultFormProfile {
    QString caption;
    QString examTable;
    QString examProcedure;
    QList<Field> fields;

    ReportFolder reportFolder = ReportFolder::Reports;
    QString reportFile;
    QString reportCaption;
    ReportParameters reportParameters = ReportParameters::HospitalAndRequest;

    RequestSource requestSource = RequestSource::Direct;
    QString logProcedure = QStringLiteral("Cardio..sp_hrtaddlogbook");
    // Arguments 13 on; the result log gets 12 plus these.
    QList<LogArgument> logTail{LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Technologist,
                               LogArgument::Verifier, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
    bool transaction = true;
    QString successText = QStringLiteral("Data Successfully Saved.");
    bool readerRequired = false;             // Save (and Verify/Save when verifyChecksReader) needs a reader
    bool verifyChecksReader = true;
    bool printChecksReader = false;
    bool printVerifies = false;              // Print records the current user as verifier
    QString printInquiryQuestion;            // asked in inquiry mode: Yes shows the report without saving
    Verification verification = Verification::None;
    bool closeAfterSave = true;
    bool closeAfterPrint = true;
    bool technicianList = false;
    bool cardioFellow = false;
    CodedSource coded = CodedSource::RadiologySearch;
    QString codedTarget = QStringLiteral("rtfInterpretation");
    QString nurseRevenue = QStringLiteral("HS");

    RecordDeclaration examRecord() const;
};

// The result-form protocol: opened for one request with ShowRecord, PatHospNum, PatIdNum
// and PatRequestNum set, it loads the patient and the request (or the saved result) when
// shown, saves the result log, its exam row and, for a new result, the request and nurse
// statuses in one transaction, prints, cancels, verifies and looks doctors, readers,
// addresses and coded interpretations up. A form derives from it with its profile and
// adds code only for what the profile cannot say.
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
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The page of tabResult with the caption (created on first use), for a form's own controls.
    QVBoxLayout* page(const QString& caption);
    QWidget* fieldControl(const QString& name) const;

    // The exam values from the controls; a form adds the values it computes.
    virtual void examValues(ResultRecord& record);
    // Reads the saved exam row into the record (false: none), and saves the record as the
    // exam row; a form whose exam row goes through a data class of its own replaces them.
    virtual bool searchExam(db::Connection& connection, const QString& request, ResultRecord& record);
    virtual void saveExam(db::Connection& connection, const QString& request, ResultRecord& record);
    // The result date the result log records (argument 7).
    virtual QDateTime logResultDate() const;
    // The date the exam was performed, for a result log argument "DatePerformed".
    virtual QDateTime logDatePerformed() const { return {}; }
    // After the saved exam row was loaded into the controls.
    virtual void examLoaded(const ResultRecord&) {}
    // After the whole load.
    virtual void loaded() {}
    // Names shown by the lookups (picked) and by the load (loaded).
    virtual QString pickedDoctorName(const DoctorRow& doctor, bool reader) const;
    virtual QString loadedDoctorName(const DoctorRow& doctor) const;

private:
    void buildHeader(QVBoxLayout* layout);
    void buildFields();
    void Form_Load();
    void loadPatient();
    void loadRequestDirect();
    void loadRequestRecord();
    void fillDoctor(const QString& code, QLineEdit* id, QLineEdit* name);
    void lookUpDoctor(QLineEdit* id, QLineEdit* name, bool reader);
    void writeStatuses(db::Connection& c);
    QVariantList logArguments(const QString& mode, const QString& verifier) const;
    void print();
    bool readerPresent();
    void verifySupervisor();
    void verifyPassword();

    const ResultFormProfile& m_profile;
    bool m_showRecord = false;
    QString m_patHospNum, m_patIdNum, m_patRequestNum, m_formTypeProperty;
    QString m_examCode, m_patientType, m_formType, m_nurseRequestNum;
    QString m_transDate;
    QDateTime m_loadedResultDate;
    QString m_verifier;
    bool m_zipPick = false;
    bool m_loaded = false;
};

// A rich-text box's stored markup with the apostrophes of its text turned into backticks,
// and the loading of stored text (markup or plain) back into a box.
QString storedMarkup(const QTextEdit* box);
void showStored(QTextEdit* box, const QString& stored);

} // namespace cardio::results
