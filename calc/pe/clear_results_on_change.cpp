#include "calc/pe/clear_results_on_change.h"

#include <QLineEdit>

#include "framework/calculator_window.h"

void ClearResultsOnChange(CalculatorWindow *window)
{
    const auto clear = [window] {
        for (int i : window->spec().resultBoxes)
            if (QLineEdit *e = window->box(i))
                e->clear();
    };
    for (const BoxSpec &b : window->spec().boxes)
        if (b.rowKind == RowKind::Value && !b.result)
            if (QLineEdit *e = window->box(b.index))
                QObject::connect(e, &QLineEdit::textChanged, window, clear);
}
