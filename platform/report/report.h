#pragma once
// A report: a layout of numbered items (labels, fields, lines, images, tables) placed in
// twips, filled by item number, drawn at 1440 twips per inch. It is one page unless the
// layout breaks its detail section into pages or a table continues its rows on further pages.
#include <QFont>
#include <QImage>
#include <QLine>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;

namespace report {

enum class ItemKind { Section, Label, Field, Line, Image, Table };

// Rows of cell texts printed in a table item's box, in ruled cells. Columns and rows that
// would not fit the box are drawn smaller until they do, so no cell is left off the page;
// a table that continues keeps its rows' height and goes on to further pages instead.
struct Table {
    QList<int> columnWidths;         // twips, left to right; none: the box width shared equally
    QList<QStringList> rows;         // cell texts, row by row
    QList<Qt::Alignment> alignments; // horizontal alignment per column; left where none is given
    int headingRows = 0;             // the first rows, printed bold
    int rowHeight = 0;               // twips; 0: one and a half times the item's point size
    // Rows beyond the box continue in the same box on the following pages, each page headed
    // by the heading rows again. Only its width is fitted.
    bool continues = false;
};

struct Item {
    int number = 0;
    QString name;
    ItemKind kind = ItemKind::Label;
    QString text; // design caption of a label, placeholder of a field
    QRect box;    // twips, from the top-left corner of the detail section
    QLine line;   // twips, for lines
    bool bold = false;
    bool border = false; // a ruled box around a label or field (the page outline, table cells)
    double pointSize = 9;
    Table table;  // for tables
    QImage image; // an image item's own picture; without one it shows the report's picture
    bool everyPage = false; // printed on the continuation pages too (a page title)
};

// How a text is set in its box: the font at the size it is drawn (its pixel size in twips,
// so its metrics measure twips on any device) and its lines, top to bottom.
struct TextPlacement {
    int number = 0;          // the item
    QString text;            // as the item holds it
    QFont font;
    QStringList lines;
    QRectF box;              // twips: the room the text is set in
    Qt::Alignment alignment; // horizontal and vertical
    double lineHeight = 0;   // twips from one line's top to the next

    // The rectangle the line's text covers, in twips.
    QRectF lineRect(qsizetype line) const;
};

// No text is cut: one that does not fit its box on one line is drawn smaller down to this
// size, the smallest the report designs print (their header's and foot's captions), then its
// words are set on two or more lines where the box is tall enough. A box tall enough for two
// lines at the item's own size (notes, references) wraps its words first. A word, and so a
// number, is never broken; a text that still does not fit is drawn smaller still. Every text
// stops a blank's width short of its box's right edge.
constexpr double kFloorPointSize = 8;
// Twips the designs leave between one row's box, 270 high, and the next row's, 360 below: a
// text that takes lines of its own keeps it above the rows it moves down.
constexpr int kRowGap = 90;
// Twips kept clear, beyond that blank, between a label's or field's text and the item beside
// it on its line, so a caption never reads on into its value.
constexpr int kGutter = 60;
TextPlacement placeText(const QString &text, const QRectF &box, double pointSize, bool bold, Qt::Alignment alignment);

// A label or field as a layout lists it: number, name, kind, design text and place.
Item textItem(int number, const QString &name, ItemKind kind, const QString &text, QRect box);
Item lineItem(int number, const QString &name, QLine line);

struct Layout {
    QString name;
    int detailHeight = 15120;
    int footerHeight = 360;
    // Tops, in twips and rising, at which the detail section goes on to a new page: an item
    // at or below a break prints on the page after it, moved up by the break.
    QList<int> pageBreaks;
    QList<Item> items;

    const Item *find(int number) const;
    Item *find(int number);
};

class Report {
public:
    explicit Report(Layout layout);

    const Layout &layout() const { return layout_; }
    void setTag(const QString &tag) { tag_ = tag; }
    QString tag() const { return tag_; }

    // Label caption or field text; unknown numbers are ignored (layout numbers are fixed).
    void setText(int number, const QString &text);
    QString text(int number) const;
    // Picture of an image item; an unreadable file leaves the image empty.
    void setPicture(int number, const QString &path);
    bool hasPicture() const { return !picture_.isNull(); }
    // An image item's own picture from memory (a chart drawn for the page); other image
    // items keep the report's picture.
    void setImage(int number, const QImage &image);
    // Rows of a table item.
    void setTable(int number, const Table &table);

    // 1, or as many as the page breaks and the continuing tables need.
    int pageCount() const;

    // Every label's, field's and table cell's text as the page draws it (pages from 0). A
    // label's or field's text that does not fit its box at its size takes the room its line
    // leaves it, up to a gutter short of the next item on the line (else to the edge of the
    // item framing it), before it is drawn smaller; it never runs into an item that starts
    // within its box. A label or field that prints nothing takes no room. A text the room
    // of its line holds only under the floor takes lines of its own below its first, at its
    // size, and the items under it move down to make room (the page's frame, its foot under
    // the lowest of its widest rules and the items beside the text stay): each keeps the gap
    // it had below it, up to a row's gap, so the wider gap before a heading or the notes
    // takes up the move.
    QList<TextPlacement> textPlacements(int page = 0) const;

    // Draws a page with (0,0) at the paper's corner; scale is device pixels per twip.
    void paint(QPainter &painter, double pixelsPerTwip, int page = 0) const;
    // Every page, one after the other.
    bool savePdf(const QString &path) const;

private:
    Layout layout_;
    QString tag_;
    QImage picture_;
};

} // namespace report
