#include "results/numbered/frmTREADMILLSTRESSTEST_QRN.h"
#include "controls/ctlFlexGrid.h"
#include "results/numbered/NumberedForm.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace cardio::results::numbered {

namespace {

const QString kPage = QStringLiteral("Picture1");
const QString kResult = QStringLiteral("Result");

// The stage grid's rows and the recovery grid's rows under HR, BP, EKG and SYMPTOMS, each
// stored column by column: stage cell (r, c) in Result(8c + r + 1), recovery cell (r, c) in
// Result(32 + 4c + r + 1), counted from 0.
Binding readingsGrid(const char* control, const QStringList& rows, int first)
{
    FlexShape shape;
    shape.columnCaptions = QStringList{QString(), "HR", "BP", "EKG", "SYMPTOMS"};
    shape.rowCaptions = rows;
    shape.columnWidths = {1800, 1500, 1500, 1500, 2600};
    const int count = int(rows.size());
    return Binding::flexGrid(QString::fromLatin1(control), kResult, shape, count, 4,
                             [first, count](int r, int c) { return first + count * c + r; }, {kPage});
}

ResultFormProfile makeProfile()
{
    ResultFormProfile p;
    p.caption = QStringLiteral("TreadMill Stress Test");
    const Placement header{header::Page};
    p.bindings = {Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Height(cm)"), QStringLiteral("Height"), Codec::AsTyped, header),
                  Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight(lbs)"), QStringLiteral("Weight"), Codec::AsTyped, header),
                  Binding::box(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP"), Codec::AsTyped, header),
                  Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File Number"), QStringLiteral("FileNum"), Codec::AsTyped, header),
                  Binding::box(QStringLiteral("drpProtocol"), QStringLiteral("PROTOCOL"), QStringLiteral("Protocol"), Codec::AsTyped, {kPage}),
                  Binding::box(QStringLiteral("txt85percent"), QStringLiteral("85% ="), QStringLiteral("Remarks"), Codec::AsTyped, {kPage}),
                  Binding::memo(QStringLiteral("txtHistoryIndications"), QString(), QStringLiteral("ClinicalIndications"), Codec::AsTyped,
                                {kPage, QStringLiteral("HISTORY/INDICATIONS")}),
                  readingsGrid("grdTreadmillStressTest",
                               {"RESTING:", "Stage 1 / minute 1:", "Stage 2 / minute 2:", "Stage 3 / minute 3:", "Stage 4 / minute 4",
                                "Stage 5 / minute 5:", "Stage 6 / minute 6:", "Stage 7 / minute 7:"},
                               1),
                  readingsGrid("grdTreadmillStressTest1", {"PEAK:", "1 min.:", "3 min.:", "5 min.:"}, 33)};
    p.bindings[4].widget = Widget::Combo;
    p.exam = numberedRow(QString());
    for (const char* column : {"Height", "Weight", "FileNum", "ClinicalIndications", "Protocol", "Remarks", "BP"})
        p.exam.columns << RecordColumn{QString::fromLatin1(column)};
    p.exam.columns << cellColumns(kResult, 1, 48);
    // The file number also goes to Result197, trimmed; nothing reads it back from there.
    p.exam.columns << RecordColumn{QStringLiteral("Result197"), ColumnRead::HeldOnly};
    p.examAlwaysRead = true;
    p.headerCaptions.insert(header::Doctor, QStringLiteral("Req. Physician"));
    p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
    p.hiddenHeaderRows = QStringList{header::ExamName};
    p.requestSource = RequestSource::LogBookRecord;
    p.logProcedure = QStringLiteral("Cardio..sp_hrtaddlogbook2");
    p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier};
    p.coded = CodedSource::None;
    p.reportFolder = ReportFolder::Program;
    p.reportFile = QStringLiteral("Reports_QRN\\TreadMillStressTest_QRN.rpt");
    p.reportCaption = QStringLiteral("ECHOCARDIOGRAPHY");
    p.reportParameters = ReportParameters::Request;
    p.commands.print = {Step::RequireReader, Step::Save, Step::Print};
    p.commands.verify = {Step::RequireReader, Step::PasswordVerify};
    p.commands.verifyCaption = QStringLiteral("&Verify");
    p.doctorPicked = NameFormat::DrFirstMiddleLast;
    p.readerPicked = NameFormat::DrFirstMiddleLast;
    return p;
}

} // namespace

const ResultFormProfile& frmTREADMILLSTRESSTEST_QRN::declaration()
{
    static const ResultFormProfile profile = makeProfile();
    return profile;
}

frmTREADMILLSTRESSTEST_QRN::frmTREADMILLSTRESSTEST_QRN(QWidget* parent) : ResultForm(declaration(), parent)
{
    setObjectName(QStringLiteral("frmTREADMILLSTRESSTEST_QRN"));
    grdTreadmillStressTest = findChild<ctlFlexGrid*>(QStringLiteral("grdTreadmillStressTest"));
    grdTreadmillStressTest1 = findChild<ctlFlexGrid*>(QStringLiteral("grdTreadmillStressTest1"));
    grdTreadmillStressTest->entry()->setObjectName(QStringLiteral("txtEntryTS"));
    grdTreadmillStressTest1->entry()->setObjectName(QStringLiteral("txtEntryTS1"));
    // Enter after the last cell of the last column goes back to the top of that column.
    ctlFlexGrid::EntryRules rules;
    rules.wrap = false;
    for (ctlFlexGrid* grid : {grdTreadmillStressTest, grdTreadmillStressTest1})
        grid->setEntryRules(rules);
    drpProtocol = findChild<QComboBox*>(QStringLiteral("drpProtocol"));
    drpProtocol->addItems({"Kattus", "Modified Bruce", "Bruce", "NIH"});
    drpProtocol->setCurrentIndex(-1);

    Text1 = new QTextEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setPlainText(QStringLiteral("1. Chest pain\n2. Moderate Dyspnea\n3. Severe Dyspnea\n4. General Fatigue\n5. Leg Fatigue\n"
                                       "6. Claudication\n7. Dizziness\n8. Faintness\n9. Hypotension\n10. Others \nPlease specify."));
    page(kPage, QStringLiteral("SYMPTOM CODE"))->addWidget(Text1);
    tabResult->tabBar()->hide();

    // No Save/Preview, no technician box; any result date is taken.
    cmdSave->hide();
    txtTechnician->hide();
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    disconnect(txtResultDate, &QDateTimeEdit::editingFinished, this, nullptr);
    disconnect(cmdCancel, nullptr, this, nullptr);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmTREADMILLSTRESSTEST_QRN::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    setRowOwner(record, txtIdNum->text());
    record.setValue(QStringLiteral("Result197"), record.value(QStringLiteral("FileNum")).trimmed());
}

void frmTREADMILLSTRESSTEST_QRN::recordVerification(db::Connection& c, const QString& verifier)
{
    ResultForm::recordVerification(c, verifier);
    stampVerified(c, txtRequestNum->text().trimmed());
}

// Each entry box opens over its grid's first cell.
void frmTREADMILLSTRESSTEST_QRN::loaded()
{
    for (ctlFlexGrid* grid : {grdTreadmillStressTest1, grdTreadmillStressTest}) {
        grid->setRow(1);
        grid->setCol(1);
    }
}

} // namespace cardio::results::numbered
