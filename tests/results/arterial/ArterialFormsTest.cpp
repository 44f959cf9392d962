// Every arterial form: each value typed, saved at its argument, reopened identical, reported.
#include "ArterialTestSupport.h"
#include "support/PrintedCaptions.h"

#include <QDateTimeEdit>
#include <QPushButton>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::test;

namespace {

// A procedure of a form's save: its name and argument count, where it takes the result date,
// the arguments that no control of the table carries, with their values, and where the
// request number goes.
struct Written {
    QString procedure;
    int arguments;
    int resultDate;
    QMap<int, QString> fixed;
    int key = 1;             // the argument of the request number
    int datePerformed = 0;   // the argument of the date performed, when the form has one
};

struct FormCase {
    QString form;
    QList<Written> procedures;
    int logArguments;
    QList<QVariant> logTail;   // arguments 13 on, in order
    QString printButton;
    QString reportCaption;
    QList<Slot> values;
};

void PrintTo(const FormCase& c, std::ostream* out) { *out << c.form.toStdString(); }

const QString kArterialLower = QStringLiteral("Cardio..sp_HrtExamArterialLower");

// The lower-limb arterial duplex form, by the argument table of its exam procedure: the grid
// cell (r, c) is argument 8 + 25 (c - 1) + r.
FormCase arterialLowerVer2()
{
    const QString p = kArterialLower;
    QList<Slot> values{box(p, "txtFileNum", 3),
                       box(p, "txtTapeNum", 4),
                       box(p, "txtReason", 5, "pt's leg", "pt`s leg"),
                       memo(p, "txtComment", 6, "no 'flow'", "no `flow`"),
                       memo(p, "txtConclusion", 7, "it's patent", "it`s patent"),
                       box(p, "txtTechnologist", 8, "O'HARA", "O'HARA"),
                       box(p, "txtHeight", 159, "5'4", "5'4"),
                       box(p, "txtWeight", 160),
                       checks(p, "chkCarotid", 161, 19, "1|0|0|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|")};
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 25; ++r)
            values << cell(p, "gdDetails", r, c, 8 + 25 * (c - 1) + r);
    values[9].typed = values[9].stored = QStringLiteral("c'1");   // a cell keeps its apostrophe
    return {"frmArterialLower_Ver2", {{p, 161, 2, {}}}, 19, {"", "", "", "", "", "", ""}, "cmdPrint", "Arterial Duplex Scan", values};
}

// The first-version duplex and ankle-brachial form: the duplex cell (r, c) of the right leg is
// argument 1 + 5 (r - 1) + c, of the left leg 56 + 5 (r - 1) + c; the ankle-brachial cell
// (r, c) is argument 1 + 7 (c - 1) + r.
FormCase arterialLowerAbi()
{
    const QString duplex = QStringLiteral("Cardio..sp_HrtArterialLowerExam");
    const QString abi = QStringLiteral("Cardio..sp_HrtABI");
    QList<Slot> values{box(duplex, "txtReason", 113, "pt's reason", "pt`s reason"),
                       memo(duplex, "rtfRemarks", 114, "see 'ATA'", "see `ATA`"),
                       memo(duplex, "rtfConclusion", 115, "it's open", "it`s open"),
                       memo(abi, "txtRemarks", 17, "arm's cuff", "arm`s cuff"),
                       memo(abi, "txtInterpretation", 18, "'normal'", "`normal`")};
    for (int r = 1; r <= 11; ++r)
        for (int c = 1; c <= 5; ++c)
            values << cell(duplex, "flxNormal", r, c, 1 + 5 * (r - 1) + c) << cell(duplex, "flxArterial", r, c, 56 + 5 * (r - 1) + c);
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 7; ++r)
            values << cell(abi, "flxMode", r, c, 1 + 7 * (c - 1) + r);
    values.last().typed = values.last().stored = QStringLiteral("0'9");   // a cell keeps its apostrophe
    return {"frmArterialLower", {{duplex, 115, 112, {}}, {abi, 19, 16, {{19, ""}}}}, 15, {"L", "", ""}, "cmdPrintSave",
            "ADS + ABI Exam Lower", values};
}

// One site's arm-artery form: the right arm's cell (r, c) is argument 3 + 5 (c - 1) + r, the left
// arm's 13 + 5 (c - 1) + r; the names of the physician and the reader close the list.
FormCase nonInvasiveVokt()
{
    const QString p = QStringLiteral("Cardio..sp_HrtExamNonInvasive_VOKT");
    QList<Slot> values{box(p, "txtFileNum", 3, "F'3", "F'3"), memo(p, "txtComments", 24, "cold 'hands'", "cold 'hands'"),
                       memo(p, "txtInterpretation", 25, "normal", "normal")};
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 5; ++r)
            values << cell(p, "grdRight", r, c, 3 + 5 * (c - 1) + r) << cell(p, "grdLeft", r, c, 13 + 5 * (c - 1) + r);
    return {"frmNonInvasiveVascular_VOKT", {{p, 27, 2, {{26, "JUAN CRUZ"}, {27, "DR. LIM,ANA T"}}}}, 19,
            {"", "", "", "", "", "", ""}, "cmdPrint", "Non-Invasive Vascular Laboratory", values};
}

