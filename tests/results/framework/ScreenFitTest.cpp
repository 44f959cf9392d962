// Every registered result window, and every page it opens, fits a 1366 x 768 screen with its
// command buttons on it.
#include "ResultTestSupport.h"
#include "results/arterial/ArterialForms.h"
#include "results/carotid/CarotidForms.h"
#include "results/ecg/EcgForms.h"
#include "results/echo/EchoForms.h"
#include "results/echo2d/Echo2dForms.h"
#include "results/legs/LegsForms.h"
#include "results/maintenance/ChooserWindows.h"
#include "results/monitoring/MonitoringForms.h"
#include "results/multiecho/MultiEchoForms.h"
#include "results/neuro/NeuroForms.h"
#include "results/numbered/NumberedForms.h"
#include "results/renal/RenalForms.h"
#include "results/stress/StressForms.h"
#include "results/venous/VenousForms.h"
#include "platform/ui/FormBehaviour.h"
#include "results/framework/ResultForm.h"
#include "support/ScriptedPrompts.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace cardio;
using namespace cardio::results;

namespace {

// The client area a window gets on a 1366 x 768 screen: less a 40-pixel task bar and a
// window frame of a 30-pixel title bar and 4-pixel borders.
const QSize kClientArea(1366 - 8, 768 - 40 - 34);

// Forms whose own layout does not fit yet, with what does not fit: the framework lays out
// their header, pages and groups, but a frame of theirs is taller or wider than the screen
// by itself and waits for its form to be laid out in its columns. An excepted form that fits
// fails the test, so that its exception is removed.
const QHash<QString, QString> kExceptions{
    {"frm2DEchoCardiography", "taller than the screen"},
    {"frm2DEchoCardiographyPedia", "taller than the screen"},
    {"frm2DEchoPedia_VOKT", "taller than the screen"},
    {"frm2DEchoPlain", "taller than the screen"},
    {"frm2DEchoVer1", "taller than the screen"},
    {"frm2DEchoVer5", "taller than the screen"},
    {"frm2DEchoVer6", "taller than the screen"},
    {"frm2DEchoVer7", "wider and taller than the screen"},
    {"frm2DEchoVer8", "taller than the screen"},
    {"frm2DEchoVer9", "taller than the screen"},
    {"frm2dDoppler", "wider and taller than the screen"},
    {"frm2dEcho", "taller than the screen"},
    {"frmABPM", "taller than the screen"},
    {"frmAdd2DEcho", "taller than the screen"},
    {"frmAdd2DEchoBroke", "taller than the screen"},
    {"frmAddECG", "taller than the screen"},
    {"frmAddECGLead", "taller than the screen"},
    {"frmAddECGVer1", "taller than the screen"},
    {"frmAddECGVer2", "taller than the screen"},
    {"frmAnkle", "taller than the screen"},
    {"frmAnkle_Ver2", "taller than the screen"},
    {"frmArterialLower", "a button below the window: cmdInter"},
    {"frmArterialLower_Ver2", "taller than the screen"},
    {"frmArterialUpper", "taller than the screen"},
    {"frmBLV_ABDOMINAL_AORTA_DUPLEX_SCAN", "taller than the screen"},
    {"frmBLV_ABI", "wider and taller than the screen"},
    {"frmBLV_ARTERIAL_DUPLEX_SCAN_LOWER", "taller than the screen"},
    {"frmBLV_ARTERIAL_DUPLEX_SCAN_UPPER", "taller than the screen"},
    {"frmBLV_ARTERIOVENOUS_FISTULA_DUPLEX_SCAN", "taller than the screen"},
    {"frmBLV_ARTERIOVENOUS_MAPPING_UPPER_LEFT", "taller than the screen"},
    {"frmBLV_ARTERIOVENOUS_MAPPING_UPPER_RIGHT", "taller than the screen"},
    {"frmBLV_CAROTID_DUPLEX", "taller than the screen"},
    {"frmBLV_Echocardiograph", "taller than the screen"},
    {"frmBLV_HEMODIALYSIS_ACCESS_GRAFT_DUPLEX_SCAN", "taller than the screen"},
    {"frmBLV_VENOUS_DUPLEX_SCAN_LOWER", "wider than the screen"},
    {"frmBLV_VENOUS_DUPLEX_SCAN_UPPER", "wider than the screen"},
    {"frmCardiac", "taller than the screen"},
    {"frmCarotid", "taller than the screen"},
    {"frmCarotidDuplex", "taller than the screen"},
    {"frmCarotidDuplex_VOKT", "taller than the screen"},
    {"frmCarotidDuplex_Ver2", "taller than the screen"},
    {"frmDobuStress", "taller than the screen"},
    {"frmDobuStressEcho", "taller than the screen"},
    {"frmDobutamineStressEcho", "taller than the screen"},
    {"frmECG", "taller than the screen"},
    {"frmECG_QRN", "taller than the screen"},
    {"frmEEG", "taller than the screen"},
    {"frmEchoCheck", "taller than the screen"},
    {"frmEchoPedia", "a page taller than the screen"},
    {"frmElectroCardiography_VOKT", "taller than the screen"},
    {"frmElectrocardiographic", "taller than the screen"},
    {"frmEntry", "taller than the screen"},
    {"frmExerciseStressEcho", "taller than the screen"},
    {"frmRenal", "taller than the screen"},
    {"frmStress", "wider and taller than the screen"},
    {"frmStressEcho_VOKT", "taller than the screen"},
    {"frmStressTest", "wider and taller than the screen"},
    {"frmStressTestVer1", "wider and taller than the screen"},
    {"frmTavoroABDAorta", "taller than the screen"},
    {"frmTavoroABI", "taller than the screen"},
    {"frmTavoroBruce", "wider and taller than the screen"},
    {"frmTavoroCarotidDS", "taller than the screen"},
    {"frmTavoroEchoDopplerColor", "taller than the screen"},
    {"frmTavoroLowerExtremities", "taller than the screen"},
    {"frmTavoroNaughton", "wider and taller than the screen"},
    {"frmTavoroRenalArtery", "wider and taller than the screen"},
    {"frmTavoroTCD", "taller than the screen"},
    {"frmTavoroUpperExtremities", "taller than the screen"},
    {"frmTavoroVenousLower", "wider and taller than the screen"},
    {"frmTavoroVenousUpper", "wider and taller than the screen"},
    {"frmTranscranial", "taller than the screen"},
    {"frmTreadMillStress", "taller than the screen"},
    {"frmTreadMill_Ver2", "wider and taller than the screen"},
    {"frmTreadmillExam", "taller than the screen"},
    {"frmTreadmillStressEcho", "taller than the screen"},
    {"frmVelmiro_2dDoppler", "taller than the screen"},
    {"frmVelmiro_EEG", "taller than the screen"},
    {"frmVenousDuplex", "taller than the screen"},
    {"frmVenousLower", "taller than the screen"},
    {"frmWKT_ECG", "taller than the screen"},
    {"frm_2dEcho", "taller than the screen"},
};

// Fills the form registry from the modules included above. Names must be registered before
// ResultForms::names() or create() is asked for them, so the test calls this first.
void registerAllForms()
{
    // A function-local static is initialised on the first call alone, so a second call in the same
    // process passes over the lambda and registers nothing twice.
    static const bool registered = [] {
        ecg::registerEcgForms();
        stress::registerStressForms();
        numbered::registerNumberedForms();
        monitoring::registerMonitoringForms();
        echo::registerEchoForms();
        echo2d::registerEcho2dForms();
        arterial::registerArterialForms();
        carotid::registerCarotidForms();
        neuro::registerNeuroForms();
        legs::registerLegsForms();
        maintenance::registerChooserWindows();
        venous::registerVenousForms();
        multiecho::registerMultiEchoForms();
        renal::registerRenalForms();
        return true;
    }();
    (void)registered;
}

// Climbs the parents of a widget and stops short of the window, so only a scroll area between the
// two counts. A null parent ends the climb as well, for a widget that does not lie in the window.
bool insideScrollArea(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// What does not fit in a window: its size, and each push button outside a scroll area that
// the window clips, on each page of each tab control.
QStringList misfits(QWidget* window)
{
    QStringList found;
    // Shrinks each side to at most 1358 x 694 and leaves a smaller one as it is: 1400 x 600 is
    // asked to become 1358 x 600. Qt does not resize a widget below its minimum size, so a window
    // still larger afterwards cannot be made to fit.
    window->resize(window->size().boundedTo(kClientArea));
    // The layouts move their children while events are processed; read earlier, the buttons could
    // still have their old places.
    QApplication::processEvents();
    if (window->width() > kClientArea.width() || window->height() > kClientArea.height())
        found << QStringLiteral("%1 x %2").arg(window->width()).arg(window->height());
    // Appends to the shared list for whatever is visible at the moment of the call, which lets the
    // same check run again after each change of tab page.
    auto checkButtons = [&] {
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            // A button on a tab page that is not current counts as hidden and is left for the turn
            // of its own page. One in a scroll area can be scrolled to, so its place in the window
            // says nothing.
            if (!b->isVisibleTo(window) || insideScrollArea(b, window))
                continue;
            // The button's position is relative to its parent, so it is mapped to the window
            // first. The whole rectangle has to lie inside: in a window 1358 wide, a button 80
            // wide at x = 1300 is reported although part of it shows.
            const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
            if (!window->rect().contains(r))
                found << QStringLiteral("%1 at %2,%3").arg(b->objectName().isEmpty() ? b->text() : b->objectName()).arg(r.x()).arg(r.y());
        }
    };
    checkButtons();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        // Remembered so that the control shows its original page again when its turn is over, and
        // the next control is checked in the state the window opened with.
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            checkButtons();
        }
        tabs->setCurrentIndex(current);
    }
    // A button outside the tab pages is checked once at the start and again for every page:
    // clipped beside a control of three pages, it is found four times.
    found.removeDuplicates();
    return found;
}

