/*
 * Declares a carotid form with the velocity grid and free texts on three pages, and adds a button
 * that appends coded text to one of the editors.
 */
#include "results/carotid/frmCarotidExam.h"
#include "platform/ui/FormBehaviour.h"

#include <QGridLayout>
#include <QPushButton>

namespace cardio::results {

using namespace carotid;

namespace {

const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");

} // namespace

const ResultFormProfile& frmCarotidExam::declaration()
{
    static const ResultFormProfile profile = [] {
        // The last result number is 20, so the record holds the velocities and no numbered
        // findings.
        const RecordDeclaration exam = CarotidGridForm::record(QStringLiteral("Cardio..tbHrt_CarotidExam"),
                                                               QStringLiteral("Cardio..sp_HrtCarotidExam"), 20, {"Reason", "Others", "Impression"});
        ResultFormProfile p = CarotidGridForm::frame(exam, QStringLiteral("CarotidExam.rpt"), QStringLiteral("Carotid Examination"));
        p.bindings = {CarotidGridForm::velocityGrid({.page = kScreen1}), header::box("txtReason", "Reason", "Reason", Codec::Backticks),
                      memo("txtOthers", "Others :", "Others", kScreen2, Codec::Backticks),
                      memo("txtImpression", "Impression :", "Impression", kScreen3, Codec::Backticks)};
        return p;
    }();
    return profile;
}

frmCarotidExam::frmCarotidExam(QWidget* parent) : CarotidGridForm(declaration(), parent)
{
    cmdCoded = ui::newButton(QStringLiteral("cmdCoded"), QStringLiteral("Coded"));
    // rowCount() is one past the last row in use, which puts the button below everything already
    // on the page.
    page(kScreen2)->addWidget(cmdCoded, page(kScreen2)->rowCount(), 1);
    onSignal(cmdCoded, &QPushButton::clicked, [this] { cmdCoded_Click(); });
}

void frmCarotidExam::cmdCoded_Click()
{
    // The name must match the control name given to the memo in declaration(), since the editor is
    // found by it.
    codedInto(QStringLiteral("txtOthers"));
}

} // namespace cardio::results
