#include "calc/hdd/hdd_notes_caret.h"

#include <QTextEdit>
#include <memory>

#include "framework/calculator_window.h"
#include "framework/shared_procedures.h"
#include "framework/window_component.h"

namespace {

class NotesKeepCaret : public WindowComponent {
public:
    explicit NotesKeepCaret(CalculatorWindow &window)
    {
        // The header is built before the components.
        if (QTextEdit *notes = window.notesBox())
            SelectAllText(notes, false);
    }
};

} // namespace

void registerHddNotesKeepCaret()
{
    ComponentMakers::instance().add(hdd::kNotesKeepCaretKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<NotesKeepCaret>(window);
    });
}
