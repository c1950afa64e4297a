#pragma once
// Inputs that must agree with each other, by the role each row plays: a pipe's wall against
// its diameter, its bore against its outside, a flaw against the wall it lies in, the wall's
// roughness against the bore, an orifice plate's bore against its meter tube, and the pressure a flow or a blowdown falls to against the one
// it falls from. Nothing is listed per window: the rows' roles say it all.
#include <QHash>
#include <cmath>
#include <optional>

#include "description/calculator_description.h"
#include "math/moody.h"

// A pipe's dimension in inches, whatever unit its row works in (a trench's width in feet, a
// roughness in inches of a length); a pressure or a ratio as it is.
inline double inPipeUnit(const Quantity &q, double working)
{
    switch (q.kind) {
    case Quantity::Kind::Length:
    case Quantity::Kind::Depth: return working * q.workingUnit * UnitFactors::InPerFt;
    case Quantity::Kind::Diameter:
    case Quantity::Kind::Wall: return working * q.workingUnit;
    default: return working;
    }
}

// Each row of the values typed (by row index, in the given units system) that plays a role,
// with its value in working units: every pipe dimension in inches, both pressures alike.
template <typename Take>
void eachRoleValue(const CalculatorSpec &spec, const QHash<int, double> &typed, UnitSystem units, Take take)
{
    for (auto it = typed.constBegin(); it != typed.constEnd(); ++it) {
        const BoxSpec *row = spec.box(it.key());
        if (!row || row->result || row->quantity.agreesAs() == Quantity::Role::None)
            continue;
        take(*row, row->quantity.agreesAs(), inPipeUnit(row->quantity, row->quantity.working(it.value(), units)));
    }
}

// A value that plays a role, in working units (every pipe dimension in inches, both pressures
// alike), by a key of its own (a row, a cell) and the pipe it belongs to; `rounding`, half a
// unit of the last decimal its box keeps (none: exact); `computed`, a result standing in the
// place of an input of its role (a bore a diameter window found).
struct RoleValue {
    int key = -1;
    Quantity::Role role = Quantity::Role::None;
    QString pipe;
    double working = 0;
    double rounding = 0;
    bool computed = false;
};

// Half a unit of the last decimal a mask keeps ("0.000": 0.0005), or 0 without a mask.
inline double halfLastDecimal(const QString &mask)
{
    if (mask.isEmpty())
        return 0;
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    int decimals = 0;
    if (point >= 0)
        for (qsizetype i = point + 1; i < mask.size() && (mask[i] == QLatin1Char('0') || mask[i] == QLatin1Char('#')); ++i)
            ++decimals;
    return 0.5 * std::pow(10.0, -decimals);
}

// The key of the value that disagrees with its pair (the wall, the bore, the flaw, the
// roughness, the pressure fallen to), or none when the values agree (a key may be any number:
// the gas mixture's rows count below zero). A pair one of whose values was not given (a step
// that leaves it out) has nothing to agree with.
inline std::optional<int> disagreeing(const QList<RoleValue> &values)
{
    using R = Quantity::Role;
    struct Value {
        int key = -1;
        double working = 0;
        double rounding = 0;
        bool computed = false;
    };
    struct Pipe {
        std::optional<Value> outside, inside, wall, flaw, roughness, ratio, trench, orifice;
    };
    QHash<QString, Pipe> pipes;
    std::optional<Value> from, to;
    for (const RoleValue &r : values) {
        const Value v{r.key, r.working, r.rounding, r.computed};
        Pipe &pipe = pipes[r.pipe];
        switch (r.role) {
        case R::OutsideDiameter: pipe.outside = v; break;
        case R::InsideDiameter: pipe.inside = v; break;
        case R::Wall: pipe.wall = v; break;
        case R::FlawDepth: pipe.flaw = v; break;
        case R::Roughness: pipe.roughness = v; break;
        case R::DimensionRatio: pipe.ratio = v; break;
        case R::TrenchWidth: pipe.trench = v; break;
        case R::OrificeBore: pipe.orifice = v; break;
        case R::PressureFrom: from = v; break;
        case R::PressureTo: to = v; break;
        case R::None:
        case R::Upstream:
        case R::Downstream: break;
        }
    }
    // The lesser value of a pair must stay below share x the greater.
    const auto below = [](const std::optional<Value> &lesser, const std::optional<Value> &greater, double share) {
        return !lesser || !greater || lesser->working < share * greater->working;
    };
    for (const Pipe &p : pipes) {
        // D/t above 2: a wall of half the diameter leaves no bore.
        if (!below(p.wall, p.outside, 0.5))
            return p.wall->key;
        if (!below(p.inside, p.outside, 1))
            return p.inside->key;
        if (!below(p.flaw, p.wall, 1))
            return p.flaw->key;
        // A plate's bore as wide as its meter tube restricts nothing.
        if (!below(p.orifice, p.inside, 1))
            return p.orifice->key;
        // A roughness of 5 % of the bore or more lies above the Moody chart's highest curve,
        // outside every friction factor (math/moody.h): the bore is the inside diameter where
        // one is given. A bore a window found is judged where its factor was taken (a diameter
        // window's first estimate, by its formula); beside it, a roughness as tall as the bore
        // found has no meaning.
        const std::optional<Value> &bore = p.inside ? p.inside : p.outside;
        if (p.roughness && bore
            && !(bore->computed ? p.roughness->working < bore->working
                                : onMoodyChart(p.roughness->working, bore->working)))
            return p.roughness->key;
        // The outside diameter, the wall and the bore of one pipe: the bore is the outside less
        // twice the wall, within what the three boxes' last decimals leave open.
        if (p.outside && p.wall && p.inside) {
            const double slack = p.outside->rounding + 2 * p.wall->rounding + p.inside->rounding + 1e-9 * p.outside->working;
            if (std::abs(p.inside->working - (p.outside->working - 2 * p.wall->working)) > slack)
                return p.inside->key;
        }
        // A trench is at least as wide as the pipe laid in it; one typed in metres exactly as
        // wide as a pipe typed in millimetres may come out a binary digit short.
        if (p.trench && p.outside && p.trench->working < p.outside->working * (1 - 1e-9))
            return p.trench->key;
        // A wall and a D/t of one pipe give each other back, within the rounding of their
        // boxes: the wall is D / DR to the decimals it is shown with, whatever D's and DR's
        // last decimals leave open.
        if (p.outside && p.wall && p.ratio && p.ratio->working > 0) {
            const double d = p.outside->working, t = p.wall->working, dr = p.ratio->working;
            const double slack = p.wall->rounding + p.outside->rounding / dr + d / (dr * dr) * p.ratio->rounding + 1e-9 * t;
            if (std::abs(t - d / dr) > slack)
                return p.ratio->key;
        }
    }
    // Gas flows from the higher pressure to the lower; a blowdown ends below where it starts.
    if (!below(to, from, 1))
        return to->key;
    return std::nullopt;
}

