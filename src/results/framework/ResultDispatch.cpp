/*
 * Decides which window opens for a request, at entry or at a later view, from the site and the
 * form type, and opens it. entryRequest or viewRequest turns a listed row into a DispatchRequest,
 * chooseEntryForm or chooseViewForm turns that into a DispatchChoice, and openResultForm creates
 * and runs the named window. Sites with a branch of their own are settled there; the others go
 * through a chain of rows, one per form type with exceptions by site. Facts that need a further
 * lookup, such as whether the request is a package, travel as callbacks, so they are fetched only
 * on a branch that asks.
 */
#include "results/framework/ResultDispatch.h"
#include "results/framework/frmBZR_DefaultEntry.h"
#include "results/framework/frmDefaultEntry.h"
#include "results/framework/frmEchoCheck.h"
#include "results/framework/frmEntry.h"
#include "records/clsLogBook.h"
#include "shared/Connections.h"

#include <QApplication>
#include <QMainWindow>

#include <QHash>
#include <algorithm>
#include <stdexcept>

namespace cardio::results {

namespace {

using Kind = DispatchChoice::Kind;

// These names are the link to the form registry: a name chosen here must be spelled exactly as the
// form was registered.
const QString kDefault = QStringLiteral("frmDefaultEntry");
const QString kPackage = QStringLiteral("frmExamPackages");
const QString kSelection = QStringLiteral("frmTavoroSelection");
const QString kNoForm = QStringLiteral("No form available for this result.");
// QRN's echo: the adult form over this age, the pediatric form up to it.
constexpr int kQrnPediatricAge = 18;

DispatchChoice form(const QString& name, const QString& groupCode = {})
{
    DispatchChoice choice;
    choice.kind = Kind::Form;
    choice.form = name;
    choice.groupCode = groupCode;
    return choice;
}

// The choice for a form type that is known but has no form. It differs from an unknown form type,
// which goes on to the package rule and the default form.
DispatchChoice fallback() { return DispatchChoice(); }

DispatchChoice menu(const QString& name)
{
    DispatchChoice choice;
    choice.kind = Kind::Menu;
    choice.menu = name;
    return choice;
}

DispatchChoice message(const QString& text)
{
    DispatchChoice choice;
    choice.kind = Kind::Message;
    choice.message = text;
    return choice;
}

// The package flag makes openResultForm pass the exam's id along, which it does not do for other
// forms.
DispatchChoice package()
{
    DispatchChoice choice = form(kPackage);
    choice.package = true;
    return choice;
}

// The package rule: the package form for a package, else the named choice.
DispatchChoice packageOr(const DispatchRequest& request, const DispatchChoice& otherwise)
{
    // The callback is tested first because a request may come without one, and calling an empty
    // std::function throws. Without it the request counts as no package.
    return request.isPackage && request.isPackage() ? package() : otherwise;
}

// The two-way chooser's captions by the letter of its form type.
DispatchChoice selection(const QString& letter)
{
    // A list holds the two choices first and the heading last, so the order matters. The letter R
    // is reached through ZEPKO's own branch alone, as the default chain's choosers stop at LO.
    static const QHash<QString, QStringList> captions{
        {QStringLiteral("K"), {QStringLiteral("Upper Extremity"), QStringLiteral("Lower Extremity"), QStringLiteral("PERIPHERAL VENOUS DUPLEX SCAN")}},
        {QStringLiteral("L"), {QStringLiteral("Upper Extremities"), QStringLiteral("Lower Extremities"), QStringLiteral("PERIPHERAL ARTERIAL DUPLEX SCAN")}},
        {QStringLiteral("M"), {QStringLiteral("Carotid DS"), QStringLiteral("TCD"), QStringLiteral("Carotid and Trans Cranial")}},
        {QStringLiteral("N"), {QStringLiteral("Lower Venous"), QStringLiteral("Lower Arterial"), QStringLiteral("ARTERIAL AND VENOUS")}},
        {QStringLiteral("O"), {QStringLiteral("Upper Venous"), QStringLiteral("Upper Arterial"), QStringLiteral("ARTERIAL AND &VENOUS")}},
        {QStringLiteral("R"), {QStringLiteral("Mod Bruce Protocol"), QStringLiteral("Mod Naughton Protocol"), QStringLiteral("TREADMILL EXERCISE TEST")}},
    };
    DispatchChoice choice = form(kSelection);
    // A letter that is not in the table gives an empty caption list, so callers test the letter
    // before they come here.
    choice.selection = captions.value(letter);
    return choice;
}

// A site table: form type to form name ("" for a row without a form).
using Table = QHash<QString, QString>;

// One row of the default chain: form type, forms of named sites in order, the form of the
// other sites ("" for no form, "mnu..." for a popup menu).
struct ChainRow {
    QString formType;
    // The order counts: the first entry whose list contains the site wins, so a site repeated
    // further on in the same row would not be reached.
    QList<QPair<QStringList, QString>> bySite;
    QString otherSites;
};

// Looks for the first row of the form type, then for the site within that row. `found` is needed
// beside the name because an empty name has a meaning of its own: the row exists and has no form.
// For type D the site KNTB gets "mnuEchoFormat", HOLWE gets "frmECG" and a site not named there
// gets "frmArterialLower_Ver2".
QString chainForm(const QList<ChainRow>& chain, const QString& site, const QString& formType, bool* found)
{
    for (const ChainRow& row : chain) {
        if (row.formType != formType)
            continue;
        *found = true;
        for (const auto& [sites, name] : row.bySite)
            if (sites.contains(site))
                return name;
        // The search ends at the first row of the form type, whether or not it names the site, so
        // a second row for the same type would have no effect.
        return row.otherSites;
    }
    *found = false;
    return {};
}

// Turns a table's text into a choice. The prefix "mnu" is what marks a popup menu, so a form whose
// name began that way would be taken for a menu.
DispatchChoice named(const QString& name)
{
    if (name.isEmpty())
        return fallback();
    if (name.startsWith(QLatin1String("mnu")))
        return menu(name);
    return form(name);
}

// Converts as Latin-1, which is enough for the plain ASCII site codes passed in.
QStringList sites(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

// Serves entry and view alike. chooseViewForm adds the types I, J and K to a copy, and it also
// uses their absence here to tell which types the entry sends to the default form.
const Table& tambriEntry()
{
    static const Table table{{"A", "frmExamECG_Qestan"}, {"B", "frmEEG"}, {"C", "frmCranial"}, {"D", "frmEchoCheck"},
                             {"F", "frmVenousDuplex"}, {"G", "frmCarotid"}, {"H", "frmABPM"}, {"L", "frmEMG"},
                             {"N", "frmDobuStressEcho"}, {"R", "frmExamBlinkReflex"}, {"S", "frmExerciseStressEcho"},
                             {"T", "frmPeripheralBoth"}};
    return table;
}

// Has no rows for L and M, which blvChoice settles before it looks here.
const Table& blvTable()
{
    static const Table table{{"A", "frmBLV_ABDOMINAL_AORTA_DUPLEX_SCAN"}, {"B", "frmBLV_ARTERIAL_DUPLEX_SCAN_LOWER"},
                             {"C", "frmBLV_ARTERIAL_DUPLEX_SCAN_UPPER"}, {"D", "frmBLV_ARTERIOVENOUS_FISTULA_DUPLEX_SCAN"},
                             {"E", "frmBLV_ARTERIOVENOUS_MAPPING_UPPER_LEFT"}, {"F", "frmBLV_ARTERIOVENOUS_MAPPING_UPPER_RIGHT"},
                             {"G", "frmBLV_CAROTID_DUPLEX"}, {"H", "frmBLV_HEMODIALYSIS_ACCESS_GRAFT_DUPLEX_SCAN"},
                             {"I", "frmBLV_VENOUS_DUPLEX_SCAN_LOWER"}, {"J", "frmBLV_VENOUS_DUPLEX_SCAN_UPPER"},
                             {"K", "frmBLV_ABI"}};
    return table;
}

// The chooser letters K to O and R are left out on purpose, as the ZEPKO branches send them to
// selection first. secondFamilyRows repeats these forms under two-letter types, so a changed form
// name has to be changed in both places.
const Table& zepkoTable()
{
    static const Table table{{"A", "frmTavoroEchoDopplerColor"}, {"B", "frmTavoroABDAorta"}, {"C", "frmTavoroABI"},
                             {"D", "frmTavoroCarotidDS"}, {"E", "frmTavoroLowerExtremities"}, {"F", "frmTavoroRenalArtery"},
                             {"G", "frmTavoroTCD"}, {"H", "frmTavoroUpperExtremities"}, {"I", "frmTavoroVenousLower"},
                             {"J", "frmTavoroVenousUpper"}, {"P", "frmTavoroBruce"}, {"Q", "frmTavoroNaughton"}};
    return table;
}

const QStringList& zepkoSelections()
{
    static const QStringList letters{"K", "L", "M", "N", "O", "R"};
    return letters;
}

// The rows both dispatches share at the two sites of the second family.
const Table& nrxShared()
{
    static const Table table{{"B", "frmAbdominalAorta"}, {"D", "frmArterialLowerNRX"}};
    return table;
}

// F is a plain form at NRX, while at QRN the same letter means the echo that qrnEcho picks; this
// is one reason why the two sites keep separate tables.
const Table& nrxOnly()
{
    static const Table table{{"E", "frmArterialUpper"}, {"F", "frmCerebro"}, {"G", "frmRenal"}, {"J", "frmAddHemodynamic"},
                             {"K", "frmAddVenousUpper"}, {"L", "frmAddVenousLower"}, {"M", "frmTranscranial"},
                             {"N", "frmDobuStress"}, {"T", "frmTreadMillStress"}};
    return table;
}

// F is missing because both dispatches hand it to qrnEcho before they search this table.
const Table& qrnOnly()
{
    static const Table table{{"E", "frmECG_QRN"}, {"G", "frmTREADMILLSTRESSTEST_QRN"}, {"H", "frm24Holter_QRN"},
                             {"I", "frm_24HourABPM_QRN"}};
    return table;
}

// The rows of the default chain that both dispatches share: a result reopens in the form that
// saved it.
QList<ChainRow> sharedChainRows()
{
    // A row changed here changes entry and view together. The types S, P and W are missing because
    // the two dispatches differ there, and entryChain and viewChain add their own. As an example,
    // type A opens "frmGenericEcho" at GUXT and "frmArterialUpper" at a site the row does not
    // name.
    return {
        {"A", {{sites({"HOLWE"}), "frm2dEcho"}, {sites({"FEWZ", "GUXT", "SNODA", "ZEY"}), "frmGenericEcho"},
               {sites({"KELNU"}), "frmAdd2DEchoBroke"}, {sites({"OXLU"}), "frm_2DEchoCardio"},
               {sites({"PRAWO"}), "frmEchoCardio_NLWV"}}, "frmArterialUpper"},
        {"B", {{sites({"HOLWE"}), "frmVenousLower"}}, "frmAnkle_Ver2"},
        {"C", {{sites({"VUQ"}), "frm2DEchoCardiographyPedia"}, {sites({"KELNU"}), "frmCarotid_Duplex"},
               {sites({"DQW"}), "frmCarotidVer1"}}, "frmExerciseStress"},
        {"D", {{sites({"KNTB"}), "mnuEchoFormat"}, {sites({"HOLWE"}), "frmECG"}, {sites({"VUQ"}), "frm2DEchoCardiography"}},
         "frmArterialLower_Ver2"},
        {"F", {{sites({"GUXT"}), "frmABI"}, {sites({"KELNU"}), "frmAnkle_Brachial"}, {sites({"HOLWE"}), "frmAnkle"}}, "frmHolter"},
        {"H", {{sites({"HOLWE"}), "frmCombined"}}, "frmCarotidDuplex_Ver2"},
        {"N", {{sites({"HOLWE"}), "frmDobutamineStressEcho"}}, "frmDobuStress_Ver2"},
        {"E", {{sites({"HOLWE"}), "frmTreadmillExam"}, {sites({"GUXT"}), "frmCardiography"}, {sites({"DQW"}), "frmEchoCardioVer1"},
               {sites({"JBZ", "XVRD"}), "frmEchoCardioVer2"}, {sites({"MIRT"}), "frm2dDoppler"}, {sites({"TBLZ"}), "frmECG_TBLZ"}},
         "frmEchoCardioVer2"},
        {"G", {{sites({"ZRVL"}), "frmECG_ZRVL"}, {sites({"HOLWE"}), "frm24HourBP"}, {sites({"GUXT"}), "frmElectrocardiographic"},
               {sites({"JBZ"}), "frmAddECG_Ver2"}, {sites({"XVRD"}), "frmECG_XVRD"}, {sites({"FUTB"}), "frmVelmiro_EEG"}},
         "frmAddECG_Ver2"},
        {"I", {{sites({"PRAWO"}), "frmElectroCardio"}, {sites({"DQW", "KELNU"}), "frmAddECGLead"}, {sites({"WOZE"}), "frmAddECGVer1"},
               {sites({"TERSI"}), "frmAddECGVer2"}}, "frmAddECG"},
        {"J", {{sites({"GUXT"}), "frmArterialLower"}, {sites({"HOLWE"}), "frmArterialDuplexLower"},
               {sites({"KELNU"}), "frmArterialDuplex"}}, ""},
        {"K", {{sites({"GUXT"}), "frmGenericEcho"}, {sites({"JBZ", "XVRD"}), "frmAddVenousLower_Ver2"}}, "frmCarotidDuplex"},
        {"L", {}, "frm24HourHolter"},
        {"M", {}, "frmRenalArtery"},
        {"O", {}, "frmECG_KNTB"},
        {"T", {{sites({"HOLWE"}), "frmVenousCompression"}, {sites({"KELNU"}), "frmVenousThrombosis"}}, ""},
        {"U", {{sites({"GUXT"}), "frmVenousDuplexUpper"}, {sites({"TERSI"}), "frm2DEchoPlain"}}, "frmVenous_DuplexUpper"},
        {"V", {{sites({"GUXT"}), "frmVenousDuplexLower"}, {sites({"KELNU"}), "frmVenousDuplexScan"}, {sites({"DQW"}), "frmVenousArterial"},
               {sites({"TERSI"}), "frm2DEchoPlain"}}, "frmCombined"},
        {"Z", {}, "frmAddVenousUpper_Ver2"},
    };
}

// The second site family's forms, which every site of the default chain reaches by the
// two-letter form types; a result saved in one of them is viewed in the same form.
QList<ChainRow> secondFamilyRows()
{
    // The types are ZEPKO's letters with an L in front: LA opens the same form as A does in
    // zepkoTable. They do not clash with the one-letter type L, because chainForm compares the
    // whole text.
    const QList<QPair<QString, QString>> forms{
        {"LA", "frmTavoroEchoDopplerColor"}, {"LB", "frmTavoroABDAorta"}, {"LC", "frmTavoroABI"}, {"LD", "frmTavoroCarotidDS"},
        {"LE", "frmTavoroLowerExtremities"}, {"LF", "frmTavoroRenalArtery"}, {"LG", "frmTavoroTCD"},
        {"LH", "frmTavoroUpperExtremities"}, {"LI", "frmTavoroVenousLower"}, {"LJ", "frmTavoroVenousUpper"},
        {"LP", "frmTavoroBruce"}, {"LQ", "frmTavoroNaughton"}};
    QList<ChainRow> rows;
    // The site list is empty, so the form stands as otherSites and holds for whichever site comes
    // through the chain.
    for (const auto& [type, name] : forms)
        rows << ChainRow{type, {}, name};
    return rows;
}

// The second family's two-way choosers of the default chain, by form type.
bool isSecondFamilyChooser(const QString& formType)
{
    static const QStringList chooserRows{"LK", "LL", "LM", "LN", "LO"};
    return chooserRows.contains(formType);
}

const QList<ChainRow>& entryChain()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // shared rows come first and chainForm stops at the first match, so a type added here must not
    // already be among them.
    static const QList<ChainRow> chain = [] {
        QList<ChainRow> rows = sharedChainRows();
        rows << ChainRow{"S", {{sites({"KELNU"}), "mnuStressTest"}, {sites({"FUTB"}), "frmVelmiro_2dDoppler"}}, "frmTreadmillStressEcho"}
             << ChainRow{"P", {{sites({"PRAWO"}), "frmStressTest"}, {sites({"SNODA"}), "frmStressTestVer1"}}, "frmTreadMill_Ver2"}
             << ChainRow{"W", {{sites({"GUXT"}), "frmArterialDuplexUpper"}, {sites({"KELNU"}), "frmArterial_DuplexUpper"}}, ""};
        return rows + secondFamilyRows();
    }();
    return chain;
}

const QList<ChainRow>& viewChain()
{
    // The counterpart of entryChain for saved results. Type S at KELNU shows the difference: the
    // entry offers the menu "mnuStressTest", while the view goes straight to "frmStress".
    static const QList<ChainRow> chain = [] {
        QList<ChainRow> rows = sharedChainRows();
        rows << ChainRow{"S", {{sites({"KELNU"}), "frmStress"}, {sites({"FUTB"}), "frmVelmiro_2dDoppler"}}, "frmTreadmillStressEcho"}
             << ChainRow{"P", {{sites({"PRAWO"}), "frmStressTest"}, {sites({"JBZ", "XVRD"}), "frmTreadMill_Ver2"}}, "frmTreadMill"}
             << ChainRow{"W", {{sites({"GUXT"}), "frmArterialDuplexUpper"}, {sites({"KELNU"}), "frmArterial_DuplexUpper"}}, "frmEEG"};
        return rows + secondFamilyRows();
    }();
    return chain;
}

// The group code of the echo-format chooser at the one site that sets it.
QString guxtGroupCode(const QString& site, const QString& formType)
{
    if (site != QLatin1String("GUXT"))
        return {};
    if (formType == QLatin1String("A"))
        return QStringLiteral("A");
    if (formType == QLatin1String("K"))
        return QStringLiteral("B");
    return {};
}

// `otherwise` is a callable and not a finished choice, so the package lookup behind it runs only
// when the table has no row. A row with an empty name does not count as missing: it gives the
// fallback choice.
DispatchChoice fromTable(const Table& table, const QString& formType, const std::function<DispatchChoice()>& otherwise)
{
    const auto found = table.constFind(formType);
    return found == table.cend() ? otherwise() : named(*found);
}

// BLV's form of both dispatches: its echocardiograph for form types L and M, its table's for the others.
DispatchChoice blvChoice(const QString& formType, const std::function<DispatchChoice()>& otherwise)
{
    if (formType == QLatin1String("L") || formType == QLatin1String("M"))
        return form(QStringLiteral("frmBLV_Echocardiograph"));
    return fromTable(blvTable(), formType, otherwise);
}

const QString kQrnAdultEcho = QStringLiteral("frmECHOCARDIOGRAM_QRN");
const QString kQrnPediatricEcho = QStringLiteral("frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN");

// QRN's echo: a saved result in the form that saved it (its two forms keep one table under
// other captions), else by the age at the exam; an unknown birth date is an adult's.
DispatchChoice qrnEcho(const DispatchRequest& request)
{
    // A saving form that is neither of the two names, an empty one included, is ignored and the
    // age decides.
    const QString saving = request.savingForm ? request.savingForm() : QString();
    if (saving == kQrnAdultEcho || saving == kQrnPediatricEcho)
        return form(saving);
    // The limit itself is pediatric: 18 opens the pediatric form and 19 the adult one. Without an
    // age the adult form needs unknownBirthDate to be set; otherwise the pediatric form is chosen.
    const bool adult = request.age ? *request.age > kQrnPediatricAge : request.unknownBirthDate;
    return form(adult ? kQrnAdultEcho : kQrnPediatricEcho);
}

// The QRN echo form that saved a request's result: the one its row records, else, for a row of
// an earlier release, the one its values belong to: the adult form writes DopplerStudies, BSA and
// HR at every save (an empty box as an empty text) and never Result99 or Result100, the
// pediatric form never those three. Empty without a row, or for a row that holds both.
QString qrnSavingEcho(db::Connection& c, const QString& requestNum)
{
    // Reads the columns of both groups in one query and then sees which group was written. BSA and
    // HR written without Result99 and Result100 mean the adult form, Result99 alone the pediatric
    // one, and BSA with Result100 gives an empty answer, which leaves the choice to the age in
    // qrnEcho.
    const QStringList adultOnly{QStringLiteral("DopplerStudies"), QStringLiteral("BSA"), QStringLiteral("HR")};
    const QStringList pediatricOnly{QStringLiteral("Result99"), QStringLiteral("Result100")};
    const data::GridEchoRow row = data::gridEchoRow(c, requestNum, adultOnly + pediatricOnly);
    // Covers two cases with one return: without a row savingForm is still empty, and with a
    // recorded form it is the answer.
    if (!row.found || !row.savingForm.isEmpty())
        return row.savingForm;
    const auto wrote = [&](const QStringList& columns) {
        return std::any_of(columns.cbegin(), columns.cend(), [&](const QString& column) { return row.written.contains(column); });
    };
    // Tested first because the adult columns are filled at each adult save: none of them written
    // is enough to rule the adult form out, even when the pediatric columns are empty too.
    if (!wrote(adultOnly))
        return kQrnPediatricEcho;
    return wrote(pediatricOnly) ? QString() : kQrnAdultEcho;
}

// Sets the group code "A" itself, so guxtGroupCode has no part in this path. closeList is passed
// on for the caller to act on; openResultForm does not read it.
DispatchChoice genericEcho(bool closeList)
{
    DispatchChoice choice = form(QStringLiteral("frmGenericEcho"), QStringLiteral("A"));
    choice.closeList = closeList;
    return choice;
}

} // namespace

// Goes through the sites with rules of their own first, and each of those branches returns, so
// such a site does not reach the default chain. The form type is trimmed once at the top, and "A "
// therefore finds the row of "A".
DispatchChoice chooseEntryForm(const QString& site, const DispatchRequest& request)
{
    const QString type = request.formType.trimmed();
    // A lambda, so that the package question is asked only where a branch has nothing better to
    // offer.
    auto packageOrDefault = [&] { return packageOr(request, form(kDefault)); };
    if (site == QLatin1String("TAMBRI") || site == QLatin1String("QESTAN"))
        return fromTable(tambriEntry(), type, [] { return form(kDefault); });
    if (site == QLatin1String("BZR"))
        return packageOr(request, form(QStringLiteral("frmBZR_DefaultEntry")));
    if (site == QLatin1String("WKT"))
        return fromTable({{"A", "frmWKT_ECG"}}, type, packageOrDefault);
    if (site == QLatin1String("BLV"))
        return blvChoice(type, packageOrDefault);
    if (site == QLatin1String("ZEPKO")) {
        // The choosers come before the table, which does not know their letters and would let them
        // fall through to the default form.
        if (zepkoSelections().contains(type))
            return selection(type);
        return fromTable(zepkoTable(), type, packageOrDefault);
    }
    if (site == QLatin1String("NRX") || site == QLatin1String("QRN")) {
        const bool nrx = site == QLatin1String("NRX");
        if (type == QLatin1String("A"))
            return genericEcho(true);
        if (nrxShared().contains(type))
            return form(nrxShared().value(type));
        // A type unknown to NRX ends in a message when the request is no package, where QRN opens
        // the default form.
        if (nrx)
            return fromTable(nrxOnly(), type, [&] { return packageOr(request, message(kNoForm)); });
        if (type == QLatin1String("F"))
            return qrnEcho(request);
        return fromTable(qrnOnly(), type, packageOrDefault);
    }
    if (site == QLatin1String("VOKT")) {
        static const Table table{{"B", "frmEEG"}, {"C", "frmCombined_VOKT"}, {"E", "frmAddECGVer2"}, {"F", "frmHolter"},
                                 {"H", "frmCarotidDuplex_VOKT"}, {"P", "frmTreadMill_Ver2"}, {"S", "frmStressEcho_VOKT"},
                                 {"V", "frmArterialLower_Ver2"}, {"Y", "frmVenousCombine_VOKT"},
                                 {"Z", "frmNonInvasiveVascular_VOKT"}};
        // At this site a type without a row opens the echo form, and the package rule is not
        // asked.
        return fromTable(table, type, [] { return form(QStringLiteral("frmEchoCardioVer2")); });
    }
    // Dropping the leading L gives the letter that selection knows: "LK" becomes "K".
    if (isSecondFamilyChooser(type))
        return selection(type.mid(1));
    bool found = false;
    const QString name = chainForm(entryChain(), site, type, &found);
    // A row that was found but names no form does not come here. Type J at a site its row does not
    // name goes through named and gives the fallback choice instead.
    if (!found)
        return packageOrDefault();
    DispatchChoice choice = named(name);
    choice.groupCode = name == QLatin1String("frmGenericEcho") ? guxtGroupCode(site, type) : QString();
    return choice;
}

// Follows the same order of sites as chooseEntryForm, and a change in one usually needs a look at
// the other, so that a result can be viewed in the form that entered it. The differences are the
// extra tables and checks at TAMBRI and QESTAN, the recorded marks at VOKT, and viewChain in place
// of entryChain.
DispatchChoice chooseViewForm(const QString& site, const DispatchRequest& request)
{
    const QString stored = request.formType;
    const QString type = stored.trimmed();
    auto packageOrDefault = [&] { return packageOr(request, form(kDefault)); };
    if (site == QLatin1String("TAMBRI") || site == QLatin1String("QESTAN")) {
        // A result that the entry's default form saved reopens there, whichever form the
        // table names for results kept elsewhere.
        if (!tambriEntry().contains(type) && request.isDefaultEntryResult && request.isDefaultEntryResult())
            return form(kDefault);
        // A copy, because tambriEntry returns a shared table and the three added types must not
        // reach the entry dispatch.
        Table table = tambriEntry();
        table.insert(QStringLiteral("I"), QStringLiteral("frmPedia2DEcho_A"));
        table.insert(QStringLiteral("J"), QStringLiteral("frmPedia2DEcho_B"));
        table.insert(QStringLiteral("K"), QStringLiteral("frmAdult2DEcho"));
        // Type J has two possible homes, and the stored rows decide: a hemodynamic result opens
        // its own form, and the others go on to "frmPedia2DEcho_B" from the table.
        if (stored == QLatin1String("J") && request.isHemodynamic && request.isHemodynamic())
            return form(QStringLiteral("frmAddHemodynamic"));
        // A type without a row ends in "frmEntry" here, not in the default form as at entry.
        return fromTable(table, stored, [] { return form(QStringLiteral("frmEntry")); });
    }
    if (site == QLatin1String("BZR"))
        return packageOr(request, form(QStringLiteral("frmBZR_DefaultEntry")));
    if (site == QLatin1String("WKT"))
        return fromTable({{"A", "frmWKT_ECG"}}, type, packageOrDefault);
    if (site == QLatin1String("BLV"))
        return blvChoice(type, packageOrDefault);
    if (site == QLatin1String("ZEPKO")) {
        if (zepkoSelections().contains(type))
            return selection(type);
        return fromTable(zepkoTable(), type, packageOrDefault);
    }
    if (site == QLatin1String("NRX") || site == QLatin1String("QRN")) {
        if (type == QLatin1String("A"))
            return genericEcho(true);
        if (nrxShared().contains(type))
            return form(nrxShared().value(type));
        if (site == QLatin1String("NRX"))
            return fromTable(nrxOnly(), type, [&] { return packageOr(request, message(kNoForm)); });
        if (type == QLatin1String("F"))
            return qrnEcho(request);
        return fromTable(qrnOnly(), type, packageOrDefault);
    }
    // ZIB enters its results through the default chain, so it views them there too.
    if (site == QLatin1String("VOKT")) {
        // Leaves out C and Y, which the entry's table does have, because the recorded marks choose
        // their forms below.
        static const Table table{{"B", "frmEEG"}, {"E", "frmAddECGVer2"}, {"F", "frmHolter"}, {"H", "frmCarotidDuplex_VOKT"},
                                 {"P", "frmTreadMill_Ver2"}, {"S", "frmStressEcho_VOKT"}, {"V", "frmArterialLower_Ver2"},
                                 {"Z", "frmNonInvasiveVascular_VOKT"}};
        // Three outcomes, not two: no mark recorded opens the combined form that the entry uses, 0
        // opens "frmElectroCardiography_VOKT", and another number opens "frm2DEchoPedia_VOKT".
        // This is why isPedia is an optional and must not default to 0.
        if (type == QLatin1String("C"))
            return form(!request.isPedia ? QStringLiteral("frmCombined_VOKT")
                                         : *request.isPedia == 0 ? QStringLiteral("frmElectroCardiography_VOKT")
                                                                 : QStringLiteral("frm2DEchoPedia_VOKT"));
        // Works like type C with the venous mark: none gives the entry's combined form, 0 the
        // upper scan and another number the lower one.
        if (type == QLatin1String("Y"))
            return form(!request.isVenous ? QStringLiteral("frmVenousCombine_VOKT")
                                          : *request.isVenous == 0 ? QStringLiteral("frmVenousDuplexScanUpper_VOKT")
                                                                   : QStringLiteral("frmVenousLower_VOKT"));
        // The entry opens the echo form for every other form type.
        return fromTable(table, type, [] { return form(QStringLiteral("frmEchoCardioVer2")); });
    }
    // Tested before the chain for the same reason as at entry, since viewChain has no rows for
    // these types either.
    if (isSecondFamilyChooser(stored))
        return selection(stored.mid(1));
    bool found = false;
    const QString name = chainForm(viewChain(), site, stored, &found);
    // A package request was entered through the package form: it reopens there.
    if (!found)
        return packageOrDefault();
    DispatchChoice choice = named(name);
    choice.groupCode = name == QLatin1String("frmGenericEcho") ? guxtGroupCode(site, stored) : QString();
    return choice;
}

// Gathers the sites that have a rule somewhere. The first nine are those with a branch of their
// own and are kept by hand, so a new branch in the dispatches needs its site added here; the rest
// are read from the rows of both chains, without repeats.
QStringList dispatchSites()
{
    QStringList names{"TAMBRI", "QESTAN", "BZR", "WKT", "BLV", "ZEPKO", "NRX", "QRN", "VOKT"};
    for (const QList<ChainRow>* chain : {&entryChain(), &viewChain()})
        for (const ChainRow& row : *chain)
            for (const auto& [rowSites, name] : row.bySite)
                for (const QString& site : rowSites)
                    if (!names.contains(site))
                        names << site;
    return names;
}

// The BZR branch of chooseEntryForm looks at the package rule alone, so it needs neither the form
// type nor the patient from the row.
bool entryReadsRequestRow(const QString& site) { return site != QLatin1String("BZR"); }

bool entryKeepsFocusFlag(const QString& site)
{
    return site == QLatin1String("BZR") || site == QLatin1String("WKT") || site == QLatin1String("BLV");
}

// Has three groups: WKT, BLV and ZEPKO show the icon at entry and view, the sites of the second
// list at neither, and the remaining sites at entry only. HOLWE therefore gives true at entry and
// false at view, while ZIB gives false for both.
bool noDataMessageHasIcon(const QString& site, bool view)
{
    static const QStringList iconSites{"WKT", "BLV", "ZEPKO"};
    if (iconSites.contains(site))
        return true;
    static const QStringList branchSites{"TAMBRI", "QESTAN", "BZR", "NRX", "QRN", "VOKT", "ZIB"};
    return !view && !branchSites.contains(site);
}

// ---------------------------------------------------------------- default windows

namespace {

// The framework's own windows join the registry wherever the dispatch is linked.
[[maybe_unused]] const bool defaultFormsRegistered = [] {
    // Runs during static initialisation, so the registry must be usable before main starts. The
    // texts have to match the names the dispatches choose, kDefault among them.
    ResultForms::addWindow<frmDefaultEntry>(QStringLiteral("frmDefaultEntry"));
    ResultForms::addWindow<frmBZR_DefaultEntry>(QStringLiteral("frmBZR_DefaultEntry"));
    ResultForms::addWindow<frmEchoCheck>(QStringLiteral("frmEchoCheck"));
    // The older result entry takes the request as its RequestNumber.
    ResultForms::add(QStringLiteral("frmEntry"), [](const ResultFormOpening& o, QWidget* owner) -> std::unique_ptr<QDialog> {
        // Registered by hand because this window is filled through setters of its own.
        auto window = std::make_unique<frmEntry>(owner);
        window->setRequestNumber(o.PatRequestNum);
        window->setShowRecord(o.ShowRecord);
        return window;
    });
    return true;
}();

} // namespace

// Counts the age at the exam and not at the time of opening, so that a result viewed years later
// is not moved to another form by the patient's present age. Today's date stands in when the exam
// date is not valid.
std::optional<int> ageOnExamDay(const QDateTime& birthDate, const QDateTime& examDate)
{
    return db::completedYears(birthDate, examDate.isValid() ? examDate.date() : QDate::currentDate());
}

namespace {

// An age stored as a whole number of years; none for any other text.
std::optional<int> storedYears(const QString& age)
{
    // toInt accepts the text only as a whole: "45" gives 45, while "45 yrs" and an empty text give
    // none. The flag is needed because toInt returns 0 on failure, which is also a real age.
    bool number = false;
    const int years = age.toInt(&number);
    return number ? std::optional<int>(years) : std::nullopt;
}

} // namespace

// Returns the constant that qrnEcho compares with, so a changed limit needs changing in one place.
QList<int> dispatchAgeLimits() { return {kQrnPediatricAge}; }

// Fills in the facts that entry and view have in common. The callbacks copy the request number,
// because they may run after the caller's string is gone, and they fetch the shared connection
// when they are called.
DispatchRequest entryRequest(const data::ListedRequest& row, const QString& requestNum)
{
    DispatchRequest request;
    request.formType = row.formType;
    request.age = ageOnExamDay(row.birthDate, row.examDate);
    // The stored age is second choice, used when no age can be counted from the birth date.
    if (!request.age)
        request.age = storedYears(row.storedAge);
    // Set only when neither source gave an age, so a walk-in with an unknown birth date but a
    // stored age of 7 is still treated as 7 years old.
    request.unknownBirthDate = !request.age && db::isUnknownBirthDate(row.birthDate);
    request.isPackage = [requestNum] { return clsLogBook::instance().isExamPackage(requestNum, true); };
    request.savingForm = [requestNum] { return qrnSavingEcho(sharedConnection(), requestNum); };
    return request;
}

// Builds on entryRequest and adds what only a saved result can answer.
DispatchRequest viewRequest(const data::ListedRequest& row, const QString& requestNum, const QString& site)
{
    DispatchRequest request = entryRequest(row, requestNum);
    // The marks are read at once and not through a callback, so the site is tested first to spare
    // the other sites two queries; only the VOKT branch of chooseViewForm uses them.
    if (site == QLatin1String("VOKT")) {
        const data::FormMarks marks = data::formMarks(sharedConnection(), requestNum);
        request.isPedia = marks.isPedia;
        request.isVenous = marks.isVenous;
    }
    // These two stay callbacks, as the TAMBRI and QESTAN branch asks them for certain form types
    // alone.
    request.isHemodynamic = [requestNum] { return data::isHemodynamicResult(sharedConnection(), requestNum); };
    request.isDefaultEntryResult = [requestNum] { return frmDefaultEntry::holdsResultOf(sharedConnection(), requestNum); };
    return request;
}

namespace {

// The program's main window, when it has one.
QWidget* mainWindow()
{
    // Returns the first main window in Qt's list, whose order is not specified, so the result is
    // definite only while the program has a single one.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window))
            return window;
    return nullptr;
}

} // namespace

// `opening` is taken by value, so the fields set here do not reach the caller's copy. The form
// name is read from `target`, and menu and message do not fill it; those choices are for the
// caller to handle before it comes here.
void openResultForm(const DispatchChoice& target, ResultFormOpening opening, const QString& examId, QWidget* owner)
{
    opening.GroupCode = target.groupCode;
    // For a form that is not a package, PatExamID stays as the caller set it.
    if (target.package)
        opening.PatExamID = examId;
    opening.selection = target.selection;
    // A result form opens over the main window, whichever list opened it.
    QWidget* main = mainWindow();
    std::unique_ptr<QDialog> window = ResultForms::create(target.form, opening, main ? main : owner);
    // exec blocks until the window is closed, and the unique_ptr then destroys it, so a caller can
    // refresh its list right after this function returns.
    window->exec();
}

} // namespace cardio::results
