// Every calculator window reachable in a main window of a laptop's size: each button and
// box it shows, on every page the user can bring forward, can be scrolled into the visible
// work area with the area's own scroll bars, and is then shown whole, not cut off by its
// frame or its window.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include "calc/calculators.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "framework/window_host.h"
#include "tests/support/registry_rows.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

// What a user clicks or types into; a list's or a spin box's own text box goes with it.
bool isControl(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w))
        return true;
    if (qobject_cast<const QLineEdit *>(w))
        return !qobject_cast<const QComboBox *>(w->parentWidget()) && !qobject_cast<const QAbstractSpinBox *>(w->parentWidget());
    return false;
}

// The control's place in the area's visible part.
QRect inView(const QWidget *control, const QMdiArea *area)
{
    return QRect(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
}

// Scrolls the area the least that brings the span [from, to] into [0, length) along one
// scroll bar, or its start where it is longer; false when that needs a scroll bar the user
// cannot see.
bool scrollAlong(QScrollBar *bar, int from, int to, int length)
{
    int by = 0;
    if (to >= length)
        by = to - length + 1;
    if (from - by < 0 || to - from >= length)
        by = from;
    if (by == 0)
        return true;
    if (!bar->isVisible())
        return false;
    bar->setValue(bar->value() + by);
    return true;
}

// Where the control is cut off: by the visible part of the area, or by one of the widgets
// it sits in (its frame, its page, its window); empty when it shows whole, or fills the
// visible part along a side longer than it.
QString cutOff(const QWidget *control, const QMdiArea *area)
{
    const QRect r = inView(control, area);
    const QRect view = area->viewport()->rect();
    if ((r & view).size() != r.size().boundedTo(view.size()))
        return QStringLiteral("outside the visible work area");
    for (const QWidget *w = control->parentWidget(); w && w != area->viewport(); w = w->parentWidget())
        if (!w->rect().contains(QRect(control->mapTo(w, QPoint(0, 0)), control->size())))
            return QStringLiteral("cut off by ") + w->metaObject()->className() + QLatin1Char(' ') + w->objectName();
    return {};
}

// Every control the window shows now, scrolled into view in turn; the first that cannot be
// reached, or an empty text.
QString unreachable(CalculatorWindow *window, QMdiArea *area, const QString &where)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!isControl(control) || !control->isVisible())
            continue;
        const QString name = where + QLatin1Char(' ') + control->metaObject()->className() + QLatin1Char(' ')
                             + control->objectName();
        QCoreApplication::processEvents();
        const QRect r = inView(control, area);
        const QSize view = area->viewport()->size();
        if (!scrollAlong(area->horizontalScrollBar(), r.left(), r.right(), view.width())
            || !scrollAlong(area->verticalScrollBar(), r.top(), r.bottom(), view.height()))
            return name + QStringLiteral(": no scroll bar reaches it");
        QCoreApplication::processEvents();
        if (const QString cut = cutOff(control, area); !cut.isEmpty())
            return name + QStringLiteral(": ") + cut;
    }
    return {};
}

} // namespace

class TestWindowsReachable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    void everyControlCanBeScrolledIntoView_data() { addEveryCalculatorInBothUnits(); }
    void everyControlCanBeScrolledIntoView()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        // A laptop's screen: smaller than the tallest and the widest windows.
        program.mainWindow()->resize(1280, 800);
        QCoreApplication::processEvents();
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        QMdiArea *area = WindowHost::area();
        QVERIFY(area);
        QCoreApplication::processEvents();
        // Every page the user can bring forward, in turn; a locked page's controls wait for
        // a calculation.
        QString fault = unreachable(w, area, QStringLiteral("as opened:"));
        for (QTabWidget *pages : w->findChildren<QTabWidget *>()) {
            if (!fault.isEmpty())
                break;
            if (!pages->isVisible())
                continue;
            for (int page = 0; page < pages->count() && fault.isEmpty(); ++page)
                if (pages->isTabEnabled(page)) {
                    pages->setCurrentIndex(page);
                    fault = unreachable(w, area, QStringLiteral("page \"%1\":").arg(pages->tabText(page).trimmed()));
                }
        }
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

PLEXOR_TEST(TestWindowsReachable)
#include "tst_windows_reachable.moc"
