/*
 * Adds a clickable list of coded results to the form built from kwnProfile(). loaded() takes the
 * telephone number from the patient master and the file number from the result log, then fills the
 * list. A click on an entry looks up its texts and overwrites the impression and conclusion boxes.
 */
#include "results/echo2d/frm2DEcho_KWN.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsPatient.h"
#include "platform/ui/FormBehaviour.h"
#include "reports/ReportRoutines.h"
#include "results/echo2d/EchoKwn.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results::echo2d;

namespace cardio::results {

frm2DEcho_KWN::frm2DEcho_KWN(QWidget* parent) : ResultForm(kwnProfile(), parent)
{
    lstResults = new QListWidget;
    lstResults->setObjectName(QStringLiteral("lstResults"));
    page(QStringLiteral("Impression/ Conclusion"), QStringLiteral("Coded Results"))->addWidget(lstResults, 0, 0);
    onSignal(lstResults, &QListWidget::itemClicked, [this] { lstResults_Click(); });

    // The attending doctor comes from the request alone.
    disconnect(cmdDoctor, nullptr, this, nullptr);
    // This closes the second way in: the button no longer reaches the form, and now the box takes
    // no typing either.
    txtDoctorId->setReadOnly(true);
    // Must run after the base constructor, which makes the connections cut here; the reader's id
    // is typed through the filter instead.
    disconnect(cmdReader1, nullptr, this, nullptr);
    ui::TypedTextFilter::install(txtReaderId, false, true);
    closesWithoutAsking();
}

void frm2DEcho_KWN::loaded()
{
    // The empty check comes first so that no lookup runs without a hospital number, and the
    // telephone number is read only after a successful load.
    if (!txtHospNum->text().isEmpty() && gblPatientMaster->LoadPatient(txtHospNum->text()))
        control<QLineEdit>(kwnPhone())->setText(gblPatientMaster->TelNumber());
    // The file number comes back from the result log's thirteenth value.
    if (ShowRecord()) {
        const db::RecordSet log = data::logRow(sharedConnection(), PatRequestNum());
        if (!log.isEmpty())
            control<QLineEdit>(kwnFileNum())->setText(log.text(QStringLiteral("CardioFellowID")));
    }
    LoadCodedResults();
}

void frm2DEcho_KWN::LoadCodedResults()
{
    // Cleared before the query, so a failed one leaves an empty list instead of the old entries.
    lstResults->clear();
    try {
        lstResults->addItems(codedEntries(*gblCurrentUser->SQLConnection(), examCode()));
    } catch (const db::DatabaseError&) {
        // Without the list the impression and conclusion are typed.
    }
}

void frm2DEcho_KWN::lstResults_Click()
{
    QListWidgetItem* chosen = lstResults->currentItem();
    if (!chosen)
        return;
    // The code is the last five characters without their padding: an entry ending in "  A12" gives
    // "A12". A code without stored texts leaves both boxes as they are.
    const auto texts = codedTexts(*gblCurrentUser->SQLConnection(), chosen->text().right(5).trimmed());
    if (!texts)
        return;
    control<QTextEdit>(kwnImpression())->setPlainText(texts->impression);
    control<QTextEdit>(kwnConclusion())->setPlainText(texts->conclusion);
}

void frm2DEcho_KWN::printResult()
{
    modRedurIzadi::OpenReport(QCoreApplication::applicationDirPath() + QStringLiteral("\\rptEchocardiogram_KWN.rpt"),
                              {PatRequestNum(), QStringLiteral("ECHOCARDIOGRAM REPORT")});
    modRedurIzadi::ShowReport(false, profile().reportCaption, false);
}

} // namespace cardio::results
