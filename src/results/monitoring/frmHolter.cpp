/*
 * Describes the Holter summary as one numbered run of result boxes, spread over framed groups on
 * two screens, with header entries and an interpretation on a third. The number beside each
 * caption is the column number, so the display order is free while the saved order stays fixed.
 * The form adds no load or save steps of its own and only hides one group after the base has built
 * the pages.
 */
#include "results/monitoring/frmHolter.h"

#include <QGridLayout>

namespace cardio::results {

using monitoring::MonitoringForm;

namespace {

const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");

// Boxes Result(i), column Result i, in a frame of a screen, in one or two columns.
Binding results(const QList<QPair<int, QString>>& boxes, const QString& page, const QString& frame = {}, int columns = 1)
{
    // Each box carries its own number, so a group may start anywhere and skip about: {24, "Total
    // :"} belongs to Result24 and {0, "Fastest Run:"} beside it to Result0. All groups share the
    // control name Result, which lets a single Enter rule cover them.
    return Binding::array("Result", boxes, "Result", 0, columns, {.page = page, .frame = frame});
}

} // namespace

const ResultFormProfile& frmHolter::declaration()
{
    static const ResultFormProfile profile = [] {
        // The arguments cover Result0 to Result41, and the groups below use each of these 42
        // numbers once. A box that is moved to another group must keep its number, or its stored
        // values would appear under another caption.
        ResultFormProfile p = MonitoringForm::family(
            "Holter Monitoring", monitoring::record("Cardio..tbhrt_Holter", "Cardio..sp_HrtHolter24", monitoring::holterArguments(cells("Result", 0, 41))),
            "Holter.rpt",
            monitoring::bodyMeasures() << QList<Binding>{
                MonitoringForm::entry("txtBP", "BP", "BP"), MonitoringForm::entry("txtDx", "Dx", "Dx"),
                MonitoringForm::entry("txtFileNum", "File No.", "FileNum"), MonitoringForm::entry("txtPrevious", "Previous Study", "Previous"),
                results({{4, "Long RR/Pause :"}, {5, "Pause Excluded From HR :"}, {6, "Tachycardia :"}, {7, "Bradycardia :"}, {8, "Minimum Tachy/Brady :"}},
                        kScreen1),
                results({{9, "Total QRS :"}, {10, "Recording Duration :"}, {11, "Analyzed :"}}, kScreen1, "Summary Statistics"),
                results({{12, "Min Rate :"}, {13, "Max Rate :"}, {14, "Mean Rate :"}}, kScreen1, "Rate Statistics :"),
                results({{15, "Longest Tachycardia :"}, {16, "Fastest Tachycardia :"}, {17, "Longest Bradycardia :"}, {18, "Slowest Bradycardia :"}},
                        kScreen1, "Tachycardia/Bradycardia Episodes :"),
                results({{19, "AFib (Time%) peak avg. rate  :"}, {20, "BPM"}, {21, "Singles :"}, {22, "Couplets :"}, {23, "Runs :"}, {24, "Total :"},
                         {0, "Fastest Run:"}, {1, "Longest Run:"}},
                        kScreen2, "Supaventricular Ectopy :", 2),
                results({{25, "Singles :"}, {26, "Couplets :"}, {27, "Runs :"}, {28, "R on T :"}, {29, "Total :"}, {2, "Fastest Run:"}, {3, "Longest Run:"}},
                        kScreen2, "Ventricular Ectopy :", 2),
                results({{30, "%RR>50 :"}, {31, "rms-SD :"}, {32, "Magid SD :"}, {33, "Kleuger SD :"}}, kScreen2, "RR Variability :"),
                results({{34, "Time"}, {35, "Time"}, {36, "Max Depression (µV) :"}, {38, "Max Depression (µV) :"}, {37, "Max Elevation (µV) :"},
                         {39, "Max Elevation (µV) :"}},
                        kScreen2, "ST Deviation :", 2),
                results({{40, "Longest RR :"}, {41, "# RRs>2.0 sec :"}}, kScreen2, "Pauses :"), MonitoringForm::interpretation("Screen 3")});
        // Enter in a result box moves the focus on.
        p.enterIn.insert(QStringLiteral("Result"), ui::EnterRule::MovesOn);
        return p;
    }();
    return profile;
}

// The first screen's episode boxes are kept but not shown: they and their captions stand
// alone in the screen's frame without a caption.
frmHolter::frmHolter(QWidget* parent) : MonitoringForm(declaration(), parent)
{
    // Only the display changes: Result4 to Result8 stay in the bindings and in the arguments.
    // Their group is the one bound to this screen without a frame name.
    page(kScreen1)->parentWidget()->setVisible(false);
}

} // namespace cardio::results
