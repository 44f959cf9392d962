/*
 * Describes a pediatric echo page made of four free-text sections and leaves loading, saving and
 * printing to the base form. examRecord() lists the values for the procedure, and declaration()
 * starts from the common frame, changes its settings and adds the bindings. After a load, the form
 * fills in the patient details that depend on the header.
 */
#include "results/echo2d/frmPedia2DEcho_A.h"

#include <QLineEdit>

using cardio::results::echo2d::EchoViewForm;

namespace cardio::results {

namespace {

const QString kPage = QStringLiteral("Pediatric 2D Echo");

// A section of the page under its caption.
Binding section(const char* box, const char* caption, const char* column)
{
    // The caption is used twice, as the box's caption and as the name of the frame around it.
    return Binding::rich(QString::fromLatin1(box), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::TypedPlainTrimmed,
                         {.page = kPage, .frame = QString::fromLatin1(caption)});
}

// The result date is saved, not read back.
RecordDeclaration examRecord()
{
    using A = RecordArgument;
    // Blood pressure, weight and height are not in this list; declaration() keeps them in the same
    // table through a companion.
    return EchoViewForm::examRow(QStringLiteral("Cardio..tbHrt_ExamPedia2DEcho_A"), QStringLiteral("Cardio..sp_HrtPedia2DEcho_A"),
                                 {A::value(QStringLiteral("FileNum"), ArgumentFormat::Trimmed),
                                  A::value(QStringLiteral("TapeNum"), ArgumentFormat::Trimmed), A::resultDate(),
                                  A::value(QStringLiteral("Impression")), A::value(QStringLiteral("Reason")), A::value(QStringLiteral("Findings")),
                                  A::value(QStringLiteral("Conclusion")), A::value(QStringLiteral("RequestDocID"), ArgumentFormat::Trimmed)},
                                 false);
}

} // namespace

const ResultFormProfile& frmPedia2DEcho_A::declaration()
{
    static const ResultFormProfile profile = [] {
        // The frame comes first because the lines below adjust its settings, and the companion
        // takes its table name from p.exam.
        ResultFormProfile p = EchoViewForm::frame(QStringLiteral("Pediatric 2D Echo"), examRecord(),
                                                  QStringLiteral("ExamPedia2DEcho_A.rpt"), QStringLiteral("Pediatric 2D Echo"));
        p.requestSource = RequestSource::LogBookRecord;
        p.cardioFellow = true;
        p.checksResultDate = true;
        // Thirteen arguments: the twelve of every form and the fellow shown, so that a
        // correction keeps the stored one.
        p.logTail = {LogArgument::CardioFellow};
        p.commands.save = {Step::Save, Step::Close};
        p.doctorSearchByName = true;
        p.readerSearchByName = true;
        // An entered code shows the doctor's name with the first name in front but the reader's
        // with the last name in front.
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::DrLastCommaFirst;
        p.bindings = EchoViewForm::studyRows();
        // The screen order differs from the order in examRecord(), where the impression precedes
        // the reason. The column name ties a section to its value, so the sections can be moved
        // here without touching the record.
        p.bindings << section("rtfReason", "REASON FOR STUDY", "Reason") << section("rtfFindings", "ANATOMIC FINDINGS", "Findings")
                   << section("rtfImpression", "IMPRESSION", "Impression") << section("rtfConclusion", "CONCLUSION", "Conclusion")
                   << EchoViewForm::shownRows(p)
                   << Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped, {header::Page})
                   << Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::AsTyped, {header::Page});
        // Typed beside the procedure's values and kept in the row.
        p.companions << keptBeside(p.exam.table, {QStringLiteral("BP"), QStringLiteral("Weight"), QStringLiteral("Height")});
        return p;
    }();
    return profile;
}

frmPedia2DEcho_A::frmPedia2DEcho_A(QWidget* parent) : EchoViewForm(declaration(), NameFormat::DrLastCommaFirst, parent) {}

void frmPedia2DEcho_A::loaded()
{
    // Runs once the header is filled, because the test below reads the hospital number shown. A
    // number such as T1024 takes the transaction date as its admission date; 1024, an empty number
    // or a small t leaves the admission date alone.
    fillOccupation(txtOccupation, txtPhoneNum);
    // A transaction patient's admission date is the request's.
    if (txtHospNum->text().startsWith(QLatin1Char('T')))
        txtAdmDate->setText(txtTransDate->text());
}

} // namespace cardio::results
