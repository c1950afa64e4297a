#pragma once
// The operating stress window's verdict: its label stands empty and out of sight until a
// calculation or a reopened project gives one, so no blank "Operating Conditions:" line reads
// as a verdict still to come. A component of that window, with no control of its own.
#include <QString>

namespace hdd {
inline const QString kVerdictWhenFoundKind = QStringLiteral("hddVerdictWhenFound");
} // namespace hdd

// Registers the kind's maker; once, before the window opens.
void registerVerdictWhenFound();
