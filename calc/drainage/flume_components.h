#pragma once
// What the flume window embeds besides its rows: the runoff grid of the watershed's land
// areas, the reference table of runoff coefficients beside it and the channel's sketch.
#include <QObject>
#include <QString>
#include <QVariant>
#include <array>
#include <utility>

#include "framework/window_component.h"

class CalculatorWindow;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

inline const QString FlumeRunoffGridKind = QStringLiteral("flumeRunoffGrid");
inline const QString RunoffReferenceKind = QStringLiteral("flumeRunoffReference");
inline const QString ChannelSketchKind = QStringLiteral("flumeChannelSketch");

// Up to ten land areas, each its conditions, C and A typed and C × A worked out on every
// change of a cell, under the window's labels of its columns, the totals on their line under
// it. Its cells are kept with the project column by column ("c_3": row 3, the coefficients).
class FlumeRunoffGrid : public QObject, public WindowComponent {
public:
    explicit FlumeRunoffGrid(CalculatorWindow &window);

    QWidget *widget() const override { return holder_; }
    QVariant columnValue(const QString &column) const override;
    void restoreColumn(const QString &column, const QVariant &value) override;

    QTableWidget *table() const { return grid_; }
    // The first cell stored as a number that holds none, as {row, column}; {-1, -1}: none.
    std::pair<int, int> cellNotNumber() const;
    // A cell in view, current, with the focus.
    void showCell(int row, int column) const;

private:
    // The totals on one line under the grid, each under the column it sums.
    void lineTotalsUnderGrid();
    void lineTotalsUp();
    // The products and totals, on every change of a coefficient or an area.
    void recalculate();
    // The cell of a stored column, made where the grid holds none yet; none for another column.
    QTableWidgetItem *cellOf(const QString &column) const;

    CalculatorWindow &window_;
    QWidget *holder_;
    QTableWidget *grid_ = nullptr;
    // The labels over the row numbers (0) and over the grid's columns (1 to 4).
    std::array<QLabel *, 5> columnHeads_{};
    // The grid's own writes (its products, a restore) are no edit of the engineer's.
    bool writing_ = false;
};

// Registers the three kinds with the component makers; once, before a flume window opens.
void registerFlumeComponents();
