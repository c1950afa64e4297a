// Every window opens ready for typing: shown as the menus show it, in either units system,
// the caret stands in the project name (or, without a header, at the first stop of the
// Tab chain), and Tab runs on through the location and the notes. A window whose design
// opens it on a page other than the header's gives the caret to that page, where the
// engineer starts to type: never to a box out of sight. The windows whose own
// order of Tab stops is given run through it as given. The shell's own windows that take
// typed text (tools, dialogs, editors) open with the caret in one of their boxes.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>

#include "calc/calculators.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "framework/window_host.h"
#include "shell/dialogs/store_windows.h"
#include "shell/shell_windows.h"
#include "shell/show_window.h"
#include "tests/support/registry_rows.h"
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

QStringList names(const char *array, int first, int last)
{
    QStringList list;
    for (int i = first; i <= last; ++i)
        list << QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i);
    return list;
}

// A control the keys type into: an editable box, list, number field or notes.
bool takesTyping(const QWidget *w)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    if (const auto *e = qobject_cast<const QTextEdit *>(w))
        return !e->isReadOnly();
    if (const auto *e = qobject_cast<const QPlainTextEdit *>(w))
        return !e->isReadOnly();
    if (const auto *e = qobject_cast<const QAbstractSpinBox *>(w))
        return !e->isReadOnly();
    if (const auto *e = qobject_cast<const QComboBox *>(w))
        return e->isEditable();
    return false;
}

const QStringList header{QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};

} // namespace

