#pragma once
// The order Tab runs through a calculator window, built once for every window: as the
// engineer reads it. The project name, the location and the notes; the controls that take
// typing or picks (rows, a picker's lists, a grid to fill) as they stand, block by block,
// the blocks column by column from the left and each from the top down, a block's lines
// from the top down and each line from the left (a block whose rows are numbered down its
// columns of rows, a long list in two columns, down each column, the left one first; one
// whose lines are records, numbered along them, line by line); the read-only date; the
// results and other read-only boxes in the same order; the buttons likewise. Where they
// stand is where the layout the description draws puts them (its frames, columns and
// rows). A window whose design states its order (the description's tabOrder) runs through
// the controls it names first, in that order; the others follow in the order above.
// Controls that are hidden now keep their place, for when a pick shows them. The tabs of a
// window with pages stay with the pages, after every other stop.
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
