// The window's lookups and placing calls, answered by its layout: frames, slots, buttons,
// the header by name.
#include "framework/calculator_window.h"

#include <QGroupBox>
#include <QLabel>

#include "framework/window_layout.h"

// Every call here ends in layout_, which must exist before any of them runs; the header caption
// and the widening first consult spec_ to turn an index or id into what the layout is asked for.
QWidget *CalculatorWindow::slot(const QString &name) const { return layout_->slot(name); }

QGroupBox *CalculatorWindow::frame(const QString &name) const { return layout_->frame(name); }

QGroupBox *CalculatorWindow::headerFrame() const { return layout_->headerFrame(); }

QLabel *CalculatorWindow::headerCaption(int index) const
{
    // Searches all depths below the header frame, so the spec's name must equal the label's object
    // name.
    return headerFrame()->findChild<QLabel *>(spec_.header.captionNames.value(index));
}

QPushButton *CalculatorWindow::buttonNamed(const QString &name) const { return layout_->button(name); }

void CalculatorWindow::widenBoxLeftward(const QString &id, int width)
{
    // An id that names no row changes nothing.
    if (const BoxSpec *row = spec_.row(id))
        layout_->widenBoxLeftward(row->index, width);
}

void CalculatorWindow::placeBesideBox(int index, QWidget *widget, BesideBox where, bool inFrame)
{
    layout_->placeBesideBox(index, widget, where, inFrame);
}

QVBoxLayout *CalculatorWindow::sideLayout() const { return layout_->side(); }
