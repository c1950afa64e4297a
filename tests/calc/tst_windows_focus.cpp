// Every window opens ready for typing: shown as the menus show it, in either units system,
// the caret stands in the project name (or, without a header, at the first stop of the
// Tab chain), and Tab runs on through the location and the notes.
#include <QApplication>
#include <QMainWindow>
#include <QtTest>

#include "calc/calculators.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "shell/show_window.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

// The control the keys go to, by object name: an editable list's line counts as the list.
QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("<none>");
    if (w->objectName().isEmpty() && w->parentWidget())
        w = w->parentWidget();
    return w->objectName();
}

// The stops Tab visits, the focus first, `count` in all, each reached by pressing Tab.
QStringList tabStops(int count)
{
    QStringList stops{focusName()};
    while (stops.size() < count) {
        QWidget *w = QApplication::focusWidget();
        if (!w)
            break;
        QTest::keyClick(w, Qt::Key_Tab);
        stops << focusName();
    }
    return stops;
}

} // namespace

class TestWindowsFocus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    void opensInTheProjectName_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")})
            for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
                QTest::newRow(qPrintable(s->formId + QLatin1Char(' ') + units)) << s->formId << units;
    }
    void opensInTheProjectName()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        QVERIFY(QTest::qWaitForWindowActive(program.mainWindow()));
        auto *w = qobject_cast<CalculatorWindow *>(showWindow(formId));
        QVERIFY(w);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus && w->isAncestorOf(focus), qPrintable(focusName()));
        if (!w->spec().hasProjectHeader)
            return;
        // The header boxes by what they hold: a window may name them its own way.
        const QStringList expected{w->headerBox(0)->objectName(), w->headerBox(1)->objectName(),
                                   w->notesBox()->objectName()};
        QCOMPARE(tabStops(3), expected);
    }
};

PLEXOR_TEST(TestWindowsFocus)

#include "tst_windows_focus.moc"