// The values typed (by row index) that play a role, each with the rounding of its box.
inline QList<RoleValue> roleValues(const CalculatorSpec &spec, const QHash<int, double> &typed, UnitSystem units)
{
    QList<RoleValue> values;
    eachRoleValue(spec, typed, units, [&values, units](const BoxSpec &row, Quantity::Role role, double working) {
        // Half the last decimal of the box as it shows a pick in this units system (where its
        // row says, else as a restore writes it), in the working unit the value is compared in.
        const Quantity &q = row.quantity;
        const QString &shown = row.mask.of(units).isEmpty() ? row.restoreMask : row.mask.of(units);
        const double half = halfLastDecimal(shown);
        const double rounding = std::abs(inPipeUnit(q, q.working(half, units)) - inPipeUnit(q, q.working(0, units)));
        values << RoleValue{row.index, role, row.checkedAs.pipe, working, role == Quantity::Role::DimensionRatio ? half : rounding};
    });
    return values;
}

// The row of the values typed (by row index) that disagrees with its pair, if any.
inline std::optional<int> disagreeingRow(const CalculatorSpec &spec, const QHash<int, double> &typed, UnitSystem units)
{
    return disagreeing(roleValues(spec, typed, units));
}

// Whether a result that plays a role (a required or computed wall, a computed bore) cannot be
// beside the inputs it was found from: a wall of half its pipe's diameter or more, a bore at
// or below the roughness typed (the roughness's share of the bore its factor was taken at is
// its formula's to judge). `shown` is the result as its box shows it; it stands in the
// place of an input of its role and pipe.
inline bool resultDisagrees(const CalculatorSpec &spec, const BoxSpec &result, double shown,
                            const QHash<int, double> &typed, UnitSystem units)
{
    const Quantity::Role role = result.quantity.agreesAs();
    if (role == Quantity::Role::None)
        return false;
    const double working = inPipeUnit(result.quantity, result.quantity.working(shown, units));
    QList<RoleValue> values{{result.index, role, result.checkedAs.pipe, working, 0, true}};
    for (const RoleValue &v : roleValues(spec, typed, units))
        if (v.role != role || v.pipe != result.checkedAs.pipe)
            values << v;
    return disagreeing(values).has_value();
}

// The drop from the Upstream row to the Downstream row in working units, where both were read.
inline std::optional<double> pressureDrop(const CalculatorSpec &spec, const QHash<int, double> &typed, UnitSystem units)
{
    std::optional<double> upstream, downstream;
    eachRoleValue(spec, typed, units, [&](const BoxSpec &, Quantity::Role role, double working) {
        if (role == Quantity::Role::Upstream)
            upstream = working;
        else if (role == Quantity::Role::Downstream)
            downstream = working;
    });
    if (!upstream || !downstream)
        return std::nullopt;
    return *upstream - *downstream;
}

// Whether every elevation read stands at one height (or none is read): a level line, along
// which only a pressure drop moves gas.
inline bool levelLine(const CalculatorSpec &spec, const QHash<int, double> &typed)
{
    std::optional<double> height;
    for (auto it = typed.constBegin(); it != typed.constEnd(); ++it) {
        const BoxSpec *row = spec.box(it.key());
        if (!row || row->result || row->quantity.kind != Quantity::Kind::Elevation)
            continue;
        if (height && *height != it.value())
            return false;
        height = it.value();
    }
    return true;
}

// Whether a result must show more than zero: by its own kind (a diameter, a count), or as a
// flow its inputs drive by a drop. A flow window whose pressures stand level on a level line
// has no flow to give: its zero is no result either.
inline bool mustShowAboveZero(const CalculatorSpec &spec, const BoxSpec &row, const QHash<int, double> &typed,
                              UnitSystem units)
{
    if (row.mustBeAboveZero())
        return true;
    if (!row.checkedAs.flowsOnDrop)
        return false;
    const std::optional<double> drop = pressureDrop(spec, typed, units);
    return drop && (*drop > 0 || (*drop == 0 && levelLine(spec, typed)));
}
