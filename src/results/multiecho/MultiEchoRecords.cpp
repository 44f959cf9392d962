/*
 * Maps reader codes and exam items to a layout, a report and a row declaration for the adult echo,
 * and declares the pediatric row. Adult layouts share one table but write through different
 * procedures, so each reads all the adult fields and sends only those of its own pages. The field
 * lists feed both reading and writing, so a changed count alters both.
 */
#include "results/multiecho/MultiEchoRecords.h"
#include "platform/database/NumberedColumns.h"

namespace cardio::results::multiecho {

namespace {

using A = RecordArgument;

// Expands each stem from 1 to its count, in list order: {"Normal", 3} gives Normal1, Normal2,
// Normal3.
QStringList groups(std::initializer_list<std::pair<const char*, int>> list)
{
    QStringList names;
    for (const auto& [prefix, count] : list)
        names << db::numbered(QString::fromLatin1(prefix), 1, count);
    return names;
}

} // namespace

RecordDeclaration echoRow(const QString& table, const QString& procedure, const QStringList& texts, const QStringList& columns,
                          const QStringList& written)
{
    // Texts are both read and sent; columns are only read and written only sent, so a caller can
    // load more than it saves. The arguments start with the key and the result date, then the
    // texts, then the written fields.
    RecordDeclaration d;
    d.table = table;
    d.procedure = procedure;
    d.columns << RecordColumn{QStringLiteral("RequestNum")} << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Moment};
    for (const QString& column : texts + columns)
        d.columns << RecordColumn{column};
    d.arguments << A::key() << A::resultDate();
    for (const QString& text : texts)
        d.arguments << A::value(text, text == QLatin1String("Interpretation") ? ArgumentFormat::Backticks : ArgumentFormat::AsHeld);
    for (const QString& field : written)
        d.arguments << A::value(field);
    return d;
}

namespace {

RecordDeclaration adultDeclaration(AdultLayout layout)
{
    // The M-mode layout sends 48 + 42 = 90 fields and the measurement layout 78, while both read
    // all 168.
    const QStringList written = layout == AdultLayout::MMode ? modeFields() + dopplerFields() : measurementFields();
    return echoRow(QStringLiteral("Cardio..tbhrt_ExamEchoCardiosonogram"),
                   layout == AdultLayout::MMode ? QStringLiteral("Cardio..sp_HrtExamEchoCardio_TZ")
                                                : QStringLiteral("Cardio..sp_HrtExamEchoCardiosonogram"),
                   {QStringLiteral("Clinical"), QStringLiteral("Interpretation")}, measurementFields() + modeFields() + dopplerFields(),
                   written);
}

} // namespace

AdultLayout adultLayout(const QString& readerCode)
{
    // Codes match whole and with case, so "q75" yields None.
    static const QStringList measurement{"Q75", "Q96", "Q37", "Q864", "Q530"};
    if (measurement.contains(readerCode))
        return AdultLayout::Measurement;
    return readerCode == QLatin1String("Q58") ? AdultLayout::MMode : AdultLayout::None;
}

bool dopplerPageOpen(const QString& readerCode, const QString& examItem)
{
    // The same test selects the Doppler report in adultReport; keep the two in step, so that the
    // page and the report go together.
    return adultLayout(readerCode) == AdultLayout::MMode && examItem == QLatin1String("2");
}

const AdultReport* adultReport(const QString& readerCode, const QString& examItem)
{
    static const AdultReport measurement{QStringLiteral("EchoCardiography.rpt"), QStringLiteral("2-D ECHO")};
    static const AdultReport doppler{QStringLiteral("2DEcho_Doppler.rpt"), QStringLiteral("2-D ECHO")};
    static const AdultReport plain{QStringLiteral("2DEcho_Plain.rpt"), QStringLiteral("2-D ECHO-PLAIN")};
    switch (adultLayout(readerCode)) {
    case AdultLayout::Measurement: return &measurement;
    case AdultLayout::MMode:
        // Only this layout looks at the exam item: "2" gives the Doppler report, "1" the plain
        // one, and any other item none.
        if (examItem == QLatin1String("2"))
            return &doppler;
        return examItem == QLatin1String("1") ? &plain : nullptr;
    case AdultLayout::None: break;
    }
    return nullptr;
}

QStringList measurementFields()
{
    return groups({{"Measure", 28}, {"Normal", 3}, {"Simpson", 12}, {"Aortic", 7}, {"Mitral", 7}, {"Tricuspid", 7}, {"Pulmonic", 7},
                   {"Pressure", 7}});
}

QStringList modeFields() { return groups({{"Mode", 30}, {"Motion", 18}}); }

QStringList dopplerFields() { return groups({{"Doopler", 42}}); }

QStringList pediaFields()
{
    // Mitral2 and Mitral3 are left out: the group supplies Mitral1 and the second part Mitral4-7,
    // making 125 fields in all.
    return groups({{"Measure", 40}, {"NV", 40}, {"Max", 7}, {"VTI", 7}, {"Grad", 6}, {"PT", 6}, {"Area", 7}, {"Regurg", 7}, {"Mitral", 1}})
           + db::numbered(QStringLiteral("Mitral"), 4, 7);
}

const RecordDeclaration& adultRecord(AdultLayout layout)
{
    static const RecordDeclaration measurement = adultDeclaration(AdultLayout::Measurement);
    static const RecordDeclaration mmode = adultDeclaration(AdultLayout::MMode);
    // None falls through to the measurement record, so a caller gets a usable declaration for
    // every layout value.
    return layout == AdultLayout::MMode ? mmode : measurement;
}

const RecordDeclaration& pediaRecord()
{
    // The pediatric list serves as both columns and written fields, so this row saves every field
    // it loads.
    static const RecordDeclaration record =
        echoRow(QStringLiteral("Cardio..tbhrt_ExamEchoPedia"), QStringLiteral("Cardio..sp_HrtExamEchoPedia"),
                {QStringLiteral("Weight"), QStringLiteral("Clinical"), QStringLiteral("Interpretation")}, pediaFields(), pediaFields());
    return record;
}

} // namespace cardio::results::multiecho
