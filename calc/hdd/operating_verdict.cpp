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
    explicit VerdictWhenFound(CalculatorWindow &window) : window_(window), holder_(new QWidget)
    {
        holder_->hide(); // no control of its own; the window takes it as its child
        // Every path that writes the verdict ends in one of these: a calculation (found, or a
        // fault or message that empties it), an edit that empties the results, a restore.
        for (auto signal : {&CalculatorWindow::calculationEnded, &CalculatorWindow::resultsEmptied,
                            &CalculatorWindow::restored})
            QObject::connect(&window_, signal, holder_, [this] { follow(); });
    }
    QWidget *widget() const override { return holder_; }
    void open() override { follow(); }

private:
    void follow()
    {
        if (QLabel *verdict = window_.resultLabel(hdd::kStatusRow))
            verdict->setVisible(!verdict->text().isEmpty());
    }

    CalculatorWindow &window_;
    QWidget *holder_;
};

} // namespace

void registerVerdictWhenFound()
{
    ComponentMakers::instance().add(hdd::kVerdictWhenFoundKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<VerdictWhenFound>(window);
    });
}
