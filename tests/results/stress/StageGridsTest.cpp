#include "../framework/ResultTestSupport.h"
#include "controls/ctlGridEntry.h"
#include "controls/ctlTabStrip.h"
#include "results/stress/frmStress.h"
#include "results/stress/frmStressTest.h"
#include "results/stress/frmTreadMill.h"
#include "results/stress/frmTreadMillStress.h"
#include "results/stress/frmTreadMill_Ver2.h"
#include "shared/Globals.h"

#include <QTableWidget>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::stress;

namespace {

// A form whose record of the screen the test reads, as its save would write it.
template <typename Form>
class Exposed : public Form {
public:
    using Form::Form;
    using Form::examValues;
};

bool takesTyping(ctlGridEntry* grid, int row, int col)
{
    const QTableWidgetItem* item = grid->findChild<QTableWidget*>()->item(row, col);
    return item && item->flags().testFlag(Qt::ItemIsEditable);
}

// A distinct text in every cell of the grid that takes typing; the texts written.
QStringList fillOpenCells(ctlGridEntry* grid)
{
    QStringList written;
    for (int row = 1; row < grid->Rows(); ++row)
        for (int col = 1; col < grid->Cols(); ++col)
            if (takesTyping(grid, row, col)) {
                written << QStringLiteral("r%1c%2").arg(row).arg(col);
                grid->setCellText(row, col, written.last());
            }
    return written;
}

// The texts that no column of the record holds: typed, and dropped by the save.
QStringList notStored(const ResultRecord& record, const QStringList& typed)
{
    QStringList held;
    for (const RecordColumn& column : record.declaration().columns)
        held << record.value(column.name);
    QStringList dropped;
    for (const QString& text : typed)
        if (!held.contains(text))
            dropped << text;
    return dropped;
}

class StageGridsTest : public test::ResultTest {
protected:
    void TearDown() override
    {
        gblStressProtocol.clear();
        ResultTest::TearDown();
    }

    // Every protocol's grid of a treadmill form, the protocol in use each time.
    template <typename Form>
    void checkTreadmillForm(const char* name)
    {
        for (const TreadmillProtocol& protocol : treadmillProtocols()) {
            SCOPED_TRACE(std::string(name) + " / " + protocol.code.toStdString());
            Exposed<Form> form;
            prompts.answer(ui::Answer::Yes);
            form.sstbProtocol->setCurrentIndex(protocol.index);
            ASSERT_EQ(form.protocolIndex(), protocol.index);
            const QStringList typed = fillOpenCells(form.grdProtocol(protocol.index));
            EXPECT_FALSE(typed.isEmpty());
            ResultRecord record(Form::declaration().exam);
            form.examValues(record);
            EXPECT_EQ(notStored(record, typed).join(QStringLiteral(", ")).toStdString(), "");
        }
    }
};

// Whatever protocol a treadmill or stress test form is used with, every cell of its stage grid
// that takes typing is stored by the save: nothing typed there is dropped.
TEST_F(StageGridsTest, EveryCellAStageGridTakesTypingInIsStored)
{
    checkTreadmillForm<frmTreadMill>("frmTreadMill");
    checkTreadmillForm<frmTreadMill_Ver2>("frmTreadMill_Ver2");
    checkTreadmillForm<frmStressTest>("frmStressTest");
    checkTreadmillForm<frmStressTestVer1>("frmStressTestVer1");
    checkTreadmillForm<frmTreadMillStress>("frmTreadMillStress");

    for (const TreadmillProtocol& protocol : treadmillProtocols()) {
        SCOPED_TRACE("frmStress / " + protocol.menuCode.toStdString());
        gblStressProtocol = protocol.menuCode;
        Exposed<frmStress> form;
        form.show();
        const QStringList typed = fillOpenCells(form.grdStresstest);
        EXPECT_FALSE(typed.isEmpty());
        ResultRecord record(frmStress::declaration().exam);
        form.examValues(record);
        EXPECT_EQ(notStored(record, typed).join(QStringLiteral(", ")).toStdString(), "");
    }
}

} // namespace
