/*
 * Sets up an ankle/brachial index form whose measurements sit on a separate panel with a drawn
 * body, opened by a button on the details page. ankleRecord() names the stored values,
 * declaration() binds boxes to them and adds the verify, report and name lookup settings, and
 * ResultForm builds the controls from that. The panel's binding, kPanel, is used twice:
 * panelBindings() declares the panel with it, and the constructor finds the finished panel by it.
 * Record, profile and panel declaration are built once and shared by all instances of the form.
 */
#include "results/arterial/frmAnkle_Ver2.h"
#include "results/arterial/AnklePanel.h"
#include "platform/ui/FormBehaviour.h"

#include <QGroupBox>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace cardio::results;
using namespace cardio::results::arterial;

namespace {

const QString kDetails = QStringLiteral("Details");

// The line drawing of a standing body, front view, with a cuff on each upper arm and ankle.
class BodyPicture : public QWidget {
public:
    BodyPicture()
    {
        setObjectName(QStringLiteral("Image1"));
        // The size is fixed because paintEvent() draws at absolute coordinates without scaling.
        // The legs end lowest, at y = 335, inside the height of 362.
        setFixedSize(170, 362);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The figure is mirrored about x = 85, half the width: the shoulders at 60 and 110 are
        // both 25 away from it. Seen from the front, the body's right side lies on the left of the
        // picture.
        p.drawEllipse(QPointF(85, 30), 18, 22);                                  // head
        p.drawLine(85, 52, 85, 62);                                              // neck
        p.drawRect(60, 62, 50, 110);                                             // trunk
        p.drawLine(60, 66, 30, 170);                                             // right arm
        p.drawLine(110, 66, 140, 170);                                           // left arm
        p.drawLine(70, 172, 62, 335);                                            // right leg
        p.drawLine(100, 172, 108, 335);                                          // left leg
        // Set only now, so that the shapes above stay unfilled outlines. The cuffs come last and
        // their grey covers the limb lines beneath. A cuff's mirror image starts at 170 - x - 22:
        // the arm cuff at 38 gives 110, the ankle cuff at 52 gives 96.
        p.setBrush(Qt::lightGray);
        for (const QRectF& cuff : {QRectF(38, 90, 22, 18), QRectF(110, 90, 22, 18), QRectF(52, 305, 22, 16), QRectF(96, 305, 22, 16)})
            p.drawRect(cuff);
    }
};

// The panel over the whole form: the body between its sides' boxes, the whole's fraction
// below, the legend (not at JBZ).
const Binding kPanel = AnklePanel::declare(
    {.title = QStringLiteral("Ankle/Brachial Index (ABI) Results"),
     .picture =
         [] {
             // This is a function, not a finished widget, because kPanel is initialised with the
             // file's globals and a QWidget cannot be built before the application object exists.
             // Each call makes a new box. The layout makes the picture a child of the box, so both
             // are destroyed together; the box itself is returned without a parent.
             auto* body = new QGroupBox(QStringLiteral("ANKLE/BRACHIAL INDEX"));
             (new QVBoxLayout(body))->addWidget(new BodyPicture, 0, Qt::AlignHCenter);
             return body;
         },
     .legend = {"Ankle/Brachial Index Interpretation", "0.96 or above - Generally Normal", "0.81 or 0.95 - Mild Disease",
                "0.51 or 0.80- Moderate Disease", "0.31 or 0.50- Moderate to Severe Disease", "0.30 or below - Severe Disease"},
     .legendHiddenAt = QStringLiteral("JBZ")});

// The panel, then its boxes: each side's cuff pressures, fraction and DPA, then the whole's fraction.
QList<Binding> panelBindings()
{
    // A call through a function pointer gets no default arguments, so all four are written out.
    // The last number is the place within a group and starts again at 0 for each: 0 to 5 for a
    // side, 0 to 2 for the whole. In the control names, 1 and 3 belong to the right side and 2 and
    // 4 to the left.
    const auto box = &AnklePanel::box;
    return {
        kPanel,
        box("txtPressure1", "Pressure:", "Right", 0),           box("txtRightAnkle", "Right Ankle Pressure", "Right", 1),
        box("txtHighArm1", "Highest Arm Pressure", "Right", 2), box("txtRightABI", "= Right ABI", "Right", 3),
        box("txtPressure3", "Pressure:", "Right", 4),           box("txtDPA1", "DPA:", "Right", 5),
        box("txtPressure2", "Pressure:", "Left", 0),            box("txtLeftAnkle", "Left Ankle Pressure", "Left", 1),
        box("txtHighArm2", "Highest Arm Pressure", "Left", 2),  box("txtLeftABI", "= Left ABI", "Left", 3),
        box("txtPressure4", "Pressure:", "Left", 4),            box("txtDPA2", "DPA:", "Left", 5),
        box("txtAnklePressure", "Ankle Pressure:", "Whole", 0), box("txtBrachialPressure", "Brachial Pressure:", "Whole", 1),
        box("txtABI", "= ABI", "Whole", 2)};
}

} // namespace

