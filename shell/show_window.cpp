#include "shell/show_window.h"

#include "framework/calculator_window.h"
#include "framework/calculator_window_parts.h"
#include "framework/registry.h"
#include "framework/window_host.h"

bool windowAvailable(const QString &name)
{
    return CalculatorRegistry::instance().find(name) || WindowHost::isRegistered(name);
}

QWidget *showWindow(const QString &name)
{
    using calculator_window_parts::firstTabStop;
    using calculator_window_parts::isTabStop;
    const bool calculator = CalculatorRegistry::instance().find(name);
    QWidget *w = calculator ? showCalculator(name) : WindowHost::show(name);
    if (!w)
        return nullptr;
    // A calculator passes the focus on to its boxes itself. Any other window gives the keys
    // to the control its opening or the user put the caret in, else to its first Tab stop:
    // the bare window takes no typing, and digits typed at once would be lost.
    QWidget *to = calculator ? w : w->focusWidget();
    if (!calculator && (!to || to == w || !isTabStop(to, w)))
        to = firstTabStop(w);
    (to ? to : w)->setFocus();
    return w;
}
