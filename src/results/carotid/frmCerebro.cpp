/*
 * Declares the carotid report form: a grid of two values for eight vessels, B-mode texts, stenosis
 * texts and an impression. The grid and the stored record list the vessels in different orders and
 * are matched by column name, so the display can be rearranged without touching the save order.
 * declaration() joins record, bindings and lookup rules for the CarotidForm constructor, and
 * examLoaded() rebuilds the impression when a record arrives.
 */
#include "results/carotid/frmCerebro.h"

#include <QTextEdit>

namespace cardio::results {

using namespace carotid;

namespace {

const QString kDetails = QStringLiteral("&Details");
const QString kImpression = QStringLiteral("&Impression");

// The grid's columns 1 to 8, right side then left: each holds values 1 and 2 of its vessel.
const QStringList kVessels{"RTCommon", "RTInternal", "RTExternal", "RTVert", "LftCommon", "LftInternal", "LftExternal", "LftVert"};
// Kept as a constant because examLoaded asks for the text box with the same binding that placed
// it. It needs kImpression, which therefore has to be defined above it.
const Binding kImpressionBox = memo("txtImpression", "Impression", "Impression", kImpression);

// The stored order: each side's vertebral values first.
QStringList storedVessels()
{
    // Gives sixteen names from RTVert1, RTVert2, RTCommon1 to LftExternal2. The spellings must
    // match kVessels plus the value number: RTVert is the grid's fourth column but comes first
    // here.
    QStringList values;
    for (const char* side : {"RT", "Lft"})
        for (const char* vessel : {"Vert", "Common", "Internal", "External"})
            for (int n : {1, 2})
                values << QStringLiteral("%1%2%3").arg(QLatin1String(side), QLatin1String(vessel)).arg(n);
    return values;
}

RecordDeclaration cerebroRecord()
{
    RecordDeclaration exam;
    exam.table = QStringLiteral("Cardio..tbHrt_ExamCarotidDuplexScan");
    exam.procedure = QStringLiteral("Cardio..sp_HrtExamCarotidDuplexScan");
    exam.columns = {{QStringLiteral("FileNum")}, CarotidForm::resultDateColumn(), {QStringLiteral("CarotidNum")},
                    {QStringLiteral("ReasonForExam")}};
    exam.arguments = {RecordArgument::key(), RecordArgument::value(QStringLiteral("FileNum")),
                      RecordArgument::resultDate(ArgumentFormat::DayOnly), RecordArgument::value(QStringLiteral("CarotidNum")),
                      RecordArgument::value(QStringLiteral("ReasonForExam"))};
    addValues(exam, storedVessels() << "RTBMode" << "LftBMode" << "StenosisAnalysis" << "StenosisAnalysis2" << "Impression");
    // Added to the columns alone, so it is read with the record but has no argument in a save.
    exam.columns << RecordColumn{QStringLiteral("Impression2")};
    return exam;
}

// The grid of the eight vessels' two values, each side under its name, all in view.
const QList<Binding> kGrid =
    columnGrid(QStringLiteral("gdCarotid"), kVessels, 2, kDetails,
               {.columnCaptions = {"", "Common", "Internal", "External", "Vert", "Common", "Internal", "External", "Vert"},
                .columnWidths = {-1, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},
                .spanCaptions = {{"RIGHT CATORID", {}, 1, 4}, {"LEFT CATORID", {}, 5, 4}},
                .shownWhole = true});

} // namespace

const ResultFormProfile& frmCerebro::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = CarotidForm::model(QStringLiteral("CAROTID REPORT"), cerebroRecord(), QStringLiteral("Carotid.rpt"),
                                                 QStringLiteral("Carotid Examination"));
        // The doctor and reader are looked up by their buttons alone.
        p.doctorSearchByName = false;
        p.readerSearchByName = false;
        p.doctorCodeEntered.reset();
        p.readerCodeEntered.reset();
        Binding reason = Binding::box(QStringLiteral("txtReason"), QStringLiteral("Reason For Exam"), QStringLiteral("ReasonForExam"),
                                      Codec::AsTyped, {.page = kDetails});
        // The limit has to be set before the binding goes into the list below, because the list
        // keeps its own copy.
        reason.maxLength = 150;
        p.bindings = QList<Binding>{header::box("txtFileNum", "File #", "FileNum"), reason} + kGrid;
        p.bindings << memo("txtRTBmode", "B-MODE", "RTBMode", kDetails) << memo("txtLftBmode", "", "LftBMode", kDetails)
                   << memo("txtStenosis", "Right", "StenosisAnalysis", kImpression)
                   << memo("txtStenosis2", "Left", "StenosisAnalysis2", kImpression) << kImpressionBox;
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

frmCerebro::frmCerebro(QWidget* parent) : CarotidForm(declaration(), parent) {}

void frmCerebro::examLoaded(const ResultRecord& record)
{
    CarotidForm::examLoaded(record);
    // setPlainText replaces the whole text, so this comes after the base class has handled the
    // record. An empty second part leaves the first as it is; "Normal" and " study" would show as
    // "Normal study".
    control<QTextEdit>(kImpressionBox)->setPlainText(record.value(QStringLiteral("Impression")) + record.value(QStringLiteral("Impression2")));
}

} // namespace cardio::results
