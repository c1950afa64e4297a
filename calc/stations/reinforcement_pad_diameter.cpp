#include "calc/stations/reinforcement_pad_diameter.h"

#include <QLineEdit>
#include <QObject>
#include <QTabWidget>
#include <cmath>
#include <memory>

#include "calc/stations/reinforcement_window.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "math/checked.h"
#include "framework/window_component.h"

namespace stations {

namespace {

// The engineer walks the steps in any order: each change of tab works the pad's diameter out
// again from the branch as it stands, and a branch box holding no number is asked for on its
// tab (bringing that tab forward is a change of tab too, and asks again).
class PadLeastDiameter : public QObject, public WindowComponent {
public:
    explicit PadLeastDiameter(CalculatorWindow &window) : window_(window)
    {
        // The tabs stand before the components are built.
        if (QTabWidget *pages = window.pages())
            connect(pages, &QTabWidget::currentChanged, this, [this] { write(); });
    }

private:
    void write()
    {
        InputValues in;
        if (!window_.checkRows({ReinBranchDiameter, ReinBranchWall}, &in))
            return;
        QLineEdit *pad = window_.textBox(ReinPadDiameter);
        if (!pad)
            return;
        const double diameter = 2 * (in[QStringLiteral("branchDiameter")] - 2 * in[QStringLiteral("branchWall")]);
        // A branch no pipe has (a diameter of 1e20 in.) gives a pad no mask can show: the box
        // stands empty, silently, and Calculate refuses the branch.
        if (!std::isfinite(diameter) || std::abs(diameter) >= checked::ShowableLimit) {
            pad->clear();
            return;
        }
        const bool metric = window_.calculationUnits() == UnitSystem::Metric;
        // Written as the engineer would type it: a changed diameter is an edit of the pad's box.
        pad->setText(FormatMask(diameter, metric ? QStringLiteral("#,##0.0") : QStringLiteral("#,##0.000")));
    }

    CalculatorWindow &window_;
};

} // namespace

void registerPadLeastDiameter()
{
    ComponentMakers::instance().add(PadLeastDiameterKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<PadLeastDiameter>(window);
    });
}

} // namespace stations
