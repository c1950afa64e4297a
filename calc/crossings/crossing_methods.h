#pragma once
// The highway and railroad crossings as their one window reads them: each crossing's analysis
// of the checked inputs, the "Graph" buttons beside its chart factors and its report.
#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "calc/crossings/crossing_checks.h"
#include "calc/crossings/crossing_pipe_input.h"
#include "description/formula.h"
#include "platform/report/report.h"

namespace crossings {

class CrossingWindow;

// What Calculate knows beside the rows: the stress check picked, the seam kind of the pipe
// class, the burial soil type of the last soil picked, the units the rows were read in.
struct CrossingContext {
    StressCheck check = StressCheck::GriCornell;
    std::string weldKind;
    std::string soilType;
    UnitSystem units = UnitSystem::English;
};

// One grid line: the calculated stress and its allowable [psi].
struct CheckedStress {
    double calculated = 0;
    double allowable = 0;
};

// A crossing's analysis: the results by id, the check grid's hoop, effective, girth weld and
// longitudinal weld lines, the pipe and the track count the factor charts mark (no count:
// the charts keep theirs), and the line the window shows beside its noted row.
struct CrossingAnalysis {
    FormulaResults results;
    std::array<CheckedStress, 4> checks;
    CrossingPipeInput pipe;
    std::optional<int> tracks;
    QString note;
};

struct CrossingMethod {
    std::function<CrossingAnalysis(const FormulaInputs &inputs, const CrossingContext &context)> analyse;
    // The rows the "Graph" buttons Command7(0), Command7(1), ... stand beside, and the chart
    // window each shows; the buttons whose charts mean something only over two tracks.
    QList<int> graphedRows;
    QString (*chart)(int button) = nullptr;
    QList<int> doubleTrackGraphs{};
    std::function<report::Report(const CrossingWindow &window)> report;
    // The graphed row whose box the analysis's line Label8 stands right of (-1: none), and
    // the longest line it may show, which sets its width.
    int notedRow = -1;
    QString widestNote{};
};

const CrossingMethod &highwayCrossingMethod();
const CrossingMethod &railroadCrossingMethod();

} // namespace crossings
