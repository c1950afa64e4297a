#pragma once
// The parts of a gas-flow window the tests reach by their object names: the English/Metric
// pair (in a frame of its own, or covered by the header) and the pipe-material list.
#include <QComboBox>
#include <QRadioButton>

#include "framework/calculator_window.h"

inline CalculatorWindow *open(const QString &formId) { return showCalculator(formId); }

inline QRadioButton *englishOption(const CalculatorWindow *w) { return w->findChild<QRadioButton *>(QStringLiteral("Option1")); }
inline QRadioButton *metricOption(const CalculatorWindow *w) { return w->findChild<QRadioButton *>(QStringLiteral("Option2")); }
inline QComboBox *materialList(const CalculatorWindow *w) { return w->findChild<QComboBox *>(QStringLiteral("Combo1")); }
