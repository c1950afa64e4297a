#pragma once
// A read-only grid of results in a calculator window, addressed as the calculators address
// their grids: rows and columns counted from 1. It stands as wide and tall as its columns and
// rows need, each column as wide as its widest text, so no verdict or heading reads cut; a
// rectangle or room its window gives beyond that goes to its last column. Only a grid too tall
// for a laptop's screen scrolls its rows.
#include <QList>
#include <QTableWidget>
#include <optional>

#include "platform/report/report.h"

class ResultsGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit ResultsGrid(int rows, int cols, QWidget *parent = nullptr);

    int rows() const { return rowCount(); }
    int cols() const { return columnCount(); }
    // New rows and columns are empty; cells beyond a smaller size are dropped.
    void setRows(int rows);
    void setCols(int cols);

    // The text of the cell at row and col (from 1). A cell outside the grid is not set
    // (false) and reads empty.
    bool setCell(int row, int col, const QString &text);
    QString cell(int row, int col) const;
    // Empties every cell; size, headings and alignments stay.
    void clearCells();

    // Column headings (from 1); a column without one shows its number.
    void setHeading(int col, const QString &text);
    QString heading(int col) const;
    bool hasHeadings() const;

    // Horizontal alignment of a column's texts; left unless set (columns of numbers are
    // set right).
    void setColumnAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int col) const;

    // A column as wide as `widest` needs before a calculation writes it: the widest text the
    // calculation may write there, so that its results move nothing.
    void holdRoomFor(int col, const QString &widest);

    // The whole grid: its frame, headings, every shown column as its texts need and every
    // shown row, up to MostHeight; beside the columns, the width of the scroll bar that rows
    // beyond its height bring, unless the grid shows none.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The most a grid stands tall before its rows scroll: half the work area a 1366 x 768
    // screen leaves, so that its window with the header and buttons still fits that screen.
    static constexpr int MostHeight = 318;

protected:
    // The last shown column takes the width the others leave of the view, at least its own need.
    void updateGeometries() override;

private:
    // Widens a column that is narrower than its texts need.
    void fitColumn(int col);
    int columnNeed(int col) const;
    void measure(int row, int col);
    int lastShownColumn() const;
    // The rows it stands tall for: those it holds when its window first lays it out shown;
    // rows a calculation lists later scroll in that room, so nothing moves under the pointer.
    mutable std::optional<int> heldRows_;
    bool stretching_ = false;
    bool inside(int row, int col) const;
    QList<Qt::Alignment> alignments_;
    // What each column's texts have needed, the widest written so far.
    QList<int> needs_;
};

// The grid as a report table `widthTwips` wide: the headings as its first row when the grid
// has any, then the texts of every row; the shown columns only, with widths in proportion
// to their widths on screen, and their alignments.
report::Table GridReportTable(const ResultsGrid &grid, int widthTwips);
