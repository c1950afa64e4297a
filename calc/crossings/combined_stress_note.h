#pragma once
// The uncased crossing's note on the combined stress, in bold under the results: the window
// compares the stress with nothing itself, so the engineer must not miss the limit.
#include <QString>

namespace crossings {

// Its configuration is the note's text; the description's frame named with it holds it.
inline const QString CombinedStressNoteKind = QStringLiteral("combinedStressNote");

// Registers its maker; once, before the window opens.
void registerCombinedStressNote();

} // namespace crossings
