#include "calc/movement/movement_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "calc/common/window_components.h"
#include "calc/movement/lowering_description.h"
#include "calc/movement/lowering_window.h"
#include "calc/movement/move_pipe_description.h"
#include "framework/program_state.h"
#include "framework/registry.h"

namespace {

// A subclass: the modulus, which no project keeps, goes back to its opening value when a
// project is reopened into the open window; the line pipe option narrows the SMYS box.
class MovePipeWindow : public CalculatorWindow {
public:
    explicit MovePipeWindow(ProgramState &program) : CalculatorWindow(movePipeSpec(), program)
    {
        // The modulus stands with the pipe it describes, under the picker's lists.
        QWidget *selector = steelPipeSelectorOf(*this);
        QLineEdit *modulus = box(kModulusRow);
        QLabel *label = caption(kModulusRow);
        for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(modulus)})
            if (QLayout *l = w->parentWidget() ? w->parentWidget()->layout() : nullptr)
                l->removeWidget(w);
        auto *row = new QHBoxLayout;
        label->setParent(selector);
        modulus->setParent(selector);
        row->addWidget(label);
        row->addWidget(modulus);
        static_cast<QBoxLayout *>(selector->layout())->addLayout(row);
        // Choosing line pipe sets the SMYS box 120 twips narrower than the others, its right
        // edge kept, and so it stays while the window is open.
        if (auto *api = findChild<QRadioButton *>(QStringLiteral("OptionAPI")))
            connect(api, &QRadioButton::toggled, this, [this](bool chosen) {
                if (!chosen)
                    return;
                QLineEdit *smys = box(kSmysRow);
                const int narrower = qRound(120 * smys->logicalDpiX() / 1440.0);
                smys->setFixedWidth(movePipeSpec().box(kSmysRow)->width - narrower);
                for (QLayout *l : smys->parentWidget()->findChildren<QLayout *>())
                    if (l->setAlignment(smys, Qt::AlignRight))
                        break;
            });
    }

    void resetForRestore() override
    {
        CalculatorWindow::resetForRestore();
        writeDefaults(program().units());
    }
};

} // namespace

void registerMovementCalculators()
{
    CalculatorRegistry::instance().add(
        {&loweringSpec(), [](ProgramState &program) -> CalculatorWindow * { return new LoweringWindow(program); }});
    CalculatorRegistry::instance().add(
        {&movePipeSpec(), [](ProgramState &program) -> CalculatorWindow * { return new MovePipeWindow(program); }});
}
