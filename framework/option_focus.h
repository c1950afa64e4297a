#pragma once
// Tab through a group of options, as the engineer expects of a Windows form.
#include <QRadioButton>
#include <initializer_list>

// Only the chosen option of a group takes its place in the Tab order, so Tab always reaches
// the choice wherever the group stands; the arrow keys move the choice within the group,
// and Tab then stops at the new choice.
inline void chosenOptionTakesTab(std::initializer_list<QRadioButton *> options)
{
    for (QRadioButton *option : options) {
        const auto follow = [option](bool chosen) { option->setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus); };
        follow(option->isChecked());
        QObject::connect(option, &QAbstractButton::toggled, option, follow);
    }
}
