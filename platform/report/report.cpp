#include "platform/report/report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPageSize>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace report {

Item textItem(int number, const QString &name, ItemKind kind, const QString &text, QRect box)
{
    Item i;
    i.number = number;
    i.name = name;
    i.kind = kind;
    i.text = text;
    i.box = box;
    return i;
}

Item lineItem(int number, const QString &name, QLine line)
{
    Item i;
    i.number = number;
    i.name = name;
    i.kind = ItemKind::Line;
    i.line = line;
    return i;
}

const Item *Layout::find(int number) const
{
    for (const Item &i : items)
        if (i.number == number)
            return &i;
    return nullptr;
}

Item *Layout::find(int number)
{
    for (Item &i : items)
        if (i.number == number)
            return &i;
    return nullptr;
}

namespace {

// A font whose pixel size is given in twips: its metrics then measure twips, whatever device
// the page goes to, so a text measured to fit is drawn the same width on screen and paper.
QFont fontAt(int twips, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, twips));
    f.setBold(bold);
    return f;
}

// The text's own lines, each set as one line or, with wrap, its words set greedily on as many
// lines as the width needs. Empty when a line (without wrap) or a word is wider than width.
std::optional<QStringList> setLines(const QString &text, const QFontMetricsF &fm, double width, bool wrap)
{
    QStringList lines;
    QString own = text;
    own.remove(QLatin1Char('\r'));
    for (const QString &paragraph : own.split(QLatin1Char('\n'))) {
        if (fm.horizontalAdvance(paragraph) <= width) {
            lines << paragraph;
            continue;
        }
        if (!wrap)
            return std::nullopt;
        // Runs of blanks are kept inside a line; a break swallows the blanks at it.
        const auto ended = [](QString line) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            return line;
        };
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '))) {
            if (line.isEmpty()) {
                line = word;
                continue;
            }
            const QString longer = line + QLatin1Char(' ') + word;
            if (word.isEmpty() || fm.horizontalAdvance(ended(longer)) <= width) {
                line = longer;
                continue;
            }
            lines << ended(line);
            line = word;
        }
        lines << ended(line);
    }
    for (const QString &l : std::as_const(lines))
        if (fm.horizontalAdvance(l) > width)
            return std::nullopt;
    return lines;
}

void drawPlaced(QPainter &p, double k, const TextPlacement &t)
{
    p.save();
    p.scale(k, k);
    p.setFont(t.font);
    const QFontMetricsF fm(t.font);
    for (qsizetype i = 0; i < t.lines.size(); ++i)
        p.drawText(QPointF(t.lineRect(i).left(), t.lineRect(i).top() + fm.ascent()), t.lines[i]);
    p.restore();
}

// A table's cells as drawn on a page: the column widths and row height shrunk by one factor
// to the box (to its width alone for a table that continues), and the rows of that page.
struct TableGrid {
    QList<double> widths; // twips, after shrinking
    double rowHeight = 0;
    double fit = 1;
    QList<qsizetype> rows; // the table's rows drawn, top to bottom
    int pages = 1;

    bool isEmpty() const { return widths.isEmpty() || rows.isEmpty(); }
};

