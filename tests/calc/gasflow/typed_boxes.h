#pragma once
// A gas-flow window's "Calculate" without the window: the boxes as a user types them (box i is
// Text1(i)), each converted by its row's quantity as the window converts it, read by id, solved,
// and the results shown through their rows' quantities. The formula tests drive the equations
// through it in both units systems.
#include <QList>
#include <map>
#include <optional>
#include <string>

#include "calc/gasflow/gasflow_short_boxes.h"

// The twelve boxes of a transmission window, plus its efficiency box where it has one.
inline GasFlowCase typedGasFlowCase(const TransmissionFormulas &f, GasFlowUnknown unknown, const QList<double> &boxes,
                                    UnitSystem units, std::optional<double> efficiency = std::nullopt)
{
    std::map<std::string, double> in;
    for (int i = 0; i < 12; ++i) {
        const TransmissionRow row = transmissionInputRow(i, unknown, f.reading);
        in[row.id] = row.quantity.working(boxes.value(i), units);
    }
    if (efficiency)
        in["efficiency"] = *efficiency;
    return readGasFlowCase(unknown, f.reading, [&in](const char *id) { return in.at(id); }, units);
}

inline GasFlowResult solveTyped(const TransmissionFormulas &f, GasFlowUnknown unknown, const QList<double> &boxes,
                                UnitSystem units, std::optional<double> efficiency = std::nullopt)
{
    const GasFlowResult r = solveTransmission(f, unknown, typedGasFlowCase(f, unknown, boxes, units, efficiency), units);
    return {transmissionResultRow(12, unknown).quantity.shown(r.solved, units), r.transmissionFactor,
            transmissionResultRow(14, unknown).quantity.shown(r.velocity, units)};
}

// The five inputs of a short window as its boxes show them; the solved quantity's box is not read.
struct ShortFlowBoxes {
    double upstreamPressure = 0;
    double downstreamPressure = 0;
    double flowRate = 0;
    double diameter = 0;
    double gravity = 0;
    double length = 0;
};

inline ShortFlowCase typedShortFlowCase(const ShortFlowForms &forms, GasFlowUnknown unknown, const ShortFlowBoxes &b,
                                        UnitSystem units)
{
    std::map<std::string, double> in;
    const std::pair<LineQuantity, double> lines[] = {{LineQuantity::UpstreamPressure, b.upstreamPressure},
                                                     {LineQuantity::DownstreamPressure, b.downstreamPressure},
                                                     {LineQuantity::FlowRate, b.flowRate},
                                                     {LineQuantity::Diameter, b.diameter}};
    for (const auto &[q, typed] : lines)
        if (q != solvedLineQuantity(unknown)) {
            const ShortFlowRow row = shortLineRow(q, forms);
            in[row.id] = row.quantity.working(typed, units);
        }
    in["gravity"] = shortGravityRow().quantity.working(b.gravity, units);
    in["length"] = shortLengthRow().quantity.working(b.length, units);
    return readShortFlowCase(unknown, forms, [&in](const char *id) { return in.at(id); }, units);
}

inline double solveTyped(const ShortFlowForms &forms, GasFlowUnknown unknown, const ShortFlowBoxes &b, UnitSystem units)
{
    const double solved = solveShortFlow(unknown, typedShortFlowCase(forms, unknown, b, units), forms, units);
    return shortLineRow(solvedLineQuantity(unknown), forms).quantity.shown(solved, units);
}
