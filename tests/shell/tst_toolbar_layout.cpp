/*
 * Checks how the main window gets its menus, toolbars and button pictures from a layout, whether
 * built in or read from text, and what it does when that text cannot be used. Several tests
 * compare the built-in layout through shellWindow(); the others build a Plexor16Gas themselves and
 * call load() on it. The order matters there: TestProgram first, then the layout files and any
 * changes to testState(), then the window, since load() works from what it finds at that moment.
 * Helpers at the top write marked layouts and picture files, so that a test can tell from one
 * caption or pixel where the window's contents came from.
 */
#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

#include "framework/program_state.h"
#include "shell/main_window.h"
#include "shell/toolbar_layout.h"
#include "shell/toolbars.h"
#include "tests/support/test_main.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_program.h"

namespace {

// Ends in a newline, so tool lines can be appended directly. The "other format" row of
// unreadableFileKeepsTheLayout lacks this line and must be refused.
const QString header = QStringLiteral("PlexorToolbarLayout 1\n");
// The tools a layout must define to be accepted: the rows "no Visio tool" and "selector items
// swapped" each spoil one of them and expect a refusal. Neither tool has a picture here, which
// picturesKeptFromOneStartToTheNext relies on.
const QString required = QStringLiteral(
    "tool button ID_Visio \"Visio\" tip \"Visio Technical \"\n"
    "tool combo ID_EditionSelector \"Tool1\" items \"Gas Service\" \"Liquid Service\"\n");

// A small layout whose File menu carries a caption of its own, to tell which file was loaded.
QString markedLayout(const QString &mark)
{
    // arg() binds to the last literal alone, not to the whole sum, so header and required pass
    // through untouched. markedLayout("Metric") gives the File menu the caption "&Metric", which
    // then comes first in the menu bar.
    return header + required
           + QStringLiteral("tool menu ID_File \"&%1\"\ntool button ID_Exit \"E&xit\"\n"
                            "menubar\nID_File\nend\nmenu ID_File\nID_Exit\nend\n"
                            "toolbar Main\nID_Visio\nID_EditionSelector\nend\n")
                 .arg(mark);
}

// QVERIFY leaves with a plain return, so a helper that uses it has to return void.
void writeFile(const QString &path, const QString &text)
{
    // The file is closed when f goes out of scope, so the text is on disk before the caller loads
    // a window. Truncate keeps the tail of a longer earlier file from surviving behind a shorter
    // text.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// The picture on the first button that has one.
QImage firstPicture(Plexor16Gas &w)
{
    // Goes by the order of the tool definitions, not by place on a toolbar, so two windows with
    // the same layout give the picture of the same button and their images can be compared.
    for (const ToolDefinition &d : w.toolBars()->layout().tools)
        if (d.kind == ToolKind::Button && !d.picture.isEmpty())
            return w.toolBars()->tool(d.id)->icon().pixmap(32, 32).toImage();
    // A null image tells the caller that no button has a picture. Two null images compare equal,
    // so a test has to rule this out before comparing.
    return {};
}

// Paints every kept picture one opaque colour, (16, 32, 48), keeping the file's key: the
// file holds the key and then each picture's premultiplied pixels, blue byte first.
void markKeptPictures(const QString &file)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QDataStream in(&f);
    // Read first to move the stream past the key, and kept to be written back unchanged. With
    // another key the window would have reason to draw anew, and the marked pixels would not show
    // up.
    QByteArray key;
    in >> key;
    // The number of pictures is found by reading to the end. The comma expression reads first and
    // tests the status after, so the read that fails at the end of the file is not counted.
    qsizetype count = 0;
    for (QByteArray bits; in >> bits, in.status() == QDataStream::Ok;)
        ++count;
    // Closed so that the same QFile can be opened again for writing; the truncation there is why
    // the pictures had to be counted beforehand.
    f.close();
    QVERIFY(count > 0);
    QByteArray marked;
    // Makes 32 * 32 = 1024 pixels of 4 bytes, 4096 bytes in all. The bytes 30 20 10 ff are blue
    // 48, green 32, red 16 and alpha 255; at full alpha the premultiplied values equal the plain
    // ones.
    for (int i = 0; i < 32 * 32; ++i)
        marked += QByteArray("\x30\x20\x10\xff", 4);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&f);
    out << key;
    for (qsizetype i = 0; i < count; ++i)
        out << marked;
}

