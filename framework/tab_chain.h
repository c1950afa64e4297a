#pragma once
// The order Tab runs through a calculator window, built once for every window from its
// description: the project name, the location and the notes; the inputs in the order of
// their rows, then the window's other controls that take typing or picks (a picker's
// lists, a grid to fill); the read-only date; the results and read-only rows in the order
// of their rows, then the window's other read-only boxes; the buttons as they stand. A
// window whose design states its order (the description's tabOrder) runs through the
// controls it names first, in that order; the others follow in the order above. Controls
// that are hidden now keep their place, for when a pick shows them. The tabs of a window
// with pages stay with the pages, after every other stop.
#include <QList>
#include <functional>

#include "description/calculator_description.h"

class QWidget;

struct TabChainParts {
    QList<QWidget *> header; // the project name, the location, the notes
    QWidget *date = nullptr;
    // Each row's control (a box, a list, an option group's frame, a check box), by row.
    std::function<QWidget *(const BoxSpec &row)> control;
};

// Sets the Tab chain of `window` (its controls, those of its components and its own); a
// sheet that moves Tab through its cells lets it go past its last cell and before its first.
void orderTabChain(QWidget &window, const CalculatorSpec &spec, const TabChainParts &parts);