TableGrid tableGrid(const Item &item, int page)
{
    const Table &t = item.table;
    TableGrid g;
    qsizetype columns = t.columnWidths.size();
    for (const QStringList &row : t.rows)
        columns = qMax(columns, row.size());
    if (columns == 0 || t.rows.isEmpty() || item.box.width() <= 0 || item.box.height() <= 0)
        return g;
    QList<double> widths;
    for (qsizetype c = 0; c < columns; ++c)
        widths << (c < t.columnWidths.size() ? qMax(0, t.columnWidths[c]) : 0);
    if (t.columnWidths.isEmpty())
        widths.fill(double(item.box.width()) / double(columns));
    double totalWidth = 0;
    for (double w : widths)
        totalWidth += w;
    if (totalWidth <= 0)
        return g;
    const double natural = t.rowHeight > 0 ? t.rowHeight : item.pointSize * 30;
    const qsizetype headings = qBound(qsizetype(0), qsizetype(t.headingRows), t.rows.size());
    const double widthFit = qMin(1.0, item.box.width() / totalWidth);
    // Rows of the body a page holds below the headings; none: the table is shrunk to one page.
    const qsizetype perPage = qsizetype((item.box.height() + 0.5) / (natural * widthFit)) - headings;
    const qsizetype body = t.rows.size() - headings;
    if (t.continues && perPage >= 1 && body > perPage) {
        g.fit = widthFit;
        g.pages = int((body + perPage - 1) / perPage);
        if (page < 0 || page >= g.pages)
            return g;
        for (qsizetype r = 0; r < headings; ++r)
            g.rows << r;
        for (qsizetype r = headings + page * perPage; r < qMin(t.rows.size(), headings + (page + 1) * perPage); ++r)
            g.rows << r;
    } else {
        if (page != 0)
            return g;
        // Shrink to the box: the narrower of the two fits sets the scale of cells and text.
        g.fit = qMin(widthFit, item.box.height() / (natural * double(t.rows.size())));
        for (qsizetype r = 0; r < t.rows.size(); ++r)
            g.rows << r;
    }
    for (double &w : widths)
        w *= g.fit;
    g.widths = widths;
    g.rowHeight = natural * g.fit;
    return g;
}

// Room for a cell's text: the cell less a margin either side, clear of its rules.
constexpr double kCellPadding = 45;

QList<TextPlacement> cellPlacements(const Item &item, int page)
{
    QList<TextPlacement> cells;
    const TableGrid g = tableGrid(item, page);
    if (g.isEmpty())
        return cells;
    const Table &t = item.table;
    const double padding = kCellPadding * g.fit;
    double x = item.box.x();
    for (qsizetype c = 0; c < g.widths.size(); ++c) {
        const double w = g.widths[c];
        const Qt::Alignment align = c < t.alignments.size() ? (t.alignments[c] & Qt::AlignHorizontal_Mask) : Qt::AlignLeft;
        for (qsizetype line = 0; line < g.rows.size(); ++line) {
            const qsizetype r = g.rows[line];
            const QString text = t.rows[r].value(c);
            if (text.isEmpty() || w <= 2 * padding)
                continue;
            const QRectF cell(x + padding, item.box.y() + g.rowHeight * double(line), w - 2 * padding, g.rowHeight);
            TextPlacement placed = placeText(text, cell, item.pointSize * g.fit, r < t.headingRows, align | Qt::AlignVCenter);
            placed.number = item.number;
            cells << placed;
        }
        x += w;
    }
    return cells;
}

void paintTableRules(QPainter &p, double k, const Item &item, int page)
{
    const TableGrid g = tableGrid(item, page);
    if (g.isEmpty())
        return;
    const double left = item.box.x(), top = item.box.y();
    double right = left;
    for (double w : g.widths)
        right += w;
    const double bottom = top + g.rowHeight * double(g.rows.size());
    p.drawRect(QRectF(left * k, top * k, (right - left) * k, (bottom - top) * k));
    for (qsizetype r = 1; r < g.rows.size(); ++r)
        p.drawLine(QLineF(left * k, (top + g.rowHeight * double(r)) * k, right * k, (top + g.rowHeight * double(r)) * k));
    double x = left;
    for (qsizetype c = 0; c + 1 < g.widths.size(); ++c) {
        x += g.widths[c];
        p.drawLine(QLineF(x * k, top * k, x * k, bottom * k));
    }
}

// The page an item's top falls on, by the layout's breaks.
int pageOfItem(const Layout &layout, const Item &item)
{
    const int top = item.kind == ItemKind::Line ? qMin(item.line.y1(), item.line.y2()) : item.box.top();
    int page = 0;
    for (int b : layout.pageBreaks)
        if (top >= b)
            ++page;
    return page;
}

