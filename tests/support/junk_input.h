#pragma once
// What any calculator must do with text that is not a sound input: an engineer's typo, a
// blank, zero, a negative or an absurd magnitude in one box.
#include <QStringList>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "tests/support/recorders.h"
#include "tests/support/window_driver.h"

inline const QStringList junkTexts{"junk", "abc", "", " ", "   ", "1.2.3", "0",      "-0",  "-1",
                                   "-0.5", "1e308", "-1e308", "1e-308", "inf", "nan"};

inline bool showsNoNumber(const QString &text)
{
    return text.contains(QLatin1String("inf"), Qt::CaseInsensitive) || text.contains(QLatin1String("nan"), Qt::CaseInsensitive);
}

// Sound inputs are typed by typeSound and calculated; then `junk` goes into `box` and the
// calculation runs again. Writing the junk is an edit, which empties the earlier results.
// Allowed outcomes: the number check's beep (the box emptied, no message, no result), the
// out-of-range message alone (every result emptied), or finite numbers in every result
// box; never "inf" or "nan" on screen. A calculator's own range or consistency message, one
// of `ownMessages`, is allowed in place of the out-of-range message, no result beside it.
inline void checkJunkInBox(CalculatorWindow *w, MessageRecorder &messages, const std::function<void()> &typeSound,
                           int box, const QString &junk, const QList<int> &results,
                           const QStringList &ownMessages = {})
{
    const QString where = QStringLiteral("Text1(%1) = \"%2\"").arg(box).arg(junk);
    typeSound();
    messages.clear();
    w->calculateButton()->click();
    QVERIFY2(messages.messages.isEmpty() && messages.beeps == 0, qPrintable(where + ": the sound inputs failed"));
    const QStringList before = boxTexts(w, results);
    QVERIFY2(!before.first().isEmpty(), qPrintable(where + ": the sound inputs gave no result"));

    w->box(box)->setText(junk);
    w->calculateButton()->click();
    const QStringList after = boxTexts(w, results);
    for (const QString &t : after)
        QVERIFY2(!showsNoNumber(t), qPrintable(where + QStringLiteral(" shows ") + t));
    if (messages.beeps > 0) {
        QVERIFY2(messages.messages.isEmpty(), qPrintable(where));
        QVERIFY2(w->box(box)->text().isEmpty(), qPrintable(where));
        QVERIFY2(after == QStringList(QList<QString>(after.size(), QString())),
                 qPrintable(where + QStringLiteral(": earlier results beside the junk")));
    } else if (!messages.messages.isEmpty() && ownMessages.contains(messages.lastText())) {
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(after == QStringList(QList<QString>(after.size(), QString())), qPrintable(where));
    } else if (!messages.messages.isEmpty()) {
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(messages.messages.last().title, QStringLiteral("Davezora Deduzavo'v Plexor"));
        QVERIFY2(after == QStringList(QList<QString>(after.size(), QString())), qPrintable(where));
    } else {
        for (const QString &t : after) {
            const std::optional<double> v = ParseNumber(t);
            QVERIFY2(v && std::isfinite(*v), qPrintable(where + QStringLiteral(" shows ") + t));
        }
    }
}

// Every junk text in every one of `inputs`.
inline void checkJunkInEveryBox(CalculatorWindow *w, MessageRecorder &messages, const std::function<void()> &typeSound,
                                const QList<int> &inputs, const QList<int> &results)
{
    for (int box : inputs)
        for (const QString &junk : junkTexts) {
            checkJunkInBox(w, messages, typeSound, box, junk, results);
            if (QTest::currentTestFailed())
                return;
        }
}
