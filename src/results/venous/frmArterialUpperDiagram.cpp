/*
 * Runs a modal dialog that shows and stores a request's arm evaluation: twelve grade groups, six
 * pressure boxes and an interpretation. Its controls sit in lists filled while the diagram is
 * built, and the arithmetic between a button's index, its group and its choice ties clicks,
 * loading and storing together. The request number and shown owner must be set before the dialog
 * is shown, because showing it loads the values. Loading and OK both go through the shared
 * clsArterialUpper record, and OK closes the dialog once the store has succeeded.
 */
#include "results/venous/frmArterialUpperDiagram.h"
#include "platform/database/DatabaseError.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "results/framework/ResultSave.h"
#include "results/venous/ArterialUpperRecord.h"
#include "shared/Connections.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QShowEvent>

using cardio::ui::twips;

namespace cardio::results {

namespace {

// The grades of a group's buttons, Normal, Abnormal and Absent in button order.
const QStringList kGrades{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};

// The record's grade of group k: the right arm's six sites, then the left arm's.
QString gradeColumn(int group)
{
    // Groups 0 to 5 map to DoplerR1 to DoplerR6 and groups 6 to 11 to DoplerL1 to DoplerL6; group
    // 8 gives 8 % 6 + 1 = 3, so DoplerL3. Loading and storing both take the name from here, so a
    // changed mapping would stop matching rows already stored.
    return (group < 6 ? QStringLiteral("DoplerR%1") : QStringLiteral("DoplerL%1")).arg(group % 6 + 1);
}

// Group frames by their left and top (twips, within the diagram), right arm then left arm.
const int kGroupTops[] = {1140, 2460, 3480, 3780, 4380, 4920, 1140, 2460, 3480, 3780, 4380, 4860};
// Object names by group number. They don't follow the record's column numbering: group 9 is
// frameDop1(1) but its grade is kept in DoplerL4.
const char* const kFrameNames[] = {"frameDop1(0)", "framDop2(0)", "frameDop3(0)", "frameDop4(0)", "frameDop5(0)", "frameDop6(0)",
                                   "frameDop7(0)", "frameDop8(0)", "frameDop9(0)", "frameDop1(1)", "framDop2(1)", "frameDop3(1)"};
// The pressure boxes: left, top, width, height (twips, within the diagram).
const int kSegmentPlaces[6][4] = {{3240, 2160, 555, 345}, {3180, 3300, 555, 345}, {3180, 5400, 555, 285},
                                  {5400, 2160, 615, 345}, {5400, 3300, 555, 345}, {5160, 5400, 555, 285}};

// The line drawing of both arms, the patient's right arm on the left, a cuff on each upper
// arm and forearm.
class ArmDrawing : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // All coordinates are fractions of the widget's size, so the figure scales with the geometry
    // that buildDiagram gives it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.5));
        const qreal w = width(), h = height();
        p.drawEllipse(QPointF(w / 2, h * 0.07), w * 0.07, h * 0.055);   // head
        p.drawLine(QPointF(w * 0.38, h * 0.16), QPointF(w * 0.62, h * 0.16));   // shoulders
        for (int side : {-1, 1}) {
            // side is -1 for the arm on the left of the picture and 1 for the other. The left arm
            // starts at 0.50 - 0.12 = 0.38 of the width, exactly where the shoulder line begins;
            // changing one without the other detaches the arm.
            const qreal shoulder = w / 2 + side * w * 0.12;
            QPainterPath arm;
            arm.moveTo(shoulder, h * 0.16);
            arm.lineTo(shoulder + side * w * 0.08, h * 0.55);
            arm.lineTo(shoulder + side * w * 0.11, h * 0.88);
            p.drawPath(arm);
            p.drawEllipse(QPointF(shoulder + side * w * 0.11, h * 0.92), w * 0.04, h * 0.035);   // hand
            for (qreal level : {0.33, 0.70}) {   // upper-arm and forearm cuffs
                // The offsets keep each cuff near the arm's slanting line at its height: at level
                // 0.70 the line lies about 0.094 of the width out from the shoulder, and the cuff
                // is centred at 0.095.
                const qreal x = shoulder + side * w * (level < 0.5 ? 0.045 : 0.095);
                p.drawRect(QRectF(x - w * 0.05, h * level - h * 0.025, w * 0.10, h * 0.05));
            }
        }
    }
};

// Places a label by absolute twips inside its parent, which owns and deletes it; no layout moves
// it afterwards.
QLabel* fixedLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twips(left), twips(top), twips(width), twips(height));
    return label;
}

} // namespace

