#include "framework/results_grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

ResultsGrid::ResultsGrid(int rows, int cols, QWidget *parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Whole, a grid needs no scroll bar across; one too tall shows the bar beside its rows.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRows(rows);
    setCols(cols);
}

void ResultsGrid::setRows(int rows)
{
    setRowCount(qMax(0, rows));
    updateGeometry();
}

void ResultsGrid::setCols(int cols)
{
    setColumnCount(qMax(0, cols));
    alignments_.resize(columnCount(), Qt::AlignLeft);
    needs_.resize(columnCount(), 0);
}

bool ResultsGrid::inside(int row, int col) const { return row >= 1 && row <= rows() && col >= 1 && col <= cols(); }

bool ResultsGrid::setCell(int row, int col, const QString &text)
{
    if (!inside(row, col))
        return false;
    QTableWidgetItem *i = item(row - 1, col - 1);
    if (!i) {
        i = new QTableWidgetItem;
        i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        i->setTextAlignment(alignments_[col - 1] | Qt::AlignVCenter);
        setItem(row - 1, col - 1, i);
    }
    i->setText(text);
    // A column widens with the widest text written into it, and never narrows: a result
    // emptied or shorter moves nothing.
    measure(row, col);
    fitColumn(col);
    return true;
}

int ResultsGrid::columnNeed(int col) const
{
    int need = needs_.value(col - 1);
    if (!horizontalHeader()->isHidden() || horizontalHeaderItem(col - 1))
        need = qMax(need, horizontalHeader()->sectionSizeHint(col - 1));
    return need;
}

void ResultsGrid::measure(int row, int col)
{
    const QTableWidgetItem *i = item(row - 1, col - 1);
    if (!i || i->text().isEmpty())
        return;
    needs_[col - 1] = qMax(needs_[col - 1], sizeHintForIndex(model()->index(row - 1, col - 1)).width() + (showGrid() ? 1 : 0));
}

void ResultsGrid::fitColumn(int col)
{
    if (col < 1 || col > cols())
        return;
    // A column given a width of its own keeps it where its texts need less.
    const int need = columnNeed(col);
    if (col != lastShownColumn() && columnWidth(col - 1) < need)
        setColumnWidth(col - 1, need);
    updateGeometry();
}

QSize ResultsGrid::sizeHint() const
{
    ensurePolished();
    if (!heldRows_ && window()->isVisible())
        heldRows_ = rowCount();
    int width = 2 * frameWidth();
    if (!verticalHeader()->isHidden()) {
        // Room for row numbers of four digits, the heading's own margins beside them (a digit's
        // width more): the rows a calculation lists widen nothing.
        QStyleOptionHeader number;
        number.initFrom(verticalHeader());
        number.orientation = Qt::Vertical;
        number.text = QStringLiteral("99999");
        const QSize numbers = style()->sizeFromContents(QStyle::CT_HeaderSection, &number, QSize(), verticalHeader());
        width += qMax(verticalHeader()->sizeHint().width(), numbers.width());
    }
    const int last = lastShownColumn();
    for (int c = 1; c <= cols(); ++c)
        if (!isColumnHidden(c - 1))
            width += c != last ? qMax(columnWidth(c - 1), columnNeed(c)) : columnNeed(c);
    int height = 2 * frameWidth() + (horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height());
    for (int r = 0; r < qMin(rowCount(), heldRows_.value_or(rowCount())); ++r)
        if (!isRowHidden(r))
            height += rowHeight(r);
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += verticalScrollBar()->sizeHint().width();
    return {width, qMin(height, MostHeight)};
}

void ResultsGrid::holdRoomFor(int col, const QString &widest)
{
    if (col < 1 || col > cols())
        return;
    // Measured as the view measures a cell of that text.
    QStyleOptionViewItem cell;
    initViewItemOption(&cell);
    cell.features |= QStyleOptionViewItem::HasDisplay;
    cell.text = widest;
    needs_[col - 1] = qMax(needs_[col - 1], style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), this).width()
                                                + (showGrid() ? 1 : 0));
    fitColumn(col);
}

int ResultsGrid::lastShownColumn() const
{
    for (int c = cols(); c >= 1; --c)
        if (!isColumnHidden(c - 1))
            return c;
    return 0;
}

void ResultsGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    const int last = lastShownColumn();
    if (stretching_ || last == 0)
        return;
    int others = 0;
    for (int c = 1; c < last; ++c)
        if (!isColumnHidden(c - 1))
            others += columnWidth(c - 1);
    const int width = qMax(columnNeed(last), viewport()->width() - others);
    if (columnWidth(last - 1) != width) {
        stretching_ = true;
        setColumnWidth(last - 1, width);
        stretching_ = false;
    }
}

QString ResultsGrid::cell(int row, int col) const
{
    if (!inside(row, col))
        return QString();
    const QTableWidgetItem *i = item(row - 1, col - 1);
    return i ? i->text() : QString();
}

void ResultsGrid::clearCells() { clearContents(); }

void ResultsGrid::setHeading(int col, const QString &text)
{
    if (col < 1 || col > cols())
        return;
    setHorizontalHeaderItem(col - 1, new QTableWidgetItem(text));
    // A column at least as wide as its heading, so the heading is never cut.
    fitColumn(col);
}

QString ResultsGrid::heading(int col) const
{
    const QTableWidgetItem *i = col >= 1 && col <= cols() ? horizontalHeaderItem(col - 1) : nullptr;
    return i ? i->text() : QString();
}

bool ResultsGrid::hasHeadings() const
{
    for (int c = 1; c <= cols(); ++c)
        if (!heading(c).isEmpty())
            return true;
    return false;
}

void ResultsGrid::setColumnAlignment(int col, Qt::Alignment alignment)
{
    if (col < 1 || col > cols())
        return;
    alignments_[col - 1] = alignment & Qt::AlignHorizontal_Mask;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem *i = item(r, col - 1))
            i->setTextAlignment(alignments_[col - 1] | Qt::AlignVCenter);
}

Qt::Alignment ResultsGrid::columnAlignment(int col) const
{
    return col >= 1 && col <= cols() ? alignments_[col - 1] : Qt::Alignment(Qt::AlignLeft);
}

report::Table GridReportTable(const ResultsGrid &grid, int widthTwips)
{
    QList<int> shown;
    double screenWidth = 0;
    for (int c = 1; c <= grid.cols(); ++c) {
        if (grid.isColumnHidden(c - 1))
            continue;
        shown << c;
        screenWidth += grid.columnWidth(c - 1);
    }
    report::Table t;
    if (shown.isEmpty())
        return t;
    int given = 0;
    for (int c : shown) {
        const int w = screenWidth > 0 ? qRound(grid.columnWidth(c - 1) * widthTwips / screenWidth)
                                      : widthTwips / int(shown.size());
        t.columnWidths << w;
        given += w;
        t.alignments << grid.columnAlignment(c);
    }
    t.columnWidths.last() += widthTwips - given; // rounding goes to the last column
    if (grid.hasHeadings()) {
        QStringList headings;
        for (int c : shown)
            headings << grid.heading(c);
        t.rows << headings;
        t.headingRows = 1;
    }
    for (int r = 1; r <= grid.rows(); ++r) {
        if (grid.isRowHidden(r - 1))
            continue;
        QStringList row;
        for (int c : shown)
            row << grid.cell(r, c);
        t.rows << row;
    }
    return t;
}
