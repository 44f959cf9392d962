/*
 * Declares a three-page carotid form on top of the shared velocity grid form: history and
 * impression, then velocities and the first findings, then the remaining findings. The profile is
 * built once and given to the base constructor; the class itself only chooses the tab shown first.
 */
#include "results/carotid/frmCarotidDuplexExam.h"

#include <QTabWidget>

namespace cardio::results {

using namespace carotid;

namespace {

// The bindings name their page by these texts; those with the same text share a page.
const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");

// All 27 boxes belong to the one column Carotid, and a box is numbered by its position here, from
// 0 for "Smoker/Non"; inserting a caption renumbers those after it.
const QStringList kChecks{"Smoker/Non",    "Previous",      "Current",       "Blood Pressure", "Obese",      "Diabetes",
                          "PVD",           "Right",         "Hypertension",  "Hyperlipidemia", "Cardiac",    "Left",
                          "Carotid Bruit", "T.I.A.",        "Dysphasia",     "Vertigo",        "Glaucoma",   "Asymptomatic",
                          "Prind/Rind",    "Hemiplegia",    "Headache",      "Eye Operation",  "Vascular Surgery",
                          "Stroke",        "Amaurosis Fugax", "Syncope",     "Eye Injury"};

} // namespace

const ResultFormProfile& frmCarotidDuplexExam::declaration()
{
    static const ResultFormProfile profile = [] {
        // The velocities, then ten findings (Result21 to Result30).
        const RecordDeclaration exam = CarotidGridForm::record(QStringLiteral("Cardio..tbHrt_CarotidDuplexExam"),
                                                               QStringLiteral("Cardio..sp_HrtCarotiDuplexExam"), 30, {"Carotid", "Impression"});
        ResultFormProfile p = CarotidGridForm::frame(exam, QStringLiteral("CarotidDuplexExam.rpt"), QStringLiteral("Carotid Duplex Exam"));
        // The ten findings are split over two pages but count on from the same start: box n holds
        // Result(21 + n). Box 3 on Screen 2 is thus Result24, and box 4 on Screen 3 is Result25.
        p.bindings = {printedAs(Binding::checkList(QStringLiteral("chkCarotid"), QStringLiteral("Vascular History / Clinical Presentation"),
                                                   QStringLiteral("Carotid"), kChecks, {.page = kScreen1}),
                                QStringLiteral("CarotidHistory")),
                      memo("txtImpression", "Impression :", "Impression", kScreen1, Codec::Backticks),
                      CarotidGridForm::velocityGrid({.page = kScreen2}),
                      Binding::array(QStringLiteral("txtResult"),
                                     {{0, "Comments :"}, {1, "Right CCA"}, {2, "Right ECA"}, {3, "Right ICA"}}, QStringLiteral("Result"), 21, 1,
                                     {.page = kScreen2}),
                      Binding::array(QStringLiteral("txtResult"),
                                     {{4, "Right Vert"}, {5, "Left CCA"}, {6, "Left ECA"}, {7, "Left ICA"}, {8, "Left Vert"}, {9, "Remarks"}},
                                     QStringLiteral("Result"), 21, 1, {.page = kScreen3})};
        return p;
    }();
    return profile;
}

frmCarotidDuplexExam::frmCarotidDuplexExam(QWidget* parent) : CarotidGridForm(declaration(), parent)
{
    // Tabs count from 0, so the form opens on the second one.
    tabResult->setCurrentIndex(1);
}

} // namespace cardio::results
