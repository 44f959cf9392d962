#pragma once
#include <QLineEdit>
#include <QWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>

namespace cardio::test {

// The room a line edit gives its text: its contents as the style draws them, less the text
// margins and the two pixels the line edit keeps each side.
inline int textRoom(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.width() - box->textMargins().left() - box->textMargins().right() - 2 * 2;
}

// The box shows its whole text.
inline void expectTextFits(const QLineEdit* box)
{
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), textRoom(box))
        << box->objectName().toStdString() << " \"" << box->text().toStdString() << "\" in " << box->width() << " pixels";
}

// The box shows its whole text, or, only where its window already takes the whole width it
// may have, the text's start with the whole text in the tooltip.
inline void expectTextShownWithin(const QLineEdit* box, int screenWidth)
{
    const int lacking = box->fontMetrics().horizontalAdvance(box->text()) - textRoom(box);
    if (lacking <= 0)
        return;
    const int window = box->window()->width();
    EXPECT_LE(window, screenWidth);
    EXPECT_GT(window + lacking, screenWidth) << box->objectName().toStdString() << " was cut where the window had room";
    EXPECT_EQ(box->toolTip(), box->text());
    if (box->isReadOnly())
        EXPECT_EQ(box->cursorPosition(), 0);
}

} // namespace cardio::test