// Measures every dialog a page button opens, then closes it.
class PageWatch : public QObject {
public:
    // A filter on the application sees the events of every widget, so it catches a dialog that
    // exists only once the page button's click is under way.
    PageWatch() { qApp->installEventFilter(this); }
    ~PageWatch() override { qApp->removeEventFilter(this); }
    QStringList found;

protected:
    // Sees a dialog's Show event before the dialog does, and returns false so that the event goes
    // on to it and the page opens as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal()) {
            // Waits for the event loop, when the dialog has handled its Show event and has its
            // size. With the dialog as context, the call is dropped if the dialog is destroyed
            // first.
            QTimer::singleShot(0, dialog, [this, dialog] {
                const QString title = dialog->windowTitle();
                for (const QString& misfit : misfits(dialog))
                    found << QStringLiteral("page \"%1\": %2").arg(title, misfit);
                // A title that changes when its access key is taken out still carries the key's
                // mark, which a title bar would show as text.
                if (title != ui::withoutAccessKey(title))
                    found << QStringLiteral("page title \"%1\"").arg(title);
                // Ends the modal dialog so that the click that opened it can return and the next
                // page can be tried.
                dialog->reject();
            });
        }
        return false;
    }
};

// The window of a registered name, opened for a new result of the request R1.
std::unique_ptr<QDialog> opened(const QString& name)
{
    ResultFormOpening opening;
    opening.PatHospNum = QStringLiteral("H1");
    opening.PatIdNum = QStringLiteral("A1");
    opening.PatRequestNum = QStringLiteral("R1");
    std::unique_ptr<QDialog> window = ResultForms::create(name, opening, nullptr);
    window->show();
    QApplication::processEvents();
    return window;
}

