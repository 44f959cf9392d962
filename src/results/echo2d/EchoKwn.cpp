/*
 * Declares the grid-entry echocardiogram form as data and reads its coded interpretations.
 * kwnProfile() joins the record of kwnRecord() with the bindings, which start with the grids of
 * kwnGrids() and go on with the single boxes. Record and bindings meet through column names alone,
 * so a renamed or added column has to change in both. The declarations are built at their first
 * call and shared from then on. codedEntries() supplies the list of an exam's interpretations, and
 * codedTexts() fetches the two texts for one code.
 */
#include "results/echo2d/EchoKwn.h"
#include "platform/database/NumberedColumns.h"

namespace cardio::results::echo2d {

namespace {

// The page names tie a binding to its page, so boxes meant to share a page use the same constant.
// The functions below read these constants when first called, which therefore has to happen after
// this file's static initialisation.
const QString kGrids12 = QStringLiteral("Grid 1 and 2");
const QString kGrid3 = QStringLiteral("Grid 3");
const QString kImpression = QStringLiteral("Impression/ Conclusion");
const QString kClinical = QStringLiteral("Clinical Info");
// The order matters: kwnRecord() appends these texts to the procedure's arguments in this
// sequence, after the 49 measurements.
const QStringList kTexts{"Impression", "Conclusion", "ClinicalInfo", "Quality", "ModeQ", "DopplerQ", "Other", "tapeno"};

// The measurement grids: captions, widths and the normal ranges of the first two.
FlexShape rangeGrid(const QStringList& rowCaptions, const QStringList& ranges)
{
    // Column 0 holds the row captions, column 1 the typed measurement and column 2 the normal
    // range, which is locked. The cell functions of kwnGrids() don't count the caption column, so
    // locked column 2 is their c = 1, for which they return -1: a range is shown but has no stored
    // column.
    return {.rowCaptions = rowCaptions, .columnWidths = {2200, 1500, 1400}, .lockedColumns = {2}, .columnTexts = {{2, ranges}}};
}

// A typed apostrophe lands in a cell as a backtick.
Binding backticked(Binding grid)
{
    // The parameter is a copy, and the codec set on it covers the grid as a whole, not single
    // cells.
    grid.codec = Codec::Backticks;
    return grid;
}

QList<Binding> bindings()
{
    const Placement entry{header::Page, {}};
    // Takes a copy of the shared grid list, so the boxes appended below don't end up in what
    // kwnGrids() returns.
    QList<Binding> b = kwnGrids();
    b << Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape No."), QStringLiteral("tapeno"), Codec::AsTyped, entry)
      << kwnFileNum() << kwnImpression() << kwnConclusion()
      << Binding::box(QStringLiteral("txtQualityOfStudy"), QStringLiteral("Quality of Study : "), QStringLiteral("Quality"), Codec::AsTyped,
                      {kClinical, {}})
      << Binding::box(QStringLiteral("txtModeQ"), QStringLiteral("M-Mode Quantitative Data : "), QStringLiteral("ModeQ"), Codec::AsTyped,
                      {kClinical, {}})
      << Binding::box(QStringLiteral("txtDopplerQ"), QStringLiteral("Doppler Quantitative Data : "), QStringLiteral("DopplerQ"),
                      Codec::AsTyped, {kClinical, {}})
      << Binding::box(QStringLiteral("txtClinicalInfo"), QStringLiteral("Clinical Data : "), QStringLiteral("ClinicalInfo"), Codec::Backticks,
                      {kClinical, {}})
      << Binding::box(QStringLiteral("txtOther"), QStringLiteral("Other / Remarks :"), QStringLiteral("Other"), Codec::AsTyped, {kClinical, {}})
      // Shown only: height and weight as typed, the patient's phone.
      << Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::AsTyped, {.page = kClinical})
      << Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped, {.page = kClinical}) << kwnPhone();
    return b;
}

} // namespace

