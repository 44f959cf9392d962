#pragma once
#include "../framework/ResultTestSupport.h"
#include "platform/database/NumberedColumns.h"
#include "results/framework/Sheet.h"
#include "results/multiecho/MultiEchoForms.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>

namespace cardio::test {

using db::numbered;

// A distinct value for a box: no value is part of another.
inline QString valueOf(const QString& name) { return QStringLiteral("x") + name + QStringLiteral("x"); }
// The value a page field gets from fillPage: that of its box.
inline QString fieldValue(const QString& field) { return valueOf(results::Sheet::boxName(field)); }

// The entry boxes of a page (caption boxes left out), in the order made.
inline QList<QWidget*> entryBoxes(QWidget* page)
{
    QList<QWidget*> boxes;
    for (QWidget* box : page->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box)) && !box->property("caption").toBool()
            && box->objectName().startsWith(QLatin1String("txt")))
            boxes << box;
    return boxes;
}

inline void setBoxText(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

inline QString boxText(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

// Enter in each step's first box moves the focus to the box named second; afterEnter, when
// given, checks each box once it has been left.
inline void expectEnterWalk(QWidget* page, const QList<std::pair<QString, QString>>& steps,
                            const std::function<void(QWidget*)>& afterEnter = {})
{
    for (const auto& [from, to] : steps) {
        auto* box = child<QWidget>(page, from);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_TRUE(QApplication::focusWidget()) << from.toStdString();
        EXPECT_EQ(QApplication::focusWidget()->objectName(), to) << from.toStdString();
        if (afterEnter)
            afterEnter(box);
    }
}

class MultiEchoTest : public ResultTest {
public:
    using ResultTest::prompts;

protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        results::multiecho::registerMultiEchoForms();
        run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES ('1', '2D ECHO PLAIN', 'D', 'HS')");
        run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES ('2', '2D ECHO DOPPLER', 'D', 'HS')");
        for (const char* code : {"Q75", "Q96", "Q37", "Q864", "Q530", "Q58"})
            run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, 'READER', ?, 'M')",
                {QString::fromLatin1(code), QString::fromLatin1(code)});
        addRequest(QStringLiteral("R2"), QStringLiteral("2"), QStringLiteral("N2"));
        addRequest(QStringLiteral("R3"), QStringLiteral("1"), QStringLiteral("N3"));
    }

public:
    template <typename Form>
    std::unique_ptr<Form> open(const QString& name, bool showRecord, const QString& request)
    {
        return openRegistered<Form>(name, showRecord, request);
    }

    // Opens a page through its button: every entry box is filled with its value (or the
    // text given), then OK or cancel; the names of the boxes shown.
    template <typename Form>
    QStringList fillPage(Form* form, const QString& button, bool ok, const QString& text = {})
    {
        QStringList shown;
        onNextModal([&](QWidget* page) {
            for (QWidget* box : entryBoxes(page)) {
                shown << box->objectName();
                setBoxText(box, text.isEmpty() ? valueOf(box->objectName()) : text);
            }
            ok ? static_cast<QDialog*>(page)->accept() : static_cast<QDialog*>(page)->reject();
        });
        form->openPage(button);
        return shown;
    }

    // The name of the page a button opens, or empty when none opens.
    template <typename Form>
    QString pageOpened(Form* form, const QString& button)
    {
        QString opened;
        QTimer::singleShot(0, [&] {
            if (auto* page = qobject_cast<QDialog*>(QApplication::activeModalWidget()); page && page != form) {
                opened = page->objectName();
                page->reject();
            }
        });
        form->openPage(button);
        QCoreApplication::processEvents();
        return opened;
    }

    void enterName(QLineEdit* box, const QString& typed)
    {
        box->clear();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

} // namespace cardio::test