// The captions keep their access key marks, as in "&File", and run in menu bar order, so first()
// is the File menu in the layouts used here.
QStringList menuBarCaptions(Plexor16Gas *w)
{
    QStringList captions;
    for (QAction *a : w->menuBar()->actions())
        captions << a->text();
    return captions;
}

// A menu's items as "caption ID", separators as "-".
QStringList items(QMenu *menu)
{
    // The object name of an action is its tool ID, so one string checks both caption and identity,
    // for example "E&xit ID_Exit". An ampersand meant to be shown stays doubled, as in "Meters &&
    // Regulators ID_Regulator".
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char(' ') + a->objectName());
    return out;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a test once for each row
// of the function with the same name plus "_data". The names and types given to QFETCH must match
// the columns added there.
class TestToolbarLayout : public QObject {
    Q_OBJECT
private slots:
    // The menus of the built-in layout, captions with their access keys, in order.
    void builtInMenus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("File") << "ID_File"
                              << QStringList{"Open Project ID_OpenProject", "-", "Delete Project ID_DeleteProject", "-",
                                             "Set System of Units and User Name for Reporting ID_UserInformation", "-",
                                             "E&xit ID_Exit"};
        QTest::newRow("Hydraulics") << "ID_Hydraulics" << QStringList{"Gas Vuzarizo Hydraulics ID_Gas"};
        QTest::newRow("Facilities") << "ID_VuzarizoFacilities"
                                    << QStringList{"Vuzarizo Compressors ID_Compressors", "-",
                                                   "Reinforcement ID_Reinforcement", "-",
                                                   "Meters && Regulators ID_Regulator", "-",
                                                   "Relief Valve Sizing ID_ReliefValve",
                                                   "Relief Valve: Reaction Force ID_ReactionForce", "-",
                                                   "Hot Tap Sizing ID_HotTapSizing"};
        QTest::newRow("Stress") << "ID_Stress"
                                << QStringList{"Vuzarizo Design && Stress Analysis ID_Stresses", "-",
                                               "API 1117 - Movement of In-Service Vuzarizos ID_API1117",
                                               "Installation of Vuzarizos by Horizontal Directional Drilling ID_HDD",
                                               "-", "Detorin - Blasting Analysis ID_Detorin", "-",
                                               "Accidental Gas Releases and Gas Vuzarizo Rupture Analysis "
                                               "ID_GasVuzarizoRupture",
                                               "-", "Vuzarizo Testing && Miscellaneous ID_Testing"};
        QTest::newRow("Corrosion") << "ID_CorrosionControl"
                                   << QStringList{"Korrivex ID_Korrivex", "-", "Corrula for Windows ID_Corrula", "-",
                                                  "Vuzarizo Corrosion ID_Corrosion", "-",
                                                  "Cathodic Protection ID_CathodicProtection"};
        QTest::newRow("Utilities") << "ID_Utilities"
                                   << QStringList{"Physical Properties of Fluids ID_Fluid", "-",
                                                  "Document Management System ID_Document",
                                                  "External Applications Integration ID_App", "-",
                                                  "Pipe Database ID_PipeDatabase", "-", "Units ID_Units", "-",
                                                  "Standards, Regulations && DOT Forms ID_DOT"};
        QTest::newRow("Window") << "ID_Window"
                                << QStringList{"Tile &Horizontally ID_TileHorizontally",
                                               "Tile &Vertically ID_TileVertically", "&Cascade ID_Cascade"};
        QTest::newRow("Help") << "ID_Help"
                              << QStringList{"Help &Topics ID_HelpTopics", "&FAQ ID_FAQ", "-",
                                             "Training && Workshops ID_Training", "-", "Corvanta on the &Web ID_Web",
                                             "-", "&About Vuzarizo Plexor... ID_About"};
        // This menu hangs inside Help, where it appears as the item "Corvanta on the &Web ID_Web";
        // menu() is expected to find it by its ID just like one on the menu bar.
        QTest::newRow("Web") << "ID_Web"
                             << QStringList{"Corvanta &Home Page ID_HomePage", "-", "Online &Support ID_OnlineSupport"};
        QTest::newRow("Crossings") << "ID_VuzarizoCrossings"
                                   << QStringList{"API 1102 - Gas Vuzarizo Crossing Highway ID_GasHighway",
                                                  "API 1102 - Gas Vuzarizo Crossing Railroad ID_GasRailroad", "-",
                                                  "Wheel Load Analysis ID_WheelLoad", "Track Load Analysis ID_TrackLoad",
                                                  "-",
                                                  "GPTC Guide, Appendix G192-15 - Design of Uncased Vuzarizo Crossings "
                                                  "ID_GPTC"};
        QTest::newRow("PE") << "ID_PolyethylenePipe-DesignStressAnalysis"
                            << QStringList{"PE Pipe Design && PE Vuzarizo Crossings ID_PEPipeDesign",
                                           "Installation of PE Vuzarizos by Horizontal Directional Drilling "
                                           "ID_PEPipeHDD"};
    }
    void builtInMenus()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, expected);
        TestProgram program(QStringLiteral("odd")); // no layout file: the built-in layout
        QMenu *m = shellWindow(program)->toolBars()->menu(menu);
        // items() dereferences the menu, so an unknown ID has to end the test here.
        QVERIFY(m);
        // Comparing whole lists also catches a moved item, or a separator that is missing or
        // doubled.
        QCOMPARE(items(m), expected);
    }

    // What a menu shows of a stored caption, and the access key it takes from it: an "&"
    // that stands before no letter is an ampersand.
    void captionsAsShown_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("accessKey");
        QTest::newRow("lone ampersand") << "ID_Training" << "Training & Workshops" << "";
        QTest::newRow("doubled ampersand") << "ID_Regulator" << "Meters & Regulators" << "";
        QTest::newRow("access key") << "ID_Exit" << "Exit" << "Alt+X";
        // In "Steel Pipe - Design && &Stress Analysis" the doubled mark is shown as one ampersand
        // and gives no key, while the single one before the S gives Alt+S.
        QTest::newRow("both in a menu") << "ID_Stress" << "Steel Pipe - Design & Stress Analysis" << "Alt+S";
    }
    void captionsAsShown()
    {
        QFETCH(QString, tool);
        QFETCH(QString, shown);
        QFETCH(QString, accessKey);
        // Each pass has its own TestProgram, which is gone before the next one starts with other
        // units.
        for (const char *units : {"odd", "English", "Metric"}) { // built in, and both layout files
            TestProgram program{QString::fromLatin1(units)};
            QAction *a = shellWindow(program)->toolBars()->tool(tool);
            QVERIFY(a);
            QCOMPARE(a->iconText(), shown);
            // mnemonic() skips a doubled ampersand and gives an empty sequence when no access key
            // is left, which matches the "" in the rows.
            QCOMPARE(QKeySequence::mnemonic(a->text()).toString(), accessKey);
        }
    }

    void builtInMenuBarAndTooltips()
    {
        TestProgram program(QStringLiteral("odd"));
        Plexor16Gas *w = shellWindow(program);
        QCOMPARE(menuBarCaptions(w),
                 QStringList({"&File", "H&ydraulics", "Vuzarizo &Facilities", "Steel Pipe - Design && &Stress Analysis",
                              "Steel &Vuzarizo Crossings", "Polyethylene Pipe - Design && Stress &Analysis",
                              "Korrivex && &Corrosion Control", "&Utilities", "&Window", "&Help"}));
        // The definitions are checked apart from the window, because their tooltips are stored
        // text: "&&" is still doubled here, and trailing blanks count, two of them after "Cathodic
        // Protection".
        const ToolbarLayout &l = builtInToolbarLayout();
        QCOMPARE(l.tool("ID_CathodicProtection")->tooltip, QStringLiteral("Cathodic Protection  "));
        QCOMPARE(l.tool("ID_Reinforcement")->tooltip, QStringLiteral("Reinforcement of Welded Branch Connection "));
        QCOMPARE(l.tool("ID_Testing")->tooltip, QStringLiteral("Vuzarizo Testing && Miscellaneous"));
        QCOMPARE(l.tool("ID_Gas")->tooltip, QStringLiteral("Gas Vuzarizo Hydraulics "));
        QCOMPARE(l.tool("ID_Exit")->tooltip, QString());
        // Shown with one ampersand.
        QCOMPARE(w->toolBars()->tool("ID_Intranet")->toolTip(), QStringLiteral("Operation & Maintenance Manual "));
        QCOMPARE(w->toolBars()->tool("ID_Gas")->objectName(), QStringLiteral("ID_Gas"));
        QCOMPARE(w->toolBars()->combo("ID_EditionSelector")->toolTip(), QStringLiteral("Select Vuzarizo Plexor Ravovod"));
    }

    // The layout files the build ships hold the built-in layout.
    void shippedFilesHoldTheBuiltInLayout_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << "OmnivarGasEnglish.atb";
        QTest::newRow("Metric") << "OmnivarGasMetric.atb";
    }
    void shippedFilesHoldTheBuiltInLayout()
    {
        QFETCH(QString, file);
        TestProgram program(QStringLiteral("English"), false);
        QString error;
        const std::optional<ToolbarLayout> l = readToolbarLayout(program.path(file), &error);
        // Has to come before the first use of l, which is empty when reading failed; the reader's
        // own message then explains the failure.
        QVERIFY2(l, qPrintable(error));
        const ToolbarLayout &b = builtInToolbarLayout();
        QCOMPARE(l->menuBar, b.menuBar);
        // Equal counts, together with the lookup of each built-in ID below, show that the file
        // adds no tool of its own. A layout defining a tool twice is refused on reading, so a
        // duplicate cannot make up the number.
        QCOMPARE(l->tools.size(), b.tools.size());
        for (const ToolDefinition &d : b.tools) {
            const ToolDefinition *t = l->tool(d.id);
            QVERIFY2(t, qPrintable(d.id));
            QCOMPARE(t->caption, d.caption);
            QCOMPARE(t->tooltip, d.tooltip);
            QCOMPARE(t->children, d.children);
        }
    }

    // Units "English" loads the English file, "Metric" the Metric one; any other value, or a
    // missing or broken file, keeps the built-in layout.
    void loadedByUnitsSystem_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("englishFile");
        QTest::addColumn<bool>("metricFile");
        QTest::addColumn<QString>("fileMenu");
        QTest::newRow("English") << "English" << true << true << "&English";
        QTest::newRow("Metric") << "Metric" << true << true << "&Metric";
        // The value is matched with its case, so "metric" selects neither file although both are
        // there.
        QTest::newRow("metric, other case") << "metric" << true << true << "&File";
        // The English file is present in this row, so "&File" also shows that the other system's
        // file is not taken instead.
        QTest::newRow("Metric file missing") << "Metric" << true << false << "&File";
        QTest::newRow("English file missing") << "English" << false << true << "&File";
    }
    void loadedByUnitsSystem()
    {
        QFETCH(QString, units);
        QFETCH(bool, englishFile);
        QFETCH(bool, metricFile);
        QFETCH(QString, fileMenu);
        TestProgram program(units, false);
        // Both files go first, so that those present afterwards are exactly the ones the row asks
        // for. remove() just returns false when there is nothing to delete.
        QFile::remove(program.path("OmnivarGasEnglish.atb"));
        QFile::remove(program.path("OmnivarGasMetric.atb"));
        if (englishFile)
            writeFile(program.path("OmnivarGasEnglish.atb"), markedLayout("English"));
        if (metricFile)
            writeFile(program.path("OmnivarGasMetric.atb"), markedLayout("Metric"));
        Plexor16Gas w(testState());
        w.load();
        // Loading must leave the setting as it was, also when its value is not recognised or its
        // file is missing.
        QCOMPARE(testState().UnitsSystem, units);
        QCOMPARE(menuBarCaptions(&w).first(), fileMenu);
    }

    void unreadableFileKeepsTheLayout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("other format") << "[Toolbars]\nID_File=1\n";
        // The text is well formed, but it places an ID that no tool line defines.
        QTest::newRow("undefined tool placed") << header + required + "toolbar Main\nID_Nothing\nend\n";
        QTest::newRow("no Visio tool") << header
                                              + "tool combo ID_EditionSelector \"Tool1\" items \"Gas Service\" "
                                                "\"Liquid Service\"\n";
        QTest::newRow("selector items swapped")
            << header + "tool button ID_Visio \"Visio\"\n"
                        "tool combo ID_EditionSelector \"Tool1\" items \"Liquid Service\" \"Gas Service\"\n";
        QTest::newRow("quote not closed") << header + required + "tool button ID_Exit \"E&xit\n";
        QTest::newRow("block without end") << header + required + "menubar\n";
        // ID_Visio is already defined in required, so this line is its second definition.
        QTest::newRow("tool twice") << header + required + "tool button ID_Visio \"Visio\"\n";
        // A menu that contains itself has no finite tree of items to build, so it has to be
        // refused while parsing.
        QTest::newRow("menu in itself") << header + required
                                               + "tool menu ID_File \"&File\"\nmenu ID_File\nID_File\nend\n";
    }
    void unreadableFileKeepsTheLayout()
    {
        QFETCH(QString, text);
        // The text is tried on the parser first and then through a window, so a failure shows
        // which of the two accepted it.
        QVERIFY(!parseToolbarLayout(text));
        TestProgram program(QStringLiteral("English"), false);
        writeFile(program.path("OmnivarGasEnglish.atb"), text);
        Plexor16Gas w(testState());
        w.load();
        // Ten is the number of captions listed in builtInMenuBarAndTooltips. ID_Gas, looked up
        // next, is defined in none of the refused texts, so finding it shows the built-in tools
        // are in place.
        QCOMPARE(menuBarCaptions(&w).size(), 10);
        QVERIFY(w.toolBars()->tool("ID_Gas"));
    }

    // After every layout load: the selector only beside the liquid-service edition, never Visio.
    void toolsSwitchedOffAfterEveryLoad_data()
    {
        QTest::addColumn<bool>("bothEditions");
        QTest::newRow("gas edition only") << false;
        QTest::newRow("both editions") << true;
    }
    void toolsSwitchedOffAfterEveryLoad()
    {
        QFETCH(bool, bothEditions);
        TestProgram program(QStringLiteral("English"), false);
        // Set before the window is loaded, since the loaded layout is expected to show or hide the
        // selector by this flag.
        testState().BothEditionsInstalled = bothEditions;
        Plexor16Gas w(testState());
        w.load();
        w.show();
        // The first pass checks the layout from w.load(), with English units. The end of the pass
        // loads the Metric one into the same open window, and the second pass repeats the checks
        // on that.
        for (int load = 0; load < 2; ++load) {
            SSActiveToolBars *t = w.toolBars();
            QCOMPARE(t->tool("ID_EditionSelector")->isVisible(), bothEditions);
            QCOMPARE(t->tool("ID_SelectPlexor")->isVisible(), bothEditions);
            QVERIFY(!t->tool("ID_Visio")->isEnabled());
            QCOMPARE(t->combo("ID_EditionSelector")->currentText(), QStringLiteral("Gas Service"));
            // Loading again must replace the toolbars; if it added to them, the second pass would
            // find eight.
            QCOMPARE(t->toolBars().size(), 4);
            for (QToolBar *bar : t->toolBars())
                QVERIFY(bar->isVisibleTo(&w)); // also when loaded into the open window
            // Each button with letters shows them on the plate, drawn beside the building.
            for (const ToolDefinition &d : t->layout().tools) {
                if (d.kind != ToolKind::Button)
                    continue;
                const QIcon icon = t->tool(d.id)->icon();
                // Compares two truth values: a button has an icon exactly when its definition has
                // letters to draw.
                QCOMPARE(icon.isNull(), d.picture.isEmpty());
                if (icon.isNull())
                    continue;
                const QImage picture = icon.pixmap(32, 32).toImage();
                QCOMPARE(picture.size(), QSize(32, 32));
                QCOMPARE(qAlpha(picture.pixel(0, 0)), 0); // outside the rounded plate
                // Left of the letters, halfway down the gradient from (70, 120, 175) to
                // (20, 45, 80): (45, 82.5, 127.5).
                const QColor mid = picture.pixelColor(3, 16);
                // A margin of 2 per channel, red 43 to 47 for example, absorbs rounding and the
                // fact that the centre of row 16 lies at 16.5 / 32, slightly past the middle of
                // the gradient.
                QVERIFY2(qAbs(mid.red() - 45) <= 2 && qAbs(mid.green() - 82) <= 2 && qAbs(mid.blue() - 127) <= 2
                             && mid.alpha() == 255,
                         qPrintable(d.id + QLatin1Char(' ') + mid.name()));
            }
            // The units have to change before the call, as loadUnitsLayout() takes no argument and
            // goes by this setting.
            testState().UnitsSystem = QStringLiteral("Metric");
            w.loadUnitsLayout();
        }
    }

    // The pictures drawn at one start are read at the next, without the font system; a kept
    // file that is not of this layout's pictures is drawn anew and kept again.
    void picturesKeptFromOneStartToTheNext()
    {
        TestProgram program(QStringLiteral("English"), false);
        const QString kept = program.path(QStringLiteral("ToolPictures.cache"));
        // Declared outside the block so that the picture outlives its window. Each block stands
        // for one start of the program: its window is destroyed before the next one is made.
        QImage drawn;
        {
            Plexor16Gas w(testState());
            w.load();
            drawn = firstPicture(w);
        }
        // Without this, a layout lacking pictures would let the later comparison with drawn pass
        // on two null images.
        QVERIFY(!drawn.isNull());
        QVERIFY(QFile::exists(kept));
        const qint64 keptSize = QFileInfo(kept).size();

        markKeptPictures(kept);
        {
            Plexor16Gas w(testState());
            w.load();
            // The centre pixel has the marked colour, which drawing would not give, so the picture
            // must have come from the kept file.
            QCOMPARE(firstPicture(w).pixelColor(16, 16), QColor(16, 32, 48));
        }

        writeFile(kept, QStringLiteral("not pictures"));
        {
            Plexor16Gas w(testState());
            w.load();
            QCOMPARE(firstPicture(w), drawn);
        }
        // The text written above is 12 bytes long, so getting the first size back shows that the
        // pictures were stored again and not just drawn.
        QCOMPARE(QFileInfo(kept).size(), keptSize);

        // A layout of other letters does not take the kept pictures of the first.
        markKeptPictures(kept);
        // Here ID_Exit is the one button with a picture, so firstPicture() returns the one
        // lettered "EX". The kept file still holds the marked pixels, stored under the key of the
        // earlier layout.
        writeFile(program.path("OmnivarGasEnglish.atb"),
                  header + required
                      + QStringLiteral("tool button ID_Exit \"E&xit\" picture \"EX\"\n"
                                       "toolbar Main\nID_Exit\nID_Visio\nID_EditionSelector\nend\n"));
        Plexor16Gas w(testState());
        w.load();
        const QImage other = firstPicture(w);
        QVERIFY(other != drawn);
        QCOMPARE(other.pixelColor(3, 16), drawn.pixelColor(3, 16)); // the same plate
        // Together with the comparison against drawn, this rules out both the old picture and the
        // marked one.
        QVERIFY(other.pixelColor(16, 16) != QColor(16, 32, 48));
    }

    void captionAndSettingsAfterLoad()
    {
        TestProgram program(QStringLiteral("English"), false);
        // Clears the table so that the two users added next are its only rows. Of these the one
        // inserted last, Ben New, is expected in the state after loading.
        program.execute("Projects.mdb", "DELETE FROM user_info");
        program.execute("Projects.mdb", "INSERT INTO user_info (first_name, last_name) VALUES ('Ann', 'Old')");
        program.execute("Projects.mdb", "INSERT INTO user_info (first_name, last_name) VALUES ('Ben', 'New')");
        Plexor16Gas w(testState());
        w.load();
        QCOMPARE(w.windowTitle(), QStringLiteral("Vuzarizo Plexor 2017 - Ravovod for Gas Service (Revision: 18.1.0)"));
        QCOMPARE(testState().UserFirstName, QStringLiteral("Ben"));
        QCOMPARE(testState().UserLastName, QStringLiteral("New"));
        QCOMPARE(testState().LastCompressibilityFactor, 1.0);
    }
};

// The Q_OBJECT class is defined in a .cpp, so its generated moc file has to be included after it;
// otherwise the class's meta-object code would be missing when linking.
PLEXOR_TEST(TestToolbarLayout)
#include "tst_toolbar_layout.moc"