const RecordDeclaration& kwnRecord()
{
    // The request, measurements 1 to 49, the impression, conclusion, clinical data, quality
    // of study, M-mode and Doppler data, other remarks and the tape number; read back through
    // the saved-result search, which gives the measurements at positions 5 to 53.
    static const RecordDeclaration d = [] {
        RecordDeclaration r;
        r.table = QStringLiteral("Cardio..tbHrt_ExamEcho_KWN");
        r.searchProcedure = QStringLiteral("Cardio..sp_hrtsearchresult");
        r.procedure = QStringLiteral("Cardio..sp_HrtSaveEchoResust_KWN");
        // The columns read back and the arguments saved span the same range, 1 to 49, and must be
        // changed together. The arguments have the key in front of the measurements.
        r.columns = cellColumns(QStringLiteral("Measure"), 1, 49);
        r.arguments = QList<RecordArgument>{RecordArgument::key()} + cells(QStringLiteral("Measure"), 1, 49);
        // One loop feeds both lists, so the texts keep the same order in reading and in saving.
        for (const QString& text : kTexts) {
            r.columns << RecordColumn{text};
            r.arguments << RecordArgument::value(text);
        }
        return r;
    }();
    return d;
}

const ResultFormProfile& kwnProfile()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("ECHOCARDIOGRAM");
        // Must be set before the companions, which take their table name from it. Height and
        // Weight aren't among the record's own columns or arguments, so without that companion
        // entry the procedure's save would leave them out.
        p.exam = kwnRecord();
        // The typed height and weight, kept beside the procedure's values.
        p.companions << keptBeside(p.exam.table, {QStringLiteral("Height"), QStringLiteral("Weight")});
        p.examAlwaysRead = true;
        p.checksResultDate = true;
        p.bindings = bindings();
        p.headerCaptions = {{header::Reader, QStringLiteral("Reader")}};
        // Thirteen arguments: the file number last.
        p.logTail = {LogValue::of(QStringLiteral("FileNum"))};
        // Saving leaves the form open.
        p.commands.save = {Step::Save};
        // Printing saves first, and like a plain save it has no closing step.
        p.commands.print = {Step::Save, Step::Print};
        p.readerPicked = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::DrFirstLast;
        p.reportFolder = ReportFolder::Program;
        p.reportFile = QStringLiteral("rptEchocardiogram_KWN.rpt");
        p.reportCaption = QStringLiteral("Echocardiogram Result");
        p.commandRow.printCaption = QStringLiteral("Save/&Print");
        // Enter walks the grids' entry boxes and looks the reader up; every other box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        p.commandRow.cancelName = QStringLiteral("cmdClose");
        return p;
    }();
    return profile;
}

// Measurements 1-12 and 13-24 in column 1 of the first two grids; 25-49 row by row in the third.
const QList<Binding>& kwnGrids()
{
    // The cell functions count rows and value columns from 0. Row 4 of the second grid, Eject
    // Fraction, is 4 + 13 = Measure17. In the third grid row 3, column 2, the area of the pulmonic
    // valve, is 25 + 15 + 2 = Measure42, and the last cell is 25 + 20 + 4 = Measure49. The ranges
    // must neither overlap nor leave the 1 to 49 that kwnRecord() declares, so a grid can't gain a
    // row without renumbering what follows.
    static const QList<Binding> grids{
        backticked(Binding::grid(QStringLiteral("grdEntry1"), QStringLiteral("Measure"), 12, 2, [](int r, int c) { return c == 0 ? r + 1 : -1; },
                      {.page = kGrids12},
                      rangeGrid({"LV End Dias dia", "LV End Sys dia", "IVS End Dias", "IVS End Sys", "PW End Dias", "PW End Sys", "Left Atrium",
                                 "Aortic Root", "AV Opening", "Right Atrium", "Right Vent.", "Main Pulmo Art"},
                                {"(34-52mm)", "", "(8-11mm)", "", "(8-11mm)", "", "(23-38mm)", "(24-35mm)", "(15-20mm)", "(30-45mm)", "(22-42mm)",
                                 "(18-30mm)"}))),
        backticked(Binding::grid(QStringLiteral("grdEntry2"), QStringLiteral("Measure"), 12, 2, [](int r, int c) { return c == 0 ? r + 13 : -1; },
                      {.page = kGrids12},
                      rangeGrid({"LV End Dias Vol", "LV End Sys Vol", "LV Stroke Vol", "Cardiac Output", "Eject Fraction", "Fraction Shrting",
                                 "VcF circ/sec", "EPSS", "LV Eject Time", "LV Outflow T", "Heart Rate", "Rhythm"},
                                {"(ml)", "(ml)", "(ml)", "(L/min)", "(>55%)", "(28-42%)", "(1.0  1.9)", "(<10 mm)", "(msec)", "(18+/-2mm)", "(bpm)", ""}))),
        backticked(Binding::grid(QStringLiteral("grdEntry3"), QStringLiteral("Measure"), 5, 5, [](int r, int c) { return 25 + 5 * r + c; }, {.page = kGrid3},
                      {.columnCaptions = {"", "Velocity(m/s)", "Gradient(mmHg)", "Area(cm2)", "Velocity TI", "RF %"},
                       .rowCaptions = {"Mitral Valve", "Triscuspid Valve", "Aortic Valve", "Pulmonic Valve", "TR Peak Gradient"},
                       .columnWidths = {2000, 1500, 1500, 1500, 1500, 1500}}))};
    return grids;
}

