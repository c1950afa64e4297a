// The earth-load method of every buried PE pipe load window is an input of the calculation:
// the method chosen any way the user can (a click, an arrow key, the accessibility actions)
// empties the results computed under the method before.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "framework/calculator_window.h"
#include "tests/calc/pe/buried_pe_window_test_support.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

using namespace buried_pe_test;

// The soil and pipe of the worked examples: w 120, Ku' 0.110, E' = E'n 1000, DL 1.0, K 0.1,
// DR 11, safe deflection 5, allowable stress 800; the cover depth H, trench width Bd, outside
// diameter Do and pipe modulus E as each window's example gives them.
QStringList soilAndPipe(const QString &H, const QString &Bd, const QString &Do, const QString &E)
{
    return {"120", H, Bd, "0.110", "1000", "1000", "1.0", "0.1", Do, "11", E, "5", "800"};
}

// Inputs 0 to 12, then the window's own rows.
struct Example {
    QList<int> ownRows;
    QStringList own;
    QStringList common;
};

Example example(const QString &formId)
{
    const QStringList surface = soilAndPipe("5", "3", "12", "28200");
    if (formId == QLatin1String("frmDistributedStaticLoad_OverPipe")
        || formId == QLatin1String("frmDistributedStaticLoad_NotOverPipe"))
        // q 500 lb/ft², N 5, M 0, M1 5.
        return {{14, 15, 16, 17}, {"500", "5", "0", "5"}, soilAndPipe("10", "3", "12", "28250")};
    if (formId == QLatin1String("frmLiveLoad_AircraftLoading") || formId == QLatin1String("frmLiveLoad_E80_Railroad"))
        return {{}, {}, soilAndPipe("6", "2", "6.625", "28000")};
    if (formId == QLatin1String("frmLiveLoad_H20_ThickPavement"))
        return {{}, {}, surface};
    if (formId == QLatin1String("frmLiveLoad_H20_NoPavement"))
        return {{13}, {"1.0"}, surface}; // IF 1.0
    if (formId == QLatin1String("frmLiveLoad_TimoshenkoEquation"))
        return {{14, 15, 16}, {"16000", "200", "2"}, surface}; // W 16000 lb, A 200 in², If 2
    // One wheel of 16000 lb, L 3 ft (X 4 ft between two wheels), If 1.0.
    const bool single = formId == QLatin1String("frmLiveLoad_SingleWheel");
    return {{14, 15, 16}, {"16000", single ? "3" : "4", "1.0"}, soilAndPipe("3", "6", "36", "28250")};
}

CalculatorWindow *calculated(const QString &formId)
{
    CalculatorWindow *w = open(formId);
    const Example e = example(formId);
    QList<int> rows;
    for (int i = 0; i < e.common.size(); ++i)
        rows << i;
    typeInto(w, rows + e.ownRows, e.common + e.own);
    w->calculateButton()->click();
    return w;
}

QStringList shownResults(CalculatorWindow *w)
{
    QStringList shown;
    for (int i : w->spec().resultBoxes)
        shown << w->box(i)->text();
    return shown;
}

bool anyResult(CalculatorWindow *w)
{
    for (const QString &t : shownResults(w))
        if (!t.isEmpty())
            return true;
    return false;
}

const QStringList kWindows{"frmDistributedStaticLoad_OverPipe", "frmDistributedStaticLoad_NotOverPipe",
                           "frmLiveLoad_AircraftLoading",       "frmLiveLoad_SingleWheel",
                           "frmLiveLoad_H20_ThickPavement",     "frmLiveLoad_H20_NoPavement",
                           "frmLiveLoad_E80_Railroad",          "frmLiveLoad_TimoshenkoEquation",
                           "frmLiveLoad_MultipleWheelOverPipe", "frmLiveLoad_MultipleWheelNotOverPipe"};

enum class Way { Toggle, Press, Click, ArrowKey };

} // namespace

class TestEarthLoadMethod : public QObject {
    Q_OBJECT
private slots:
    // From "Prism Load" to "Marston Load" or to "Combined Prism and Marston Load", every way.
    void methodChangeEmptiesResults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("way");
        const std::pair<const char *, Way> ways[]{{"toggle action", Way::Toggle},
                                                  {"press action", Way::Press},
                                                  {"click", Way::Click},
                                                  {"arrow key", Way::ArrowKey}};
        for (const QString &form : kWindows)
            for (int method : {1, 2})
                for (const auto &[name, way] : ways) {
                    // The arrow key moves the choice one option on: Marston only.
                    if (way == Way::ArrowKey && method == 2)
                        continue;
                    QTest::addRow("%s, method %d, %s", qPrintable(form), method, name) << form << method << int(way);
                }
    }
    void methodChangeEmptiesResults()
    {
        QFETCH(QString, formId);
        QFETCH(int, method);
        QFETCH(int, way);
        TestProgram program;
        CalculatorWindow *w = calculated(formId);
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QVERIFY(methodOption(w, 0)->isChecked());
        QVERIFY(anyResult(w));
        QRadioButton *option = methodOption(w, method);
        switch (Way(way)) {
        case Way::Toggle:
        case Way::Press: {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(option);
            QVERIFY(a && a->actionInterface());
            a->actionInterface()->doAction(Way(way) == Way::Toggle ? QAccessibleActionInterface::toggleAction()
                                                                   : QAccessibleActionInterface::pressAction());
            break;
        }
        case Way::Click:
            // On the round button, at the option's left end.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->height() / 2, option->height() / 2));
            break;
        case Way::ArrowKey:
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w->window()));
            methodOption(w, 0)->setFocus();
            QTest::keyClick(methodOption(w, 0), Qt::Key_Down);
            break;
        }
        // The press action clicks as a mouse does, a moment later.
        QTRY_VERIFY(option->isChecked());
        QCOMPARE(shownResults(w), QStringList(w->spec().resultBoxes.size()));
        // Calculated again under the new method, the results stand.
        w->calculateButton()->click();
        QVERIFY(anyResult(w));
        QVERIFY(option->isChecked());
    }
};

PLEXOR_TEST(TestEarthLoadMethod)
#include "tst_earth_load_method.moc"
