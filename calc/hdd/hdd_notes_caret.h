#pragma once
// The HDD pull force window's notes keep the caret where the click puts it, for the engineer
// adds to a crossing's notes rather than typing them over; its header boxes still select
// their whole text on taking the focus. A component of that window, with no control of its own.
#include <QString>

namespace hdd {
inline const QString kNotesKeepCaretKind = QStringLiteral("hddNotesKeepCaret");
} // namespace hdd

// Registers the kind's maker; once, before the window opens.
void registerHddNotesKeepCaret();
