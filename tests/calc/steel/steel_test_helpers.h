#pragma once
// Driving the steel pipe windows as the engineer does: open, pick, type.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include "calc/common/standard_wall_reference.h"
#include "calc/common/window_components.h"
#include "framework/calculator_window.h"
#include "tests/support/window_driver.h"

inline const QStringList steelWindows{"frmDesignPressureSteel", "frmWallThicknessSteel", "frmHoopLongitudinal",
                                      "frmPercentSMYS"};

inline CalculatorWindow *openSteel(const QString &formId) { return showCalculator(formId); }

// The window's steel pipe selector and its design factor lists (nullptr where it has none).
inline SteelPipeSelector *selectorOf(const CalculatorWindow *w) { return steelPipeSelectorOf(*w); }
// The minimum wall window's reference walls (nullptr where it has none).
inline StandardWallReference *referenceOf(const CalculatorWindow *w) { return standardWallReferenceOf(*w); }
inline DesignFactorPickers *pickersOf(const CalculatorWindow *w) { return selectorOf(w)->pickers(); }

inline QComboBox *list(QWidget *w, const QString &name) { return w->findChild<QComboBox *>(name); }

inline void compareBoxes(CalculatorWindow *w, const QStringList &pairs)
{
    for (const QString &p : pairs) {
        const int eq = p.indexOf(QLatin1Char('='));
        const int box = p.left(eq).toInt();
        QVERIFY2(w->box(box)->text() == p.mid(eq + 1),
                 qPrintable(QStringLiteral("Text1(%1): \"%2\", expected \"%3\"").arg(box).arg(w->box(box)->text(), p.mid(eq + 1))));
    }
}
