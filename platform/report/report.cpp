#include "platform/report/report.h"

#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QPageSize>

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

// Text in a box given in twips, at a point size that keeps it proportional to the page
// whatever the device's resolution.
void drawText(QPainter &p, double k, const QRectF &box, const QString &text, double pointSize, bool bold,
              int flags, bool clip = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    p.setFont(f);
    const double scale = k * 1440.0 / p.device()->logicalDpiY();
    p.save();
    p.translate(box.x() * k, box.y() * k);
    p.scale(scale, scale);
    const QRectF r(0, 0, box.width() * k / scale, box.height() * k / scale);
    if (clip)
        p.setClipRect(r, Qt::IntersectClip);
    p.drawText(r, flags, text);
    p.restore();
}

void paintTable(QPainter &p, double k, const Item &item)
{
    const Table &t = item.table;
    qsizetype columns = t.columnWidths.size();
    for (const QStringList &row : t.rows)
        columns = qMax(columns, row.size());
    if (columns == 0 || t.rows.isEmpty() || item.box.width() <= 0 || item.box.height() <= 0)
        return;
    QList<double> widths;
    for (qsizetype c = 0; c < columns; ++c)
        widths << (c < t.columnWidths.size() ? qMax(0, t.columnWidths[c]) : 0);
    if (t.columnWidths.isEmpty())
        widths.fill(double(item.box.width()) / double(columns));
    double totalWidth = 0;
    for (double w : widths)
        totalWidth += w;
    if (totalWidth <= 0)
        return;
    const double natural = t.rowHeight > 0 ? t.rowHeight : item.pointSize * 30;
    // Shrink to the box: the narrower of the two fits sets the scale of cells and text.
    const double fit = qMin(1.0, qMin(item.box.width() / totalWidth, item.box.height() / (natural * double(t.rows.size()))));
    const double rowHeight = natural * fit;
    const double padding = 45 * fit;

    const double left = item.box.x(), top = item.box.y();
    const double right = left + totalWidth * fit, bottom = top + rowHeight * double(t.rows.size());
    p.drawRect(QRectF(left * k, top * k, (right - left) * k, (bottom - top) * k));
    for (qsizetype r = 1; r < t.rows.size(); ++r)
        p.drawLine(QLineF(left * k, (top + rowHeight * double(r)) * k, right * k, (top + rowHeight * double(r)) * k));
    double x = left;
    for (qsizetype c = 0; c < columns; ++c) {
        if (c > 0)
            p.drawLine(QLineF(x * k, top * k, x * k, bottom * k));
        const double w = widths[c] * fit;
        const Qt::Alignment align = c < t.alignments.size() ? (t.alignments[c] & Qt::AlignHorizontal_Mask) : Qt::AlignLeft;
        for (qsizetype r = 0; r < t.rows.size(); ++r) {
            const QString text = t.rows[r].value(c);
            if (text.isEmpty() || w <= 2 * padding)
                continue;
            const QRectF cell(x + padding, top + rowHeight * double(r), w - 2 * padding, rowHeight);
            drawText(p, k, cell, text, item.pointSize * fit, r < t.headingRows, int(align | Qt::AlignVCenter), true);
        }
        x += w;
    }
}

} // namespace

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

void Report::paint(QPainter &p, double k) const
{
    auto px = [k](const QRect &r) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); };
    p.save();
    p.setPen(QPen(Qt::black, qMax(1.0, 15 * k)));
    for (const Item &i : layout_.items) {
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
            if (!i.text.isEmpty())
                drawText(p, k, QRectF(i.box), i.text, i.pointSize, i.bold, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop);
            break;
        case ItemKind::Table:
            paintTable(p, k, i);
            break;
        }
    }
    p.restore();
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
    paint(p, writer.resolution() / 1440.0);
    return p.end();
}

} // namespace report
