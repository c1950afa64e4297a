#include "framework/results_grid.h"

#include <QHeaderView>

ResultsGrid::ResultsGrid(int rows, int cols, QWidget *parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The last column takes the room the others leave, so no empty strip stands at the right.
    horizontalHeader()->setStretchLastSection(true);
    setRows(rows);
    setCols(cols);
}

void ResultsGrid::setRows(int rows) { setRowCount(qMax(0, rows)); }

void ResultsGrid::setCols(int cols)
{
    setColumnCount(qMax(0, cols));
    alignments_.resize(columnCount(), Qt::AlignLeft);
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
    return true;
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
    const int heading = horizontalHeader()->sectionSizeHint(col - 1);
    if (columnWidth(col - 1) < heading)
        setColumnWidth(col - 1, heading);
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
