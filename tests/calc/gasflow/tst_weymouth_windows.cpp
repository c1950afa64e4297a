#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "calc/gasflow/gasflow_descriptions.h"
#include "calc/gasflow/weymouth_windows.h"
#include "framework/calculator_report.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "tests/calc/gasflow/transmission_window_driver.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

// The Weymouth windows are the transmission family with their own equation and texts;
// the family's shared behaviour (faults, save rules, restore into an open window) is
// proven with the AGA windows, their opening, report and save-and-reopen in
// tst_gasflow_windows.
namespace {

} // namespace

class TestWeymouthWindows : public QObject {
    Q_OBJECT
private slots:
    void metricCaptions()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = open(QStringLiteral("frmWeymouthD"));
        QCOMPARE(w->caption(7)->text(), QString("Flow rate  [Sm ") + QChar(0xB3) + "/h]");
        QCOMPARE(w->caption(9)->text(), QStringLiteral("Length of vuzarizo [m]"));
        QCOMPARE(boxTexts(w, 0, 5), QStringList({"15", "101.325", "18", "0.60", "1.0", "0.98"}));
    }

    void outOfRange()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmWeymouthP2"));
        typeInto(w, {"60", "14.73", "60", "0.6", "0.9", "0.95", "3", "80", "4.2", "900", "0", "0"});
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
    }
};

PLEXOR_TEST(TestWeymouthWindows)
#include "tst_weymouth_windows.moc"
