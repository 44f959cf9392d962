/*
 * Turns static tables of measurements, studies and Doppler cells into the form profile shared by a
 * family of treadmill stress echo forms, then shows the protocol's normal values beside the
 * measurements. family() expands the tables into bindings and Enter rules and mixes in what the
 * Member brings. The constructor walks the same measurement table again to collect the
 * normal-value boxes, and loaded() fills them by position. The order of the table, of normalBoxes
 * and of the list from protocolNormals() therefore has to agree, and a row moved or added in the
 * table shifts the values that follow it.
 */
#include "results/echo/TreadmillEchoForm.h"
#include "results/echo/StressEchoRecord.h"
#include "shared/Connections.h"

#include <QLineEdit>

namespace cardio::results::echo {

namespace {

const QString kDimensions = QStringLiteral("Dimensions");
const QString kDoppler = QStringLiteral("Doppler");
const QString kClinical = QStringLiteral("Clinical Information");
// The normal-value box beside "RA (es)": the protocol has no value for it.
const char* const kUnlisted = "Text12";

// One row of the measurement panel, filled by position in kGroups, so the order of these fields
// must match the order of the strings there.
struct Measurement {
    const char* control;
    const char* caption;
    const char* column;
    const char* normal;   // the normal-value box beside it; none in the Doppler group
};

// The three groups of the measurement panel, each from top to bottom under its headings; the
// normal-value boxes but kUnlisted stand in the protocol's column order.
struct Group {
    StressEchoForm::MeasureGroup headings;
    QList<Measurement> rows;
};
// The first two groups name 8 and 9 normal-value boxes, 17 together; leaving out kUnlisted gives
// the sixteen that the protocol row fills. A new M-mode row needs a matching place in the
// protocol's list, or kUnlisted as its box.
const QList<Group> kGroups{
    {{"  M-Mode", "    Result", "Normal Values (cm)"},
     {{"txtLVIDed", "LVID (ed)", "LVIDed", "txtLVIDed_N"}, {"txtLVIDes", "LVID (es)", "LVIDes", "txtLVIDes_N"},
      {"txtLVed", "LV Vol (ed)", "LVvolEd", "txtVoled_N"}, {"txtLVes", "LV Vol (es)", "LVvolEs", "txtVoles_N"},
      {"txtFS", "% FS", "Fs", "txtFS_N"}, {"txtEF", "LV%EF", "Ef", "txtEF_N"}, {"txtCardiac", "Cardiac", "Cardiac", "txtCardiac_N"},
      {"txtOutput", "Output", "OutPut", "txtOutput_N"}}},
    {{"  M-Mode", "    Result", "Normal Values (cm)"},
     {{"txtAorta", "Aorta (ed)", "AortaEd", "txtAorta_N"}, {"txtLA", "La (es)", "LaEs", "txtLA_N"},
      {"txtRVID", "RVID (ed)", "RVIDed", "txtRVID_N"}, {"txtRA", "RA (es)", "Ra", kUnlisted},
      {"txtIVSTed", "IVST (ed)", "IVSTed", "txtIVSTed_N"}, {"txtIVSTes", "IVST (es)", "IVSTes", "txtIVSTes_N"},
      {"txtPLWTed", "PLWT (ed)", "PLWTed", "txtPLWTed_N"}, {"txtPLWTes", "PLWT (es)", "PLWTes", "txtPLWTes_N"},
      {"txtEPSS", "EPSS", "Epss", "txtEPSS_N"}}},
    {{"            Doppler", "   Result", {}},
     {{"txtAoVMean", "AoV mean grad (mmHg)", "AoVMean", nullptr}, {"txtAoVOrifice", "AoV orifice (sq cm)", "AoVOrifice", nullptr},
      {"txtMvMean", "MV mean grad (mmHg)", "MVMean", nullptr}, {"txtMvOrifice", "MV orifice (sq cm)", "MVOrifice", nullptr},
      {"txtPlanimetry", "Planimetry", "Planimetry", nullptr}, {"txtPHT", "PHT", "PHT", nullptr},
      {"txtRvSystolic", "RV systolic press(mmHg)", "RVSystolic", nullptr},
      {"txtPaDiastolic", "PA diastolic press(mmHg)", "PADiastolic", nullptr}, {"txtHeartRate", "Heart Rate (/min)", "HeartRate", nullptr}}}};

// The studies performed, three to a row.
const QList<std::array<const char*, 3>> kStudies{{"txtStudies", "Studies Performed", "Studies"}, {"txtColor", "Color Doppler", "ColorDoppler"},
                                                 {"txtStress", "Stress", "Stress"}, {"txtMode", "2-D/M Mode Echo", "ModeEcho"},
                                                 {"txtContrast", "Contrast", "Contrast"}, {"txtTrans", "Transesophageal", "Trans"}};

// The binding of the normal-value box beside a measurement, in column 1 of the group and one row
// down, because row 0 is left to the headings. The text starts empty and is set in loaded().
// family() and the constructor both call this, so the box is declared and looked up from the same
// description. Call it only for a row whose normal is not null.
Binding normalBox(int group, int row)
{
    return Binding::fixedBox({}, StressEchoForm::inGroup(kDimensions, group, row + 1, 1), QString::fromLatin1(kGroups[group].rows[row].normal));
}

// The valve Doppler grid: measurements down, valves across; Esc closes its entry box.
const FlexShape kDopplerShape{
    .columnCaptions = {"Doppler", "Mitral", "Tricuspid", "Aortic", "Pulmonic"},
    .rowCaptions = {"Peak Vel (m/sec)", "Peak Grad (mmHg)", "Regurg Fraction (%)", "Deceleration Time", "IVRT"},
    .columnWidths = {1800, 2200, 2200, 2200, 2200},
    .escHides = true,
};

} // namespace

QPair<int, int> TreadmillEchoForm::dopplerCell(int n)
{
    // Value 7 gives 6 % 5 = 1 and 6 / 5 = 1, the peak gradient of the tricuspid valve. The
    // numbering function given to the grid in family() is the inverse, 1 * 5 + 1 + 1 = 7; change
    // the two together.
    return {(n - 1) % 5, (n - 1) / 5};
}

QList<Binding> TreadmillEchoForm::threeToARow(const QList<std::array<const char*, 3>>& boxes, const QString& page, const QString& frame)
{
    QList<Binding> bindings;
    // Position i fills the rows from left to right: the fifth box, i = 4, lands in row 1, column
    // 1. A last row with fewer than three boxes is simply left short.
    for (int i = 0; i < boxes.size(); ++i)
        bindings << Binding::box(QString::fromLatin1(boxes[i][0]), QString::fromLatin1(boxes[i][1]), QString::fromLatin1(boxes[i][2]),
                                 Codec::AsTyped, {.page = page, .frame = frame, .row = i / 3, .column = i % 3});
    return bindings;
}

ResultFormProfile TreadmillEchoForm::family(const Member& member)
{
    // The base profile comes first and the family's bindings are appended to it, so whatever
    // StressEchoForm declares stays in front.
    ResultFormProfile p = StressEchoForm::family(member.caption, member.exam);
    p.bindings << headerBoxes() << member.study << clinical(kClinical, member.clinicalCodec);
    for (int g = 0; g < kGroups.size(); ++g) {
        const Group& group = kGroups[g];
        p.bindings << groupHeadings(kDimensions, g, group.headings);
        for (int row = 0; row < group.rows.size(); ++row) {
            const Measurement& m = group.rows[row];
            p.bindings << Binding::box(QString::fromLatin1(m.control), QString::fromLatin1(m.caption), QString::fromLatin1(m.column),
                                       Codec::AsTyped, inGroup(kDimensions, g, row + 1, 0));
        }
    }
    // A second pass puts the normal-value boxes behind the measurement boxes of the three groups
    // in the binding list. The null test skips the Doppler group, which has no such boxes;
    // kUnlisted passes it and gets a box too.
    for (int g = 0; g < kGroups.size(); ++g)
        for (int row = 0; row < kGroups[g].rows.size(); ++row)
            if (kGroups[g].rows[row].normal)
                p.bindings << normalBox(g, row);
    p.bindings << threeToARow(kStudies, kDimensions, QStringLiteral("Studies"))
               << Binding::flexGrid(QStringLiteral("flxDobu"), QStringLiteral("Doppler"), kDopplerShape, 5, 4,
                                    [](int row, int column) { return column * 5 + row + 1; }, {.page = kDoppler})
               << member.bindings;
    p.logTail = {LogValue::text(member.letter)};
    p.reportFile = member.reportFile;
    // Enter moves on from the panel's measurement and studies boxes alone; the Doppler grid's
    // entry box walks its grid, a code box looks its doctor up, every other box keeps the focus.
    p.enter = ui::EnterRule::StaysPut;
    // The names inserted here are exceptions to StaysPut. The normal-value boxes are not among
    // them, so they follow the general rule.
    for (const Group& group : kGroups)
        for (const Measurement& m : group.rows)
            p.enterIn.insert(QString::fromLatin1(m.control), ui::EnterRule::MovesOn);
    for (const auto& studies : kStudies)
        p.enterIn.insert(QString::fromLatin1(studies[0]), ui::EnterRule::MovesOn);
    return p;
}

TreadmillEchoForm::TreadmillEchoForm(const ResultFormProfile& profile, QWidget* parent) : StressEchoForm(profile, parent)
{
    addPhone(kClinical);
    // A hidden box with a fixed text and no binding in this family; the form is its parent and
    // deletes it.
    cmbType = new QLineEdit(QStringLiteral("ADULT"), this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setVisible(false);
    // Collects the boxes in table order, without kUnlisted, so that index i here is index i of the
    // protocol's list. Including that box would push the values from "IVST (ed)" on down by one.
    // The names are compared with qstrcmp because they are character pointers, whose addresses
    // need not be equal for equal text.
    for (int g = 0; g < kGroups.size(); ++g)
        for (int row = 0; row < kGroups[g].rows.size(); ++row)
            if (kGroups[g].rows[row].normal && qstrcmp(kGroups[g].rows[row].normal, kUnlisted) != 0)
                normalBoxes << control<QLineEdit>(normalBox(g, row));
}

void TreadmillEchoForm::loaded()
{
    // The base class goes first: the request number and the kept form type read below belong to
    // the result being shown.
    StressEchoForm::loaded();
    db::Connection& c = sharedConnection();
    // A saved result shows the normal values of the protocol it was logged under; the
    // default row's only when that protocol has none.
    std::optional<QStringList> normals;
    if (ShowRecord())
        normals = protocolNormals(c, keptFormType());
    // Reached for a new result, and for a saved one whose protocol has no row. A request with a
    // 2-D echo report takes the row without a code, another request takes row "A".
    if (!normals)
        normals = protocolNormals(c, hasEchoReport(c, txtRequestNum->text()) ? QString() : QStringLiteral("A"));
    // With no protocol row at all the loop does not run and the boxes keep their text. A list
    // shorter than the boxes leaves the rest empty, since value() returns an empty string past the
    // end.
    for (int i = 0; normals && i < normalBoxes.size(); ++i)
        normalBoxes[i]->setText(normals->value(i));
}

} // namespace cardio::results::echo
