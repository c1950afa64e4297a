#pragma once
// Inputs that must agree with each other, by the role each row plays: a pipe's wall against
// its diameter, its bore against its outside, a flaw against the wall it lies in, the wall's
// roughness against the bore, and the pressure a flow or a blowdown falls to against the one
// it falls from. Nothing is listed per window: the rows' roles say it all.
#include <QHash>
#include <optional>

#include "description/calculator_description.h"

// Each row of the values typed (by row index, in the given units system) that plays a role,
// with its value in working units: every pipe dimension in inches, both pressures alike.
template <typename Take>
void eachRoleValue(const CalculatorSpec &spec, const QHash<int, double> &typed, UnitSystem units, Take take)
{
    for (auto it = typed.constBegin(); it != typed.constEnd(); ++it) {
        const BoxSpec *row = spec.box(it.key());
        if (!row || row->result || row->quantity.agreesAs() == Quantity::Role::None)
            continue;
        take(*row, row->quantity.agreesAs(), row->quantity.working(it.value(), units));
    }
}

// A value that plays a role, in working units (every pipe dimension in inches, both pressures
// alike), by a key of its own (a row, a cell) and the pipe it belongs to.
struct RoleValue {
    int key = -1;
    Quantity::Role role = Quantity::Role::None;
    QString pipe;
    double working = 0;
};

// The key of the value that disagrees with its pair (the wall, the bore, the flaw, the
// roughness, the pressure fallen to), or -1 when the values agree. A pair one of whose values
// was not given (a step that leaves it out) has nothing to agree with.
inline int disagreeing(const QList<RoleValue> &values)
{
    using R = Quantity::Role;
    struct Value {
        int key = -1;
        double working = 0;
    };
    struct Pipe {
        std::optional<Value> outside, inside, wall, flaw, roughness;
    };
    QHash<QString, Pipe> pipes;
    std::optional<Value> from, to;
    for (const RoleValue &r : values) {
        const Value v{r.key, r.working};
        Pipe &pipe = pipes[r.pipe];
        switch (r.role) {
        case R::OutsideDiameter: pipe.outside = v; break;
        case R::InsideDiameter: pipe.inside = v; break;
        case R::Wall: pipe.wall = v; break;
        case R::FlawDepth: pipe.flaw = v; break;
        case R::Roughness: pipe.roughness = v; break;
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
        // A roughness as tall as the bore has no meaning: the bore is the inside diameter
        // where one is given.
        if (!below(p.roughness, p.inside ? p.inside : p.outside, 1))
            return p.roughness->key;
    }
    // Gas flows from the higher pressure to the lower; a blowdown ends below where it starts.
    if (!below(to, from, 1))
        return to->key;
    return -1;
}

// The row of the values typed (by row index) that disagrees with its pair, or -1.
inline int disagreeingRow(const CalculatorSpec &spec, const QHash<int, double> &typed, UnitSystem units)
{
    QList<RoleValue> values;
    eachRoleValue(spec, typed, units, [&values](const BoxSpec &row, Quantity::Role role, double working) {
        values << RoleValue{row.index, role, row.checkedAs.pipe, working};
    });
    return disagreeing(values);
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

// Whether a result must show more than zero: by its own kind (a diameter, a count), or as a
// flow its inputs drive by a drop.
inline bool mustShowAboveZero(const CalculatorSpec &spec, const BoxSpec &row, const QHash<int, double> &typed,
                              UnitSystem units)
{
    if (row.mustBeAboveZero())
        return true;
    if (!row.checkedAs.flowsOnDrop)
        return false;
    const std::optional<double> drop = pressureDrop(spec, typed, units);
    return drop && *drop > 0;
}
