/*
 * Defines an echocardiography form whose profile, pages, report and record depend on the site and
 * on the attending doctor's code. declaration() lists the bindings from which the base class makes
 * the controls, and the constructor fetches some of them back through the same bindings. Enter in
 * a name box runs a doctor search; the code of a reader found that way is held in m_readerFound
 * until examValues() puts it in the record, where the result log picks it up by name. The page and
 * the record declaration are chosen when they are asked for, not when the form is built.
 */
#include "results/echo/frmEchoCardioVer2.h"
#include "platform/ui/FormBehaviour.h"
#include "results/echo/EchoPages.h"
#include "results/echo/EchoRecord.h"
#include "shared/Globals.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace cardio::results {

using namespace echo;

namespace {

const QString kSite = QStringLiteral("XVRD");
const QString kQ41 = QStringLiteral("Q41");
// The held value behind the result log's fellow place: the reader that Enter found.
const QString kReaderFound = QStringLiteral("ReaderFound");

// The two placements must stay above the bindings that use them, because namespace-scope objects
// in one source file are initialised from top to bottom.
const Placement kStudy{.page = QStringLiteral("&Result"), .frame = QStringLiteral("Study")};
const Placement kResult{.page = QStringLiteral("&Result")};
// These four bindings have names because they serve twice: declaration() lists them to create the
// controls, and the constructor passes the same bindings to control() to find them.
const Binding kHeight = Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::AsTyped, kStudy);
const Binding kDx = Binding::box(QStringLiteral("txtDx"), QStringLiteral("Dx"), QStringLiteral("Dx"), Codec::AsTyped, kResult);
const Binding kRemark = Binding::memo(QStringLiteral("txtRemark"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"),
                                      Codec::PlainText, kResult);
const Binding kCon = Binding::rich(QStringLiteral("txtCon"), QStringLiteral("Conclusion"), QStringLiteral("Con"), Codec::PlainText, kResult);

Binding study(const char* control, const char* caption, const char* column)
{
    return Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped, kStudy);
}

// The report: doctor Q41's by the code exactly, else at site JBZ the exam's own.
QList<ReportChoice> reports()
{
    const QString echo = QStringLiteral("2-D ECHOCARDIOGRAM");
    // The doctor's choice stands first and names no site, while the exam choices below are tied to
    // JBZ. So exam 33 at JBZ prints the pediatric plain report, but with doctor Q41 the doctor's
    // own file goes first.
    QList<ReportChoice> choices{{.by = ReportBy::Value,
                                 .match = kQ41,
                                 .file = QStringLiteral("2DEchoColorDoppler_DRQ41.rpt"),
                                 .column = QStringLiteral("DoctorID"),
                                 .caption = echo,
                                 .sensitivity = Qt::CaseSensitive}};
    const QList<std::array<const char*, 3>> exams{
        {"33", "PLAIN2DECHOCARDIOGRAM(PEDIA).rpt", "PLAIN 2D ECHOCARDIOGRAM (PEDIA)"},
        {"34", "2DECHOWithDOPPLERSTUDIES(PEDIA).rpt", "2D ECHO W/ DOPPLER STUDIES (PEDIA)"},
        {"35", "2DECHOWithDSplusLV&RVSTRAIN.rpt", "2D ECHO W/ DS+LV & RV STRAIN"},
        {"36", "2DECHOWithDSplusLV_RV_LA_and_RA_STRAIN.rpt", "2D ECHO W/ DS+LV, RV, LA & RA STRAIN"},
        {"37", "2DECHOWithDSplus3D_LV_RV_STRAIN.rpt", "2D ECHO W/ DS+3D, LV & RV STRAIN"},
        {"38", "2DECHOWithDSplus3D_LV_RV_LA_RA_STRAIN.rpt", "2D ECHOW/ DS+3D, LV, RV, LA, & RA STRAIN"}};
    for (const auto& [item, file, caption] : exams)
        choices << ReportChoice{.by = ReportBy::Exam,
                                .match = QString::fromLatin1(item),
                                .file = QString::fromLatin1(file),
                                .site = QStringLiteral("JBZ"),
                                .caption = QString::fromLatin1(caption)};
    return choices;
}

} // namespace

