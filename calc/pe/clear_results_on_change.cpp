#include "calc/pe/clear_results_on_change.h"

#include <QLineEdit>

#include "framework/calculator_window.h"

void ClearResultsOnChange(CalculatorWindow *window, int firstResult, int lastResult)
{
    const auto clear = [window, firstResult, lastResult] {
        for (int i = firstResult; i <= lastResult; ++i)
            if (QLineEdit *e = window->box(i))
                e->clear();
    };
    for (const BoxSpec &b : window->spec().boxes)
        if (b.rowKind == RowKind::Value && b.index < firstResult)
            if (QLineEdit *e = window->box(b.index))
                QObject::connect(e, &QLineEdit::textChanged, window, clear);
}