// An item as printed on a page: moved up by the break its page starts at, with the page of
// a continuing table's own rows; none when the item is not on that page. Every item is on
// its own page; a continuing table also on the pages after it that its rows need, an item
// for every page on each.
struct Placed {
    Item item;
    int tablePage = 0;
};

std::optional<Placed> placedOn(const Layout &layout, const Item &item, int page)
{
    const int own = pageOfItem(layout, item);
    Placed placed{item, 0};
    if (item.kind == ItemKind::Table && item.table.continues) {
        placed.tablePage = page - own;
        if (placed.tablePage < 0 || placed.tablePage >= tableGrid(item, 0).pages)
            return std::nullopt;
    } else if (page != own && !item.everyPage) {
        return std::nullopt;
    }
    const int shift = own > 0 ? layout.pageBreaks.value(own - 1) : 0;
    placed.item.box.translate(0, -shift);
    placed.item.line.translate(0, -shift);
    return placed;
}

// Whether an item puts anything on the page: a label or field without text or rules leaves
// its place to the texts beside and above it.
bool printsOnPage(const Item &i)
{
    if (i.kind == ItemKind::Label || i.kind == ItemKind::Field)
        return !i.text.isEmpty() || i.border;
    return i.kind != ItemKind::Section;
}

// Where an item stands on the page: its box, or the band a rule runs along from end to end
// (a rule down the page one twip wide).
QRect placeOf(const Item &i)
{
    if (i.kind != ItemKind::Line)
        return i.box;
    const QLine &l = i.line;
    return QRect(qMin(l.x1(), l.x2()), qMin(l.y1(), l.y2()), qMax(1, qAbs(l.dx())), qAbs(l.dy()));
}

// An item other than a line that holds the text's box inside its own: the page's outline, a
// ruled box.
bool frames(const Item &other, const Item &text)
{
    return other.kind != ItemKind::Line && other.kind != ItemKind::Section && other.box.contains(text.box)
           && other.box != text.box;
}

// The right edge of the innermost item framing the text, where any does.
std::optional<double> frameRight(const QList<Placed> &onPage, const Item &text)
{
    std::optional<double> right;
    for (const Placed &p : onPage)
        if (p.item.number != text.number && frames(p.item, text))
            right = qMin(right.value_or(p.item.box.right() + 1), double(p.item.box.right() + 1));
    return right;
}

// The room a label's or field's text has across its line: from its box's left to a gutter
// short of the nearest item to the right on the same line that prints (a value, a picture, a
// rule across it), else to the right edge of the item that frames it, else its own box's.
QRectF roomOnLine(const QList<Placed> &onPage, const Item &text)
{
    const QRect own = text.box;
    std::optional<double> nearest; // the left of the nearest item to the right
    for (const Placed &p : onPage) {
        const Item &other = p.item;
        if (other.number == text.number || !printsOnPage(other) || frames(other, text)
            || (other.kind == ItemKind::Line && other.line.x1() != other.line.x2()))
            continue;
        const QRect place = placeOf(other);
        if (place.isEmpty() || place.top() > own.bottom() || place.bottom() < own.top())
            continue;
        if (place.left() > own.left())
            nearest = qMin(nearest.value_or(place.left()), double(place.left()));
    }
    const std::optional<double> frame = frameRight(onPage, text);
    double right = own.right() + 1;
    if (nearest)
        right = *nearest - kGutter;
    if (frame)
        right = nearest ? qMin(right, *frame) : *frame;
    return QRectF(own.left(), own.top(), qMax(0.0, right - own.left()), own.height());
}

// The size, in twips, a text is drawn smaller down to before it takes lines of its own.
int floorTwips(double pointSize) { return qRound(qMin(pointSize, kFloorPointSize) * 20); }

