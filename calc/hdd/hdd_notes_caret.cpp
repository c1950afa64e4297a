#include "calc/hdd/hdd_notes_caret.h"

#include <QTextEdit>
#include <QWidget>
#include <memory>

#include "framework/calculator_window.h"
#include "framework/shared_procedures.h"
#include "framework/window_component.h"

namespace {

class NotesKeepCaret : public WindowComponent {
public:
    explicit NotesKeepCaret(CalculatorWindow &window) : holder_(new QWidget)
    {
        holder_->hide(); // no control of its own; the window takes it as its child
        // The header is built before the components.
        if (QTextEdit *notes = window.notesBox())
            SelectAllText(notes, false);
    }

    QWidget *widget() const override { return holder_; }

private:
    QWidget *holder_;
};

} // namespace

void registerHddNotesKeepCaret()
{
    ComponentMakers::instance().add(hdd::kNotesKeepCaretKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<NotesKeepCaret>(window);
    });
}
