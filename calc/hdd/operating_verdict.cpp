#include "calc/hdd/operating_verdict.h"

#include <QLabel>
#include <QWidget>
#include <memory>

#include "calc/hdd/operating_stress_description.h"
#include "framework/calculator_window.h"
#include "framework/window_component.h"

namespace {

class VerdictWhenFound : public WindowComponent {
public:
    explicit VerdictWhenFound(CalculatorWindow &window) : window_(window)
    {
        // Every path that writes the verdict ends in one of these: a calculation (found, or a
        // fault or message that empties it), an edit that empties the results, a restore.
        QObject::connect(&window_, &CalculatorWindow::calculationEnded, &window_, [this] { follow(); });
        for (auto signal : {&CalculatorWindow::resultsEmptied, &CalculatorWindow::restored})
            QObject::connect(&window_, signal, &window_, [this] { follow(); });
    }

    void open() override { follow(); }

private:
    void follow()
    {
        if (QLabel *verdict = window_.resultLabel(hdd::kStatusRow))
            verdict->setVisible(!verdict->text().isEmpty());
    }

    CalculatorWindow &window_;
};

} // namespace

void registerVerdictWhenFound()
{
    ComponentMakers::instance().add(hdd::kVerdictWhenFoundKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<VerdictWhenFound>(window);
    });
}
