#include "calc/corrosion/b31g_safe_pressure_window.h"

#include <QLineEdit>
#include <QRadioButton>

#include "calc/common/window_components.h"
#include "framework/number_format.h"
#include "platform/messages.h"

B31gSafePressureWindow::B31gSafePressureWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent)
    : CalculatorWindow(spec, program, parent)
{
    // Connected after the factor lists' refill: the joint factor of the new standard's
    // first entry is not the engineer's choice for this pipe, so its box stays empty.
    connect(steelPipeSelectorOf(*this), &SteelPipeSelector::standardSwitched, this, [this] { box(7)->clear(); });
}

// A negative pipe diameter leaves no real root of t x D: after the out-of-range message
// the method's own error follows. Other inputs outside their domains (a diameter of zero
// among them) give the out-of-range message alone.
void B31gSafePressureWindow::faultShown(checked::FaultKind kind)
{
    const std::optional<double> diameter = ParseNumber(box(2)->text());
    if (kind == checked::FaultKind::InvalidArgument && diameter && *diameter < 0)
        platform::showMessage(QStringLiteral("Error"), platform::Icon::Critical, platform::applicationTitle());
}
