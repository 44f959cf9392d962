#include "results/carotid/frmCarotidExam.h"
#include "platform/ui/FormBehaviour.h"

#include <QGridLayout>
#include <QPushButton>

namespace cardio::results {

using carotid::CarotidForm;
using carotid::CarotidGridForm;

namespace {

const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");

} // namespace

const ResultFormProfile& frmCarotidExam::declaration()
{
    static const ResultFormProfile profile = [] {
        RecordDeclaration exam;
        exam.table = QStringLiteral("Cardio..tbHrt_CarotidExam");
        exam.procedure = QStringLiteral("Cardio..sp_HrtCarotidExam");
        exam.columns = CarotidGridForm::velocityColumns();
        exam.columns << CarotidForm::resultDateColumn() << RecordColumn{QStringLiteral("Reason")}
                     << RecordColumn{QStringLiteral("Others")} << RecordColumn{QStringLiteral("Impression")};
        exam.arguments = QList<RecordArgument>{RecordArgument::key()} + CarotidGridForm::velocityArguments();
        exam.arguments << RecordArgument::resultDate() << RecordArgument::value(QStringLiteral("Reason"))
                       << RecordArgument::value(QStringLiteral("Others")) << RecordArgument::value(QStringLiteral("Impression"));
        ResultFormProfile p = CarotidGridForm::frame(exam, QStringLiteral("CarotidExam.rpt"), QStringLiteral("Carotid Examination"));
        p.bindings = {CarotidGridForm::velocityGrid({.page = kScreen1}),
                      Binding::box(QStringLiteral("txtReason"), QStringLiteral("Reason"), QStringLiteral("Reason"), Codec::Backticks,
                                   {.page = header::Page}),
                      Binding::memo(QStringLiteral("txtOthers"), QStringLiteral("Others :"), QStringLiteral("Others"), Codec::Backticks,
                                    {.page = kScreen2}),
                      Binding::memo(QStringLiteral("txtImpression"), QStringLiteral("Impression :"), QStringLiteral("Impression"),
                                    Codec::Backticks, {.page = kScreen3})};
        return p;
    }();
    return profile;
}

frmCarotidExam::frmCarotidExam(QWidget* parent) : CarotidGridForm(declaration(), parent)
{
    cmdCoded = ui::newButton(QStringLiteral("cmdCoded"), QStringLiteral("Coded"));
    page(kScreen2)->addWidget(cmdCoded, page(kScreen2)->rowCount(), 1);
    connect(cmdCoded, &QPushButton::clicked, this, &frmCarotidExam::cmdCoded_Click);
}

void frmCarotidExam::cmdCoded_Click()
{
    codedInto(QStringLiteral("txtOthers"));
}

} // namespace cardio::results