// What does not fit of the pages a result form declares, each opened by its button.
QStringList pageMisfits(QDialog* window)
{
    // A registered window that is no ResultForm, and so declares no pages, gives an empty list.
    auto* form = qobject_cast<ResultForm*>(window);
    if (!form)
        return {};
    PageWatch watch;
    for (const PageDeclaration& page : form->profile().pages) {
        // A page whose button is missing or disabled on a new result is passed over without a
        // failure.
        auto* button = window->findChild<QPushButton*>(page.button);
        if (button && button->isEnabled())
            button->click();
    }
    return watch.found;
}

class ScreenFitTest : public test::ResultTest {};

TEST_F(ScreenFitTest, EveryWindowAndPageFitsTheScreen)
{
    registerAllForms();
    test::ScriptedPrompts prompts;
    const QStringList names = ResultForms::names();
    // An empty registry would let the loop below pass without measuring one window.
    ASSERT_GT(names.size(), 100);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<QDialog> window = opened(name);
        const QStringList found = misfits(window.get()) + pageMisfits(window.get());
        // An exception turns the expectation round: the form must still have some misfit. Its text
        // is for the reader and is not compared, so any misfit satisfies it.
        if (kExceptions.contains(name))
            EXPECT_FALSE(found.isEmpty()) << "fits now: remove its exception";
        else
            EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("; ")).toStdString();
        window->close();
    }
}

} // namespace
