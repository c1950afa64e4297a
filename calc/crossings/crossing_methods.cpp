#include "calc/crossings/crossing_methods.h"

#include "calc/crossings/api_1102.h"
#include "calc/crossings/crossing_rows.h"
#include "calc/crossings/factor_charts.h"
#include "calc/crossings/highway_crossing_analysis.h"
#include "calc/crossings/highway_crossing_description.h"
#include "calc/crossings/highway_crossing_report.h"
#include "calc/crossings/railroad_crossing_analysis.h"
#include "calc/crossings/railroad_crossing_description.h"
#include "calc/crossings/railroad_crossing_report.h"
#include "framework/number_format.h"
#include "math/rounding.h"

namespace crossings {

namespace {

// The results both crossings show under one name: the hoop stress and its allowable, the
// earth load's stress, the cyclic and the principal stresses.
template <class Stresses> void setSharedResults(FormulaResults &results, const Stresses &s)
{
    results.set(QStringLiteral("hoopStress"), s.barlow)
        .set(QStringLiteral("allowableHoopStress"), s.allowableHoop)
        .set(QStringLiteral("kHe"), s.kHe)
        .set(QStringLiteral("be"), s.be)
        .set(QStringLiteral("ee"), s.ee)
        .set(QStringLiteral("earthLoadStress"), s.earthLoad)
        .set(QStringLiteral("cyclicCircumferentialStress"), s.cyclicCircumferential)
        .set(QStringLiteral("cyclicLongitudinalStress"), s.cyclicLongitudinal)
        .set(QStringLiteral("maximumCircumferentialStress"), s.s1)
        .set(QStringLiteral("maximumLongitudinalStress"), s.s2)
        .set(QStringLiteral("maximumRadialStress"), s.s3)
        .set(QStringLiteral("effectiveStress"), s.effective);
}

CrossingAnalysis analyseHighway(const FormulaInputs &v, const CrossingContext &c)
{
    HighwayCrossingInput in;
    in.pipe = crossingPipeInput(v, c.check);
    in.singleAxleLoad = v[QStringLiteral("singleAxleLoad")];
    in.tandemAxleLoad = v[QStringLiteral("tandemAxleLoad")];
    const int pavement = v.picked(QStringLiteral("pavement"));
    // The engineer's impact factor only under "User Defined", which asks for it.
    const bool userImpact = v.picked(QStringLiteral("impactMethod")) == 1;
    const std::optional<double> impact =
        userImpact ? std::optional<double>(v[QStringLiteral("impactFactor")]) : std::nullopt;
    const HighwayCrossingStresses s =
        analyseHighwayCrossing(in, pavement == 1 ? Pavement::Rigid : pavement == 2 ? Pavement::None : Pavement::Flexible,
                               impact, c.soilType, c.units);
    const CrossingPipeInput &pipe = in.pipe;
    const CrossingAllowables a =
        crossingAllowables(c.check, pipe.smys, pipe.designFactor, FatigueEnduranceLimit(pipe.smys, c.weldKind),
                           pipe.sfEffective, pipe.sfGirth, pipe.sfLongitudinal, c.units);
    CrossingAnalysis out;
    setSharedResults(out.results, s);
    out.results.set(QStringLiteral("impactFactorUsed"), s.impactFactor)
        .set(QStringLiteral("kHh"), s.kHh)
        .set(QStringLiteral("gHh"), s.gHh)
        .set(QStringLiteral("kLh"), s.kLh)
        .set(QStringLiteral("gLh"), s.gLh)
        .set(QStringLiteral("allowableEffectiveStress"), a.effective)
        .set(QStringLiteral("girthWeldFatigueResistance"), a.girth)
        .set(QStringLiteral("longitudinalWeldFatigueResistance"), a.longitudinal);
    // The girth welds bear the longitudinal cyclic stress, the longitudinal welds the
    // circumferential one.
    out.checks = {CheckedStress{s.barlow, s.allowableHoop}, CheckedStress{s.effective, a.effective},
                  CheckedStress{s.cyclicLongitudinal, a.girth}, CheckedStress{s.cyclicCircumferential, a.longitudinal}};
    out.pipe = pipe;
    out.note = QStringLiteral("Critical Case: ") + QLatin1String(s.axleName()) + QStringLiteral(" w = ")
               + FormatShowable(s.surfacePressure, QStringLiteral("#,###.0"));
    return out;
}

CrossingAnalysis analyseRailroad(const FormulaInputs &v, const CrossingContext &c)
{
    RailroadCrossingInput in;
    in.pipe = crossingPipeInput(v, c.check);
    in.girthWeldDistance = v[QStringLiteral("girthWeldDistance")];
    // The count made a whole number, a half to the even neighbour: its range let only the
    // counts that become 1 or 2 through.
    in.tracks = int(roundHalfEven(v[QStringLiteral("tracks")], 0));
    in.surfacePressure = v[QStringLiteral("surfacePressure")];
    const RailroadCrossingResults r = analyseRailroadCrossing(in, c.check, c.weldKind, c.soilType, c.units);
    CrossingAnalysis out;
    setSharedResults(out.results, r);
    out.results.set(QStringLiteral("impactFactor"), r.impactFactor)
        .set(QStringLiteral("nH"), r.nH)
        .set(QStringLiteral("kHr"), r.kHr)
        .set(QStringLiteral("gHr"), r.gHr)
        .set(QStringLiteral("nL"), r.nL)
        .set(QStringLiteral("kLr"), r.kLr)
        .set(QStringLiteral("gLr"), r.gLr)
        .set(QStringLiteral("allowableEffectiveStress"), r.allowableEffective)
        .set(QStringLiteral("girthWeldFatigueResistance"), r.girthWeldResistance)
        .set(QStringLiteral("longitudinalWeldFatigueResistance"), r.longitudinalWeldResistance);
    const auto line = [](const CrossingCheck &k) { return CheckedStress{k.calculated, k.allowable}; };
    out.checks = {line(r.hoopCheck), line(r.effectiveCheck), line(r.girthCheck), line(r.longitudinalCheck)};
    out.pipe = in.pipe;
    out.tracks = in.tracks;
    return out;
}

} // namespace

const CrossingMethod &highwayCrossingMethod()
{
    static const CrossingMethod method{.analyse = analyseHighway,
                                       .graphedRows = {resultRow(2), resultRow(3), resultRow(4), resultRow(6), resultRow(7),
                                                       resultRow(8), resultRow(10), resultRow(11)},
                                       .chart = highwayFactorChart,
                                       .report = fillHighwayCrossingReport,
                                       .notedRow = resultRow(6),
                                       .widestNote = QStringLiteral("Critical Case: Tandem Axles w = 99,999.9")};
    return method;
}

const CrossingMethod &railroadCrossingMethod()
{
    // The double-track factors' charts among the cyclic stresses' own.
    static const CrossingMethod method{.analyse = analyseRailroad,
                                       .graphedRows = {railroadResultRow(2), railroadResultRow(3), railroadResultRow(4),
                                                       railroadResultRow(6), RrTrackFactorRow, railroadResultRow(7),
                                                       railroadResultRow(8), RrTrackFactorRow + 1, railroadResultRow(10),
                                                       railroadResultRow(11)},
                                       .chart = railroadFactorChart,
                                       .doubleTrackGraphs = {4, 7},
                                       .report = fillRailroadCrossingReport};
    return method;
}

} // namespace crossings
