#pragma once
// Driving a calculator window as a user does: typing into its boxes, reading what they show.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "framework/calculator_window.h"

// Types the texts into Text1(0), Text1(1), ... in order.
inline void typeInto(CalculatorWindow *w, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        w->box(i)->setText(texts[i]);
}

// Types the text into the box key by key, as an engineer types over what it held (its old
// text selected first); an empty text deletes it.
inline void typeInto(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
}

// What Text1(from) to Text1(to) show.
inline QStringList boxTexts(const CalculatorWindow *w, int from, int to)
{
    QStringList t;
    for (int i = from; i <= to; ++i)
        t << w->box(i)->text();
    return t;
}

// What `count` emptied boxes show, to compare with boxTexts.
inline QStringList emptyTexts(qsizetype count) { return QStringList(QList<QString>(count, QString())); }

// What the listed boxes show; "<none>" for a box the window lacks.
inline QStringList boxTexts(const CalculatorWindow *w, const QList<int> &boxes)
{
    QStringList t;
    for (int i : boxes)
        t << (w->box(i) ? w->box(i)->text() : QStringLiteral("<none>"));
    return t;
}

// The same "3=1000" pairs with what each named box shows after its "=", to compare whole
// lists of pairs at once; "3=<none>" for a box the window lacks.
inline QStringList boxPairs(const CalculatorWindow *w, const QStringList &pairs)
{
    QStringList out;
    for (const QString &p : pairs) {
        const QString index = p.section(QLatin1Char('='), 0, 0);
        const QLineEdit *box = w->box(index.toInt());
        out << index + QLatin1Char('=') + (box ? box->text() : QStringLiteral("<none>"));
    }
    return out;
}

// "3=1000" pairs: box index and text, typed as they stand.
inline void typePairs(CalculatorWindow *w, const QStringList &pairs)
{
    for (const QString &p : pairs) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        w->box(p.left(eq).toInt())->setText(p.mid(eq + 1));
    }
}

inline QComboBox *listNamed(QWidget *w, const QString &name) { return w->findChild<QComboBox *>(name); }

inline QStringList entries(const QComboBox *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->itemText(i);
    return out;
}

// The user's pick of an entry: a change of entry and then its activation, through the
// event loop as a user's pick comes.
inline bool userPick(QComboBox *l, const QString &text)
{
    QCoreApplication::processEvents();
    const int i = l ? l->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (i < 0)
        return false;
    l->setCurrentIndex(i);
    emit l->activated(i);
    return true;
}

// Picks the entry as a user does with the mouse: opens the list's drop-down and clicks the
// entry in it. False when the list has no such entry or the click did not pick it.
inline bool mousePick(QComboBox *l, const QString &text)
{
    const int i = l ? l->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (i < 0)
        return false;
    QTest::mouseClick(l, Qt::LeftButton);
    QAbstractItemView *view = l->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }))
        return false;
    // A release this soon after the drop-down opened would count as the click that opened it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The entry's middle row, inside the drop-down however narrow it is.
    const QPoint at(view->viewport()->width() / 2, view->visualRect(l->model()->index(i, l->modelColumn())).center().y());
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    return QTest::qWaitFor([view] { return !view->isVisible(); }) && l->currentIndex() == i;
}

// What `presses` presses of Tab reach from `start` (focused first, in its window brought
// to the front), by object name; an editable list's own line edit stands for the list. A box
// entered without its whole text selected is added to *unselected.
inline QStringList tabStops(QWidget *start, int presses, QStringList *unselected = nullptr)
{
    start->activateWindow();
    start->setFocus();
    if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == start; }))
        return {QStringLiteral("<no focus in %1>").arg(start->objectName())};
    QStringList reached;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return reached << QStringLiteral("<no focus>");
        QWidget *control = qobject_cast<QComboBox *>(focus->parentWidget()) ? focus->parentWidget() : focus;
        reached << control->objectName();
        if (auto *edit = qobject_cast<QLineEdit *>(focus); edit && unselected && edit->selectedText() != edit->text())
            *unselected << control->objectName();
    }
    return reached;
}
