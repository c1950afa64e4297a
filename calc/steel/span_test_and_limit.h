#pragma once
// What the maximum span window keeps and prints of two of its rows beyond what they show:
// the test pressure and test percent of SMYS stay part of the project while the line is not
// hydrotested (Save asks for them, stores and restores them; only Calculate passes them
// over) and print "N/A" then; the deflection limit prints as the fraction of the span it is
// ("L/360").
#include <QString>
#include <QStringList>

struct ComponentSpec;

namespace maxspan {

inline const QString TestAndLimitKind = QStringLiteral("maxSpanTestAndLimit");

// The component as the window lists it: the rows kept while hidden, and the limit's row.
ComponentSpec testAndLimitComponent(const QStringList &keptWhileHidden, const QString &limit);

// Registers the component's maker.
void registerTestAndLimitComponent();

} // namespace maxspan
