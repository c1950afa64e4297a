#pragma once
// The desktop's look of a text box that takes no typing: the dialog background in place of
// the white of an editable box, the text still selectable and copyable. An engineer sees at
// a glance which boxes are results and which take a value.
class QLineEdit;
class QWidget;

namespace platform {

// The box shows the read-only look while it is read-only, and its own look again when it
// takes typing; a later change of its read-only state is followed.
void followReadOnlyLook(QLineEdit *box);

// Every text box inside the window, as followReadOnlyLook.
void followReadOnlyLook(QWidget *window);

} // namespace platform
