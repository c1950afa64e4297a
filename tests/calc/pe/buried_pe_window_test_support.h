#pragma once
// What the tests of the buried PE pipe load windows share: opening a window, finding its
// labels, lists, method options and sketch, a user's pick, typing the inputs and reading
// results against a case.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "calc/pe/buried_pe_components.h"
#include "calc/pe/buried_pe_rows.h"
#include "framework/calculator_window.h"
#include "framework/window_component.h"
#include "tests/support/window_driver.h"

namespace buried_pe_test {

inline CalculatorWindow *open(const QString &formId) { return showCalculator(formId); }

// The earth-load method's options: 0 prism, 1 Marston, 2 combined.
inline QRadioButton *methodOption(const CalculatorWindow *w, int method)
{
    return qobject_cast<QRadioButton *>(w->option(pe::kMethodRow, method));
}

// The load sketch's picture, hidden in a window that draws none.
inline QLabel *sketchOf(const CalculatorWindow *w)
{
    const auto *sketch = componentOf<pe::LoadSketchPicture>(*w);
    return sketch ? sketch->picture() : nullptr;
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
