#pragma once
// Rows a formula divides by: held above zero by the check, which names the box.
#include "description/calculator_description.h"

// A row a formula divides by, directly or through a quotient (a cell's resistance, a soil's
// resistivity, Marston's friction coefficient, a wall angle's tangent): its domain without zero,
// so that the check names the box and takes the focus there, rather than the formula's fault
// after it. The reason says where the method divides by it.
inline BoxSpec dividedBy(BoxSpec b, const QString &reason)
{
    Domain d = b.domain.kind == Domain::Kind::FromQuantity ? Domain::of(b.quantity) : b.domain;
    switch (d.kind) {
    case Domain::Kind::FromQuantity:
    case Domain::Kind::Any:
    case Domain::Kind::NonNegative: {
        const bool whole = d.whole;
        d = Domain::positive();
        d.whole = whole;
        break;
    }
    case Domain::Kind::Fraction: d = Domain::positiveAtMost(1); break;
    case Domain::Kind::Between:
        if (d.englishFloor == 0 && d.metricFloor == 0)
            d.floorExcluded = true;
        break;
    case Domain::Kind::Positive:
    case Domain::Kind::Above: break;
    }
    b.domain = d;
    b.checkedAs.divisorBecause = reason;
    return b;
}

