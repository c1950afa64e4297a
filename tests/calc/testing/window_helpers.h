#pragma once
// Driving the hydrostatic test and weld assessment windows as the engineer does.
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>

#include "framework/calculator_window.h"
#include "tests/support/recorders.h"
#include "tests/support/window_driver.h"

// The pairs that differ from what the boxes show, as "Text1(i): shown, expected".
inline QStringList differences(CalculatorWindow *w, const QStringList &pairs)
{
    QStringList out;
    for (const QString &p : pairs) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        const int box = p.left(eq).toInt();
        if (w->box(box)->text() != p.mid(eq + 1))
            out << QStringLiteral("Text1(%1): \"%2\", expected \"%3\"").arg(box).arg(w->box(box)->text(), p.mid(eq + 1));
    }
    return out;
}

inline QStringList said(const MessageRecorder &r)
{
    QStringList out;
    for (const platform::Message &m : r.messages)
        out << m.text;
    return out;
}
