#pragma once
// Driving the regulator station sizing window as the engineer does: boxes by their
// control names, the three Size buttons, the lists.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "framework/calculator_window.h"
#include "tests/support/window_driver.h"

inline CalculatorWindow *openRegulator()
{
    return qobject_cast<CalculatorWindow *>(showCalculator(QStringLiteral("frmRegulatorSizing")));
}

inline QLineEdit *named(QWidget *w, const QString &name)
{
    const QList<QLineEdit *> found = w->findChildren<QLineEdit *>(name);
    return found.size() == 1 ? found.first() : nullptr;
}

// A box's text, or a label's where the window shows a result as a caption.
inline QString text(QWidget *w, const QString &name)
{
    if (QLineEdit *e = named(w, name))
        return e->text();
    const QList<QLabel *> labels = w->findChildren<QLabel *>(name);
    return labels.size() == 1 ? labels.first()->text() : QStringLiteral("<no single box %1>").arg(name);
}

// "Text1(0)=100" pairs typed as they stand.
inline void type(QWidget *w, const QStringList &pairs)
{
    for (const QString &p : pairs) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        named(w, p.left(eq))->setText(p.mid(eq + 1));
    }
}

inline QStringList texts(QWidget *w, const QStringList &names)
{
    QStringList out;
    for (const QString &n : names)
        out << text(w, n);
    return out;
}

inline QStringList regulatorInputs(const QStringList &values)
{
    QStringList pairs;
    for (int i = 0; i < values.size(); ++i)
        pairs << QStringLiteral("Text1(%1)=%2").arg(i).arg(values[i]);
    return pairs;
}

inline QStringList runInputs(const char *array, const QStringList &values)
{
    QStringList pairs;
    for (int i = 0; i < values.size(); ++i)
        pairs << QStringLiteral("%1(%2)=%3").arg(QLatin1String(array)).arg(i).arg(values[i]);
    return pairs;
}

inline QStringList runResults(QWidget *w, const char *array)
{
    return texts(w, {QStringLiteral("%1(7)").arg(QLatin1String(array)), QStringLiteral("%1(8)").arg(QLatin1String(array)),
                     QStringLiteral("%1(9)").arg(QLatin1String(array))});
}

inline void click(QWidget *w, const char *button) { w->findChild<QPushButton *>(QLatin1String(button))->click(); }

// Everything a Save asks for, English: the worked examples of both runs, sized.
inline void completeProject(CalculatorWindow *w, const QString &name, const QString &flow = QStringLiteral("10"))
{
    w->headerBox(0)->setText(name);
    w->headerBox(1)->setText(QStringLiteral("Town border station"));
    type(w, regulatorInputs({"100", "50", flow, "0.60", "60", "35", "80"}));
    click(w, "Command1");
    type(w, runInputs("Text4", {"500", "1000", "100", "0.50", "1.000", "52000", "1.0"}));
    click(w, "Command2");
    type(w, runInputs("Text5", {"500", "1000", "100", "0.50", "1.000", "52000", "1.0"}));
    click(w, "Command3");
}

