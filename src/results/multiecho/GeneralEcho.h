#pragma once
#include "results/framework/Binding.h"
#include "results/framework/ResultRecord.h"

#include <QStringList>

// The general echo result: its row, its two pages and the reader codes that choose between them.
namespace cardio::results::multiecho::general {

enum class Page { Values, Measurement };

// A reader's layout: the page "&Next Form" opens and the report "Save and &Print" shows.
struct ReaderLayout {
    QString code;
    Page page;
    QString report;
};
// The layout of a reader code, compared whole and exactly; null for any other code.
const ReaderLayout* readerLayout(const QString& readerCode);

// The measurement page's 78 fields, as stored: Result1-35, Max, Peak, Mean, VTI, Regurg, Norm.
QStringList measurementFields();
// The value page's 29 fields: Value1-7, Value10-27, NV1-3, NV6.
QStringList valueFields();

// The row of tbHrtAddEcho, written through sp_hrtaddecho.
const RecordDeclaration& record();

const PageDeclaration& measurementPage();
const PageDeclaration& valuePage();

} // namespace cardio::results::multiecho::general
