#include "calc/movement/movement_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "calc/common/window_components.h"
#include "calc/movement/lowering_description.h"
#include "calc/movement/lowering_window.h"
#include "calc/movement/move_pipe_description.h"
#include "framework/program_state.h"
#include "framework/registry.h"

namespace {

// A subclass: the modulus, which no project keeps, goes back to its opening value when a
// project is reopened into the open window.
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
