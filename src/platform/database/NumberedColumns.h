#pragma once
#include <QStringList>

namespace cardio::db {

// The column names prefix + from .. prefix + to ("Result1", "Result2", ...).
inline QStringList numbered(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QString::number(i);
    return names;
}

} // namespace cardio::db
