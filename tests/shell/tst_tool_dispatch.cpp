/*
 * Sends tool commands to the main window and checks what they open, ask or report. Tests either
 * use click(), which needs the tool on the toolbar and enabled, or pass the ID straight to
 * OnToolClick, which also works for IDs without a usable tool. The outcome is read from
 * openWindows() and from the recorders in TestProgram, which note documents, addresses, programs,
 * messages and beeps. initTestCase must run before the rest, because it prepares the windows that
 * the tables name. Answers and the success flag are set before the command, as they are used while
 * it runs.
 */
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "framework/window_host.h"
#include "framework/program_state.h"
#include "shell/main_window.h"
#include "shell/show_window.h"
#include "shell/splash.h"
#include "shell/toolbars.h"
#include "tests/shell/shell_windows_seen.h"
#include "tests/support/test_main.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_program.h"

namespace {

// Triggers the tool as the toolbar would, after making sure it exists and is enabled. The QVERIFY2
// checks return from this helper only, so after a failure the calling test still goes on to its
// own checks.
void click(TestProgram &program, const QString &id)
{
    QAction *a = shellWindow(program)->toolBars()->tool(id);
    QVERIFY2(a, qPrintable(id));
    QVERIFY2(a->isEnabled(), qPrintable(id));
    a->trigger();
}

// An entry holds the tool ID, the window it opens and, for some, the word busy, separated by
// single spaces. "ID_App frmAppDatabase busy" splits into three parts and expects the hourglass;
// "ID_Fluid frmFluidDatabase" splits into two and expects none. Both initTestCase and
// windowTools_data split the entries this way, so a name must not contain a space.
const QStringList windowToolTable{
    "ID_ReactionForce frmReactionForceGas",  "ID_API_1104 frmAPI_1104",
    "ID_PEPipeHDD frmMenuHDD_PE_Pipe",        "ID_PEPipeDesign frmMenuPE_Pipe_Design",
    "ID_Compressors frmMenuCompressors",      "ID_OpenProject frmOpenProject",
    "ID_DeleteProject frmDeleteProject",      "ID_App frmAppDatabase busy",
    "ID_Document frmDocumentDatabase busy",   "ID_HDD frmMenuHDD",
    "ID_API1117 frmAPI1117 busy",             "ID_WheelLoad frmMenuWheelLoad",
    "ID_TrackLoad frmMenuTrackLoad",          "ID_GasHighway frmGas_Highway busy",
    "ID_GasRailroad frmGas_Railroad busy",    "ID_AGA frmAGA",
    "ID_Fluid frmFluidDatabase",              "ID_Reinforcement frmReinforcement",
    "ID_HotTapSizing frmHotTap",              "ID_Gas frmMenuGasHydraulics",
    "ID_Stresses frmMenuStress",              "ID_Testing frmMenuTesting",
    "ID_Corrosion frmMenuCorrosion",          "ID_CathodicProtection frmMenuCathodicProtection",
    "ID_ReliefValve frmReliefValveGas",       "ID_Regulator frmMenuRegulators",
    "ID_PipeDatabase frmMenuDatabase",        "ID_Units frmUnits",
    "ID_DOT frmMenuDOT",                      "ID_About frmAbout",
};

} // namespace

