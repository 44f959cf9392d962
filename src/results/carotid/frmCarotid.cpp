/*
 * Describes the carotid and vertebral result form as data and adds a lookup for a second
 * physician. The record fixes the order in which values reach the save procedure, and the bindings
 * tie each control to a record column by name, so a column renamed in one must be renamed in the
 * other. The constructor hands the finished profile to the base form; when a result is loaded, the
 * physician's name is looked up again from the code in its box.
 */
#include "results/carotid/frmCarotid.h"

#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

using namespace carotid;

namespace {

// Constants at this level are initialised from top to bottom, so kDetails and kMeasures must stay
// above kGrid, which uses them while it is being built.
const QString kDetails = QStringLiteral("&Details");
const QString kImpression = QStringLiteral("&Impression");
// The grid's columns 1 to 4: each holds its measure of the six vessel rows.
const QStringList kMeasures{"RightPSV", "RightED", "LeftPSV", "LeftED"};
// The order counts twice: it sets the sequence of the per-side text columns in the record and the
// row of each editor on the impression page.
const QStringList kVessels{"Common", "Internal", "External", "Vertebral"};
// Held as a constant because the constructor and examLoaded both reach the code box through it, as
// well as the profile.
const Binding kRequesting = header::box("txtRequestingID", "Requesting Physician", "RequestDocID");

RecordDeclaration carotidRecord()
{
    RecordDeclaration exam;
    exam.table = QStringLiteral("Cardio..tbHrt_ExamCarotid");
    exam.procedure = QStringLiteral("Cardio..sp_HrtCarotid");
    exam.arguments = {RecordArgument::key()};
    QStringList values{"FileNum", "TapeNum", "RequestDocID", "ReasonForExam", "DateExam"};
    // Only rows 1 to 5 are listed here, one measure at a time: RightPSV1 to RightPSV5, then
    // RightED1 and so on, 20 names. Row 6 of the grid is added at the end of the record.
    for (const QString& measure : kMeasures)
        for (int n = 1; n <= 5; ++n)
            values << measure + QString::number(n);
    for (const char* side : {"Right", "Left"})
        for (const QString& vessel : kVessels)
            values << QString::fromLatin1(side) + vessel;
    addValues(exam, values << "RightCCA" << "LeftCCA" << "Impression");
    // The result date sits between the two addValues calls to keep its place in the argument
    // order: after Impression and before the vertebral values.
    exam.columns << CarotidForm::resultDateColumn();
    exam.arguments << RecordArgument::resultDate(ArgumentFormat::DayOnly);
    // The vertebral row's four values come last.
    addValues(exam, {"RightPSV6", "RightED6", "LeftPSV6", "LeftED6"});
    return exam;
}

// The grid of PSV and ED under each side.
const QList<Binding> kGrid = columnGrid(QStringLiteral("gdTrans"), kMeasures, 6, kDetails,
                                        {.columnCaptions = {"", "PSV", "ED", "PSV", "ED"},
                                         .rowCaptions = {"CCA", "BULB", "ICA", "ECA", "IC/CC", "VERT"},
                                         .columnWidths = {2800, 1800, 1800, 1800, 1800},
                                         .spanCaptions = {{"RIGHT", {}, 1, 2}, {"LEFT", {}, 3, 2}}});

} // namespace

const ResultFormProfile& frmCarotid::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = CarotidForm::model(QStringLiteral("Carotid / Vertebral Duplex "), carotidRecord(),
                                                 QStringLiteral("ExamCarotid.rpt"), QStringLiteral("Carotid/Vertebral  Study"));
        // The record is saved before the form closes, and the report comes last, so it is printed
        // from stored data.
        p.commands.print = {Step::Save, Step::Close, Step::Print};
        p.commands.verify.clear();
        p.reportFolder = ReportFolder::Results;
        p.commandRow.printCaption = QStringLiteral("&Print / Save");
        p.readerCodeEntered = NameFormat::DrLastCommaFirst;
        // This assignment replaces whatever bindings the model brought; the statements below
        // append to it and so must come after.
        p.bindings = {kRequesting, header::box("txtReason", "Reason for Exam", "ReasonForExam"), header::box("txtFileNum", "File #", "FileNum"),
                      header::box("txtTapeNum", "Tape #", "TapeNum")};
        p.bindings << kGrid;
        p.bindings << Binding::box(QStringLiteral("txtRightCCA"), QStringLiteral("Mean CCA - IMT = "), QStringLiteral("RightCCA"),
                                   Codec::AsTyped, {.page = kDetails})
                   << Binding::box(QStringLiteral("txtLeftCCA"), QString(), QStringLiteral("LeftCCA"), Codec::AsTyped, {.page = kDetails});
        // Runs parallel to kVessels: entry v of both lists must mean the same vessel.
        const QStringList boxes{"rtfCommon", "rtfInternal", "rtfExternal", "rtfVertebral"};
        // Side 0 is the right and alone carries the captions. For example, side 1 with v = 2 gives
        // the control rtfExternal(1), bound to LeftExternal, in row 2 and column 1.
        for (int side = 0; side < 2; ++side)
            for (int v = 0; v < kVessels.size(); ++v)
                p.bindings << Binding::rich(QStringLiteral("%1(%2)").arg(boxes[v]).arg(side),
                                            side == 0 ? kVessels[v].toUpper() : QString(), (side == 0 ? "Right" : "Left") + kVessels[v],
                                            Codec::PlainText, {.page = kImpression, .row = v, .column = side});
        p.bindings << Binding::rich(QStringLiteral("rtfImpression"), QStringLiteral("IMPRESSION"), QStringLiteral("Impression"),
                                    Codec::PlainText, {.page = kImpression});
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

frmCarotid::frmCarotid(QWidget* parent) : CarotidForm(declaration(), parent)
{
    txtRequesting = addDoctorLookup(kRequesting.control, QStringLiteral("cmdRequesting"), QStringLiteral("txtRequesting"),
                                    NameFormat::DrLastCommaFirst);
}

void frmCarotid::examLoaded(const ResultRecord& record)
{
    CarotidForm::examLoaded(record);
    // Cleared before the lookup, so a record without a physician code does not keep the name shown
    // for the previous one.
    txtRequesting->clear();
    auto* code = control<QLineEdit>(kRequesting);
    if (!code->text().isEmpty())
        pickDoctor(code, txtRequesting, NameFormat::DrLastCommaFirst, code->text());
}

} // namespace cardio::results
