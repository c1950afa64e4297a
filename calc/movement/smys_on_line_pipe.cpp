#include "calc/movement/smys_on_line_pipe.h"

#include <QAbstractButton>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <memory>

#include "calc/common/steel_pipe_selector.h"
#include "calc/common/window_components.h"
#include "calc/movement/move_pipe_description.h"
#include "framework/calculator_window.h"
#include "framework/window_component.h"

namespace {

constexpr int NarrowedTwips = 120;

class SmysOnLinePipe : public WindowComponent {
public:
    explicit SmysOnLinePipe(CalculatorWindow &window) : window_(window) {}

    // The picker's line pipe option exists once the window has built its components.
    void open() override
    {
        SteelPipeSelector *selector = steelPipeSelectorOf(window_);
        QAbstractButton *linePipe = selector ? selector->lineOption() : nullptr;
        QLineEdit *smys = window_.box(kSmysRow);
        if (connected_ || !linePipe || !smys)
            return;
        connected_ = true;
        QObject::connect(linePipe, &QAbstractButton::toggled, &window_, [this, smys](bool chosen) {
            if (!chosen || narrowed_)
                return;
            narrowed_ = true;
            smys->setFixedWidth(smys->width() - qRound(NarrowedTwips * smys->logicalDpiX() / 1440.0));
            if (QLayout *l = smys->parentWidget()->layout())
                l->setAlignment(smys, Qt::AlignRight);
        });
    }

private:
    CalculatorWindow &window_;
    bool connected_ = false;
    bool narrowed_ = false;
};

} // namespace

void registerSmysOnLinePipe()
{
    ComponentMakers::instance().add(kSmysOnLinePipeKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<SmysOnLinePipe>(window);
    });
}