// A label's or field's text as set on its page: in its box where it fits there at its own
// size; else in the room its line leaves it, so a long caption shrinks only as far as it must
// to end before its value, and never past an item that starts within its box. One that its
// line holds only under the readable floor takes lines of its own, under its first, as many
// as its words need at its own size in that room's width: the set box then reaches below the
// item's own, and the page makes room for it (flowPage).
TextPlacement placeOnLine(const QList<Placed> &onPage, const Item &i)
{
    const QRectF box(i.box);
    const QRectF room = roomOnLine(onPage, i);
    const Qt::Alignment top = Qt::AlignLeft | Qt::AlignTop;
    if (room.width() > box.width()) {
        TextPlacement inBox = placeText(i.text, box, i.pointSize, i.bold, top);
        if (inBox.font.pixelSize() >= qRound(i.pointSize * 20))
            return inBox;
    }
    TextPlacement oneLine = placeText(i.text, room, i.pointSize, i.bold, top);
    if (oneLine.font.pixelSize() >= floorTwips(i.pointSize))
        return oneLine;
    // As much height as its lines need, one line taller than its box among them: a word, and
    // so a number, too wide for the room at the floor is drawn smaller on its line rather
    // than cut.
    constexpr double kAnyHeight = 1e6;
    TextPlacement lines = placeText(i.text, QRectF(room.topLeft(), QSizeF(room.width(), kAnyHeight)), i.pointSize, i.bold, top);
    if (lines.font.pixelSize() <= oneLine.font.pixelSize())
        return oneLine;
    lines.box.setHeight(qMax(room.height(), lines.lineHeight * double(lines.lines.size())));
    return lines;
}

// The top of an item's place on the page, and its foot (one past its last twip).
double topOf(const Item &i) { return placeOf(i).top(); }
double footOf(const Item &i) { return placeOf(i).bottom() + 1; }

// Whether two places share some of their width.
bool widthsMeet(const QRectF &a, const QRectF &b) { return a.left() < b.right() && b.left() < a.right(); }

// The top of the page's foot, where it has one: the lowest of its widest rules across it,
// under which the "Prepared By" line stands.
std::optional<double> footTop(const QList<Placed> &onPage)
{
    std::optional<double> top;
    int widest = 0;
    for (const Placed &p : onPage) {
        const QLine &l = p.item.line;
        if (p.item.kind != ItemKind::Line || l.dy() != 0)
            continue;
        if (const int width = qAbs(l.dx()); width > widest || (top && width == widest && l.y1() > *top)) {
            widest = width;
            top = l.y1();
        }
    }
    return top;
}

// The items of a page as printed, with their texts as set. A text that takes lines of its own
// below its box moves what its lines reach down: every item printed under it, and the items
// on that item's line with it, move down as far as it now reaches, keeping the gap they had
// below it up to the gap between two rows; the larger gap before a heading or the notes takes
// up the move. An item standing beside it, or framing it, stays, and so does the page's foot.
// A line's texts are set as the layout places the line, and move with it.
struct PageFlow {
    QList<Placed> items;
    QList<TextPlacement> texts; // in the order of the items
};

