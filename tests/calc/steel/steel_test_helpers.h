#pragma once
// Driving the steel pipe windows as the engineer does: open, pick, type.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

// Plays the picks in order as the engineer makes them: "ASTM" and "API" switch the selector to
// standard or line pipe, "list=entry" picks the entry in the named list. The first pick that
// could not be made, or an empty text when all were.
inline QString pickInOrder(CalculatorWindow *w, const QStringList &picks)
{
    for (const QString &p : picks) {
        if (p == QLatin1String("ASTM"))
            selectorOf(w)->standardOption()->click();
        else if (p == QLatin1String("API"))
            selectorOf(w)->lineOption()->click();
        else if (!userPick(list(w, p.section(QLatin1Char('='), 0, 0)), p.section(QLatin1Char('='), 1)))
            return p;
    }
    return {};
}

inline void compareBoxes(CalculatorWindow *w, const QStringList &pairs)
{
    for (const QString &p : pairs) {
        const int eq = p.indexOf(QLatin1Char('='));
        const int box = p.left(eq).toInt();
        QVERIFY2(w->box(box)->text() == p.mid(eq + 1),
                 qPrintable(QStringLiteral("Text1(%1): \"%2\", expected \"%3\"").arg(box).arg(w->box(box)->text(), p.mid(eq + 1))));
    }
}
