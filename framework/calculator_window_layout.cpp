// The calculator window's rows and components as it builds them, its buttons wired to what
// they do; where they stand is the window layout's.
#include "framework/calculator_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

#include "framework/calculator_window_parts.h"
#include "framework/option_focus.h"
#include "framework/pick_list.h"
#include "framework/window_component.h"
#include "framework/window_layout.h"

using namespace calculator_window_parts;

ComponentMakers &ComponentMakers::instance()
{
    static ComponentMakers makers;
    return makers;
}

void CalculatorWindow::buildComponents()
{
    for (const ComponentSpec &c : spec_.components) {
        const ComponentMaker *make = ComponentMakers::instance().find(c.kind);
        if (!make)
            continue; // the registry walk names a kind without a maker
        std::unique_ptr<WindowComponent> component = (*make)(*this, c);
        if (QWidget *w = component->widget())
            layout_->placeComponent(c, int(components_.size()), w);
        components_.push_back(std::move(component));
    }
}

void CalculatorWindow::buildLayout()
{
    layout_->build();
    header_ = layout_->headerBoxes();
    notes_ = layout_->notes();
    pages_ = layout_->pages();
    buttonsNote_ = layout_->buttonsNote();
    saveButton_ = layout_->button(spec_.buttons.save);
    reportButton_ = layout_->button(spec_.buttons.report);
    calculateButton_ = layout_->button(spec_.buttons.calculate);
    for (int i = 0; i < spec_.reactions.size(); ++i)
        if (QPushButton *button = layout_->reactionButton(i)) {
            const Reaction &r = spec_.reactions.at(i);
            connect(button, &QPushButton::clicked, this, [this, &r] { buttonReaction(r); });
        }
    for (int c = 0; c < spec_.calculations.size(); ++c)
        if (QPushButton *b = layout_->calculationButton(c))
            connect(b, &QPushButton::clicked, this, [this, c] { runCalculation(c); });
    connect(calculateButton_, &QPushButton::clicked, this, &CalculatorWindow::calculate);
    connect(reportButton_, &QPushButton::clicked, this, &CalculatorWindow::showReport);
    connect(saveButton_, &QPushButton::clicked, this, &CalculatorWindow::save);
}

namespace {

QString controlBase(const BoxSpec &b)
{
    if (!b.control.isEmpty())
        return b.control;
    switch (b.rowKind) {
    case RowKind::Value: return indexed("Text1", b.index);
    case RowKind::List:
    case RowKind::PickOrTypeList: return indexed("Combo1", b.index);
    case RowKind::OptionGroup: return indexed("Option1", b.index);
    case RowKind::CheckBox: return indexed("Check1", b.index);
    case RowKind::Label: return indexed("Label2", b.index);
    }
    return {};
}

} // namespace

// An option group's options: "Option1(0)", "Option1(1)"..., or numbered from 1 by a
// control name with a place for the number ("Option%1": "Option1", "Option2").
QString optionName(const BoxSpec &b, int option)
{
    const QString base = controlBase(b);
    return base.contains(QLatin1String("%1")) ? base.arg(option + b.optionGroup.firstNumber) : QStringLiteral("%1(%2)").arg(base).arg(option);
}

QString rowControlName(const BoxSpec &b)
{
    return b.rowKind == RowKind::OptionGroup ? optionName(b, 0) : controlBase(b);
}

QString rowCaptionName(const BoxSpec &b)
{
    return b.captionControl.isEmpty() ? indexed("Label1", b.index) : b.captionControl;
}

// An option group's frame and options, each click or toggle by the engineer a pick of the row.
QWidget *CalculatorWindow::makeOptionGroup(const BoxSpec &b, QWidget *frame)
{
    auto *group = new QGroupBox(frame);
    // A second pair numbered on from 3 gets a frame of its own name ("Option3Frame").
    const QString numbered = b.optionGroup.firstNumber == 1 ? QString() : QString::number(b.optionGroup.firstNumber);
    group->setObjectName(QString(controlBase(b)).remove(QLatin1String("%1")) + numbered + QStringLiteral("Frame"));
    QBoxLayout *column = b.optionGroup.sideBySide ? static_cast<QBoxLayout *>(new QHBoxLayout(group))
                                             : new QVBoxLayout(group);
    auto *buttons = new QButtonGroup(group);
    for (int i = 0; i < b.items.size(); ++i) {
        auto *option = new QRadioButton(b.items[i], group);
        option->setObjectName(optionName(b, i));
        buttons->addButton(option, i);
        column->addWidget(option);
        if (b.optionGroup.chosenTabs)
            chosenOptionTakesTab({option});
    }
    const int index = b.index;
    bool whenSet = false;
    for (const Reaction &r : spec_.reactions)
        whenSet = whenSet || (r.trigger == index && r.whenSetInCode);
    // An option set by any path but the program's is the user's pick; a click on the
    // option already set changes nothing and is an edit only where it reacts to changes.
    auto toggledNow = std::make_shared<bool>(false);
    connect(buttons, &QButtonGroup::idClicked, this, [this, index, whenSet, toggledNow](int) {
        if (!whenSet && std::exchange(*toggledNow, false))
            return;
        userEdited(picks_.value(index));
        if (!whenSet)
            picked(index);
    });
    if (!whenSet)
        connect(buttons, &QButtonGroup::idToggled, this, [this, index, buttons, toggledNow](int, bool on) {
            if (!on || ProgramWrite::active(this))
                return;
            *toggledNow = true;
            QTimer::singleShot(0, buttons, [toggledNow] { *toggledNow = false; });
            userEdited(picks_.value(index));
            picked(index);
        });
    // toggled, not clicked: an option set in code reacts as a click does, and the
    // option already set, clicked again, changes nothing.
    if (whenSet)
        connect(buttons, &QButtonGroup::idToggled, this, [this, index](int, bool on) {
            if (!on)
                return;
            userEdited(picks_.value(index));
            picked(index);
        });
    optionGroups_.insert(b.index, buttons);
    picks_.insert(b.index, group);
    return group;
}

