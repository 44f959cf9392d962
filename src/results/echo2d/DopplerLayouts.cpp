#include "results/echo2d/DopplerLayouts.h"
#include "results/echo2d/Echo2dLayout.h"

namespace cardio::results::echo2d {

namespace {

const QStringList kChecks{"Abdominal and Atrial Situs",
                          "AV and VA concordance",
                          "Normal Systematic and pulmonary venous connections",
                          "Intact interatrial septrum",
                          "Intact interventricular septrum",
                          "Normally related great arteries",
                          "No right ventricular outflow tract obstruction",
                          "No left ventricular outflow tract obstruction",
                          "Good gross biventricular contractility",
                          "No chamber enlargement",
                          "Left sided aortic arch",
                          "No coarctation of aorta",
                          "No Patent Ductus Arteriosus",
                          "No pericardial effusion"};

const QStringList kNamed{"Doppler29", "Doppler30", "Doppler", "ResultDate", "Height", "Weight", "Medical", "Conclusion"};

// The layout row: the request, the measurements, the grid's rows 1 to 4 (Cell1 to Cell28) and
// the named values, in the order of the procedure's first 59 arguments.
RecordDeclaration layoutRow(const DopplerLayoutSpec& spec)
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_2DEchoVer%1").arg(spec.version);
    d.columns = QList<RecordColumn>{{QStringLiteral("RequestNum")}} + cellColumns(QStringLiteral("Measurement"), 1, 22)
                + cellColumns(QStringLiteral("Cell"), 1, 28);
    d.procedure = QStringLiteral("Cardio..spHrt_2DEchoVer%1").arg(spec.version);
    d.arguments = QList<RecordArgument>{RecordArgument::key()} + cells(QStringLiteral("Measurement"), 1, 22)
                  + cells(QStringLiteral("Cell"), 1, 28);
    for (const QString& name : kNamed) {
        d.columns << RecordColumn{name, name == QLatin1String("ResultDate") ? ColumnRead::Moment : ColumnRead::Text};
        d.arguments << (name == QLatin1String("ResultDate") ? RecordArgument::resultDate() : RecordArgument::value(name));
    }
    for (const QString& name : spec.normalArguments)
        d.arguments << RecordArgument::value(name);
    return d;
}

RecordDeclaration normalsRow(const DopplerLayoutSpec& spec)
{
    RecordDeclaration d;
    d.table = spec.normalsTable;
    d.key = spec.normalsKey;
    for (const QString& name : spec.normalArguments)
        d.columns << RecordColumn{name};
    return d;
}

Binding lowerRows(const DopplerLayoutSpec& spec)
{
    return dopplerRows(5, 9, spec.lowerPrefix, spec.lowerFirst);
}

} // namespace

FlexEchoLayout dopplerLayout(const DopplerLayoutSpec& spec)
{
    FlexEchoLayout l;
    ResultFormProfile& p = l.profile;
    p = FlexEchoForm::frame(layoutRow(spec), QStringLiteral("Exam_2DEcho_Ver%1.rpt").arg(spec.version));
    const QList<Binding> page1 = measureBindings(QStringLiteral("Dimensions"), dimensionRows(spec.tapse), spec.normalPrefix)
                                 + measureBindings(QStringLiteral("Parameters"), parameterRows(), spec.normalPrefix);
    p.bindings << Binding::box(QStringLiteral("txtMedical"), QStringLiteral("Medical Diagnosis"), QStringLiteral("Medical"),
                               Codec::Backticks, {header::Page})
               << Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::Backticks,
                               {header::Page})
               << Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped,
                               {header::Page})
               << page1
               << dopplerRows(1, 4, QStringLiteral("Cell"), 1)
               << lowerRows(spec)
               << Binding::box(QStringLiteral("PAPressure"), QStringLiteral("PA Pressure"), QStringLiteral("Doppler29"),
                               Codec::AsTyped, {FlexEchoForm::Screen2, QStringLiteral("Pressure"), 0, 0})
               << Binding::box(QStringLiteral("QPQS"), QStringLiteral("QPQS"), QStringLiteral("Doppler30"), Codec::AsTyped,
                               {FlexEchoForm::Screen2, QStringLiteral("Pressure"), 0, 1})
               << Binding::checkList(QStringLiteral("chkDoppler"), QStringLiteral("Frame3"), QStringLiteral("Doppler"), kChecks,
                                     {FlexEchoForm::Screen2})
               << Binding::memo(QStringLiteral("rtfConclusion"), QString(), QStringLiteral("Conclusion"), Codec::PlainBackticks,
                                {FlexEchoForm::Screen3});
    l.numbered = normalsRow(spec);
    for (const Binding& b : page1)
        if (spec.normalArguments.contains(b.column))
            l.numberedBindings << b;
    l.numberedBindings << lowerRows(spec);
    return l;
}

} // namespace cardio::results::echo2d