class TestToolDispatch : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot once, before the first test. What standInFor sets up has to outlast
    // the local TestProgram, since the later tests build their own.
    void initTestCase()
    {
        TestProgram program; // registers the real windows first
        for (const QString &t : windowToolTable)
            standInFor(t.split(' ')[1]);
        // These two windows are not in the table: the first is opened by ID_GPTC after a Yes, the
        // second by ID_GasVuzarizoRupture in metric units.
        for (const char *w : {"frmGPTC_Appendix_G_192_15", "frmVuzarizoRuptureAnalysis"})
            standInFor(QLatin1String(w));
    }

    // Table A: the tool shows its window, once, with the hourglass for the heavy ones.
    void windowTools_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("busy");
        for (const QString &t : windowToolTable) {
            const QStringList p = t.split(' ');
            // The ID doubles as the row name, so a failing row names its tool. Any third part
            // counts as busy, whatever word it is.
            QTest::newRow(qPrintable(p[0])) << p[0] << p[1] << (p.size() > 2);
        }
    }
    void windowTools()
    {
        QFETCH(QString, id);
        QFETCH(QString, window);
        QFETCH(bool, busy);
        TestProgram program;
        // Drops a value left by an earlier opening of the same window, so that the comparison
        // below sees only what this click recorded.
        busyWhileOpening.remove(window);
        click(program, id);
        QCOMPARE(openWindows(), QStringList{window});
        // Only a window that recorded its cursor state while opening can be compared; for the
        // others there is no entry and the check is passed over.
        if (busyWhileOpening.contains(window))
            QCOMPARE(busyWhileOpening.value(window), busy);
        // The hourglass belongs to the opening only and must be gone once the window is up, for
        // heavy and light windows alike.
        QVERIFY(!QGuiApplication::overrideCursor());
        click(program, id); // the open window comes to the front; no second one
        QCOMPARE(openWindows(), QStringList{window});
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Table B: documents, pages, mail and outside programs; a failure gives its message.
    void openingTools_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        const QString app = platform::applicationTitle();
        const QString plexor = QStringLiteral("Vuzarizo Plexor");
        // The icon is carried as an int column and compared as an int. Failures with the critical
        // icon go with the application title, those with the exclamation icon with the fixed
        // title.
        const int critical = int(platform::Icon::Critical), exclamation = int(platform::Icon::Exclamation);
        const QString internet = QStringLiteral("Error connecting to Internet! Check your Internet connection! ");
        // The failure texts are compared character by character, so the double space and the
        // closing 0 are part of the expected message.
        QTest::newRow("ID_ProjectTemplate") << "ID_ProjectTemplate" << "document" << "HVNProjectTemplate.xls"
                                            << "Error loading Project  Template! 0" << critical << app;
        QTest::newRow("ID_Corrula") << "ID_Corrula" << "program" << "Corrula5" << "Error loading Corrula 5! 0"
                                    << critical << app;
        QTest::newRow("ID_Detorin") << "ID_Detorin" << "program" << "Detorin" << "Error loading Detorin! 0"
                                    << critical << app;
        QTest::newRow("ID_Korrivex") << "ID_Korrivex" << "program" << "Korrivex" << "Error loading Korrivex !0"
                                     << critical << app;
        QTest::newRow("ID_Word") << "ID_Word" << "document" << "Doc1.doc" << "Error loading Microsoft Word !"
                                 << exclamation << plexor;
        QTest::newRow("ID_Excel") << "ID_Excel" << "document" << "Book1.xls" << "Error loading Microsoft Excel !"
                                  << exclamation << plexor;
        // Opened as a document from the program folder, yet its failure gives the same connection
        // message as the web addresses.
        QTest::newRow("ID_Intranet") << "ID_Intranet" << "document" << "Quillmere.htm" << internet << exclamation
                                     << plexor;
        QTest::newRow("ID_Training") << "ID_Training" << "url" << "https://www.corvanta.example/training" << internet
                                     << exclamation << plexor;
        QTest::newRow("ID_HomePage") << "ID_HomePage" << "url" << "https://www.corvanta.example" << internet
                                     << exclamation << plexor;
        QTest::newRow("ID_MervaneWeb") << "ID_MervaneWeb" << "url" << "https://www.corvanta.example" << internet
                                       << exclamation << plexor;
        QTest::newRow("ID_OnlineSupport") << "ID_OnlineSupport" << "url" << "mailto:support@corvanta.example"
                                          << internet << exclamation << plexor;
    }
    void openingTools()
    {
        QFETCH(QString, id);
        QFETCH(QString, kind);
        QFETCH(QString, target);
        QFETCH(QString, failure);
        QFETCH(int, icon);
        QFETCH(QString, title);
        TestProgram program;
        // Addresses are expected exactly as listed, while documents and programs are expected with
        // their full path: "Doc1.doc" becomes program.path("Doc1.doc").
        const QString where = kind == "url" ? target : program.path(target);
        // Both outcomes run on the same TestProgram, so the recorders are emptied at the start of
        // each pass. Without that the second pass would find two opened targets and fail the
        // comparison.
        for (const bool succeed : {true, false}) {
            program.shell = ShellRecorder();
            program.shell.succeed = succeed;
            program.messages.clear();
            click(program, id);
            // The three lists are joined so that a single comparison shows that the target was
            // opened once and nothing else was opened beside it. The target is recorded even when
            // the opening is set to fail.
            QStringList opened = program.shell.documents + program.shell.urls;
            for (const auto &p : program.shell.programs)
                opened << p.first;
            QCOMPARE(opened, QStringList{where});
            // Programs are started without any arguments.
            if (kind == "program")
                QCOMPARE(program.shell.programs.first().second, QStringList());
            if (succeed) {
                QVERIFY(program.messages.messages.isEmpty());
                // A successful opening is silent, so the message checks below apply to the failing
                // pass only.
                continue;
            }
            QCOMPARE(program.messages.messages.size(), 1);
            const platform::Message m = program.messages.messages.first();
            QCOMPARE(m.text, failure);
            QCOMPARE(int(m.icon), icon);
            QCOMPARE(m.title, title);
        }
    }

    // Table C and the help entries.
    void commandsOfTheirOwn_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("windows");
        QTest::addColumn<QString>("message");
        // The same command leads to different windows depending on the units: the menu in English,
        // the analysis itself in Metric.
        QTest::newRow("rupture, English") << "ID_GasVuzarizoRupture" << "English"
                                          << QStringList{"frmMenuAccidentalReleases"} << QString();
        QTest::newRow("rupture, Metric") << "ID_GasVuzarizoRupture" << "Metric"
                                         << QStringList{"frmVuzarizoRuptureAnalysis"} << QString();
        // The trailing spaces belong to the message and are compared as well.
        QTest::newRow("Visio") << "ID_Visio" << "English" << QStringList()
                               << "Visio is not installed or properly configured.       ";
        QTest::newRow("help topics") << "ID_HelpTopics" << "English" << QStringList() << "Help file not found.";
        QTest::newRow("online help") << "ID_OnlineHelp" << "English" << QStringList() << "Help file not found.";
        QTest::newRow("power tools") << "ID_PowerTools" << "English" << QStringList() << "Help file not found.";
        QTest::newRow("FAQ") << "ID_FAQ" << "English" << QStringList()
                             << "Error loading FAQ document. In order to view document Adobe Acrobat Reader should be "
                                "installled";
    }
    void commandsOfTheirOwn()
    {
        QFETCH(QString, id);
        QFETCH(QString, units);
        QFETCH(QStringList, windows);
        QFETCH(QString, message);
        TestProgram program(units);
        // Makes any opening through the shell fail, which is what brings up the message in the FAQ
        // row. The two rupture rows only open a window, so for them the last text stays empty.
        program.shell.succeed = false;
        shellWindow(program)->OnToolClick(id); // Visio's tool is switched off; its command still answers
        QCOMPARE(openWindows(), windows);
        QCOMPARE(program.messages.lastText(), message);
    }

    void gptcAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("windows");
        QTest::newRow("Yes") << int(platform::Answer::Yes) << QStringList{"frmGPTC_Appendix_G_192_15"};
        QTest::newRow("No") << int(platform::Answer::No) << QStringList();
    }
    void gptcAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, windows);
        TestProgram program;
        // The answer has to be waiting before the click, because the question is asked inside it.
        program.messages.answers << platform::Answer(answer);
        click(program, "ID_GPTC");
        QCOMPARE(program.messages.beeps, 1);
        // value(0) gives an empty message when none was recorded, so a missing question shows up
        // as a failed check and not as an access past the end of the list.
        const platform::Message m = program.messages.messages.value(0);
        QVERIFY(m.text.startsWith("Note: Recommended method for design of vuzarizo uncased crossings of highways and "
                                  "railroads is API RP 1102/PC Pisces."));
        QVERIFY(m.text.endsWith("limitations of the API RP 1102/PC-Pisces. Would you like to proceed?"));
        QCOMPARE(m.buttons, platform::Buttons::YesNo);
        QCOMPARE(m.icon, platform::Icon::Question);
        // Yes opens the window and No leaves nothing open; the beep and the question come first in
        // both cases.
        QCOMPARE(openWindows(), windows);
    }

    void conceptDrawFallsBackToTheProgram_data()
    {
        QTest::addColumn<bool>("templateOpens");
        QTest::newRow("template opens") << true;
        QTest::newRow("template fails") << false;
    }
    void conceptDrawFallsBackToTheProgram()
    {
        QFETCH(bool, templateOpens);
        TestProgram program;
        // One flag governs both attempts. When it is false the template fails and the program
        // start after it fails too, and even then no message may appear.
        program.shell.succeed = templateOpens;
        click(program, "ID_ConceptDraw");
        // The template is tried first in both rows. Only its failure leads to the program, so the
        // number of programs started is 0 or 1.
        QCOMPARE(program.shell.documents, QStringList{program.path("ConceptDraw/Start.cdt")});
        QCOMPARE(program.shell.programs.size(), templateOpens ? 0 : 1);
        if (!templateOpens)
            QCOMPARE(program.shell.programs.first().first, program.path("ConceptDraw/ConcDraw"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    void numivoStartsDirectly()
    {
        TestProgram program;
        click(program, "ID_Numivo");
        // value(0) gives an empty pair if nothing was started, which then fails the comparison
        // with the expected path.
        QCOMPARE(program.shell.programs.value(0).first, program.path("Numivo98"));
    }

    // IDs are matched exactly; a tool no command answers does nothing.
    void unknownIdsDoNothing_data()
    {
        QTest::addColumn<QString>("id");
        // Three of these differ from the working "ID_Gas" only in letter case or by a trailing
        // space, so a lookup that ignored case or trimmed the ID would open a window here.
        for (const char *id : {"ID_Liquid", "ID_Economics", "ID_Tool17", "ID_Web", "ID_File", "id_gas", "ID_gas",
                               "ID_Gas ", "ID_SelectPlexor"})
            QTest::newRow(id) << QString(id);
    }
    void unknownIdsDoNothing()
    {
        QFETCH(QString, id);
        TestProgram program;
        // Goes straight to OnToolClick, since click() would already fail on an ID that has no
        // tool.
        shellWindow(program)->OnToolClick(id);
        QVERIFY(openWindows().isEmpty());
        QVERIFY(program.messages.messages.isEmpty());
        QVERIFY(program.shell.documents.isEmpty() && program.shell.urls.isEmpty() && program.shell.programs.isEmpty());
        // The main window must still be showing, so an unknown ID is not taken for the exit
        // command.
        QVERIFY(shellWindow(program)->isVisible());
    }

    // The units change only while nothing is open; the splash screen does not count.
    void unitsChangeGuard_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("nothing open") << QString() << QStringList{"frmUserInfo"};
        QTest::newRow("splash showing") << "splash" << QStringList{"frmUserInfo"};
        // In a refused case the window that was already open is also the only one afterwards; the
        // settings dialog must not appear next to it.
        QTest::newRow("a menu open") << "frmMenuStress" << QStringList{"frmMenuStress"};
        QTest::newRow("a calculator open") << "frmAGAD" << QStringList{"frmAGAD"};
    }
    void unitsChangeGuard()
    {
        QFETCH(QString, open);
        QFETCH(QStringList, after);
        TestProgram program;
        // An empty name means that nothing is opened beforehand. The splash screen has its own
        // function and is not opened by name through showWindow.
        if (open == "splash")
            showSplashScreen(testState());
        else if (!open.isEmpty())
            QVERIFY(showWindow(open));
        click(program, "ID_UserInformation");
        QCOMPARE(openWindows(), after);
        // The expected windows also tell which way the command went: with the settings dialog open
        // there is no message, otherwise the refusal must have been shown.
        if (after.contains("frmUserInfo")) {
            QVERIFY(program.messages.messages.isEmpty());
        } else {
            QCOMPARE(program.messages.lastText(),
                     QStringLiteral("In order to change the system of units all application modules should be closed! "
                                    "Please close any of the active forms/application modules to change the system "
                                    "of units."));
            QCOMPARE(program.messages.messages.last().icon, platform::Icon::Information);
        }
    }

    // Picking "Liquid Service": No goes back to "Gas Service"; a failed start says so and
    // keeps this edition running; a started one ends this program.
    void editionSelector_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ends");
        // A start would succeed in this row, so that the absence of a started program is due to
        // the answer alone.
        QTest::newRow("No") << int(platform::Answer::No) << true << QString() << false;
        QTest::newRow("Yes, start fails") << int(platform::Answer::Yes) << false
                                          << "Error loading Ravovod for Liquid Service!0" << false;
        QTest::newRow("Yes") << int(platform::Answer::Yes) << true << QString() << true;
    }
    void editionSelector()
    {
        QFETCH(int, answer);
        QFETCH(bool, starts);
        QFETCH(QString, message);
        QFETCH(bool, ends);
        TestProgram program;
        // The flag has to be set before loadUnitsLayout, which lays out the toolbar again; the
        // selector is expected to be visible only after that.
        testState().BothEditionsInstalled = true;
        shellWindow(program)->loadUnitsLayout();
        QComboBox *selector = shellWindow(program)->toolBars()->combo("ID_EditionSelector");
        // isVisibleTo asks whether the selector would show if the main window were shown, so the
        // check does not depend on the window being on screen.
        QVERIFY(selector->isVisibleTo(shellWindow(program)));
        // The spy must be connected before the selection changes. The signal marks the end of the
        // program, which lets the test go on and count it instead of being closed down itself.
        QSignalSpy ending(shellWindow(program), &Plexor16Gas::endingAtOnce);
        program.shell.succeed = starts;
        program.messages.answers << platform::Answer(answer);
        // Index 1 is "Liquid Service". Changing the index asks the question at once, so the answer
        // and the success flag are set above.
        selector->setCurrentIndex(1);
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.messages.messages.first().text,
                 QStringLiteral("Do you want to switch to Vuzarizo Plexor - Ravovod for Liquid Service? "));
        const bool yes = platform::Answer(answer) == platform::Answer::Yes;
        QCOMPARE(program.shell.programs.size(), yes ? 1 : 0);
        if (yes)
            QCOMPARE(program.shell.programs.first().first, program.path("Plexor17L"));
        // The question is always the first message. A second one exists only when the start
        // failed, so for a single message an empty text is compared: the rows "No" and "Yes"
        // expect exactly that.
        QCOMPARE(program.messages.messages.size() > 1 ? program.messages.lastText() : QString(), message);
        QCOMPARE(ending.size(), ends ? 1 : 0);
        // After a No or a failed start this edition keeps running, so the selector has to be back
        // on index 0. When the program ends, its position no longer matters.
        if (!ends)
            QCOMPARE(selector->currentIndex(), 0);
        // "Gas Service" itself asks nothing.
        program.messages.clear();
        // The messages were emptied just before, so the question asked for "Liquid Service" cannot
        // be mistaken for one asked here.
        selector->setCurrentIndex(0);
        QVERIFY(program.messages.messages.isEmpty());
    }

    void windowArrangement()
    {
        TestProgram program;
        QVERIFY(showWindow("frmMenuStress"));
        QVERIFY(showWindow("frmAbout"));
        QMdiArea *area = shellWindow(program)->mdiArea();
        // Taken once and used for all three arrangements, so subs[0] and subs[1] remain the same
        // two windows even if an arrangement changes which one is in front.
        const QList<QMdiSubWindow *> subs = area->subWindowList();
        click(program, "ID_TileHorizontally");
        // Tiled horizontally, both windows start at the left edge and lie one below the other, so
        // they share x = 0 and differ in y. Vertical tiling is the reverse: both at y = 0, side by
        // side.
        QCOMPARE(subs[0]->x(), 0);
        QCOMPARE(subs[1]->x(), 0);
        QVERIFY(subs[0]->y() != subs[1]->y());
        click(program, "ID_TileVertically");
        QCOMPARE(subs[0]->y(), 0);
        QCOMPARE(subs[1]->y(), 0);
        QVERIFY(subs[0]->x() != subs[1]->x());
        click(program, "ID_Cascade");
        // A cascade only has to give the two windows different positions; the size of the offset
        // is left open.
        QVERIFY(subs[0]->pos() != subs[1]->pos());
        QCOMPARE(openWindows().size(), 2);
    }

    // Exit has to close the open child windows together with the main window, so one is opened
    // first.
    void exitClosesTheMainWindow()
    {
        TestProgram program;
        QVERIFY(showWindow("frmAbout"));
        click(program, "ID_Exit");
        QVERIFY(!shellWindow(program)->isVisible());
        QVERIFY(openWindows().isEmpty());
    }

    // F1 that no window takes opens the main window's topic; a window without a topic ignores it.
    void helpKey_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<bool>("help");
        QTest::newRow("main window") << QString() << true;
        // A menu with topic 0 must swallow the key: passing it on would open the main window's
        // topic and show the message.
        QTest::newRow("a menu, topic 0") << "frmMenuCompressors" << false;
        QTest::newRow("local pressure, topic 1420") << "frmLocalPressure" << true;
        QTest::newRow("a calculator, its own topic") << "frmAGAD" << true;
    }
    void helpKey()
    {
        QFETCH(QString, open);
        QFETCH(bool, help);
        TestProgram program;
        QWidget *target = shellWindow(program);
        if (!open.isEmpty()) {
            QWidget *w = showWindow(open);
            QVERIFY(w);
            // Falls back to the window itself when nothing in it has the focus.
            target = w->focusWidget() ? w->focusWidget() : w;
            QList<QWidget *> inputs = w->findChildren<QWidget *>();
            // Prefers the first visible child that can take the focus, as that is where a user's
            // key press would land. The control does not use F1 itself, so the key has to travel
            // up to its window to be answered.
            for (QWidget *c : inputs)
                if (c->focusPolicy() != Qt::NoFocus && c->isVisible()) {
                    target = c;
                    break;
                }
        }
        QTest::keyClick(target, Qt::Key_F1);
        // The message shows that a topic was looked for; its absence shows that the key was
        // ignored.
        QCOMPARE(program.messages.lastText(), help ? QStringLiteral("Help file not found.") : QString());
    }
};

PLEXOR_TEST(TestToolDispatch)
#include "tst_tool_dispatch.moc"
