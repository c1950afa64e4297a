#pragma once
// What the weld assessment window shows beyond its rows, on the results page: the grid,
// its column captions, the two charts with their prompts and "Print Graphs".
#include <QString>
#include <vector>

#include "calc/testing/weld_assessment.h"
#include "description/quantity.h"

class QWidget;
class QLabel;
class QPushButton;
class ResultsGrid;

namespace testing {

class PointReadingChart;

struct WeldParts {
    ResultsGrid *grid = nullptr; // MSFlexGrid1
    PointReadingChart *graph1 = nullptr;
    PointReadingChart *graph2 = nullptr;
    QLabel *prompt1 = nullptr;
    QLabel *prompt2 = nullptr;
    QLabel *heightCaption = nullptr;     // Label2
    QLabel *lengthCaption = nullptr;     // Label3
    QLabel *correctedCaption = nullptr;  // Label6
    QPushButton *printGraphs = nullptr;  // Command4
};

// The holder the description places on the results page for the grid, and the button it
// places beside Save and Report.
inline const QString GridSlot = QStringLiteral("WeldGrid");
inline const QString PrintGraphsButton = QStringLiteral("Command4");

// The charts in `charts` (a column), the grid and its captions in `grid`, "Print Graphs"
// captioned.
WeldParts buildWeldParts(QWidget *charts, QWidget *grid, QPushButton *printGraphs);

// The captions of the grid's columns in inches or millimetres.
void setWeldCaptions(const WeldParts &parts, UnitSystem units);

// The rows in the grid (a, c and c / 1.5; millimetres under Metric) and the charts; no
// row leaves one empty line and charts without points.
void fillWeldResults(const WeldParts &parts, const std::vector<WeldRow> &rows, bool metric);

} // namespace testing
