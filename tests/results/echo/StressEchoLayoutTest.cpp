// The measurement page of the stress echo forms, laid out the same for a new result and for the
// same result reopened: its boxes as wide as the form declares them, every heading read whole,
// and the heading row right above the first row of boxes.
#include "../../controls/Typing.h"
#include "../framework/NamesOverGroups.h"
#include "../framework/ResultTestSupport.h"
#include "platform/ui/FormBehaviour.h"
#include "results/echo/EchoForms.h"
#include "results/framework/ResultForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace cardio;
using namespace cardio::results;

namespace {

struct LayoutCase {
    const char* form;
    const char* page;        // the tab of the measurement groups
    const char* firstBox;    // the first result box of the first group
    int resultWidth = 0;     // the least width of a result box and of a normal value's, in twips
    int normalWidth = 0;     // (0: none declared)
};

// The dobutamine and exercise stress echo declare their result boxes 1095 twips wide and the
// normal values' 1300.
const LayoutCase kForms[] = {
    {"frmDobuStressEcho", "M-Mode", "txtLVIDed", 1095, 1300},
    {"frmExerciseStressEcho", "M-Mode", "txtLVIDed", 1095, 1300},
    {"frmTreadmillStressEcho", "Dimensions", "txtLVIDed"},
    {"frmDobutamineStressEcho", "Dimensions", "txtLVIDed"},
};


void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.form; }

// The measurement page shown, and its frame's place of each label and box, by name or text.
QWidget* shownPage(ResultForm* form, const QString& caption)
{
    for (int i = 0; i < form->tabResult->count(); ++i)
        if (form->tabResult->tabText(i) == caption) {
            form->tabResult->setCurrentIndex(i);
            QApplication::processEvents();
            return form->tabResult->widget(i);
        }
    return nullptr;
}

QStringList geometry(QWidget* page)
{
    QStringList places;
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const auto* label = qobject_cast<const QLabel*>(w);
        const QRect r(w->mapTo(page, QPoint()), w->size());
        places << QStringLiteral("%1 %2,%3 %4x%5")
                      .arg(label ? label->text() : w->objectName())
                      .arg(r.x())
                      .arg(r.y())
                      .arg(r.width())
                      .arg(r.height());
    }
    return places;
}

// Where a label's text ends below: the text is drawn within the label as its alignment puts it.
int textBottom(const QLabel* label, const QWidget* page)
{
    const QRect r(label->mapTo(page, QPoint()), label->size());
    const int text = label->hasHeightForWidth() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    if (vertical & Qt::AlignTop)
        return r.top() + text;
    if (vertical & Qt::AlignBottom)
        return r.bottom();
    return r.top() + (r.height() + text) / 2;
}

// What the page shows wrong: a box narrower than declared, a heading cut, a heading's text
// standing off the boxes under it.
QStringList faults(QWidget* page, const LayoutCase& layout)
{
    QStringList found;
    QList<const QLineEdit*> boxes;
    for (const QLineEdit* box : page->findChildren<QLineEdit*>())
        if (box->isVisible() && !box->objectName().isEmpty())
            boxes << box;
    for (const QLineEdit* box : boxes) {
        const int least = ui::twips(box->isReadOnly() ? layout.normalWidth : layout.resultWidth);
        if (box->width() < least)
            found << QStringLiteral("%1 is %2 px wide, not %3").arg(box->objectName()).arg(box->width()).arg(least);
    }
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisible() || !label->wordWrap())
            continue;
        if (test::cutShort(label))
            found << QStringLiteral("heading \"%1\" is cut").arg(label->text());
        // The boxes under the heading: those of its frame whose column it covers.
        const QRect heading(label->mapTo(page, QPoint()), label->size());
        int below = -1;
        for (const QLineEdit* box : boxes) {
            if (box->parentWidget() != label->parentWidget())
                continue;
            const QRect r(box->mapTo(page, QPoint()), box->size());
            if (r.left() < heading.right() && r.right() > heading.left() && r.top() >= heading.bottom() && (below < 0 || r.top() < below))
                below = r.top();
        }
        // A one-line heading beside one of two lines stands centred, half a line higher.
        if (const int gap = below - textBottom(label, page); below >= 0 && gap > label->fontMetrics().lineSpacing())
            found << QStringLiteral("heading \"%1\" stands %2 px above its boxes").arg(label->text()).arg(gap);
    }
    return found;
}

class StressEchoLayoutTest : public test::ResultTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        echo::registerEchoForms();
    }
    std::unique_ptr<ResultForm> open(bool showRecord)
    {
        std::unique_ptr<ResultForm> form = openRegistered<ResultForm>(QString::fromLatin1(GetParam().form), showRecord, QStringLiteral("R1"));
        if (form)
            test::showActive(form.get());
        return form;
    }
};

TEST_P(StressEchoLayoutTest, ANewResultIsLaidOutAsTheSameResultReopened)
{
    const QString caption = QString::fromLatin1(GetParam().page);
    auto fresh = open(false);
    ASSERT_TRUE(fresh);
    QWidget* page = shownPage(fresh.get(), caption);
    ASSERT_TRUE(page) << caption.toStdString();
    const QStringList asNew = geometry(page);
    const QStringList newFaults = faults(page, GetParam());
    EXPECT_TRUE(newFaults.isEmpty()) << "a new result: " << newFaults.join(QStringLiteral("; ")).toStdString();

    auto* first = fresh->findChild<QLineEdit*>(QString::fromLatin1(GetParam().firstBox));
    ASSERT_TRUE(first);
    first->setText(QStringLiteral("45"));
    fresh->txtReaderId->setText(QStringLiteral("D2"));
    ASSERT_TRUE(fresh->Save_Heart());
    fresh.reset();

    auto reopened = open(true);
    ASSERT_TRUE(reopened);
    page = shownPage(reopened.get(), caption);
    ASSERT_TRUE(page);
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QString::fromLatin1(GetParam().firstBox))->text(), "45");
    const QStringList reopenedFaults = faults(page, GetParam());
    EXPECT_TRUE(reopenedFaults.isEmpty()) << "the result reopened: " << reopenedFaults.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(geometry(page).join(QLatin1Char('\n')).toStdString(), asNew.join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Forms, StressEchoLayoutTest, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.form); });

} // namespace
