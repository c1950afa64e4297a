#pragma once
// What the tests of the buried PE pipe load windows share: opening a window, finding its
// labels and lists, a user's pick, typing the inputs and reading results against a case.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "calc/pe/buried_pe_window.h"
#include "framework/calculator_window.h"
#include "tests/support/window_driver.h"

namespace buried_pe_test {

inline BuriedPeLoadWindow *open(const QString &formId)
{
    return qobject_cast<BuriedPeLoadWindow *>(showCalculator(formId));
}

template <typename T> T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qWarning("no %s", qPrintable(name));
    return c;
}
inline QString labelText(QWidget *w, const QString &name) { return child<QLabel>(w, name)->text(); }
inline QComboBox *combo(QWidget *w, const QString &name) { return child<QComboBox>(w, name); }

// A user's pick from a list's dropped-down part.
inline void pick(QComboBox *list, const QString &text)
{
    QCoreApplication::processEvents();
    const int i = list->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    list->setCurrentIndex(i);
    emit list->activated(i);
}

// Types texts into the boxes, in the order given.
inline void typeInto(CalculatorWindow *w, const QList<int> &boxes, const QStringList &texts)
{
    for (int i = 0; i < boxes.size(); ++i)
        w->box(boxes[i])->setText(texts.value(i));
}

inline QStringList with(QStringList l, int position, const QString &text)
{
    l[position] = text;
    return l;
}

// The shown results against a case's; "*" marks a result the case leaves unchecked.
inline void compareResults(const QStringList &shown, const QStringList &expected)
{
    for (int i = 0; i < expected.size(); ++i)
        if (expected[i] != QLatin1String("*"))
            QCOMPARE(shown[i], expected[i]);
}

} // namespace buried_pe_test
