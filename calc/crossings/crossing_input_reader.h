#pragma once
// How a crossing window's "Calculate" reads and refuses its boxes, step by step in the
// order its checks give: a box that holds no number, a value out of its range, and a wall
// or design refusal each end the click with their own reaction. The highway and railroad
// crossing windows share it.
#include <QString>
#include <optional>

#include "framework/math/unit_factors.h"

class QLineEdit;
class QTabWidget;

namespace crossings {

class CrossingInputReader {
public:
    // calculatorTitle: the title of the wall and design messages.
    CrossingInputReader(QTabWidget *pages, UnitSystem units, QString calculatorTitle)
        : pages_(pages), units_(units), title_(std::move(calculatorTitle))
    {
    }

    UnitSystem units() const { return units_; }
    bool metric() const { return units_ == UnitSystem::Metric; }

    // The box's number; none after the non-number reaction: a beep, the box's page to the
    // front with the focus on the tab control, the box emptied, the focus into it.
    std::optional<double> number(QLineEdit *box, int page) const;

    // A value outside its range: the message (exclamation, "Vuzarizo Plexor"), then a beep,
    // the box's page to the front and the focus into the box, which keeps its text.
    void outOfRange(QLineEdit *box, int page, const QString &message) const;

    // A wall or design refusal: the message (critical, the calculator's title), preceded by
    // a beep where the check asks for one; then the page to the front, the focus on the tab
    // control.
    void refuse(const QString &message, bool beepFirst, int page) const;

private:
    void showPage(int page) const;

    QTabWidget *pages_;
    UnitSystem units_;
    QString title_;
};

// Inclusive bounds.
inline bool within(double v, double low, double high) { return v >= low && v <= high; }

} // namespace crossings