class TestWindowsFocus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerAllCalculators();
        registerShellWindows();
        registerStoreWindows();
    }

    void opensInTheProjectName_data() { addEveryCalculatorInBothUnits(); }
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
        if (!w->spec().keepsProjects())
            return;
        if (w->pages() && !w->headerBox(0)->isVisible()) {
            QVERIFY2(w->pages()->currentWidget()->isAncestorOf(focus), qPrintable(focusName()));
            return;
        }
        // The header boxes by what they hold: a window may name them its own way.
        const QStringList expected{w->headerBox(0)->objectName(), w->headerBox(1)->objectName(),
                                   w->notesBox()->objectName()};
        QCOMPARE(tabStops(3), expected);
    }

    // A window the shell opens by name that has boxes to type into gives the keys to one of
    // its controls at once, never to the bare window, where typed keys are lost; windows
    // with nothing to type into (menus, viewers) are passed over.
    void shellWindowsOpenInABox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("units");
        for (const QString &name : WindowHost::registeredNames())
            for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")})
                QTest::newRow(qPrintable(name + QLatin1Char(' ') + units)) << name << units;
    }
    void shellWindowsOpenInABox()
    {
        QFETCH(QString, name);
        QFETCH(QString, units);
        TestProgram program(units);
        QVERIFY(QTest::qWaitForWindowActive(program.mainWindow()));
        QWidget *w = showWindow(name);
        QVERIFY(w);
        const QList<QWidget *> controls = w->findChildren<QWidget *>();
        if (std::none_of(controls.cbegin(), controls.cend(),
                         [](const QWidget *c) { return c->isVisible() && c->isEnabled() && takesTyping(c); }))
            return;
        const auto onAControl = [w] {
            QWidget *focus = QApplication::focusWidget();
            return focus && focus != w && w->isAncestorOf(focus) && (focus->focusPolicy() & Qt::TabFocus);
        };
        QTRY_VERIFY2(onAControl(), qPrintable(focusName()));
    }

    // Digits typed as soon as the local atmospheric pressure opens give the pressure:
    // 14.54 x (55096 - (5000 - 361)) / (55096 + (5000 - 361)) = 14.54 x 50457 / 59735
    // = 12.28166 psia at 5000 ft; 1524 m is 5000 ft, and 12.28166 x 6.894757 = 84.679 kPa.
    void localPressureTakesDigitsAtOnce_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pressure");
        QTest::newRow("English") << "English" << "5000" << "12.282";
        QTest::newRow("Metric") << "Metric" << "1524" << "84.679";
    }
    void localPressureTakesDigitsAtOnce()
    {
        QFETCH(QString, units);
        QFETCH(QString, typed);
        QFETCH(QString, pressure);
        TestProgram program(units);
        QVERIFY(QTest::qWaitForWindowActive(program.mainWindow()));
        QWidget *w = showWindow(QStringLiteral("frmLocalPressure"));
        QVERIFY(w);
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(w->findChild<QLineEdit *>(QStringLiteral("Text2"))->text(), pressure);
    }

    // Windows whose Tab order is given stop at their controls in that order from the
    // project name on; where the order given ends with "the other controls follow", the
    // row holds the stops up to there. A row hidden at opening takes no stop.
    void tabOrders_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("stops");
        QTest::addColumn<QStringList>("thenReached");
        // Header, the twelve inputs, "Calculate", the date, "Report", the results, the
        // material list, "Save"; the covered unit options are out of reach.
        const QStringList colebrookWhite = QStringList(header) << names("Text1", 0, 11) << "Command2" << "Text5(2)"
                                                               << "Command1" << names("Text1", 12, 14) << "Combo1"
                                                               << "Command3";
        for (const char *form : {"frmCWGasD", "frmCWGasP1", "frmCWGasP2", "frmCWGasQ"})
            QTest::newRow(form) << form << colebrookWhite << QStringList();
        // Header, boxes 0 to 9, the gas value Text2, "Calculate".
        QTest::newRow("frmCCPolytropicHorsepower") << "frmCCPolytropicHorsepower"
                                                   << (QStringList(header) << names("Text1", 0, 9) << "Text2" << "Command1")
                                                   << QStringList{"Text5(2)", "Command3", "Command2"};
        // Header, boxes 0 and 1, the compression-type list, boxes 2 to 9 but the rod
        // diameter (6), which the opening's single-acting piston hides, the gas value Text2,
        // boxes 10 and 11, "Calculate".
        QTest::newRow("frmRCCylinderCapacity")
            << "frmRCCylinderCapacity"
            << (QStringList(header) << names("Text1", 0, 1) << "cboCompressionType" << names("Text1", 2, 5)
                                    << names("Text1", 7, 9) << "Text2" << names("Text1", 10, 11) << "Command1")
            << QStringList{"Text5(2)", "Command3", "Command2"};
        // The first page as it reads: the header (Text5(10) to Text5(12) in this window), the
        // design factor lists and boxes, the gas, the regulator's data, "Size", its results;
        // the flow condition is a caption, no stop.
        QTest::newRow("frmRegulatorSizing")
            << "frmRegulatorSizing"
            << (QStringList{"Text5(10)", "Text5(11)", "RichTextBox1", "cboFFactor", "cboTFactor", "Text2", "Text3",
                            "cboGas"}
                << names("Text1", 0, 6) << "Command1" << names("Text1", 7, 8))
            << QStringList{"Text5(12)"};
        // Header, the pipe and mud inputs 0 to 8, "Next  ->"; the profile and "Calculate" lie
        // on the next page. Every other control of the first page follows, the date, the
        // water-fill option, the pipe picker and "Clear" among them.
        QTest::newRow("frmHDD") << "frmHDD" << (QStringList(header) << names("Text1", 0, 8) << "Command1")
                                << QStringList{"Text5(2)", "Option1", "OptionAPI", "APICombo1", "Command5", "Command9"};
    }
    void tabOrders()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, stops);
        QFETCH(QStringList, thenReached);
        TestProgram program;
        QVERIFY(QTest::qWaitForWindowActive(program.mainWindow()));
        QVERIFY(showWindow(formId));
        QCOMPARE(tabStops(int(stops.size())), stops);
        // On round to the project name: the controls the order leaves to follow are reached.
        QStringList rest;
        for (int i = 0; i < 100 && QApplication::focusWidget(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (focusName() == stops.first())
                break;
            rest << focusName();
        }
        QCOMPARE(focusName(), stops.first());
        for (const QString &control : thenReached)
            QVERIFY2(rest.contains(control), qPrintable(control + QStringLiteral(" not in ") + rest.join(' ')));
    }
};

PLEXOR_TEST(TestWindowsFocus)

#include "tst_windows_focus.moc"
