#include "calc/crossings/railroad_crossing_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calc/common/steel_pipe_selector.h"
#include "calc/common/window_components.h"
#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/crossing_results_view.h"
#include "calc/crossings/crossing_rows.h"
#include "calc/crossings/factor_charts.h"
#include "calc/crossings/highway_crossing_description.h"
#include "calc/crossings/railroad_crossing_analysis.h"
#include "calc/crossings/railroad_crossing_description.h"
#include "framework/number_format.h"
#include "framework/pick_list.h"
#include "framework/program_state.h"
#include "math/rounding.h"

namespace crossings {

namespace {

// Cooper E-80 loading: the design surface pressure of the rail loading [psi].
constexpr double cooperE80Psi = 13.9;

// The graphed rows, in the order of the buttons Command7(0) to Command7(9).
const int graphedRows[] = {railroadResultRow(2), railroadResultRow(3), railroadResultRow(4), railroadResultRow(6),
                           RrTrackFactorRow,     railroadResultRow(7), railroadResultRow(8), RrTrackFactorRow + 1,
                           railroadResultRow(10), railroadResultRow(11)};

} // namespace

RailroadCrossingWindow::RailroadCrossingWindow(ProgramState &program, QWidget *parent)
    : CrossingWindow(railroadCrossingSpec(), program, parent)
{
    arrangePages();
}

RailroadCrossingWindow::~RailroadCrossingWindow() = default;

void RailroadCrossingWindow::arrangePages()
{
    arrangePipePage();

    // Site page: soil and installation with the rail loading on the left, the stress check
    // on the right.
    QGroupBox *installation = arrangeSitePage(
        {RrDepthRow, RrBoredDiameterRow, RrInstallationTemperatureRow, RrGirthWeldDistanceRow, RrTracksRow},
        QStringLiteral("Stress Check: "));
    QGroupBox *rail = frameOfRows(SitePage, QStringLiteral("Frame6"), QStringLiteral("Rail Loading:"), {RrSurfacePressureRow});
    rail->setParent(installation);
    QGroupBox *railOptions = optionsBox(RrRailLoadingRow);
    railOptions->setParent(rail);
    static_cast<QGridLayout *>(rail->layout())->addWidget(railOptions, 10, 0, 1, 2);
    static_cast<QGridLayout *>(installation->layout())->addWidget(rail, 10, 0, 1, 2);

    // Results page: the result frames, their "Graph" buttons, the check grid, Save and Report.
    const auto span = [](int first, int last) {
        QList<int> rows;
        for (int i = first; i <= last; ++i)
            rows << railroadResultRow(i);
        return rows;
    };
    QGroupBox *hoop = resultFrame(QStringLiteral("Frame11"), span(0, 1));
    QGroupBox *earth = resultFrame(QStringLiteral("Frame12"), span(2, 5));
    QGroupBox *impact = resultFrame(QStringLiteral("Frame13"), span(6, 6));
    QGroupBox *cyclic = resultFrame(QStringLiteral("Frame14"), QList<int>{RrTrackFactorRow} + span(7, 9)
                                                                  + QList<int>{RrTrackFactorRow + 1} + span(10, 12));
    QGroupBox *principal = resultFrame(QStringLiteral("Frame15"), span(13, 17));
    QGroupBox *fatigue = resultFrame(QStringLiteral("Frame16"), span(18, 19));
    for (int b = 0; b < 10; ++b) {
        QPushButton *graph = addGraphButton(b, graphedRows[b]);
        // A chart reads the design point itself: the button passes nothing.
        connect(graph, &QPushButton::clicked, this, [b] { showFactorChart(railroadFactorChart(b)); });
        graphs_ << graph;
    }
    arrangeResultsPage({hoop, earth, impact, cyclic}, {principal, fatigue});
}

void RailroadCrossingWindow::rowPicked(int index)
{
    CrossingWindow::rowPicked(index);
    if (index == RrRailLoadingRow)
        chooseRailLoading(picks(RrRailLoadingRow, 0));
}

void RailroadCrossingWindow::chooseRailLoading(bool cooper)
{
    QLineEdit *w = box(RrSurfacePressureRow);
    if (!cooper) {
        w->clear();
        w->setFocus();
        return;
    }
    // Shown as the row converts it: 13.9 psi is 0.0958371223 MPa.
    const UnitSystem units = calculationUnits();
    w->setText(FormatMask(spec().box(RrSurfacePressureRow)->quantity.shown(cooperE80Psi, units),
                          units == UnitSystem::Metric ? QStringLiteral("#,##0.000") : QStringLiteral("#,##0.0")));
}

QList<ResultValue> RailroadCrossingWindow::compute(const InputValues &v)
{
    const UnitSystem units = calculationUnits();
    RailroadCrossingInput in;
    in.pipe = crossingPipeInput(v, stressCheck());
    in.girthWeldDistance = v[QStringLiteral("girthWeldDistance")];
    // The count made a whole number, a half to the even neighbour: its range let only the
    // counts that become 1 or 2 through.
    in.tracks = int(roundHalfEven(v[QStringLiteral("tracks")], 0));
    in.surfacePressure = v[QStringLiteral("surfacePressure")];
    const RailroadCrossingResults r = analyseRailroadCrossing(
        in, stressCheck(), weldKind(), crossingDesignPoint(program()).CrossingSoilType.toStdString(), units);
    FormulaResults results;
    results.set(QStringLiteral("hoopStress"), r.barlow)
        .set(QStringLiteral("allowableHoopStress"), r.allowableHoop)
        .set(QStringLiteral("kHe"), r.kHe)
        .set(QStringLiteral("be"), r.be)
        .set(QStringLiteral("ee"), r.ee)
        .set(QStringLiteral("earthLoadStress"), r.earthLoad)
        .set(QStringLiteral("impactFactor"), r.impactFactor)
        .set(QStringLiteral("nH"), r.nH)
        .set(QStringLiteral("kHr"), r.kHr)
        .set(QStringLiteral("gHr"), r.gHr)
        .set(QStringLiteral("cyclicCircumferentialStress"), r.cyclicCircumferential)
        .set(QStringLiteral("nL"), r.nL)
        .set(QStringLiteral("kLr"), r.kLr)
        .set(QStringLiteral("gLr"), r.gLr)
        .set(QStringLiteral("cyclicLongitudinalStress"), r.cyclicLongitudinal)
        .set(QStringLiteral("maximumCircumferentialStress"), r.s1)
        .set(QStringLiteral("maximumLongitudinalStress"), r.s2)
        .set(QStringLiteral("maximumRadialStress"), r.s3)
        .set(QStringLiteral("effectiveStress"), r.effective)
        .set(QStringLiteral("allowableEffectiveStress"), r.allowableEffective)
        .set(QStringLiteral("girthWeldFatigueResistance"), r.girthWeldResistance)
        .set(QStringLiteral("longitudinalWeldFatigueResistance"), r.longitudinalWeldResistance);
    const QList<ResultValue> shown = resultsAsShown(results, units);
    passDesignPoint(in.pipe, in.tracks);
    grid()->showCheck(CrossingCheckGrid::Barlow, r.hoopCheck.calculated, r.hoopCheck.allowable, units);
    grid()->showCheck(CrossingCheckGrid::Effective, r.effectiveCheck.calculated, r.effectiveCheck.allowable, units);
    grid()->showCheck(CrossingCheckGrid::GirthWelds, r.girthCheck.calculated, r.girthCheck.allowable, units);
    grid()->showCheck(CrossingCheckGrid::LongitudinalWelds, r.longitudinalCheck.calculated, r.longitudinalCheck.allowable,
                     units);
    // The double-track charts mean something only over two tracks.
    for (int b : {4, 7})
        graphs_[b]->setVisible(in.tracks != 1);
    markCalculated();
    return shown;
}

} // namespace crossings
