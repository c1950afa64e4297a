#include "calc/crossings/combined_stress_note.h"

#include <QLabel>
#include <memory>

#include "framework/calculator_window.h"
#include "framework/window_component.h"

namespace crossings {

namespace {

// A note that only shows: it keeps nothing with the project.
class CombinedStressNote : public WindowComponent {
public:
    CombinedStressNote(CalculatorWindow &window, const QString &text) : note_(new QLabel(text, &window))
    {
        note_->setObjectName(QStringLiteral("Label2"));
        // It wraps within the results' width rather than widening them.
        note_->setWordWrap(true);
        QFont bold = note_->font();
        bold.setBold(true);
        note_->setFont(bold);
    }

    QWidget *widget() const override { return note_; }

private:
    QLabel *note_;
};

} // namespace

void registerCombinedStressNote()
{
    ComponentMakers::instance().add(CombinedStressNoteKind, [](CalculatorWindow &window, const ComponentSpec &spec) {
        return std::make_unique<CombinedStressNote>(window, std::any_cast<QString>(spec.config));
    });
}

} // namespace crossings