PageFlow flowPage(const QList<Placed> &designed)
{
    // The lines of the page, top down: the items whose tops lie less than a row's gap below
    // the first item of a line stand on that line.
    QList<qsizetype> byTop(designed.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&designed](qsizetype a, qsizetype b) { return topOf(designed[a].item) < topOf(designed[b].item); });
    QList<QList<qsizetype>> lines;
    for (qsizetype i : byTop) {
        if (lines.isEmpty() || topOf(designed[i].item) - topOf(designed[lines.last().first()].item) >= kRowGap)
            lines << QList<qsizetype>();
        lines.last() << i;
    }
    const std::optional<double> foot = footTop(designed);
    const auto atFoot = [&foot](const Item &i) { return foot && topOf(i) >= *foot; };
    QList<Placed> moved = designed;
    QHash<qsizetype, TextPlacement> set;
    QHash<qsizetype, QRectF> reach; // what each item of the lines above takes of the page, as moved
    for (const QList<qsizetype> &line : std::as_const(lines)) {
        double move = 0;
        for (qsizetype i : line) {
            const Item &own = designed[i].item;
            if (atFoot(own))
                continue;
            const QRectF place(placeOf(own));
            for (auto above = reach.cbegin(); above != reach.cend(); ++above) {
                const Item &other = designed[above.key()].item;
                const double gap = place.top() - footOf(other);
                if (gap < 0 || !widthsMeet(above.value(), place) || frames(other, own) || frames(own, other))
                    continue;
                move = qMax(move, above.value().bottom() + qMin(gap, double(kRowGap)) - place.top());
            }
        }
        for (qsizetype i : line) {
            const int down = atFoot(designed[i].item) ? 0 : int(std::ceil(move));
            Item &it = moved[i].item;
            it.box.translate(0, down);
            it.line.translate(0, down);
            QRectF taken = printsOnPage(it) ? QRectF(placeOf(it)) : QRectF();
            if ((it.kind == ItemKind::Label || it.kind == ItemKind::Field) && !it.text.isEmpty()) {
                // A ruled box holds its text clear of its rules, as a table's cell does.
                TextPlacement t = it.border ? placeText(it.text, QRectF(it.box).adjusted(kCellPadding, 0, -kCellPadding, 0),
                                                        it.pointSize, it.bold, Qt::AlignLeft | Qt::AlignVCenter)
                                            : placeOnLine(designed, designed[i].item);
                t.number = it.number;
                if (!it.border) {
                    t.box.translate(0, down);
                    taken = QRectF(t.box.left(), it.box.top(), t.box.width(), qMax(t.box.bottom(), footOf(it)) - it.box.top());
                }
                set.insert(i, t);
            }
            if (!taken.isEmpty())
                reach.insert(i, taken);
        }
    }
    PageFlow flow;
    flow.items = moved;
    for (qsizetype i = 0; i < moved.size(); ++i) {
        if (set.contains(i))
            flow.texts << set.value(i);
        else if (moved[i].item.kind == ItemKind::Table)
            flow.texts << cellPlacements(moved[i].item, moved[i].tablePage);
    }
    return flow;
}

// The items of a page as its layout places them, before any text moves them.
QList<Placed> itemsOnPage(const Layout &layout, int page)
{
    QList<Placed> onPage;
    for (const Item &own : layout.items)
        if (const std::optional<Placed> placed = placedOn(layout, own, page))
            onPage << *placed;
    return onPage;
}

} // namespace

QRectF TextPlacement::lineRect(qsizetype line) const
{
    const QFontMetricsF fm(font);
    const double width = fm.horizontalAdvance(lines.value(line));
    double x = box.left();
    if (alignment & Qt::AlignRight)
        x = box.right() - width;
    else if (alignment & Qt::AlignHCenter)
        x = box.center().x() - width / 2;
    double top = box.top();
    if (alignment & Qt::AlignVCenter)
        top += (box.height() - lineHeight * double(lines.size())) / 2;
    return QRectF(x, top + lineHeight * double(line), width, fm.height());
}

