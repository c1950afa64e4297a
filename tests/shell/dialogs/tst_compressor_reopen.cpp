// Reopening and deleting compressor projects from the project dialogs, as the user does:
// their list rows live in projects_gas of the report stores.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "framework/calculator_window.h"
#include "framework/window_host.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

QWidget *pickFirst(const QString &dialogName)
{
    QWidget *dialog = WindowHost::show(dialogName);
    if (!dialog)
        return nullptr;
    auto *list = dialog->findChild<QListView *>(QStringLiteral("List1"));
    if (!list || list->model()->rowCount() != 1)
        return nullptr;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    return dialog;
}

// The piston acting list and the typed-factors option of the window.
QComboBox *actingList(const CalculatorWindow *w) { return w->list(w->spec().row(QStringLiteral("acting"))->index); }
QRadioButton *userOption(const CalculatorWindow *w)
{
    return qobject_cast<QRadioButton *>(w->option(w->spec().row(QStringLiteral("userSupplied"))->index, 1));
}

} // namespace

class TestCompressorReopen : public QObject {
    Q_OBJECT
private slots:
    void openProjectDialogReopensIt()
    {
        TestProgram program(QStringLiteral("Metric"));
        auto *w = qobject_cast<CalculatorWindow *>(showCalculator(QStringLiteral("frmRCCylinderCapacity")));
        QVERIFY(w);
        actingList(w)->setCurrentIndex(3);
        userOption(w)->click();
        const QStringList texts{"101.325", "15", "254", "203.2", "300", "10", "50.8", "0.7", "25", "2.1", "1.3", "0.95"};
        for (int i = 0; i < texts.size(); ++i)
            w->box(i)->setText(texts[i]);
        w->textBox(22)->setText(QStringLiteral("0.65"));
        w->textBox(23)->setText(QStringLiteral("0.98"));
        w->textBox(24)->setText(QStringLiteral("0.96"));
        w->headerBox(0)->setText(QStringLiteral("K-201"));
        w->headerBox(1)->setText(QStringLiteral("Station 4"));
        w->saveButton()->click();
        QCOMPARE(program.scalar("MReports.mdb", "SELECT form_id FROM projects_gas").toString(),
                 QStringLiteral("frmRCCylinderCapacity"));
        WindowHost::close(w);
        QTRY_VERIFY(!openCalculator(QStringLiteral("frmRCCylinderCapacity")));

        QWidget *dialog = pickFirst(QStringLiteral("frmOpenProject"));
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        w = qobject_cast<CalculatorWindow *>(openCalculator(QStringLiteral("frmRCCylinderCapacity")));
        QVERIFY(w);
        QCOMPARE(actingList(w)->currentIndex(), 3);
        QVERIFY(userOption(w)->isChecked());
        QCOMPARE(w->box(6)->text(), QStringLiteral("50.80"));
        QCOMPARE(w->textBox(24)->text(), QStringLiteral("0.9600"));
        QVERIFY(program.messages.messages.isEmpty());
        WindowHost::close(w);

        // Deleting it takes its list row and its calculator row.
        dialog = pickFirst(QStringLiteral("frmDeleteProject"));
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QCOMPARE(program.scalar("MReports.mdb", "SELECT count(*) FROM projects_gas").toInt(), 0);
        QCOMPARE(program.scalar("MReports.mdb", "SELECT count(*) FROM rc_cylinder_capacity").toInt(), 0);
    }
};

PLEXOR_TEST(TestCompressorReopen)
#include "tst_compressor_reopen.moc"