namespace cardio::results {

const RecordDeclaration& frmAnkle_Ver2::ankleRecord()
{
    static const RecordDeclaration d = [] {
        RecordDeclaration r;
        r.table = QStringLiteral("Cardio..tbHrt_ExamAnkle");
        r.procedure = QStringLiteral("Cardio..sp_HrtExamAnkle");
        // These two stand outside the name loop because they need their own kinds: the date is
        // read as a day, and the arguments come from key() and resultDate() instead of a value
        // looked up by name.
        r.columns = {{QStringLiteral("RequestNum")}, {QStringLiteral("ResultDate"), ColumnRead::Day}};
        r.arguments = {RecordArgument::key(), RecordArgument::resultDate()};
        QStringList names{"Height", "Weight", "FileNum", "TapeNum", "Reason", "Notes"};
        for (int i = 1; i <= 11; ++i)
            names << QStringLiteral("Indication%1").arg(i);
        for (int i = 1; i <= 8; ++i)
            names << QStringLiteral("Symptom%1").arg(i);
        for (int i = 1; i <= 4; ++i)
            names << QStringLiteral("Pressure%1").arg(i);
        // The measurements here and the four Pressure names match the panel's boxes without their
        // txt prefix: HighArm2 goes with txtHighArm2.
        names << QStringList{"RightAnkle", "HighArm1", "RightABI", "LeftAnkle", "HighArm2", "LeftABI", "AnklePressure",
                             "BrachialPressure", "ABI", "DPA1", "DPA2", "Technologist"};
        // One pass fills both lists, so a name that is read is also sent, and the order stays the
        // same in both. The names come to 6 + 11 + 8 + 4 + 12 = 41, which with the request number
        // and the result date makes 43.
        for (const QString& name : names) {
            r.columns << RecordColumn{name};
            r.arguments << RecordArgument::value(name);
        }
        return r;
    }();
    return d;
}

const ResultFormProfile& frmAnkle_Ver2::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Ankle/Brachial Index");
        p.exam = ankleRecord();
        p.requestSource = RequestSource::LogBookRecord;
        p.headerCaptions = {{header::Reader, QStringLiteral("Reader")}};
        // Enter does something only in the code boxes: every other box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        p.hiddenHeaderRows = {header::ExamName};
        p.bindings << header::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"))
                   << header::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"))
                   << header::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"))
                   << header::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"))
                   << header::box(QStringLiteral("txtReason"), QStringLiteral("Diagnosis"), QStringLiteral("Reason"))
                   << header::box(QStringLiteral("txtTechnologist"), QStringLiteral("Technologist"), QStringLiteral("Technologist"))
                   << ankleChecks(kDetails)
                   << Binding::rich(QStringLiteral("txtNotes"), QStringLiteral("Interpretation:"), QStringLiteral("Notes"), Codec::PlainText,
                                    {kDetails, QStringLiteral("Interpretation:")})
                   // A saved result's exam row gives the result date.
                   << Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date)
                   << panelBindings();
        // Arguments 13 on: no fellow, empty, no technologist, the verifier, three empty.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                     LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
        // The save stands before the close, while the form still holds its values. Only the verify
        // steps are set here; save and print keep what the profile starts with.
        p.commands.verify = {Step::SaveVerified, Step::Close};
        p.commands.verifyCaption = QStringLiteral("Verify/Save");
        p.reportFile = QStringLiteral("BrachialIndex.rpt");
        p.reportCaption = QStringLiteral("ANKLE/BRACHIAL INDEX");
        p.reportParameters = ReportParameters::Request;
        // A doctor chosen from the search and one entered by code are written in different name
        // formats. For the reader only the code format is set below, so a picked reader keeps the
        // profile's default.
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.doctorSearchByName = true;
        p.readerSearchByName = true;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::DrFirstLast;
        p.commandRow.printCaption = QStringLiteral("&Print / Save");
        p.commandRow.cancelCaption = QStringLiteral("&Cancel");
        p.checksResultDate = true;
        return p;
    }();
    return p;
}

frmAnkle_Ver2::frmAnkle_Ver2(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("frameDetails"));
    // Without its tabs the details page looks like a plain frame, and the panel is reached through
    // the button made below.
    tabResult->tabBar()->hide();
    // Has to come before the next line, which asks the panel for its button. Neither pointer has
    // an initial value in the class, so they must not be used before this point.
    picEval = control<AnklePanel>(kPanel);
    cmdEvaluation1 = picEval->addOpener(page(kDetails));
}

} // namespace cardio::results