TextPlacement placeText(const QString &text, const QRectF &box, double pointSize, bool bold, Qt::Alignment alignment)
{
    TextPlacement placed;
    placed.text = text;
    placed.box = box;
    placed.alignment = alignment;
    const int natural = qRound(pointSize * 20); // twips
    const int floor = floorTwips(pointSize);
    constexpr int step = 5; // a quarter point
    const auto attempt = [&](int size, bool wrap) {
        const QFontMetricsF fm(fontAt(size, bold));
        // A blank's width short of the box's right edge: a caption never runs into the value
        // printed in the next box.
        std::optional<QStringList> lines = setLines(text, fm, box.width() - fm.horizontalAdvance(QLatin1Char(' ')), wrap);
        if (!lines || double(lines->size()) * fm.lineSpacing() > box.height() + 0.5)
            return false;
        placed.font = fontAt(size, bold);
        placed.lines = *lines;
        placed.lineHeight = fm.lineSpacing();
        return true;
    };
    // A box with room for two lines at the item's size holds running text: its words wrap
    // first. A box of one line shrinks its text before it wraps.
    const bool roomForTwo = 2 * QFontMetricsF(fontAt(natural, bold)).lineSpacing() <= box.height() + 0.5;
    if (!roomForTwo)
        for (int size = natural; size >= floor; size -= step)
            if (attempt(size, false))
                return placed;
    for (int size = natural; size >= floor; size -= step)
        if (attempt(size, true))
            return placed;
    for (int size = floor - step; size >= step; size -= step)
        if (attempt(size, true))
            return placed;
    // Not even a quarter point fits: the text as it is, at the floor.
    placed.font = fontAt(floor, bold);
    placed.lines = QStringList{text};
    placed.lineHeight = QFontMetricsF(placed.font).lineSpacing();
    return placed;
}

Report::Report(Layout layout) : layout_(std::move(layout)) {}

void Report::setText(int number, const QString &text)
{
    if (Item *i = layout_.find(number))
        i->text = text;
}

QString Report::text(int number) const
{
    const Item *i = layout_.find(number);
    return i ? i->text : QString();
}

void Report::setPicture(int /*number*/, const QString &path)
{
    picture_ = QImage(path);
}

void Report::setImage(int number, const QImage &image)
{
    if (Item *i = layout_.find(number))
        i->image = image;
}

void Report::setTable(int number, const Table &table)
{
    if (Item *i = layout_.find(number))
        i->table = table;
}

int Report::pageCount() const
{
    int pages = int(layout_.pageBreaks.size()) + 1;
    for (const Item &i : layout_.items)
        if (i.kind == ItemKind::Table && i.table.continues)
            pages = qMax(pages, pageOfItem(layout_, i) + tableGrid(i, 0).pages);
    return pages;
}

void Report::paint(QPainter &p, double k, int page) const
{
    if (page < 0 || page >= pageCount())
        return;
    auto px = [k](const QRect &r) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); };
    const PageFlow flow = flowPage(itemsOnPage(layout_, page));
    p.save();
    p.setPen(QPen(Qt::black, qMax(1.0, 15 * k)));
    for (const Placed &placed : flow.items) {
        const Item &i = placed.item;
        switch (i.kind) {
        case ItemKind::Section:
            break;
        case ItemKind::Line:
            p.drawLine(QLineF(i.line.x1() * k, i.line.y1() * k, i.line.x2() * k, i.line.y2() * k));
            break;
        case ItemKind::Image: {
            const QImage &picture = i.image.isNull() ? picture_ : i.image;
            if (!picture.isNull())
                p.drawImage(px(i.box), picture);
            break;
        }
        case ItemKind::Label:
        case ItemKind::Field:
            if (i.border)
                p.drawRect(px(i.box));
            break;
        case ItemKind::Table:
            paintTableRules(p, k, i, placed.tablePage);
            break;
        }
    }
    for (const TextPlacement &t : flow.texts)
        drawPlaced(p, k, t);
    p.restore();
}

QList<TextPlacement> Report::textPlacements(int page) const
{
    if (page < 0 || page >= pageCount())
        return {};
    return flowPage(itemsOnPage(layout_, page)).texts;
}

bool Report::savePdf(const QString &path) const
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(tag_);
    writer.setResolution(1200);
    QPainter p;
    if (!p.begin(&writer))
        return false;
    for (int page = 0; page < pageCount(); ++page) {
        if (page > 0 && !writer.newPage())
            return false;
        paint(p, writer.resolution() / 1440.0, page);
    }
    return p.end();
}

} // namespace report