frmArterialUpperDiagram::frmArterialUpperDiagram(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmArterialUpperDiagram"));
    setWindowTitle(QStringLiteral("Upper Etremity"));
    // Its closing binds nothing to Esc: Esc throws nothing typed away.
    ui::ignoresEsc(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildDiagram());
    layout->addWidget(new QLabel(QStringLiteral("Interpretation")));
    txtInterpretation2 = new QTextEdit;
    txtInterpretation2->setObjectName(QStringLiteral("txtInterpretation2"));
    // The interpretation is stored with toPlainText, so formatting is refused on entry instead of
    // being lost at the save.
    txtInterpretation2->setAcceptRichText(false);
    layout->addWidget(txtInterpretation2);
    cmdOK = ui::newButton(QStringLiteral("cmdOK"), QStringLiteral("OK"));
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    ui::connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

QWidget* frmArterialUpperDiagram::buildDiagram()
{
    auto* diagram = new QFrame;
    diagram->setObjectName(QStringLiteral("picEval"));
    // The children are placed at absolute positions, so the frame must not be resized by the
    // dialog's layout.
    diagram->setFixedSize(twips(9075), twips(5955));
    diagram->setFrameShape(QFrame::Box);
    fixedLabel(diagram, "lblSegmental", QStringLiteral("Peripheral Arterial Evaluation(Upper extremity)"), 0, 0, 9075, 315)
        ->setAlignment(Qt::AlignCenter);
    fixedLabel(diagram, "Label6", QStringLiteral("SEGMENTAL PRESSURES"), 3240, 480, 2715, 255);
    fixedLabel(diagram, "Label7", QStringLiteral("Doppler Signals"), 300, 720, 2055, 255);
    fixedLabel(diagram, "Label8", QStringLiteral("Doppler Signals"), 6660, 660, 1815, 315);
    fixedLabel(diagram, "Label9", QStringLiteral("Normal   Abnormal   Absent"), 120, 960, 2355, 255);
    fixedLabel(diagram, "Label10", QStringLiteral("Normal   Abnormal   Absent"), 6420, 900, 2415, 435);
    auto* arms = new ArmDrawing(diagram);
    arms->setObjectName(QStringLiteral("imgArm"));
    arms->setGeometry(twips(2820), twips(900), twips(3375), twips(4575));
    fixedLabel(diagram, "Label12", QStringLiteral("R"), 2700, 5520, 735, 255);
    fixedLabel(diagram, "Label11", QStringLiteral("Finger"), 4140, 5520, 735, 255);
    fixedLabel(diagram, "Label13", QStringLiteral("L"), 5580, 5520, 735, 255);
    for (int group = 0; group < 12; ++group)
        addGroup(diagram, group, group < 6 ? 120 : 6480, kGroupTops[group]);
    // These boxes lie over the arm drawing. They are created after it, and later siblings stack on
    // top, so they stay visible and take the clicks. Boxes 0 to 2 stand on the left of the picture
    // and 3 to 5 on the right, and box i belongs to column Segment i + 1.
    for (int i = 0; i < 6; ++i) {
        auto* box = new QLineEdit(diagram);
        box->setObjectName(QStringLiteral("txtSegmentR1(%1)").arg(i));
        const int* at = kSegmentPlaces[i];
        box->setGeometry(twips(at[0]), twips(at[1]), twips(at[2]), twips(at[3]));
        m_segments << box;
    }
    return diagram;
}

// A frame of three exclusive buttons, Normal, Abnormal and Absent; double-clicking one
// unchooses it.
void frmArterialUpperDiagram::addGroup(QWidget* diagram, int group, int left, int top)
{
    auto* frame = new QFrame(diagram);
    frame->setObjectName(QString::fromLatin1(kFrameNames[group]));
    frame->setGeometry(twips(left), twips(top), twips(2415), twips(group == 0 ? 435 : 375));
    // The button group makes the three choices exclusive and reports the chosen one; the frame
    // owns it.
    auto* buttons = new QButtonGroup(frame);
    for (int choice = 0; choice < 3; ++choice) {
        auto* option = new QRadioButton(frame);
        // Buttons are numbered through all groups, three to a group: Abnormal in group 7 is 3 * 7
        // + 1 = 22. Dividing by 3 gives the group back, which optDop1_DblClick relies on.
        const int index = 3 * group + choice;
        option->setObjectName(QStringLiteral("optDop1(%1)").arg(index));
        option->setGeometry(twips(240 + 840 * choice), twips(group == 0 ? 180 : 120), twips(255), twips(195));
        option->setProperty("index", index);
        option->installEventFilter(this);
        // The id within the group is the choice, 0 to 2, so checkedId can index kGrades directly;
        // it is -1 when nothing is chosen.
        buttons->addButton(option, choice);
        // Appending in creation order makes the list position equal to the button's index, so
        // groups must be built in ascending order.
        m_options << option;
    }
    m_groups << buttons;
}

// A failure of the handling shows its text, and the event goes no further.
bool frmArterialUpperDiagram::eventFilter(QObject* watched, QEvent* event)
{
    return ui::guardedEvent([&] { return filterEvent(watched, event); });
}

bool frmArterialUpperDiagram::filterEvent(QObject* watched, QEvent* event)
{
    // For a watched object that isn't a radio button the cast gives null, which the list doesn't
    // hold, so the event takes the ordinary path.
    if (event->type() == QEvent::MouseButtonDblClick && m_options.contains(qobject_cast<QRadioButton*>(watched))) {
        optDop1_DblClick(watched->property("index").toInt());
        // The double-click is consumed. Passed on, it would press the button again, and the
        // release that follows would choose it once more.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmArterialUpperDiagram::optDop1_DblClick(int index)
{
    QButtonGroup* group = m_groups.at(index / 3);
    // An exclusive group refuses to uncheck its chosen button, so exclusivity is lifted for the
    // one change and restored at once.
    group->setExclusive(false);
    m_options.at(index)->setChecked(false);
    group->setExclusive(true);
}

void frmArterialUpperDiagram::clear()
{
    // A plain setChecked(false) would leave the chosen buttons standing, so clearing goes through
    // the double-click handler for each index.
    for (int i = 0; i < m_options.size(); ++i)
        optDop1_DblClick(i);
    for (QLineEdit* box : m_segments)
        box->clear();
    txtInterpretation2->clear();
}

void frmArterialUpperDiagram::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Loading again then would overwrite what the user has typed since opening.
    if (!event->spontaneous())
        ui::guardedCommand([this] { LoadValues(); });
}

void frmArterialUpperDiagram::LoadValues()
{
    // Cleared before the search, so that a request without a stored evaluation opens empty and
    // nothing from an earlier load remains.
    clear();
    clsArterialUpper& record = clsArterialUpper::instance();
    try {
        if (!record.SearchArterialUpper(m_requestNum))
            return;
    } catch (const cardio::db::DatabaseError& e) {
        cardio::ui::Prompts::show(QString::fromUtf8(e.what()), QStringLiteral("Database Error"), cardio::ui::Icon::Warning);
        return;
    }
    for (int group = 0; group < 12; ++group) {
        // An empty or unknown grade gives -1 and leaves the group without a choice. A stored B in
        // DoplerL2, group 7, gives choice 1 and checks button 22.
        const int choice = kGrades.indexOf(record.value(gradeColumn(group)));
        if (choice >= 0)
            m_options.at(3 * group + choice)->setChecked(true);
    }
    for (int i = 0; i < 6; ++i)
        m_segments.at(i)->setText(record.value(QStringLiteral("Segment%1").arg(i + 1)));
    txtInterpretation2->setPlainText(record.value(QStringLiteral("Interpretation2")));
}

// Copies all the controls into the record before storing. A database failure or a refusal returns
// before accept, so the dialog stays open with the entries intact for another try.
void frmArterialUpperDiagram::cmdOK_Click()
{
    clsArterialUpper& record = clsArterialUpper::instance();
    for (int group = 0; group < 12; ++group) {
        const int choice = m_groups.at(group)->checkedId();
        // A group without a choice is written as a null string, which replaces any grade the
        // shared record still holds from loading.
        record.setValue(gradeColumn(group), choice < 0 ? QString() : kGrades.at(choice));
    }
    for (int i = 0; i < 6; ++i)
        record.setValue(QStringLiteral("Segment%1").arg(i + 1), m_segments.at(i)->text());
    record.setValue(QStringLiteral("Interpretation2"), txtInterpretation2->toPlainText());
    record.setValue(QStringLiteral("RequestNum"), m_requestNum.trimmed());
    QString refused;
    try {
        // The record is saved through the connection handed to the callback, not one of its own,
        // so that its write belongs to the work savePageRows does.
        refused = savePageRows(cardio::sharedConnection(), m_requestNum, m_shown, [&record](db::Connection& c) { record.save(c); });
    } catch (const cardio::db::DatabaseError& e) {
        cardio::ui::showFailedSave(QStringLiteral("Data Not Successfully Saved."), e, QStringLiteral("Message"));
        return;
    }
    // A non-empty text is the reason the store was refused; it is shown to the user, and the
    // dialog stays open.
    if (!refused.isEmpty()) {
        cardio::ui::Prompts::show(refused, QStringLiteral("Message"), cardio::ui::Icon::Critical);
        return;
    }
    // Ends exec with Accepted, on which the arterial form reads its rows again.
    accept();
}

} // namespace cardio::results
