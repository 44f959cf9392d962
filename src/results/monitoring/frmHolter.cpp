#include "results/monitoring/frmHolter.h"

#include <QGridLayout>
#include <QLineEdit>

using namespace cardio::results;
using cardio::results::monitoring::MonitoringForm;

namespace {

const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");

// The measurement boxes Result(i), column Result i, as the two screens group them.
QList<Binding> resultBoxes()
{
    struct Group {
        QString page, frame;
        QList<QPair<int, QString>> boxes;
        int columns;
    };
    const QList<Group> groups{
        {kScreen1, {}, {{4, "Long RR/Pause :"}, {5, "Pause Excluded From HR :"}, {6, "Tachycardia :"}, {7, "Bradycardia :"},
                        {8, "Minimum Tachy/Brady :"}}, 1},
        {kScreen1, "Summary Statistics", {{9, "Total QRS :"}, {10, "Recording Duration :"}, {11, "Analyzed :"}}, 1},
        {kScreen1, "Rate Statistics :", {{12, "Min Rate :"}, {13, "Max Rate :"}, {14, "Mean Rate :"}}, 1},
        {kScreen1, "Tachycardia/Bradycardia Episodes :",
         {{15, "Longest Tachycardia :"}, {16, "Fastest Tachycardia :"}, {17, "Longest Bradycardia :"}, {18, "Slowest Bradycardia :"}}, 1},
        {kScreen2, "Supaventricular Ectopy :",
         {{19, "AFib (Time%) peak avg. rate  :"}, {20, "BPM"}, {21, "Singles :"}, {22, "Couplets :"}, {23, "Runs :"}, {24, "Total :"},
          {0, "Fastest Run:"}, {1, "Longest Run:"}}, 2},
        {kScreen2, "Ventricular Ectopy :",
         {{25, "Singles :"}, {26, "Couplets :"}, {27, "Runs :"}, {28, "R on T :"}, {29, "Total :"}, {2, "Fastest Run:"}, {3, "Longest Run:"}}, 2},
        {kScreen2, "RR Variability :", {{30, "%RR>50 :"}, {31, "rms-SD :"}, {32, "Magid SD :"}, {33, "Kleuger SD :"}}, 1},
        {kScreen2, "ST Deviation :",
         {{34, "Time"}, {35, "Time"}, {36, "Max Depression (µV) :"}, {38, "Max Depression (µV) :"}, {37, "Max Elevation (µV) :"},
          {39, "Max Elevation (µV) :"}}, 2},
        {kScreen2, "Pauses :", {{40, "Longest RR :"}, {41, "# RRs>2.0 sec :"}}, 1},
    };
    QList<Binding> bindings;
    for (const Group& g : groups)
        bindings << Binding::array(QStringLiteral("Result"), g.boxes, QStringLiteral("Result"), 0, g.columns, {g.page, g.frame});
    return bindings;
}

RecordDeclaration holterRecord()
{
    QList<RecordColumn> columns;
    for (const char* name : {"FileNum", "Previous", "Height", "Weight", "BSA", "BP", "Dx"})
        columns << RecordColumn{QString::fromLatin1(name)};
    columns << cellColumns(QStringLiteral("Result"), 0, 41) << RecordColumn{QStringLiteral("Interpretation")}
            << RecordColumn{QStringLiteral("Technologist")};
    QList<RecordArgument> arguments{RecordArgument::key(),
                                    RecordArgument::resultDate(),
                                    RecordArgument::value(QStringLiteral("FileNum")),
                                    RecordArgument::value(QStringLiteral("Previous")),
                                    RecordArgument::value(QStringLiteral("Height"), ArgumentFormat::Backticks),
                                    RecordArgument::value(QStringLiteral("Weight")),
                                    RecordArgument::value(QStringLiteral("BSA")),
                                    RecordArgument::value(QStringLiteral("BP")),
                                    RecordArgument::value(QStringLiteral("Dx"))};
    arguments << cells(QStringLiteral("Result"), 0, 41) << RecordArgument::value(QStringLiteral("Interpretation"), ArgumentFormat::Backticks)
              << RecordArgument::value(QStringLiteral("Technologist"));
    return MonitoringForm::record(QStringLiteral("Cardio..tbhrt_Holter"), QStringLiteral("Cardio..sp_HrtHolter24"), columns, arguments);
}

} // namespace

const ResultFormProfile& frmHolter::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = MonitoringForm::family(QStringLiteral("Holter Monitoring"), holterRecord(), QStringLiteral("Holter.rpt"));
        const Placement entry{header::Page};
        p.bindings = {Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Ht. (cm)"), QStringLiteral("Height"), Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Wt. (kg)"), QStringLiteral("Weight"), Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtBSA"), QStringLiteral("BSA"), QStringLiteral("BSA"), Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP"), Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtDx"), QStringLiteral("Dx"), QStringLiteral("Dx"), Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File No."), QStringLiteral("FileNum"), Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtPrevious"), QStringLiteral("Previous Study"), QStringLiteral("Previous"), Codec::AsTyped,
                                   entry)};
        p.bindings << resultBoxes() << MonitoringForm::interpretation(QStringLiteral("Screen 3"));
        return p;
    }();
    return profile;
}

frmHolter::frmHolter(QWidget* parent) : MonitoringForm(declaration(), parent)
{
    // The first screen's episode boxes are kept but not shown, nor their captions.
    for (int i = 4; i <= 8; ++i) {
        QLineEdit* box = Result(i);
        box->setVisible(false);
        auto* grid = qobject_cast<QGridLayout*>(box->parentWidget()->layout());
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rows, &columns);
        if (QLayoutItem* caption = grid->itemAtPosition(row, column - 1))
            caption->widget()->setVisible(false);
    }
}

QLineEdit* frmHolter::Result(int index) const
{
    return findChild<QLineEdit*>(QStringLiteral("Result(%1)").arg(index));
}