// One site's ankle-brachial form: the cell (r, c) is argument 1 + 7 (c - 1) + r.
FormCase abiForm()
{
    const QString p = QStringLiteral("Cardio..sp_HrtABI");
    QList<Slot> values{memo(p, "txtRemarks", 17, "arm's cuff", "arm`s cuff"), memo(p, "txtComments", 18, "'normal'", "`normal`"),
                       memo(p, "txtReason", 19, "pt's claudication", "pt`s claudication")};
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 7; ++r)
            values << cell(p, "flxMode", r, c, 1 + 7 * (c - 1) + r);
    values.last().typed = values.last().stored = QStringLiteral("0'9");   // a cell keeps its apostrophe
    return {"frmABI", {{p, 19, 16, {}}}, 17, {"", "", "", "", ""}, "cmdPrint", "Ankle Brachial Index", values};
}

// The default ankle-brachial form, by the record's argument table: indications 9 to 19,
// symptoms 20 to 27, the panel's pressures and indices 28 to 42.
FormCase ankleVer2()
{
    const QString p = QStringLiteral("Cardio..sp_HrtExamAnkle");
    QList<Slot> values{box(p, "txtHeight", 3, "5'4", "5'4"), box(p, "txtWeight", 4), box(p, "txtFileNum", 5), box(p, "txtTapeNum", 6),
                       box(p, "txtReason", 7, "pt's legs", "pt's legs"), memo(p, "txtNotes", 8, "mild 'disease'", "mild 'disease'")};
    for (int i = 0; i < 11; ++i)
        values << check(p, QStringLiteral("chkIndications(%1)").arg(i), 9 + i, i % 3 == 0);
    for (int i = 0; i < 8; ++i)
        values << check(p, QStringLiteral("chkSymptoms(%1)").arg(i), 20 + i, i % 2 == 1);
    const QStringList panel{"txtPressure1", "txtPressure2", "txtPressure3", "txtPressure4", "txtRightAnkle", "txtHighArm1", "txtRightABI",
                            "txtLeftAnkle", "txtHighArm2", "txtLeftABI", "txtAnklePressure", "txtBrachialPressure", "txtABI", "txtDPA1",
                            "txtDPA2"};
    for (int i = 0; i < panel.size(); ++i)
        values << box(p, panel[i], 28 + i);
    values << box(p, "txtTechnologist", 43);
    return {"frmAnkle_Ver2", {{p, 43, 2, {}}}, 19, {"", "", "", "", "", "", ""}, "cmdPrint", "ANKLE/BRACHIAL INDEX", values};
}

// One site's first ankle-brachial form: argument 1 is "0" for a new row, indications 7 to 17,
// symptoms 18 to 25, the panel's pressures and indices 26 to 33.
FormCase ankleFirst()
{
    const QString p = QStringLiteral("Cardio..sp_HrtAnkle");
    QList<Slot> values{box(p, "txtFacility", 4, "St. Luke's", "St. Luke's"), box(p, "txtTest", 5),
                       memo(p, "txtNotes", 6, "pt's notes", "pt`s notes")};
    for (int i = 0; i < 11; ++i)
        values << check(p, QStringLiteral("chkIndications(%1)").arg(i), 7 + i, i % 2 == 0);
    for (int i = 0; i < 8; ++i)
        values << check(p, QStringLiteral("chkSymptoms(%1)").arg(i), 18 + i, i % 3 == 1);
    const QStringList panel{"txtPressure1", "txtPressure2", "txtRightAnkle", "txtLeftAnkle", "txtHighArm1", "txtHighArm2", "txtABI1", "txtABI2"};
    for (int i = 0; i < panel.size(); ++i)
        values << box(p, panel[i], 26 + i);
    return {"frmAnkle", {{p, 33, 3, {{1, "0"}}, 2}}, 14, {"", ""}, "cmdPrintSave", "Ankle/Brachial Index", values};
}

// One site's ankle-brachial pressure form: argument 1 is "0" for a new row, the grid's cell
// (r, c) is argument 2 + 6 (c - 1) + r, the date performed argument 22.
FormCase ankleBrachial()
{
    const QString p = QStringLiteral("Cardio..spHrtExamAnkleBrachial");
    QList<Slot> values;
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 6; ++r)
            values << cell(p, "flxNormal", r, c, 2 + 6 * (c - 1) + r);
    values.first().typed = values.first().stored = QStringLiteral("120'");   // a cell keeps its apostrophe
    values << box(p, "txtSerialNum", 16, "S'16", "S'16") << box(p, "txtHeight", 17, "5'4", "5`4") << box(p, "txtWeight", 18, "60'", "60'")
           << box(p, "txtBP", 19) << box(p, "txtClinical", 20, "pt's PAD", "pt`s PAD")
           << memo(p, "txtConclusion", 21, "it's mild", "it`s mild") << box(p, "txtTechnician", 23, "O'NEIL", "O'NEIL");
    return {"frmAnkle_Brachial", {{p, 23, 15, {{1, "0"}}, 2, 22}},
            19, {"", "", "", "", "", ""}, "cmdPrintSave", "Ankle Brachial Index", values};
}

