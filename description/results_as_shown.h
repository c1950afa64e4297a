#pragma once
// The quantities the result rows show, by id. A formula that hands what it found to a grid or
// chart checks each result as its box will show it before it does: a result no box can show
// (a step the method leaves undefined) stops the calculation with nothing handed on.
#include <QHash>
#include <QString>

#include "description/calculator_description.h"
#include "description/formula.h"
#include "description/quantity.h"
#include "math/checked.h"
#include "math/unit_factors.h"

class ResultsAsShown {
public:
    explicit ResultsAsShown(const CalculatorSpec &s)
    {
        for (const BoxSpec &b : s.boxes)
            if (b.result)
                quantities_.insert(b.id, b.quantity);
    }

    // Throws checked::NumericFault for the first result its box cannot show.
    void check(const FormulaResults &results, UnitSystem units) const
    {
        for (const FormulaResults::Entry &r : results.entries())
            checked::finite(quantities_.value(r.id).shown(r.value, units));
    }

private:
    QHash<QString, Quantity> quantities_;
};
