#pragma once
// Driving the highway crossing window as the engineer does: open, type, pick, click.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>

#include "calc/crossings/highway_crossing_window.h"
#include "tests/support/window_driver.h"

inline crossings::HighwayCrossingWindow *openHighway()
{
    return qobject_cast<crossings::HighwayCrossingWindow *>(showCalculator(QStringLiteral("frmGas_Highway")));
}

inline QLineEdit *named(QWidget *w, const QString &name) { return w->findChild<QLineEdit *>(name); }
inline QString text(QWidget *w, const QString &name) { return named(w, name)->text(); }

inline QStringList texts(QWidget *w, const QStringList &names)
{
    QStringList out;
    for (const QString &n : names)
        out << (named(w, n) ? named(w, n)->text() : QStringLiteral("<none>"));
    return out;
}

inline void click(QWidget *w, const QString &name)
{
    auto *b = w->findChild<QAbstractButton *>(name);
    QVERIFY2(b, qPrintable(name));
    b->click();
}

// "Text1(0)=6000" sets a box as typed; "click:Option5" clicks a button.
inline void apply(QWidget *w, const QStringList &steps)
{
    for (const QString &s : steps) {
        if (s.startsWith(QLatin1String("click:"))) {
            click(w, s.mid(6));
            continue;
        }
        const int eq = s.indexOf(QLatin1Char('='));
        QLineEdit *box = named(w, s.left(eq));
        QVERIFY2(box, qPrintable(s));
        box->setText(s.mid(eq + 1));
    }
}