const Binding& kwnFileNum()
{
    static const Binding b = Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File No."), QStringLiteral("FileNum"), Codec::AsTyped,
                                          {.page = header::Page});
    return b;
}

const Binding& kwnPhone()
{
    static const Binding b = [] {
        // The empty third argument means no stored column, unlike Height and Weight, which name
        // one. That keeps the phone out of the exam row.
        Binding phone = Binding::box(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone No."), {}, Codec::AsTyped, {.page = kClinical});
        phone.readOnly = true;
        return phone;
    }();
    return b;
}

const Binding& kwnImpression()
{
    // The memo has no caption of its own, as the frame around it carries the title.
    static const Binding b = Binding::memo(QStringLiteral("txtImpression"), QString(), QStringLiteral("Impression"), Codec::AsTyped,
                                           {.page = kImpression, .frame = QStringLiteral("Impression")});
    return b;
}

const Binding& kwnConclusion()
{
    static const Binding b = Binding::memo(QStringLiteral("txtConclusion"), QString(), QStringLiteral("Conclusion"), Codec::AsTyped,
                                           {.page = kImpression, .frame = QStringLiteral("Conclusion")});
    return b;
}

QStringList codedEntries(db::Connection& c, const QString& examCode)
{
    QStringList entries;
    // The exam code is trimmed before the lookup, so padding blanks around it don't matter.
    db::RecordSet rows = c.openRecordset(
        QStringLiteral("SELECT Code, Description FROM Cardio..tbHrt_Interpretation WHERE ExamCode = ?"), {examCode.trimmed()});
    for (; !rows.eof(); rows.moveNext()) {
        const QVariant description = rows.value(QStringLiteral("Description"));
        // "Normal" with code "N1" becomes "Normal", 70 blanks and "N1", so the code starts at
        // position 76 counted from 0, behind the description. A null description still adds an
        // entry, which keeps entry i in step with row i; its code is then absent from the text. A
        // description that is empty but not null does keep its blanks and code.
        entries << (description.isNull() ? QString()
                                         : description.toString() + QString(70, QLatin1Char(' ')) + rows.text(QStringLiteral("Code")));
    }
    return entries;
}

std::optional<CodedTexts> codedTexts(db::Connection& c, const QString& code)
{
    const db::RecordSet rows = c.openRecordset(
        QStringLiteral("SELECT Interpretation, Interpretation2 FROM Cardio..tbHrt_Interpretation WHERE Code = ?"), {code});
    // No row gives no value at all, which a caller can tell apart from a row whose two texts are
    // empty.
    if (rows.isEmpty())
        return std::nullopt;
    return CodedTexts{rows.text(QStringLiteral("Interpretation")), rows.text(QStringLiteral("Interpretation2"))};
}

} // namespace cardio::results::echo2d
