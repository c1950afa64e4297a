#include "calc/releases/choke_factor_reference.h"

#include <QGroupBox>
#include <memory>

#include "framework/calculator_window.h"
#include "framework/window_component.h"

namespace {

// The frame of the description stands before the components are built; the component has
// no control of its own.
class ChokeFactorReference : public WindowComponent {
public:
    ChokeFactorReference(const CalculatorWindow &window, const QString &frame)
    {
        if (QGroupBox *reference = window.frame(frame))
            reference->setToolTip(QStringLiteral("Click to select Choke Factor!"));
    }
};

} // namespace

void registerChokeFactorReference()
{
    ComponentMakers::instance().add(ChokeFactorReferenceKind, [](CalculatorWindow &window, const ComponentSpec &spec) {
        return std::make_unique<ChokeFactorReference>(window, std::any_cast<QString>(spec.config));
    });
}
