#include "results/venous/ArterialUpperRecord.h"
#include "shared/Connections.h"

using namespace cardio::results;

const RecordDeclaration& clsArterialUpper::declarationOf()
{
    static const RecordDeclaration d = [] {
        RecordDeclaration d;
        d.table = QStringLiteral("Cardio..tbHrt_ExamArterialUpper");
        d.procedure = QStringLiteral("Cardio..sp_HrtExamArterialUpper");
        QList<RecordColumn> columns{{QStringLiteral("RequestNum")}, {QStringLiteral("FileNum")}};
        for (const char* family : {"BMode", "Color", "PSV", "EDV", "Wave"})
            columns << cellColumns(QString::fromLatin1(family), 1, 14);
        for (const char* family : {"DoplerR", "DoplerL", "Segment"})
            columns << cellColumns(QString::fromLatin1(family), 1, 6);
        columns << RecordColumn{QStringLiteral("Remarks")} << RecordColumn{QStringLiteral("Interpretation")}
                << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Moment};
        for (const char* text : {"ReasonForReferral", "History", "PhysicalExam", "Interpretation2"})
            columns << RecordColumn{QString::fromLatin1(text)};
        d.columns = columns;
        for (const RecordColumn& column : columns)
            d.arguments << (column.name == QLatin1String("ResultDate") ? RecordArgument::resultDate() : RecordArgument::value(column.name));
        return d;
    }();
    return d;
}

clsArterialUpper& clsArterialUpper::instance()
{
    static clsArterialUpper record;
    return record;
}

bool clsArterialUpper::SearchArterialUpper(const QString& requestNum)
{
    return search(cardio::sharedConnection(), requestNum);
}

void clsArterialUpper::SaveArterialUpper()
{
    save(cardio::sharedConnection());
}
