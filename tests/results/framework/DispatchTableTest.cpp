/*
 * Checks which window a result request opens, for new entry and for viewing, by giving site and
 * form type pairs to the two chooser functions. The table tests share one helper that builds the
 * request, asks the chooser and compares the answer as text. What site and form type do not
 * settle, such as which table holds a result, reaches the chooser through optional fields and
 * callbacks on the request. Only the last test creates a form, through the registry.
 */
#include "results/framework/ResultDispatch.h"

#include <gtest/gtest.h>

#include <memory>

using namespace cardio::results;

namespace {

// A plain row is a short positional list, so the order of the first four members matters; rows
// that set later ones use designated initializers.
struct Case {
    const char* site;
    const char* formType;
    const char* expected;         // form name, "menu:<name>", "message", or "" for the fallback window
    const char* groupCode = "";
    bool package = false;         // the request is an exam package
    std::optional<int> age = std::nullopt;
    // Unset is a state of its own: in the view, VOKT "C" expects frmCombined_VOKT when this is
    // unset, frmElectroCardiography_VOKT for 0 and frm2DEchoPedia_VOKT for 1.
    std::optional<int> isPedia = std::nullopt;
    std::optional<int> isVenous = std::nullopt;
};

// Folds kind and name into one string, so a single comparison catches both: the menu mnuEchoFormat
// becomes "menu:mnuEchoFormat" and cannot pass for a form.
std::string describe(const DispatchChoice& choice)
{
    switch (choice.kind) {
    case DispatchChoice::Kind::Form: return choice.form.toStdString();
    case DispatchChoice::Kind::Menu: return "menu:" + choice.menu.toStdString();
    case DispatchChoice::Kind::Message: return "message";
    case DispatchChoice::Kind::Fallback: return "";
    }
    // Reached only by a value outside the four kinds; no row expects "?", so such a choice fails
    // its row.
    return "?";
}

// The expectations do not stop the test, so one run reports all rows that differ, each with its
// table, site and form type.
void check(const Case& c, bool view)
{
    DispatchRequest request;
    request.formType = QString::fromLatin1(c.formType);
    request.age = c.age;
    request.isPedia = c.isPedia;
    request.isVenous = c.isVenous;
    request.isPackage = [&] { return c.package; };
    const DispatchChoice choice = view ? chooseViewForm(QString::fromLatin1(c.site), request)
                                       : chooseEntryForm(QString::fromLatin1(c.site), request);
    const std::string where = std::string(view ? "view " : "entry ") + c.site + " '" + c.formType + "'";
    EXPECT_EQ(describe(choice), c.expected) << where;
    // A row without a group code demands an empty one: FEWZ "A" and NRX "A" both open
    // frmGenericEcho, but only NRX may carry "A".
    EXPECT_EQ(choice.groupCode.toStdString(), c.groupCode) << where;
    // The flag follows the form chosen, not the request: VOKT "A" is asked for as a package, yet
    // expects frmEchoCardioVer2 and a false flag. The std::string makes this a comparison of text,
    // where two char pointers would compare addresses.
    EXPECT_EQ(choice.package, c.expected == std::string("frmExamPackages")) << where;
}

// Site names match by case: "KELNU" with "S" expects a menu, "kelnu" a form. At DQW the blanks
// around " E " do not keep it from its form, but the lower-case "e" falls to the default one.
TEST(ResultDispatch, EntryTableRoutesEachSiteAndFormType)
{
    // A package request opens frmExamPackages where the plain request would get the default form
    // or the message, as at WKT "B" and NRX "X". TAMBRI "Q" keeps the default form even for a
    // package.
    const Case cases[] = {
        {"TAMBRI", "A", "frmExamECG_Qestan"}, {"QESTAN", "T", "frmPeripheralBoth"}, {"QESTAN", "I", "frmDefaultEntry"},
        // The ECG forms of each site.
        {"WOZE", "I", "frmAddECGVer1"}, {"KELNU", "I", "frmAddECGLead"}, {"TERSI", "I", "frmAddECGVer2"}, {"DEMO", "I", "frmAddECG"},
        {"XVRD", "G", "frmECG_XVRD"}, {"JBZ", "G", "frmAddECG_Ver2"}, {"DEMO", "G", "frmAddECG_Ver2"}, {"QRN", "E", "frmECG_QRN"},
        {.site = "TAMBRI", .formType = "Q", .expected = "frmDefaultEntry", .package = true},
        {"BZR", "E", "frmBZR_DefaultEntry"}, {.site = "BZR", .formType = "E", .expected = "frmExamPackages", .package = true},
        {"WKT", "A", "frmWKT_ECG"},
        {"WKT", "B", "frmDefaultEntry"},
        {.site = "WKT", .formType = "B", .expected = "frmExamPackages", .package = true},
        {"BLV", "K", "frmBLV_ABI"}, {"BLV", "M", "frmBLV_Echocardiograph"}, {"BLV", "Z", "frmDefaultEntry"},
        {"ZEPKO", "J", "frmTavoroVenousUpper"}, {"ZEPKO", "R", "frmTavoroSelection"}, {"ZEPKO", "S", "frmDefaultEntry"},
        {"NRX", "A", "frmGenericEcho", "A"}, {"NRX", "T", "frmTreadMillStress"}, {"NRX", "X", "message"},
        {.site = "NRX", .formType = "X", .expected = "frmExamPackages", .package = true},
        {"QRN", "A", "frmGenericEcho", "A"}, {"QRN", "B", "frmAbdominalAorta"}, {"QRN", "X", "frmDefaultEntry"},
        {.site = "QRN", .formType = "F", .expected = "frmECHOCARDIOGRAM_QRN", .age = 45},
        {.site = "QRN", .formType = "F", .expected = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .age = 18},
        {"QRN", "F", "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN"},
        {"VOKT", "C", "frmCombined_VOKT"}, {"VOKT", "Y", "frmVenousCombine_VOKT"}, {"VOKT", "A", "frmEchoCardioVer2"},
        {.site = "VOKT", .formType = "A", .expected = "frmEchoCardioVer2", .package = true},
        {"GUXT", "A", "frmGenericEcho", "A"}, {"GUXT", "K", "frmGenericEcho", "B"}, {"FEWZ", "A", "frmGenericEcho"},
        {"DQW", " E ", "frmEchoCardioVer1"}, {"DQW", "e", "frmDefaultEntry"}, {"kelnu", "S", "frmTreadmillStressEcho"},
        {"KELNU", "S", "menu:mnuStressTest"}, {"KNTB", "D", "menu:mnuEchoFormat"}, {"HOLWE", "F", "frmAnkle"},
        {"JBZ", "F", "frmHolter"}, {"OTHER", "J", ""}, {"OTHER", "T", ""}, {"OTHER", "W", ""}, {"OTHER", "H", "frmCarotidDuplex_Ver2"},
        {"OTHER", "N", "frmDobuStress_Ver2"}, {"SNODA", "P", "frmStressTestVer1"}, {"OTHER", "LC", "frmTavoroABI"},
        {"OTHER", "LM", "frmTavoroSelection"},
        {"OTHER", "", "frmDefaultEntry"},
        {.site = "OTHER", .formType = "", .expected = "frmExamPackages", .package = true},
    };
    for (const Case& c : cases)
        check(c, false);
}

// A trailing blank counts at some sites here: OTHER "E" expects frmEchoCardioVer2 but "E " the
// default form, while WKT still takes "A " for its ECG form. Trimming the form type for all sites
// alike would break such rows.
TEST(ResultDispatch, ViewTableRoutesEachSiteAndFormType)
{
    // The age limit at QRN lies between the two "F" rows: 18 still expects the pediatric form, 19
    // the other. A package gives way to a form of the site's own, so BLV "L" keeps
    // frmBLV_Echocardiograph, while "Z", which has none, opens the packages.
    const Case cases[] = {
        {"TAMBRI", "K", "frmAdult2DEcho"}, {"QESTAN", "T", "frmPeripheralBoth"}, {"TAMBRI", "Q", "frmEntry"}, {"TAMBRI", "A ", "frmEntry"},
        {"BZR", "", "frmBZR_DefaultEntry"}, {.site = "BZR", .formType = "", .expected = "frmExamPackages", .package = true},
        {"WKT", "A ", "frmWKT_ECG"},
        {"BLV", "M", "frmBLV_Echocardiograph"}, {"BLV", "Z", "frmDefaultEntry"},
        {.site = "BLV", .formType = "L", .expected = "frmBLV_Echocardiograph", .package = true},
        {.site = "BLV", .formType = "Z", .expected = "frmExamPackages", .package = true},
        {"ZEPKO", "K", "frmTavoroSelection"}, {"NRX", "A", "frmGenericEcho", "A"}, {"NRX", "X", "message"},
        {.site = "QRN", .formType = "F", .expected = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .age = 18},
        {.site = "QRN", .formType = "F", .expected = "frmECHOCARDIOGRAM_QRN", .age = 19},
        {"VOKT", "C", "frmCombined_VOKT"},
        {.site = "VOKT", .formType = "C", .expected = "frmElectroCardiography_VOKT", .isPedia = 0},
        {.site = "VOKT", .formType = "C", .expected = "frm2DEchoPedia_VOKT", .isPedia = 1},
        {.site = "VOKT", .formType = "Y", .expected = "frmVenousDuplexScanUpper_VOKT", .isVenous = 0},
        {.site = "VOKT", .formType = "Y", .expected = "frmVenousLower_VOKT", .isVenous = 1}, {"VOKT", "A", "frmEchoCardioVer2"}, {"VOKT", "S", "frmStressEcho_VOKT"},
        {"VOKT", "Z", "frmNonInvasiveVascular_VOKT"},
        // ZIB enters through the default chain and views there.
        {.site = "ZIB", .formType = "C", .expected = "frmExerciseStress", .age = 17}, {"ZIB", "SE", "frmDefaultEntry"},
        {"ZIB", "Z", "frmAddVenousUpper_Ver2"}, {"ZIB", "F", "frmHolter"}, {"ZIB", "B", "frmAnkle_Ver2"},
        {"GUXT", "K", "frmGenericEcho", "B"}, {"GUXT", "A", "frmGenericEcho", "A"}, {"KNTB", "D", "menu:mnuEchoFormat"},
        {"OTHER", "E ", "frmDefaultEntry"}, {"OTHER", "E", "frmEchoCardioVer2"}, {"OTHER", "J", ""}, {"OTHER", "N", "frmDobuStress_Ver2"},
        {"HOLWE", "N", "frmDobutamineStressEcho"}, {"OTHER", "H", "frmCarotidDuplex_Ver2"},
        {"HOLWE", "H", "frmCombined"}, {"KELNU", "S", "frmStress"}, {"OTHER", "W", "frmEEG"},
        // "F" reopens in the form its entry opened: the ankle-brachial forms at their three sites, the Holter elsewhere.
        {"OTHER", "F", "frmHolter"}, {"XVRD", "F", "frmHolter"}, {"JBZ", "F", "frmHolter"}, {"HOLWE", "F", "frmAnkle"},
        {"GUXT", "F", "frmABI"}, {"KELNU", "F", "frmAnkle_Brachial"},
        // A result saved in a form of the second family reopens in that form (or its chooser).
        {"DEMO", "LC", "frmTavoroABI"}, {"DEMO", "LQ", "frmTavoroNaughton"}, {"DEMO", "LM", "frmTavoroSelection"},
        // A package request reopens in the package form that its entry opened.
        {"DEMO", "LC ", "frmDefaultEntry"}, {.site = "OTHER", .formType = "Q", .expected = "frmExamPackages", .package = true},
    };
    for (const Case& c : cases)
        check(c, true);
}

// At the two sites where "J" names the pediatric format-B table and the hemodynamic table, the
// view opens the form whose table holds the result.
TEST(ResultDispatch, FormTypeJOpensTheFormWhoseTableHoldsTheResult)
{
    for (const char* site : {"TAMBRI", "QESTAN"})
        for (const bool hemodynamic : {false, true}) {
            DispatchRequest request{.formType = QStringLiteral("J")};
            request.isHemodynamic = [hemodynamic] { return hemodynamic; };
            EXPECT_EQ(chooseViewForm(QString::fromLatin1(site), request).form,
                      hemodynamic ? "frmAddHemodynamic" : "frmPedia2DEcho_B") << site;
        }
    // With no callback set the chooser must still answer, and it takes the pediatric form.
    EXPECT_EQ(chooseViewForm(QStringLiteral("TAMBRI"), {.formType = QStringLiteral("J")}).form, "frmPedia2DEcho_B");
}

// At the two sites whose view names forms that their entry never opens, a result that the
// entry's default form saved reopens in that form.
TEST(ResultDispatch, AResultOfTheDefaultFormReopensThere)
{
    for (const char* site : {"TAMBRI", "QESTAN"})
        for (const char* type : {"I", "J", "K", "Q"})
            for (const bool held : {false, true}) {
                DispatchRequest request{.formType = QString::fromLatin1(type)};
                request.isDefaultEntryResult = [held] { return held; };
                const DispatchChoice choice = chooseViewForm(QString::fromLatin1(site), request);
                // Comparing the equality with held tests both directions: a held result must open
                // the default form, and one not held must open some other form.
                EXPECT_EQ(choice.form == "frmDefaultEntry", held) << site << " " << type << " " << choice.form.toStdString();
            }
    // A form type of the entry's table keeps its form.
    DispatchRequest ecg{.formType = QStringLiteral("A")};
    ecg.isDefaultEntryResult = [] { return true; };
    EXPECT_EQ(chooseViewForm(QStringLiteral("TAMBRI"), ecg).form, "frmExamECG_Qestan");
}

// The second argument picks the table, false for entry and true for view. OTHER is the one row
// where the two differ, so it alone would catch a swapped argument.
TEST(ResultDispatch, NoDataMessageCarriesTheIconOnlyWhereTheSiteShowsIt)
{
    const struct {
        const char* site;
        bool entryIcon, viewIcon;
    } cases[] = {{"WKT", true, true}, {"ZEPKO", true, true}, {"OTHER", true, false}, {"NRX", false, false}, {"TAMBRI", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(noDataMessageHasIcon(QString::fromLatin1(c.site), false), c.entryIcon) << c.site;
        EXPECT_EQ(noDataMessageHasIcon(QString::fromLatin1(c.site), true), c.viewIcon) << c.site;
    }
}

// frmArterialUpper must have no registration in this test program, or its own factory would run
// and the count would stay 0. If it gains one, use another unregistered name here.
TEST(ResultDispatch, UnbuiltFormsOpenTheRegisteredFallbackAndBuiltOnesThemselves)
{
    // The registration outlives the test: it holds its own counter.
    auto fallbacks = std::make_shared<int>(0);
    // The fallback has to be registered before create is called below; its call count is the
    // evidence, not the dialog it returns.
    ResultForms::add(QStringLiteral("frmExit"), [fallbacks](const ResultFormOpening&, QWidget*) {
        ++*fallbacks;
        return std::make_unique<QDialog>();
    });
    EXPECT_TRUE(ResultForms::has(QStringLiteral("frmDefaultEntry")));
    EXPECT_TRUE(ResultForms::has(QStringLiteral("frmBZR_DefaultEntry")));
    ResultForms::create(QStringLiteral("frmArterialUpper"), {}, nullptr);
    EXPECT_EQ(*fallbacks, 1);
}

} // namespace
