#pragma once
// Driving the hydrostatic test and weld assessment windows as the engineer does.
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>

#include "framework/calculator_window.h"
#include "tests/support/recorders.h"

inline QComboBox *listNamed(QWidget *w, const QString &name) { return w->findChild<QComboBox *>(name); }

inline QStringList entries(const QComboBox *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->itemText(i);
    return out;
}

// The user's pick of an entry: a change of entry and then its activation.
inline bool userPick(QComboBox *l, const QString &text)
{
    QCoreApplication::processEvents();
    const int i = l->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0)
        return false;
    l->setCurrentIndex(i);
    emit l->activated(i);
    return true;
}

// "3=1000" pairs: box index and text.
inline void typePairs(CalculatorWindow *w, const QStringList &pairs)
{
    for (const QString &p : pairs) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        w->box(p.left(eq).toInt())->setText(p.mid(eq + 1));
    }
}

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
