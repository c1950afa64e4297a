#pragma once
// Driving the crossing windows (highway, railroad, uncased) as the engineer does: open,
// type, pick, click; and reading what each refusal of Calculate did, in its order.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QtTest>

#include <QLabel>
#include <QPushButton>

#include "calc/crossings/crossing_window.h"
#include "platform/messages.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

inline crossings::CrossingWindow *openCrossing(const QString &formId)
{
    return qobject_cast<crossings::CrossingWindow *>(showCalculator(formId));
}

inline crossings::CrossingWindow *openHighway() { return openCrossing(QStringLiteral("frmGas_Highway")); }

inline crossings::CrossingWindow *openRailroad() { return openCrossing(QStringLiteral("frmGas_Railroad")); }


inline QLineEdit *named(QWidget *w, const QString &name) { return w->findChild<QLineEdit *>(name); }
inline QString text(QWidget *w, const QString &name) { return named(w, name)->text(); }
// The highway and railroad crossings' result box Text9(i).
inline QString result(QWidget *w, int i) { return text(w, QStringLiteral("Text9(%1)").arg(i)); }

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


// The page of a crossing window a box stands on: the soil (from E' on), the installation,
// the impact factor and the safety factors on the site page; the header and the pipe and
// operating data on the pipe page.
inline int crossingPageOf(const QString &box)
{
    const bool site = box.startsWith(QLatin1String("Text3")) || box.startsWith(QLatin1String("Text4"))
                      || box.startsWith(QLatin1String("Text6"))
                      || QStringList{"Text2(3)", "Text2(4)", "Text2(5)"}.contains(box);
    return site ? 1 : 0;
}

// After Calculate: with no message given, the calculation completed (no message, no beep,
// the results shown); else it ended in that one message, no result shown, the results page
// locked.
inline void checkCalculation(const TestProgram &program, crossings::CrossingWindow *w, const QString &message)
{
    if (message.isEmpty()) {
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.messages.beeps, 0);
        QVERIFY(w->pages()->isTabEnabled(2));
        QVERIFY(!result(w, 16).isEmpty());
        return;
    }
    QCOMPARE(program.messages.messages.size(), 1);
    QCOMPARE(program.messages.lastText(), message);
    QCOMPARE(result(w, 16), QString());
    QVERIFY(!w->pages()->isTabEnabled(2));
}

// What the window said and sounded, in order ("beep", "message"), while it lives; the
// program's recorder still records each.
class EventLog : public platform::MessageSink {
public:
    EventLog() : previous_(platform::setMessageSink(this)) {}
    ~EventLog() override { platform::setMessageSink(previous_); }
    EventLog(const EventLog &) = delete;
    EventLog &operator=(const EventLog &) = delete;

    platform::Answer show(const platform::Message &message) override
    {
        events << QStringLiteral("message");
        return previous_->show(message);
    }
    void beep() override
    {
        events << QStringLiteral("beep");
        previous_->beep();
    }

    QStringList events;

private:
    platform::MessageSink *previous_;
};