const ResultFormProfile& frmEchoCardioVer2::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = family(QStringLiteral(" "), {study("txtPrevious", "Previous Study", "Previous"), study("txtBP", "BP", "BP"),
                                                            study("txtWeight", "Weight", "Weight"), kHeight, study("txtBSA", "BSA (m2)", "BSA"),
                                                            study("txttape", "Tape No.", "tapeno"), study("txtCfileNo", "File No.", "cfileno"),
                                                            kDx, kRemark, kCon});
        p.examCaption = true;
        // insert() sets this one caption and leaves the other captions from family() as they are.
        p.headerCaptions.insert(header::Doctor, QStringLiteral("Attending Doctor"));
        p.reportFile = QStringLiteral("2DEchoColorDoppler.rpt");
        p.reportCaption = QStringLiteral("2-D ECHOCARDIOGRAM");
        p.reportChoices = reports();
        p.readerPicked = NameFormat::LastCommaFirst;
        p.coded = CodedSource::RadiologySearch;
        p.codedTarget = kRemark.control;
        p.commandRow.codedCaption = QStringLiteral("Coded");
        // Only the first place of the tail is replaced; the rest stays as family() set it. The log
        // looks the value up by this name, so examValues() must store it under the same constant.
        p.logTail[0] = LogValue::of(kReaderFound);
        return p;
    }();
    return profile;
}

frmEchoCardioVer2::frmEchoCardioVer2(QWidget* parent) : EchoForm(declaration(), parent)
{
    txtDx = control<QLineEdit>(kDx);
    txtHeight = control<QLineEdit>(kHeight);
    txtRemark = control<QTextEdit>(kRemark);
    txtCon = control<QTextEdit>(kCon);
    cmdForm2 = pageButton(dopplerPage());
    chkEcho = new QCheckBox(QStringLiteral("2D Echo Plain"));
    chkEcho->setObjectName(QStringLiteral("chkEcho"));
    addToCommandRow(chkEcho);
    // The site's own page takes the Doppler values' place.
    cmdForm2->setVisible(gblClientName != kSite);
    // Names are typed in capitals and looked up with Enter.
    for (QLineEdit* name : {txtDoctor, txtReader}) {
        // Qt runs the filter installed last before the earlier ones, so installing the form after
        // the typing filter lets filterEvent() see Enter first.
        ui::TypedTextFilter::install(name, true, false);
        name->installEventFilter(this);
    }
}

void frmEchoCardioVer2::openPage(const QString& button)
{
    // The doctor's code is read at each press, so changing the doctor changes which site page
    // opens next. The comparison is exact: "q41" does not count as Q41.
    if (button == QLatin1String("cmdNext") && gblClientName == kSite)
        exchange(sitePage(txtDoctorId->text() == kQ41));
    else
        ResultForm::openPage(button);
}

bool frmEchoCardioVer2::filterEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == txtDoctor || watched == txtReader)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QLineEdit* name = static_cast<QLineEdit*>(watched);
            // The search must stay the first operand of the &&. It has to run for both boxes, and
            // with the reader test in front the attending doctor would never be looked up. The
            // code is read after the search has succeeded; a search without a result leaves the
            // code held from before.
            if (pickDoctor(name == txtDoctor ? txtDoctorId : txtReaderId, name, NameFormat::LastCommaFirst, name->text()) && name == txtReader)
                m_readerFound = txtReaderId->text();
            // The key is consumed whether or not a doctor was found, so Enter in a name box never
            // reaches the base class.
            return true;
        }
    }
    return EchoForm::filterEvent(watched, event);
}

void frmEchoCardioVer2::examValues(ResultRecord& record)
{
    // The base class fills the record first and the held code is added to it. The code is empty
    // until Enter has found a reader.
    EchoForm::examValues(record);
    record.setValue(kReaderFound, m_readerFound);
}

const RecordDeclaration& frmEchoCardioVer2::examDeclaration() const
{
    // Worked out on each call from the site and the doctor's code now in the box, so the result
    // can differ between two calls on the same form.
    return echoRecord(echoList(gblClientName, txtDoctorId->text()));
}

} // namespace cardio::results
