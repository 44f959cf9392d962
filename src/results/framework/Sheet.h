#pragma once
#include "results/framework/Binding.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace cardio::results {

// A page of typed values laid out as a sheet: captions and value boxes in the cells of a grid
// (Placement: row, column, spans; frame: a nested grid of the sheet). Each value is a member
// binding; its box is named by its field ("Measure5" is txtMeasure(4)) unless it names one.
// Enter walks the boxes in the order declared, then OK, then the caption boxes.
class Sheet {
public:
    // A fixed text, or (box) a box that looks like a caption: it takes focus and typing but
    // holds no value.
    struct Text {
        QString text;
        Placement at;
        QString box = {};          // a caption box's name (empty: a label)
        bool enterMoves = false;   // a caption box that Enter leaves as a value box does
        QString name = {};         // a label's objectName
        Qt::Alignment align = {};
        bool heading = false;      // shown as a heading (property "heading")
    };
    // A grid within the sheet, placed in a cell of the sheet or of another frame.
    struct Frame {
        QString name;
        Placement at;
        int spacing = -1;   // -1: the style's
        bool top = false;   // its rows keep their heights at the top of its cells
    };
    // A widget of the page's own (a drawing, a button), made when the page opens.
    struct Piece {
        std::function<QWidget*(QDialog* page)> make;
        Placement at;
        Qt::Alignment align = {};
    };
    // A caption with the normal text beside its value: a measurement's row.
    struct Measure {
        const char* caption;
        const char* normal;   // null: none
    };

    Sheet(const QString& name, bool titleBar);

    // The field's box: "Measure5" is txtMeasure(4).
    static QString boxName(const QString& field);
    // The field stem followed by the number n: field("Measure", 5) is "Measure5".
    static QString field(const char* stem, int n);
    // A cell of the sheet (or of a frame).
    static Placement cell(int row, int column, int columnSpan = 1, const QString& frame = {});

    // One value box for the field at a cell; a multi-line box keeps Enter's line break.
    Sheet& value(const QString& field, Placement at, bool multiLine = false);
    // The same, its binding handed back to rename its box or set its typing limit (maxLength).
    Binding& box(const QString& field, Placement at, bool multiLine = false);
    Sheet& text(const QString& text, Placement at, Qt::Alignment align = {}, const QString& name = {});
    // A section's title (property "heading", for the page's look).
    Sheet& heading(const QString& text, Placement at);
    Sheet& captionBox(const QString& box, const QString& text, Placement at, bool enterMoves = false);
    Sheet& frame(const QString& name, Placement at, int spacing = -1, bool top = false);
    Sheet& piece(std::function<QWidget*(QDialog*)> make, Placement at, Qt::Alignment align = {});

    // Texts from a cell on: down a column, or (across) along a row; an empty one leaves its cell.
    Sheet& texts(const QStringList& texts, Placement from, bool across = false);
    // Value boxes from a cell on, down a column: the fields given, or stem first to last.
    Sheet& values(const QStringList& fields, Placement from);
    Sheet& values(const char* stem, int first, int last, Placement from);
    // A block of measurement rows from a cell: the caption, the value box of field stem n
    // (from first on), the normal text in the column after it.
    Sheet& measures(const QList<Measure>& rows, const char* stem, int first, Placement from);
    // A caption and a value box side by side in one cell.
    Sheet& captioned(const QString& caption, const QString& field, Placement at);
    // A grid of value boxes whose fields are fieldAt(row, column) (empty: no box), walked
    // column by column, or (byRow) row by row.
    Sheet& grid(int rows, int columns, const std::function<QString(int, int)>& fieldAt, Placement from, bool byRow = false);

    // The OK button: its cell and name; after: the walk puts it after that field's box (empty:
    // after the last).
    Sheet& ok(Placement at, const QString& name = QStringLiteral("cmdOK"), const QString& after = {});

    // The page's look and title; typed values aligned; boxes stop taking typed characters at
    // a limit (0: none), while a longer text put in stays whole.
    QString look, title;
    Qt::Alignment boxAlignment = {}, textAlignment = {}, okAlignment = {};
    int typingLimit = 0;

    // The page opened by a button: a new sheet page each time, values handed back on OK.
    PageDeclaration declare(const QString& button, const QString& caption) const;

    const QString& name() const { return m_name; }
    bool titleBar() const { return m_titleBar; }
    const QList<Binding>& boxes() const { return m_boxes; }
    const QList<Text>& captions() const { return m_texts; }
    const QList<Frame>& frames() const { return m_frames; }
    const QList<Piece>& pieces() const { return m_pieces; }
    Placement okCell() const { return m_ok; }
    const QString& okName() const { return m_okName; }
    const QString& okAfter() const { return m_okAfter; }

private:
    QString m_name;
    bool m_titleBar;
    QList<Binding> m_boxes;
    QList<Text> m_texts;
    QList<Frame> m_frames;
    QList<Piece> m_pieces;
    Placement m_ok;
    QString m_okName;
    QString m_okAfter;
};

} // namespace cardio::results