QList<FormCase> formCases()
{
    return {arterialLowerVer2(), arterialLowerAbi(), nonInvasiveVokt(), abiForm(), ankleVer2(), ankleFirst(), ankleBrachial()};
}

class FormRoundTrip : public ArterialTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormRoundTrip, EveryValueIsSavedAtItsArgumentReopenedIdenticalAndReported)
{
    const FormCase& fc = GetParam();
    auto entry = open(fc.form, false);
    ASSERT_TRUE(entry) << fc.form.toStdString() << " opens another window";
    entry->txtReaderId->setText(QStringLiteral("D2"));
    entry->txtReader->setText(QStringLiteral("DR. LIM,ANA T"));
    for (const Slot& slot : fc.values)
        enter(entry.get(), slot);
    entry->txtResultDate->setDate(daysAgo(3));
    auto* performed = entry->findChild<QDateTimeEdit*>(QStringLiteral("txtDatePerformed"));
    if (performed)
        performed->setDate(daysAgo(4));
    QList<std::shared_ptr<ProcedureSpy>> spies;
    for (const Written& w : fc.procedures)
        spies << std::make_shared<ProcedureSpy>(w.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(entry->isVisible()) << "the save closes the form";

    for (int i = 0; i < fc.procedures.size(); ++i) {
        const Written& w = fc.procedures[i];
        ASSERT_EQ(spies[i]->calls.size(), 1) << w.procedure.toStdString();
        const QVariantList args = spies[i]->calls.first();
        ASSERT_EQ(args.size(), w.arguments) << w.procedure.toStdString();
        EXPECT_EQ(args[w.key - 1].toString(), "R1");
        EXPECT_EQ(db::parseDateTime(args[w.resultDate - 1]).date(), daysAgo(3)) << w.procedure.toStdString();
        QSet<int> carried{w.key, w.resultDate};
        if (w.datePerformed) {
            carried << w.datePerformed;
            EXPECT_EQ(db::parseDateTime(args[w.datePerformed - 1]).date(), daysAgo(4));
        }
        for (auto it = w.fixed.cbegin(); it != w.fixed.cend(); ++it) {
            carried << it.key();
            EXPECT_EQ(args[it.key() - 1].toString(), it.value()) << w.procedure.toStdString() << " argument " << it.key();
        }
        for (const Slot& slot : fc.values) {
            if (slot.procedure != w.procedure)
                continue;
            carried << slot.argument;
            EXPECT_EQ(args[slot.argument - 1].toString(), slot.stored) << w.procedure.toStdString() << " argument " << slot.argument;
        }
        EXPECT_EQ(carried.size(), w.arguments) << "every argument of " << w.procedure.toStdString() << " is some control's";
    }

    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    ASSERT_EQ(logArgs.size(), fc.logArguments);
    EXPECT_EQ(logArgs[0].toString(), "0");
    EXPECT_EQ(logArgs[3].toString(), "R1");
    EXPECT_EQ(logArgs[4].toString(), "EX1");
    EXPECT_EQ(db::parseDateTime(logArgs[6]).date(), daysAgo(3));
    EXPECT_EQ(logArgs[9].toString(), "D1");
    EXPECT_EQ(logArgs[11].toString(), "D2");
    for (int i = 0; i < fc.logTail.size(); ++i)
        EXPECT_EQ(logArgs[12 + i].toString(), fc.logTail[i].toString()) << "result-log argument " << 13 + i
                                                                       << " (a verifier left by another form is not this form's)";
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);

    auto reopened = open(fc.form, true);
    for (const Slot& slot : fc.values)
        EXPECT_EQ(shown(reopened.get(), slot), slot.stored) << slot.control.toStdString() << " " << slot.row << "," << slot.column;
    EXPECT_EQ(reopened->txtResultDate->date(), daysAgo(3));
    if (performed) {
        EXPECT_EQ(db::parseDateTime(logArgs[18]).date(), daysAgo(4)) << "the result log's last argument";
        EXPECT_EQ(reopened->findChild<QDateTimeEdit*>(QStringLiteral("txtDatePerformed"))->date(), daysAgo(4));
    }
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");

    ViewerRecorder viewers;
    QTest::mouseClick(reopened->findChild<QPushButton*>(fc.printButton), Qt::LeftButton);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, fc.reportCaption);
    const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const Slot& slot : fc.values)
        if (slot.kind != Slot::Kind::Checks && slot.kind != Slot::Kind::Check)
            EXPECT_TRUE(report.contains(test::printedValue(slot.stored))) << slot.stored.toStdString() << "\n" << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("SANTOS"))) << report.toStdString();
    EXPECT_EQ(spies.first()->calls.size(), 2) << "print saves first";
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormRoundTrip, ::testing::ValuesIn(formCases()),
                         [](const auto& info) { return info.param.form.toStdString(); });

} // namespace
