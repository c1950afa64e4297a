/*
 * Drives the shell's small dialogs as a user would and checks the result in the windows, the
 * stores and the recorded messages. A test builds a TestProgram, opens a window through
 * OnToolClick or showWindow, finds its controls by object name with child() and then clicks or
 * types. Queued answers and shell results must be set before the click that uses them, because the
 * dialogs ask for them during that click. The units system and the user name are shared through
 * testState(), so a test that presets a value there does it after building its TestProgram and
 * before opening the window.
 */
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "framework/registry.h"
#include "framework/window_host.h"
#include "framework/help_contexts.h"
#include "framework/program_state.h"
#include "shell/local_pressure.h"
#include "shell/main_window.h"
#include "shell/show_window.h"
#include "shell/splash.h"
#include "shell/toolbars.h"
#include "tests/shell/shell_windows_seen.h"
#include "tests/support/test_main.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_program.h"

namespace {

// Searches all descendants of w and needs both the type and the object name to match. A miss ends
// the whole run through qFatal instead of failing one test, which is why callers use the result
// without a null check.
template <typename T> T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no %s", qPrintable(name));
    return c;
}

// Reads a one-column query as a list of texts. scalar() gives one value per query, so the rows are
// counted first and then fetched singly: two rows mean OFFSET 0 and OFFSET 1. The query is used
// inside a subselect and also gets a LIMIT appended, so it must be a plain SELECT without a
// closing semicolon or a LIMIT of its own.
QStringList rows(const TestProgram &program, const QString &store, const QString &sql)
{
    QStringList out;
    const int count = program.scalar(store, "SELECT count(*) FROM (" + sql + ")").toInt();
    for (int i = 0; i < count; ++i)
        out << program.scalar(store, sql + QStringLiteral(" LIMIT 1 OFFSET %1").arg(i)).toString();
    return out;
}

