/*
 * Builds the index panel that covers a form, and the check boxes that stand on the form's own
 * page. declare() wraps a shape in a binding whose factory constructs the panel; the constructor
 * creates the boxes placed on it and then rearranges their frames around the picture. addOpener()
 * comes afterwards, because it connects the close buttons made there, and showOver() then switches
 * panel and opener together.
 */
#include "results/arterial/AnklePanel.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "shared/Globals.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cardio::results::arterial {

namespace {

// A caption's place decides its column: "Hypertension", second here, is stored in Indication2.
// Moving or inserting a caption would change the meaning of ticks already saved.
const QStringList kIndications{"Diabetes", "Hypertension", "Hyperlipidemia", "Previous Vascular Surgery", "Stroke (TIA)",
                               "Heart Disease", "High Fat Diet", "Cigarette/Tobacco Use", "Sedentary", "Impotence", "Obesity"};
const QStringList kSymptoms{"Claudication (leg pain during walking which disappears with rest)",
                            "Limb Hair Loss/Absence",
                            "Skin Color Changes",
                            "Trophic Nails",
                            "Numbness, Tingling",
                            "Cold Hands or Feet",
                            "Extremity Weakness",
                            "Ulcerations"};

Binding checks(const QString& control, const QStringList& captions, const QString& prefix, const QString& page, const QString& frame)
{
    Binding b = Binding::array(control, captions, prefix, 1, {page, frame});
    b.widget = Widget::Check;
    b.codec = Codec::CheckX;
    return b;
}

} // namespace

QList<Binding> ankleChecks(const QString& page)
{
    return {checks(QStringLiteral("chkIndications"), kIndications, QStringLiteral("Indication"), page, QStringLiteral("Indications:")),
            checks(QStringLiteral("chkSymptoms"), kSymptoms, QStringLiteral("Symptom"), page, QStringLiteral("Current Symptoms:"))};
}

Binding AnklePanel::declare(const AnklePanelShape& shape)
{
    // The shape is captured by value, because the factory may run after the caller's shape is
    // gone.
    return Binding::panel(kName, [shape](QWidget* form, const QList<Binding>& boxes) { return new AnklePanel(form, shape, boxes); });
}

AnklePanel::AnklePanel(QWidget* form, const AnklePanelShape& shape, const QList<Binding>& boxes) : QFrame(form)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QHBoxLayout;
    title->addWidget(new QLabel(shape.title), 1);
    cmdHide = ui::newButton(QStringLiteral("cmdHide"), QStringLiteral("X"));
    title->addWidget(cmdHide);
    layout->addLayout(title);
    auto* pages = new QTabWidget;
    pages->tabBar()->hide();
    layout->addWidget(pages, 1);
    // Fills the tab widget, which is empty until now, so it must run before widget(0) and the
    // frames are looked up.
    createControls(boxes, this, pages);
    // The picture between the columns of the body's right and left side.
    auto* page = static_cast<QVBoxLayout*>(pages->widget(0)->layout());
    auto* sides = new QHBoxLayout;
    const auto side = [pages](const QString& frame) { return frameGrid(pages, kName, frame)->parentWidget(); };
    // Right frame, picture and left frame go side by side; without a picture the null entry is
    // skipped and the two frames meet.
    for (QWidget* part : {side(QStringLiteral("Right")), shape.picture ? shape.picture() : nullptr, side(QStringLiteral("Left"))}) {
        if (!part)
            continue;
        // Takes the frame out of the page's vertical layout before the row takes it in, so that
        // two layouts do not manage one widget.
        page->removeWidget(part);
        sides->addWidget(part);
    }
    page->insertLayout(0, sides);
    if (!shape.note.isEmpty())
        layout->addWidget(new QLabel(shape.note));
    auto* legend = new QGroupBox;
    legend->setObjectName(QStringLiteral("Frame4"));
    auto* lines = new QVBoxLayout(legend);
    for (const QString& line : shape.legend)
        lines->addWidget(new QLabel(line));
    legend->setVisible(shape.legendHiddenAt.isEmpty() || gblClientName != shape.legendHiddenAt);
    layout->addWidget(legend);
    cmdOK = ui::newButton(QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    hide();
}

Binding AnklePanel::box(const QString& control, const QString& caption, const QString& frame, int row)
{
    // The column is the control name without its first three letters: "txtHighArm1" stores
    // HighArm1.
    return Binding::box(control, caption, control.mid(3), Codec::AsTyped, {.page = kName, .frame = frame, .row = row});
}

QPushButton* AnklePanel::addOpener(QGridLayout* grid)
{
    auto* opener = ui::newButton(QStringLiteral("cmdEvaluation1(0)"), QStringLiteral("&ABI Results"));
    grid->addWidget(opener, grid->rowCount(), 0);
    ui::connectGuarded(opener, &QPushButton::clicked, this, [this, opener] { showOver(true, opener); });
    // Both close buttons capture this opener, so hiding the panel enables the same button that
    // showed it.
    for (QPushButton* button : {cmdHide, cmdOK})
        ui::connectGuarded(button, &QPushButton::clicked, this, [this, opener] { showOver(false, opener); });
    return opener;
}

void AnklePanel::showOver(bool shown, QPushButton* opener)
{
    // Takes the form's present size at each call, since the form may have been resized in between;
    // raise() then puts the panel above its sibling controls.
    setGeometry(parentWidget()->rect());
    setVisible(shown);
    if (shown)
        raise();
    opener->setEnabled(!shown);
}

} // namespace cardio::results::arterial
