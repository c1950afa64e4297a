#pragma once
// Driving the gas mixture window as a user does: typing into its box arrays, the method
// boxes, the worked examples, saving and reopening.
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTextEdit>
#include <QtTest>

#include "calc/gasprops/gas_mixture_window.h"
#include "framework/calculator_window.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"

namespace gas_mixture_driver {

using A = MixtureArray;

inline const QString programTitle = QStringLiteral("Vuzarizo Plexor - Ravovod for Gas ");
inline const QString required = QStringLiteral("Please first complete calculation procedure. ");
inline const QString outOfRange = QStringLiteral("Input value(s) out of range !");
inline const QString degree = QString(QChar(0xB0));

inline GasMixtureWindow *open()
{
    return qobject_cast<GasMixtureWindow *>(showCalculator(QStringLiteral("frmAGA")));
}

inline QStringList texts(GasMixtureWindow *w, A array, int count)
{
    QStringList t;
    for (int i = 0; i < count; ++i)
        t << w->valueBox(array, i)->text();
    return t;
}

inline QStringList results(GasMixtureWindow *w) { return texts(w, A::Result, 7); }
inline const QStringList noResults(7, QString());

inline QString checks(GasMixtureWindow *w)
{
    QString s;
    for (int m = 0; m < MethodCount; ++m)
        s += w->method(m)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

inline void type(GasMixtureWindow *w, A array, const QStringList &values)
{
    for (int i = 0; i < values.size(); ++i)
        w->valueBox(array, i)->setText(values[i]);
}

// Clicks on method boxes ("1", "2", "3") and on Clear ("C"), in order.
inline void click(GasMixtureWindow *w, const QString &clicks)
{
    for (const QChar c : clicks) {
        if (c == QLatin1Char('C'))
            w->clearButton()->click();
        else
            w->method(c.digitValue() - 1)->click();
    }
}

// The worked example: the opening composition at 60 °F, 60 °F and 14.96 psia.
inline void workedExample(GasMixtureWindow *w) { w->valueBox(A::BaseCondition, 2)->setText(QStringLiteral("14.96")); }

// Methane 0.9, nitrogen 0.05, carbon dioxide 0.04, water 0.01; 60 °F, 77 °F, 14.696 psia;
// air humidity 0.5, gas humidity 0.6, excess air 0.1.
inline void handCase(GasMixtureWindow *w)
{
    for (int i = 0; i < 21; ++i)
        w->valueBox(A::Fraction, i)->setText(QStringLiteral("0"));
    w->valueBox(A::Fraction, 0)->setText(QStringLiteral("0.9"));
    w->valueBox(A::Fraction, 14)->setText(QStringLiteral("0.01"));
    w->valueBox(A::Fraction, 16)->setText(QStringLiteral("0.05"));
    w->valueBox(A::Fraction, 20)->setText(QStringLiteral("0.04"));
    type(w, A::BaseCondition, {"60", "77", "14.696"});
    type(w, A::WetData, {"0.5", "0.6", "0.1"});
}

// The opening composition, wet: dry first, then wet (gas humidity 1 fits its water).
inline void wetWorkedExample(GasMixtureWindow *w)
{
    workedExample(w);
    click(w, QStringLiteral("3"));
    type(w, A::WetData, {"0.5", "1.0", "0.1"});
}

inline void saveAs(GasMixtureWindow *w, const QString &name)
{
    fillHeader(w, name, QStringLiteral("Gate station 4"), QStringLiteral("sample of 3 May"));
    w->saveButton()->click();
}

// Closes a window as the user does; true once it is gone (the open-project dialog's test
// waits on it this way).
inline bool closeWindow(QWidget *w, const QString &formId)
{
    w->parentWidget()->close();
    return QTest::qWaitFor([&] { return !openCalculator(formId); });
}

} // namespace gas_mixture_driver

using namespace gas_mixture_driver;