RowControls CalculatorWindow::makeRow(const BoxSpec &b, QWidget *frame)
{
    const auto named = [&b](const char *) { return controlBase(b); };
    auto *label = new QLabel(b.caption.english, frame);
    nameCaption(label, spec_, b, UnitSystem::English);
    label->setObjectName(rowCaptionName(b));
    if (b.look.boldCaption)
        setBold(label);
    captions_.insert(b.index, label);
    // A symbol, or the words before a fraction, in a label of its own at the caption's left.
    if (!b.look.symbol.isEmpty() || !b.look.fraction.isEmpty()) {
        auto *inner = new QLabel(b.look.fraction.isEmpty() ? b.look.symbol : b.caption.english, label);
        inner->setObjectName(b.look.symbolName);
        inner->setTextFormat(b.look.fraction.isEmpty() ? Qt::RichText : Qt::PlainText);
        auto *room = new QHBoxLayout(label);
        room->setContentsMargins(0, 0, 0, 0);
        room->addWidget(inner, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    QWidget *control = nullptr;
    switch (b.rowKind) {
    case RowKind::Value: {
        auto *edit = new QLineEdit(frame);
        edit->setObjectName(named("Text1"));
        edit->setReadOnly(b.readOnly);
        edit->setFixedWidth(b.width);
        if (b.selectsAll)
            selectAllOnFocus(edit);
        // A box out of the engineer's reach (its frame disabled) takes no edit.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            if (!ProgramWrite::active(this) && edit->isEnabled())
                userEdited(edit);
        });
        // Only the engineer's own typing makes it the box last edited, not a component's write.
        connect(edit, &QLineEdit::textEdited, this, [this, index = b.index] { noteEdited(index); });
        boxes_.insert(b.index, edit);
        control = edit;
        break;
    }
    case RowKind::List:
    case RowKind::PickOrTypeList: {
        const int index = b.index;
        QComboBox *list = makePickList(frame, named("Combo1"),
                                       b.rowKind == RowKind::List ? ListKind::PickOnly : ListKind::PickOrType,
                                       [this, index](int) {
                                           userEdited(picks_.value(index));
                                           picked(index);
                                       });
        if (list->lineEdit()) {
            connect(list->lineEdit(), &QLineEdit::textChanged, this, [this, list] {
                if (!ProgramWrite::active(this))
                    userEdited(list);
            });
            connect(list->lineEdit(), &QLineEdit::textEdited, this, [this, index] { noteEdited(index); });
        }
        {
            const QSignalBlocker quiet(list);
            list->addItems(b.items);
        }
        if (b.takesTyping && b.rowKind == RowKind::List) {
            list->setEditable(true);
            list->setInsertPolicy(QComboBox::NoInsert);
            // Typed text leaves the entry picked before: the list shows it and picks none.
            connect(list->lineEdit(), &QLineEdit::textEdited, list, [list](const QString &text) {
                if (list->currentIndex() < 0 || list->itemText(list->currentIndex()) == text)
                    return;
                const int cursor = list->lineEdit()->cursorPosition();
                {
                    const QSignalBlocker quiet(list);
                    list->setCurrentIndex(-1);
                }
                list->setEditText(text);
                list->lineEdit()->setCursorPosition(cursor);
            });
        }
        picks_.insert(b.index, list);
        control = list;
        break;
    }
    case RowKind::OptionGroup:
        control = makeOptionGroup(b, frame);
        break;
    case RowKind::CheckBox: {
        auto *check = new QCheckBox(b.caption.english, frame);
        check->setObjectName(named("Check1"));
        const int index = b.index;
        connect(check, &QCheckBox::toggled, this, [this, index] {
            if (ProgramWrite::active(this))
                return;
            userEdited(picks_.value(index));
            picked(index);
        });
        picks_.insert(b.index, check);
        label->hide(); // a check box carries its caption itself
        control = check;
        break;
    }
    case RowKind::Label: {
        // Held in its room once the opening has laid the window out.
        auto *text = new WrittenLabel(frame);
        text->setObjectName(named("Label2"));
        if (b.look.boldText)
            setBold(text);
        if (b.look.highlighted) {
            text->setAutoFillBackground(true);
            text->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 128);"));
            text->setAccessibleName(b.caption.english);
        }
        picks_.insert(b.index, text);
        control = text;
        break;
    }
    }
    label->setBuddy(control);
    return {label, control};
}
