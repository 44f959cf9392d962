#include "results/carotid/frmCerebro.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QTabWidget>

using namespace cardio::results;
using cardio::results::carotid::CarotidForm;

namespace {

const QString kDetails = QStringLiteral("&Details");
const QString kImpression = QStringLiteral("&Impression");

// The grid's columns 1 to 8, right side then left: each holds values 1 and 2 of its vessel.
const QStringList kVessels{"RTCommon", "RTInternal", "RTExternal", "RTVert", "LftCommon", "LftInternal", "LftExternal", "LftVert"};

// The stored order: each side's vertebral values first.
QStringList storedVessels()
{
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
    for (const QString& vessel : storedVessels()) {
        exam.columns << RecordColumn{vessel};
        exam.arguments << RecordArgument::value(vessel);
    }
    for (const char* text : {"RTBMode", "LftBMode", "StenosisAnalysis", "StenosisAnalysis2", "Impression"}) {
        exam.columns << RecordColumn{QString::fromLatin1(text)};
        exam.arguments << RecordArgument::value(QString::fromLatin1(text));
    }
    exam.columns << RecordColumn{QStringLiteral("Impression2")};
    return exam;
}

} // namespace

const ResultFormProfile& frmCerebro::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = CarotidForm::model(QStringLiteral("CAROTID REPORT"), cerebroRecord(), QStringLiteral("Carotid.rpt"),
                                                 QStringLiteral("Carotid Examination"));
        p.bindings = {Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped,
                                   {header::Page}),
                      Binding::box(QStringLiteral("txtReason"), QStringLiteral("Reason For Exam"), QStringLiteral("ReasonForExam"),
                                   Codec::AsTyped, {kDetails})};
        for (int col = 0; col < kVessels.size(); ++col)
            p.bindings << Binding::grid(QStringLiteral("gdCarotid"), kVessels[col], 2, int(kVessels.size()),
                                        [col](int r, int c) { return c == col ? r + 1 : -1; }, {kDetails});
        p.bindings << Binding::memo(QStringLiteral("txtRTBmode"), QStringLiteral("B-MODE"), QStringLiteral("RTBMode"), Codec::AsTyped,
                                    {kDetails})
                   << Binding::memo(QStringLiteral("txtLftBmode"), QString(), QStringLiteral("LftBMode"), Codec::AsTyped, {kDetails})
                   << Binding::memo(QStringLiteral("txtStenosis"), QStringLiteral("Right"), QStringLiteral("StenosisAnalysis"),
                                    Codec::AsTyped, {kImpression})
                   << Binding::memo(QStringLiteral("txtStenosis2"), QStringLiteral("Left"), QStringLiteral("StenosisAnalysis2"),
                                    Codec::AsTyped, {kImpression})
                   << Binding::memo(QStringLiteral("txtImpression"), QStringLiteral("Impression"), QStringLiteral("Impression"),
                                    Codec::AsTyped, {kImpression});
        return p;
    }();
    return profile;
}

frmCerebro::frmCerebro(QWidget* parent) : CarotidForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    findChild<QLineEdit*>(QStringLiteral("txtReason"))->setMaxLength(150);
    QStringList captions{QString()};
    for (int side = 0; side < 2; ++side)
        captions << QStringLiteral("Common") << QStringLiteral("Internal") << QStringLiteral("External") << QStringLiteral("Vert");
    entryGrid(QStringLiteral("gdCarotid"), {0, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, captions);
}

void frmCerebro::examLoaded(const ResultRecord& record)
{
    CarotidForm::examLoaded(record);
    findChild<QTextEdit*>(QStringLiteral("txtImpression"))
        ->setPlainText(record.value(QStringLiteral("Impression")) + record.value(QStringLiteral("Impression2")));
}