// Opening with WriteOnly truncates, so an existing store is replaced by the given bytes. The
// one-byte default serves files that only have to exist. QVERIFY returns from this helper alone:
// when the open fails, the test is marked as failed but its caller carries on.
void writeFile(const QString &path, const QByteArray &bytes = "x")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its values with QFETCH; the column names
// and types in the two must agree, or the fetch aborts the test.
class TestShellDialogs : public QObject {
    Q_OBJECT
private slots:
    // User settings: the name to both user_info tables, the units to Units.mdb, the
    // program-wide values and the toolbar layout of the new units system.
    void userSettingsSave_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("emptyTables");
        QTest::newRow("Yes") << int(platform::Answer::Yes) << false;
        // With no row to update, the save has to insert one, so this case fails if the dialog only
        // changes existing rows.
        QTest::newRow("Yes, tables without a row") << int(platform::Answer::Yes) << true;
        QTest::newRow("No") << int(platform::Answer::No) << false;
    }
    void userSettingsSave()
    {
        QFETCH(int, answer);
        QFETCH(bool, emptyTables);
        TestProgram program;
        // A second row in Reports.mdb lets the comparison below tell an update of all rows from an
        // update of a single one.
        program.execute("Reports.mdb", "INSERT INTO user_info (first_name, last_name) VALUES ('Second', 'Row')");
        // Runs after the insert above, so the added row is deleted too. The expected result in
        // Reports.mdb is then one name, where the ordinary case expects two.
        if (emptyTables) {
            for (const char *store : {"Projects.mdb", "Reports.mdb"})
                program.execute(store, "DELETE FROM user_info");
            program.execute("Units.mdb", "DELETE FROM Units");
        }
        // Has to be set before the dialog opens, because the dialog fills its boxes from the
        // program-wide values at that moment; the check on Text1(0) below relies on it.
        testState().UserFirstName = QStringLiteral("Old");
        shellWindow(program)->OnToolClick("ID_UserInformation");
        QWidget *dialog = WindowHost::find("frmUserInfo");
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Set System of Units and User Name"));
        QVERIFY(child<QRadioButton>(dialog, "Option1")->isChecked());
        QCOMPARE(child<QLabel>(dialog, "Label2(0)")->text(), QStringLiteral("First Name"));
        QCOMPARE(child<QLineEdit>(dialog, "Text1(0)")->text(), QStringLiteral("Old"));
        child<QLineEdit>(dialog, "Text1(0)")->setText("Jane");
        child<QLineEdit>(dialog, "Text1(1)")->setText("O'Hara"); // a quote reaches the store as a value
        QRadioButton *metric = child<QRadioButton>(dialog, "Option2");
        QTest::mouseClick(metric, Qt::LeftButton, {}, QPoint(8, metric->height() / 2)); // on its round button
        // Queued before the click, since the save question is asked and answered while mouseClick
        // is still running.
        program.messages.answers << platform::Answer(answer);
        QTest::mouseClick(child<QPushButton>(dialog, "Command1"), Qt::LeftButton);

        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.messages[0].text, QStringLiteral("Would you like to save changes? "));
        QCOMPARE(program.messages.messages[0].buttons, platform::Buttons::YesNo);
        QVERIFY(openWindows().isEmpty());
        // These values are expected after both answers. No only keeps the stores as they are; the
        // new units and name still take effect in the running program.
        QCOMPARE(testState().UnitsSystem, QStringLiteral("Metric"));
        QCOMPARE(testState().UserFirstName, QStringLiteral("Jane"));
        QCOMPARE(testState().UserLastName, QStringLiteral("O'Hara"));
        // Checked without a restart and for both answers, so the toolbar state must already fit
        // the new units system when the dialog has closed.
        QVERIFY(!shellWindow(program)->toolBars()->tool("ID_Visio")->isEnabled());
        QVERIFY(!shellWindow(program)->toolBars()->tool("ID_EditionSelector")->isVisible());
        const bool stored = platform::Answer(answer) == platform::Answer::Yes;
        const QString names = "SELECT first_name || ' ' || last_name FROM user_info";
        if (stored) {
            QCOMPARE(rows(program, "Projects.mdb", names), QStringList{"Jane O'Hara"});
            // Every row, so the start, which reads the last one, sees the new name.
            QCOMPARE(rows(program, "Reports.mdb", names),
                     emptyTables ? QStringList{"Jane O'Hara"} : QStringList({"Jane O'Hara", "Jane O'Hara"}));
            QCOMPARE(rows(program, "Units.mdb", "SELECT Units FROM Units"), QStringList{"Metric"});
        } else {
            // After No the stores and the running program differ: Units.mdb still says English
            // while testState() says Metric.
            QVERIFY(!rows(program, "Projects.mdb", names).contains("Jane O'Hara"));
            QCOMPARE(rows(program, "Units.mdb", "SELECT Units FROM Units"), QStringList{"English"});
        }
        // Reopening shows the values in effect.
        shellWindow(program)->OnToolClick("ID_UserInformation");
        // The first dialog has closed by now, so the old pointer must not be used again and the
        // window is looked up afresh.
        dialog = WindowHost::find("frmUserInfo");
        QVERIFY(child<QRadioButton>(dialog, "Option2")->isChecked());
        QCOMPARE(child<QLineEdit>(dialog, "Text1(1)")->text(), QStringLiteral("O'Hara"));
    }

    // A store that cannot be written: said, nothing stored anywhere, nothing put into effect.
    void userSettingsStoreFails_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("fault");
        QTest::newRow("Units.mdb missing") << "Units.mdb" << "missing";
        QTest::newRow("Reports.mdb without user_info") << "Reports.mdb" << "no table";
        QTest::newRow("Units.mdb not a database") << "Units.mdb" << "broken";
    }
    void userSettingsStoreFails()
    {
        QFETCH(QString, store);
        QFETCH(QString, fault);
        TestProgram program;
        // The store is damaged before the dialog opens, and in a different way for each row: the
        // file is gone, the file is sound but lacks the table, or the file is there but holds 4096
        // bytes that are no database.
        if (fault == "missing")
            QFile::remove(program.path(store));
        else if (fault == "no table")
            program.execute(store, "DROP TABLE user_info");
        else
            writeFile(program.path(store), QByteArray(4096, 'x'));
        shellWindow(program)->OnToolClick("ID_UserInformation");
        QWidget *dialog = WindowHost::find("frmUserInfo");
        child<QLineEdit>(dialog, "Text1(0)")->setText("Jane");
        child<QRadioButton>(dialog, "Option2")->setChecked(true);
        QTest::mouseClick(child<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        // The first message is the save question and the second the failure report. No answer is
        // queued here, so the test depends on the recorder's own reply leading into the save.
        QCOMPARE(program.messages.messages.size(), 2);
        const platform::Message m = program.messages.messages[1];
        QVERIFY2(m.text.startsWith("The settings could not be saved.") && m.text.contains(store), qPrintable(m.text));
        QCOMPARE(m.title, QStringLiteral("Vuzarizo Plexor"));
        // The dialog stays open after a failed save, and the program-wide values keep their old
        // contents, although Jane and the metric units were already entered.
        QCOMPARE(openWindows(), QStringList{"frmUserInfo"});
        QCOMPARE(testState().UnitsSystem, QStringLiteral("English"));
        QCOMPARE(testState().UserFirstName, QString());
        // Projects.mdb is intact in all three rows, so it could have taken the name. Finding no
        // Jane there shows that a failure in one store also keeps the change out of the others.
        QVERIFY(program.scalar("Projects.mdb", "SELECT count(*) FROM user_info WHERE first_name = 'Jane'").toInt() == 0);
    }

    // Cancel closes the dialog without asking the save question and drops the units that were
    // picked, so the program stays in English units.
    void userSettingsCancel()
    {
        TestProgram program;
        shellWindow(program)->OnToolClick("ID_UserInformation");
        QWidget *dialog = WindowHost::find("frmUserInfo");
        child<QRadioButton>(dialog, "Option2")->setChecked(true);
        QTest::mouseClick(child<QPushButton>(dialog, "Command2"), Qt::LeftButton);
        QVERIFY(openWindows().isEmpty());
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(testState().UnitsSystem, QStringLiteral("English"));
    }

    // The elevation turns into the local pressure as it is typed.
    void localPressure_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("elevation");
        QTest::addColumn<QString>("pressure");
        QTest::newRow("0 ft") << "English" << "0" << "14.732";
        // 361 ft is the reference height of the formula: h = 361 - 361 = 0, the fraction becomes 1
        // and the result is 14.54, shown with three decimals.
        QTest::newRow("361 ft") << "English" << "361" << "14.540";
        // The comma must be accepted as a thousands separator. h = 5,000 - 361 = 4,639, so 14.54 x
        // 50,457 / 59,735 = 12.282 psia.
        QTest::newRow("5000 ft") << "English" << "5,000" << "12.282";
        QTest::newRow("-100 ft") << "English" << "-100" << "14.785";
        QTest::newRow("0 m") << "Metric" << "0" << "101.572";
        // 1000 m is 3,280.84 ft, so h = 2,919.84 and the formula gives 13.0765 psia; times
        // 6.894757 that is 90.159 kPa.
        QTest::newRow("1000 m") << "Metric" << "1000" << "90.159";
        // The ends of the earth's relief the tool serves, h = elevation - 361 ft:
        // -36,000 ft: 14.54 x (55,096 + 36,361) / (55,096 - 36,361) = 14.54 x 91,457 / 18,735 = 70.979 psia;
        // 55,000 ft: 14.54 x (55,096 - 54,639) / (55,096 + 54,639) = 14.54 x 457 / 109,735 = 0.061 psia
        // (the mask "###.000" shows it ".061").
        // In metres the same ends, -10,972.8 m and 16,764 m: 70.97864 x 6.894757 = 489.380 kPa and
        // 0.0605530 x 6.894757 = 0.417 kPa.
        QTest::newRow("-36,000 ft") << "English" << "-36000" << "70.979";
        QTest::newRow("55,000 ft") << "English" << "55000" << ".061";
        QTest::newRow("-10,972.8 m") << "Metric" << "-10972.8" << "489.380";
        QTest::newRow("16,764 m") << "Metric" << "16764" << ".417";
    }
    void localPressure()
    {
        QFETCH(QString, units);
        QFETCH(QString, elevation);
        QFETCH(QString, pressure);
        TestProgram program(units);
        // The cast gives null unless the window really is a frmLocalPressure, and the test needs
        // that class for elevationBox() and pressureBox().
        auto *w = qobject_cast<frmLocalPressure *>(showWindow("frmLocalPressure"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Local Atmospheric Pressure"));
        const bool metric = units == "Metric";
        QCOMPARE(child<QLabel>(w, "Label1")->text(), metric ? "Enter Elevation [m]" : "Enter Elevation [ft.]");
        QCOMPARE(child<QLabel>(w, "Label2")->text(),
                 metric ? "Local Absolute Atmospheric Pressure [kPa]" : "Local Atmospheric Pressure [psia]");
        QCOMPARE(w->pressureBox()->text(), QString());
        // The keys arrive one at a time, so "-36000" passes through "-", "-3" and "-36". The
        // checks below allow no beep and no message for any of these unfinished entries.
        QTest::keyClicks(w->elevationBox(), elevation);
        QCOMPARE(w->pressureBox()->text(), pressure);
        QCOMPARE(program.messages.beeps, 0);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // 14.54 (55,096 - h) / (55,096 + h) with h = elevation - 361 ft leaves no air from
    // h = 55,096 ft up (60,000 ft: -0.576 psia) and divides by less than nothing from
    // h = -55,096 ft down (-60,000 ft: -318.85 psia); 20,000 m is 65,617 ft. Short of its pole
    // it gives pressures no air has: -54,000 ft, h = -54,361 ft, 14.54 x 109,457 / 735 =
    // 2,165 psia. Past the earth's relief, -36,000 to 55,000 ft (-10,972.8 to 16,764 m), the
    // out-of-range message, and the pressure of the last elevation goes with it.
    void localPressureWithNoAir_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("elevation");
        QTest::newRow("60,000 ft") << "English" << "60000";
        QTest::newRow("-60,000 ft") << "English" << "-60000";
        QTest::newRow("20,000 m") << "Metric" << "20000";
        QTest::newRow("-54,000 ft") << "English" << "-54000";
        QTest::newRow("-36,001 ft") << "English" << "-36001";
        QTest::newRow("55,001 ft") << "English" << "55001";
        // -10,973 m is -36,000.66 ft; 16,765 m is 55,003.3 ft.
        QTest::newRow("-10,973 m") << "Metric" << "-10973";
        QTest::newRow("16,765 m") << "Metric" << "16765";
    }
    void localPressureWithNoAir()
    {
        QFETCH(QString, units);
        QFETCH(QString, elevation);
        TestProgram program(units);
        auto *w = qobject_cast<frmLocalPressure *>(showWindow("frmLocalPressure"));
        QTest::keyClicks(w->elevationBox(), elevation);
        // Exactly one message is right because only the last key leaves the range: "60000" passes
        // 6, 60, 600 and 6000 first, and "-36001" passes -3600. A new row must keep its shorter
        // beginnings within the limits too.
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        // The pressure box is emptied so that no result stands beside an elevation it does not
        // belong to, while the typed elevation remains for the user to correct.
        QCOMPARE(w->pressureBox()->text(), QString());
        QCOMPARE(w->elevationBox()->text(), elevation);
    }

    // A letter is handled differently from a number out of range: it beeps without a message and
    // empties the elevation box, but the pressure last worked out, 14.540 for 361 ft, stays.
    void localPressureRejectsText()
    {
        TestProgram program;
        auto *w = qobject_cast<frmLocalPressure *>(showWindow("frmLocalPressure"));
        QTest::keyClicks(w->elevationBox(), "361");
        QTest::keyClick(w->elevationBox(), Qt::Key_A);
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->elevationBox()->text(), QString());
        QCOMPARE(w->pressureBox()->text(), QStringLiteral("14.540"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    void about()
    {
        TestProgram program;
        shellWindow(program)->OnToolClick("ID_About");
        QWidget *w = WindowHost::find("frmAbout");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("About Vuzarizo Plexor "));
        QCOMPARE(child<QLabel>(w, "Label4")->text(), QStringLiteral("Vuzarizo Plexor 2017 - Ravovod for Gas Service"));
        QCOMPARE(child<QLabel>(w, "Label1")->text(),
                 QStringLiteral("Version: 18.1.0; January 2017 - Works with Linux"));
        // These notices only have to be present; their wording is not fixed here, unlike the
        // title, the product line and the version above.
        for (const char *notice : {"Label2", "Label3(0)", "Label3(1)", "Label5"})
            QVERIFY(!child<QLabel>(w, notice)->text().isEmpty());
        QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        QVERIFY(openWindows().isEmpty());
    }

    // A click on the shop address opens its page; a failure keeps the dialog open.
    void standardsInformation_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("page opens") << true;
        QTest::newRow("no connection") << false;
    }
    void standardsInformation()
    {
        QFETCH(bool, opens);
        TestProgram program;
        // Decides whether opening a page succeeds. The address is recorded in both cases, which is
        // why the checks on urls below do not depend on the row.
        program.shell.succeed = opens;
        QWidget *w = showWindow("frmCSAInfo");
        QCOMPARE(w->windowTitle(), QStringLiteral("CSA Z662-07 Information"));
        QCOMPARE(child<QLabel>(w, "Label1")->text(),
                 QStringLiteral("Note: The Canadian Standards Association (CSA) has changed the format,  licensing, "
                                "and pricing for the new CSA-Z662-11, Oil & Gas Vuzarizo Systems Standards."));
        QCOMPARE(child<QLabel>(w, "Label2")->text(),
                 QStringLiteral("The new code in the \"Smart Standard\" format for licensing and security is "
                                "available with commentary from CSA web site at: "));
        QLabel *shop = child<QLabel>(w, "Label3");
        QTest::mouseClick(shop, Qt::LeftButton);
        QCOMPARE(program.shell.urls.size(), 1);
        // The label shows only the beginning of the address, so the opened page is checked in two
        // halves: the label's text at the start and the fixed path at the end.
        QVERIFY(program.shell.urls.first().startsWith(shop->text()));
        QVERIFY(program.shell.urls.first().endsWith(
            "/en/canada/petroleum-and-natural-gas-industry-systems/z662-11-package/invt/27024912011/"));
        // An override cursor applies to the whole application until it is restored, so it must be
        // gone after a failed attempt as well.
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(openWindows(), opens ? QStringList() : QStringList{"frmCSAInfo"});
        QCOMPARE(program.messages.lastText(),
                 opens ? QString() : QStringLiteral("Error connecting to Internet! Please, check your Internet connection! "));
    }

    // Both edition executables decide the splash screen; a missing logo is no error.
    void splash_data()
    {
        QTest::addColumn<QStringList>("executables");
        QTest::addColumn<bool>("logo");
        QTest::addColumn<QString>("splash");
        // One edition alone gives frmSplashGas, whichever of the two it is; frmSplash needs both.
        QTest::newRow("gas only") << QStringList{"Plexor17G"} << true << "frmSplashGas";
        QTest::newRow("liquid only") << QStringList{"Plexor17L"} << true << "frmSplashGas";
        QTest::newRow("both") << QStringList{"Plexor17G", "Plexor17L"} << true << "frmSplash";
        QTest::newRow("both, no logo") << QStringList{"Plexor17G", "Plexor17L"} << false << "frmSplash";
        QTest::newRow("an executable is a folder") << QStringList{"Plexor17G"} << true << "frmSplashGas";
    }
    void splash()
    {
        QFETCH(QStringList, executables);
        QFETCH(bool, logo);
        QFETCH(QString, splash);
        TestProgram program;
        for (const QString &e : executables)
            writeFile(program.path(e));
        // A folder with the name of the second executable must not count as an installed edition.
        // The row's tag selects this step, because the executables column lists only what is
        // created as a file.
        if (QString(QTest::currentDataTag()) == "an executable is a folder")
            QDir(program.folder()).mkdir("Plexor17L");
        if (!logo)
            QFile::remove(program.path("logo.bmp"));
        // Stored before the splash screen is shown, since showSplashScreen is handed this same
        // state and the expected window depends on the value.
        testState().BothEditionsInstalled = editionsInstalledSideBySide(testState());
        QCOMPARE(testState().BothEditionsInstalled, splash == "frmSplash");
        QWidget *w = showSplashScreen(testState());
        QCOMPARE(w->objectName(), splash);
        QCOMPARE(w->size(), QSize(649, 433));
        QCOMPARE(child<QLabel>(w, "Image1")->pixmap().size(), QSize(649, 433));
        // A missing logo leaves Image2 with a null pixmap, while the window size, the background
        // picture and the absence of messages stay the same.
        QCOMPARE(child<QLabel>(w, "Image2")->pixmap().isNull(), !logo);
        QCOMPARE(child<QLabel>(w, "Image2")->pos(), QPoint(0, 0));
        QVERIFY(program.messages.messages.isEmpty());
        QTimer *timer = child<QTimer>(w, "Timer1");
        QCOMPARE(timer->interval(), 12000);
        QVERIFY(timer->isActive() && timer->isSingleShot());
        // Changing the interval of a running timer restarts it, so it fires on the next pass of
        // the event loop that QTRY_VERIFY keeps turning. This has to follow the checks on the
        // 12000 ms interval and on the single shot.
        timer->setInterval(0); // its tick, without the wait
        QTRY_VERIFY(openWindows().isEmpty());
    }

    // Every calculator's F1 topic is the one of the program's help table.
    void helpTopicsOfTheCalculators()
    {
        TestProgram program(QStringLiteral("English"), false);
        // Every calculator has its topic in the one table; the percent-of-SMYS and the
        // unpressured pipe move windows have none.
        const QStringList withoutTopic{"frmPercentSMYS", "frmMovePipe"};
        // The != between the two conditions works as an exclusive or, so the check goes both ways:
        // a calculator missing from the list must have a topic, and a listed one must have none.
        // Giving frmMovePipe a topic would fail here until it is taken off the list.
        for (const CalculatorEntry &e : CalculatorRegistry::instance().entries())
            QVERIFY2((ContextIDs::windowHelpContext(e.spec->formId) != 0) != withoutTopic.contains(e.spec->formId),
                     qPrintable(e.spec->formId));
        QCOMPARE(ContextIDs::windowHelpContext("frmAGAD"), 230);
        QCOMPARE(ContextIDs::windowHelpContext("frmWeymouthQ"), 300);
        QCOMPARE(ContextIDs::windowHelpContext("frmAGA"), 1210);
        QCOMPARE(ContextIDs::windowHelpContext("frmDesignPressureSteel"), 740);
        QCOMPARE(ContextIDs::windowHelpContext("frmHoopLongitudinal"), 750);
        QCOMPARE(ContextIDs::windowHelpContext("Plexor16Gas"), 10);
        // 0 is the value for a window without a topic of its own.
        QCOMPARE(ContextIDs::windowHelpContext("frmMenuStress"), 0);
        QCOMPARE(ContextIDs::windowHelpContext("frmgas_highway"), 0);
        QCOMPARE(ContextIDs::windowHelpContext("frmNL_Factor"), 1240);
    }
};

PLEXOR_TEST(TestShellDialogs)
#include "tst_shell_dialogs.moc"
