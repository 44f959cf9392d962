#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportTemplate.h"
#include "support/TestDatabase.h"
#include "TemplateRows.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

using namespace cardio;
using report::ReportTemplate;

namespace {

// Every template that prints a request's result, rendered over a saved row of each table it
// reads: every text column holds a value of its own typed with an apostrophe, which typing
// stored as a backtick.
class ResultTemplates : public test::DatabaseTest {
protected:
    static QStringList resultTemplates()
    {
        QStringList paths;
        for (const char* folder : {"Reports", "Results", "Reports_QRN", "Reports_VOKT", "Reports_Tavoro"}) {
            QDirIterator it(QStringLiteral(CARDIO_SOURCE_DIR "/") + QString::fromLatin1(folder), {QStringLiteral("*.rpt")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const ReportTemplate t = ReportTemplate::load(path);
                for (const report::ParameterField& field : t.parameters())
                    if (field.name.compare(QLatin1String("RequestNum"), Qt::CaseInsensitive) == 0) {
                        paths << path;
                        break;
                    }
            }
        }
        paths.sort();
        return paths;
    }

    // The printed text of the template over the saved rows of its tables, each value distinct.
    QString printed(const QString& path)
    {
        QTextDocument document;
        test::printOverSavedRows(document, path, connection(),
                                 [this](const QString&, const QString&, const QString& type) { return test::distinctStoredValue(type, ++m_values); });
        return document.toPlainText();
    }

    int m_values = 0;
};

// No value is labelled by its column's name, and every saved value prints the apostrophe
// that was typed, not the backtick that stands for it (a caption of the form may hold one).
TEST_F(ResultTemplates, LabelNoValueByItsColumnAndPrintTheApostrophesThatWereTyped)
{
    static const QRegularExpression columnLabel(QStringLiteral("\\b(Result|Mitral|Value) ?\\d+\\b"));
    static const QRegularExpression storedBacktick(QStringLiteral("\\bw\\d+`s"));
    static const QRegularExpression typedApostrophe(QStringLiteral("\\bw\\d+'s"));
    const QStringList paths = resultTemplates();
    ASSERT_GE(paths.size(), 100) << "the program's result templates";
    int printingValues = 0;
    for (const QString& path : paths) {
        const QString text = printed(path);
        const std::string name = QFileInfo(path).fileName().toStdString();
        const auto label = columnLabel.match(text);
        EXPECT_FALSE(label.hasMatch()) << name << ": \"" << label.captured().toStdString() << "\"";
        const auto backtick = storedBacktick.match(text);
        EXPECT_FALSE(backtick.hasMatch()) << name << ": \"" << backtick.captured().toStdString() << "\"";
        printingValues += text.contains(typedApostrophe) ? 1 : 0;
    }
    // Templates that pick a row by its shape or version print nothing of a row saved without
    // one; the others print the saved values.
    EXPECT_GE(printingValues, paths.size() * 3 / 4);
}

} // namespace
