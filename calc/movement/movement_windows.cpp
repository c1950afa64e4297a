#include "calc/movement/movement_windows.h"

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
    explicit MovePipeWindow(ProgramState &program) : CalculatorWindow(movePipeSpec(), program) {}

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
