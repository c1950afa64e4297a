// Reopening a gas mixture project from the open-project dialog, as the user does.
#include <QListView>
#include <QPushButton>
#include <QtTest>

#include "framework/window_host.h"
#include "tests/calc/gasprops/gas_mixture_driver.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

class TestGasMixtureReopen : public QObject {
    Q_OBJECT
private slots:
    void openProjectDialogReopensIt()
    {
        TestProgram program;
        GasMixtureWindow *w = open();
        wetWorkedExample(w);
        w->calculateButton()->click();
        saveAs(w, QStringLiteral("Line 1"));
        QVERIFY(closeWindow(w, QStringLiteral("frmAGA")));
        QWidget *dialog = WindowHost::show(QStringLiteral("frmOpenProject"));
        QVERIFY(dialog);
        auto *list = dialog->findChild<QListView *>(QStringLiteral("List1"));
        QCOMPARE(list->model()->rowCount(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        w = qobject_cast<GasMixtureWindow *>(openCalculator(QStringLiteral("frmAGA")));
        QVERIFY(w);
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 1"));
        QCOMPARE(checks(w), QStringLiteral("001"));
        QCOMPARE(results(w)[3], QStringLiteral("0.99635"));
        QVERIFY(program.messages.messages.isEmpty());
    }

};

PLEXOR_TEST(TestGasMixtureReopen)
#include "tst_gas_mixture_reopen.moc"
