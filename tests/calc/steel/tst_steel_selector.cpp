// The steel pipe selector and the design factor lists as each of the four
// steel pipe windows configures them: one table of windows, the same cases.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "calc/steel/steel_windows.h"
#include "framework/program_state.h"
#include "tests/calc/steel/steel_test_helpers.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

// The selector as the window's description lists it, and its configuration.
const ComponentSpec &pipeComponent(const QString &formId)
{
    const QList<ComponentSpec> &components = steelWindowSpec(qPrintable(formId))->components;
    for (const ComponentSpec &c : components)
        if (c.kind == SteelPipeSelectorKind)
            return c;
    return components.at(0);
}
const SteelPipeComponent &pipeConfig(const QString &formId)
{
    return std::any_cast<const SteelPipeComponent &>(pipeComponent(formId).config);
}

bool hasPickers(const QString &formId) { return pipeConfig(formId).pickers.has_value(); }

QString degreeCaption(const QString &units)
{
    return QStringLiteral("Temperature [") + QChar(0xB0) + (units == QLatin1String("Metric") ? "C]" : "F]");
}

} // namespace

class TestSteelSelector : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("sizes");
        QTest::addColumn<QStringList>("lineWalls");   // the wall list holds a size's walls once a size is picked
        QTest::addColumn<QString>("standardWallCaption");
        QTest::addColumn<QStringList>("factors");      // Text1(5) to Text1(7)
        const QStringList none{"", "<none>", "<none>"};
        for (const QString units : {"English", "Metric"}) {
            const bool metric = units == "Metric";
            const QString mm = metric ? "Wall Thickness [mm]" : "Wall Thickness [in.]";
            const QStringList walls = metric ? QStringList{"1.7", "2.4"} : QStringList{"0.068", "0.095"};
            const QStringList defaults{"0.72", "1.0", "1.000"};
            QTest::addRow("design pressure %s", qPrintable(units)) << "frmDesignPressureSteel" << units << 44 << walls << mm << defaults;
            QTest::addRow("wall thickness %s", qPrintable(units)) << "frmWallThicknessSteel" << units << 43 << walls << mm << defaults;
            QTest::addRow("hoop %s", qPrintable(units)) << "frmHoopLongitudinal" << units << 44 << QStringList() << mm << none;
            QTest::addRow("percent %s", qPrintable(units)) << "frmPercentSMYS" << units << 44 << QStringList()
                                                           << (metric ? mm : QString("Wall Thickness [in]")) << none;
        }
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, sizes);
        QFETCH(QStringList, lineWalls);
        QFETCH(QString, standardWallCaption);
        QFETCH(QStringList, factors);
        TestProgram program(units);
        CalculatorWindow *w = openSteel(formId);
        QVERIFY(w);
        const SteelPipeComponent &v = pipeConfig(formId);
        const bool metric = units == "Metric";
        QVERIFY(selectorOf(w)->lineOption()->isChecked());
        QCOMPARE(selectorOf(w)->lineOption()->objectName(), v.selector.lineOptionName);
        QVERIFY(w->findChild<QGroupBox *>("frmAPI5L")->isVisibleTo(w));
        QVERIFY(!w->findChild<QGroupBox *>("frmASTM")->isVisibleTo(w));

        QComboBox *apiSize = list(w, "APICombo1");
        QCOMPARE(apiSize->count(), sizes);
        QCOMPARE(apiSize->currentText(), QStringLiteral(" 1/8"));
        QCOMPARE(apiSize->itemText(sizes - 1), QStringLiteral(" 80"));
        QCOMPARE(apiSize->findText(" 46") < 0, sizes == 43);
        QCOMPARE(apiSize->isEditable(), !v.selector.lineSizePickOnly);
        QCOMPARE(entries(list(w, "APICombo2")), lineWalls);
        QCOMPARE(list(w, "APICombo2")->currentText(), metric ? QStringLiteral("1.7") : QStringLiteral("0.068"));
        QCOMPARE(list(w, "APICombo4")->count(), 11);
        QCOMPARE(list(w, "APICombo4")->currentText(), QStringLiteral("A25"));
        QCOMPARE(list(w, "Combo1ASTM")->count(), 31);
        QCOMPARE(list(w, "Combo1ASTM")->currentText(), QStringLiteral("1/8"));
        QCOMPARE(entries(list(w, "Combo2ASTM")), metric ? QStringList({"1.7", "2.4"}) : QStringList({"0.068", "0.095"}));
        QCOMPARE(list(w, "Combo3ASTM")->count(), 29);
        QCOMPARE(list(w, "Combo3ASTM")->currentText(), QStringLiteral("ASTM A53 Type F"));
        QCOMPARE(w->findChild<QLabel *>("lblAPIWT")->text(), metric ? QStringLiteral("Wall Thickness [mm]") : QStringLiteral("Wall Thickness [in.]"));
        QCOMPARE(w->findChild<QLabel *>("lblASTMWT")->text(), standardWallCaption);
        // Which lists the window shows; the inside diameter list is never seen.
        QCOMPARE(list(w, "APICombo2")->isVisibleTo(w), v.selector.wallListsShown);
        QCOMPARE(list(w, "APICombo4")->isVisibleTo(w), v.selector.gradeListsShown);
        QVERIFY(!list(w, "APICombo3")->isVisibleTo(w));

        QCOMPARE(boxTexts(w, {0, 1, 2, 3, 4}), QStringList({"", "", "", "", ""}));
        QCOMPARE(boxTexts(w, {5, 6, 7}), factors);
        QCOMPARE(pickersOf(w) != nullptr, hasPickers(formId));
        if (pickersOf(w)) {
            QCOMPARE(list(w, "cboFFactor")->currentText(), QStringLiteral("Location Class 1"));
            QCOMPARE(entries(list(w, "cboEFactor")).size(), 5);
            QCOMPARE(list(w, "cboEFactor")->currentText(), QStringLiteral("API 5L  Seamless"));
            QCOMPARE(entries(list(w, "cboTFactor")), metric ? QStringList({"121 or less", "149", "176", "204", "232"})
                                                            : QStringList({"250 or less", "300", "350", "400", "450"}));
            QCOMPARE(w->findChild<QLabel *>("Label4")->text(), degreeCaption(units));
        }
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A line pipe size writes the size and the outside diameter as the box shows
    // it, refills the walls and offers "A25" only up to 5.563 in; the other boxes keep their texts.
    void lineSizePick_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("firstWall");
        QTest::addColumn<QString>("firstGrade");
        struct Case {
            const char *name, *units, *size, *diameter, *wall, *grade;
        };
        const Case cases[] = {
            {"6 5/8 rounds to two decimals", "English", " 6 5/8", "6.63", "0.188", "A"},
            {"2 3/8", "English", " 2 3/8", "2.38", "0.083", "A25"},
            {"5 9/16 keeps A25", "English", " 5 9/16", "5.56", "0.083", "A25"},
            {"80", "English", " 80", "80.00", "0.375", "A"},
            {"metric 6 5/8", "Metric", " 6 5/8", "168.3", "4.8", "A"},
            {"metric 5 9/16 keeps A25", "Metric", " 5 9/16", "141.3", "2.1", "A25"},
            {"metric 16 keeps its tenth", "Metric", " 16", "406.4", "6.4", "A"},
            {"metric 18 in whole millimetres", "Metric", " 18", "457.0", "6.4", "A"},
            {"metric 1/8", "Metric", " 1/8", "10.3", "1.7", "A25"},
        };
        for (const QString &formId : steelWindows)
            for (const Case &c : cases)
                QTest::addRow("%s %s", qPrintable(formId), c.name) << formId << c.units << c.size << c.diameter << c.wall << c.grade;
    }
    void lineSizePick()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, size);
        QFETCH(QString, diameter);
        QFETCH(QString, firstWall);
        QFETCH(QString, firstGrade);
        TestProgram program(units);
        CalculatorWindow *w = openSteel(formId);
        typePairs(w, {"2=kept", "3=kept", "4=kept"});
        QVERIFY(userPick(list(w, "APICombo1"), size));
        // The pick is an edit of the pipe: a result box among them (the hoop
        // stress of the stress window) loses the result of the earlier pipe.
        QStringList expected{size, diameter, "kept", "kept", "kept"};
        for (int i = 2; i < expected.size(); ++i)
            if (w->spec().resultBoxes.contains(i))
                expected[i].clear();
        QCOMPARE(boxTexts(w, {0, 1, 2, 3, 4}), expected);
        QCOMPARE(list(w, "APICombo2")->currentText(), firstWall);
        QCOMPARE(list(w, "APICombo4")->currentText(), firstGrade);
        QCOMPARE(list(w, "APICombo4")->count(), firstGrade == "A25" ? 11 : 10);
        QCOMPARE(list(w, "APICombo3")->count(), 0);
        QCOMPARE(list(w, "APICombo3")->currentText(), QString());
    }

    // A wall pick writes the wall as the box shows it and lists the inside
    // diameters of that wall, found by the table's inches behind the entry.
    void lineWallPick_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("insideDiameter");
        for (const QString formId : {"frmDesignPressureSteel", "frmHoopLongitudinal", "frmPercentSMYS"}) {
            QTest::addRow("%s 6 5/8", qPrintable(formId)) << formId << "English" << " 6 5/8" << "0.280" << "6.065";
            QTest::addRow("%s 4 1/2", qPrintable(formId)) << formId << "English" << " 4 1/2" << "0.237" << "4.026";
            QTest::addRow("%s metric 1/8", qPrintable(formId)) << formId << "Metric" << " 1/8" << "1.7" << "6.8";
            QTest::addRow("%s metric 6 5/8", qPrintable(formId)) << formId << "Metric" << " 6 5/8" << "7.1" << "154.1";
        }
    }
    void lineWallPick()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, size);
        QFETCH(QString, wall);
        QFETCH(QString, insideDiameter);
        TestProgram program(units);
        CalculatorWindow *w = openSteel(formId);
        QVERIFY(userPick(list(w, "APICombo1"), size));
        QCOMPARE(w->box(2)->text(), QString()); // a refill shows an entry; it is no pick
        QVERIFY(userPick(list(w, "APICombo2"), wall));
        QCOMPARE(w->box(2)->text(), wall);
        QCOMPARE(list(w, "APICombo3")->currentText(), insideDiameter);
        // A new size leaves the picked wall in its box.
        QVERIFY(userPick(list(w, "APICombo1"), " 2 3/8"));
        QCOMPARE(w->box(2)->text(), wall);
    }

    void gradePick_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("smys");
        for (const QString &formId : steelWindows) {
            QTest::addRow("%s X52", qPrintable(formId)) << formId << "English" << "APICombo4" << "X52" << "52,000";
            QTest::addRow("%s A25", qPrintable(formId)) << formId << "English" << "APICombo4" << "A25" << "25,000";
            QTest::addRow("%s metric X52", qPrintable(formId)) << formId << "Metric" << "APICombo4" << "X52" << "358.5";
            QTest::addRow("%s metric B", qPrintable(formId)) << formId << "Metric" << "APICombo4" << "B" << "241.3";
            QTest::addRow("%s A333 Grade 8", qPrintable(formId)) << formId << "English" << "Combo3ASTM" << "ASTM A333 Grade 8" << "75,000";
            QTest::addRow("%s A333 Grade 6", qPrintable(formId)) << formId << "English" << "Combo3ASTM" << "ASTM A333 Grade 6" << "35,000";
            QTest::addRow("%s metric A381 Y-65", qPrintable(formId)) << formId << "Metric" << "Combo3ASTM" << "ASTM A381 Class Y-65" << "448.2";
        }
    }
    void gradePick()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, listName);
        QFETCH(QString, grade);
        QFETCH(QString, smys);
        TestProgram program(units);
        CalculatorWindow *w = openSteel(formId);
        if (listName == "Combo3ASTM")
            selectorOf(w)->standardOption()->setChecked(true);
        QVERIFY(userPick(list(w, listName), grade));
        // The stress window leaves its grade lists out of sight and unbound.
        if (pipeComponent(formId).rowOf(QStringLiteral("grade")).isEmpty())
            QCOMPARE(boxTexts(w, {0, 1, 2, 3, 4, 5}), QStringList({"", "", "", "", "", ""}));
        else
            QCOMPARE(boxTexts(w, {3, 4}), QStringList({grade, smys}));
    }

    void standardSizePick_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("nps");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("wallShown");
        for (const QString &formId : steelWindows) {
            QTest::addRow("%s 6", qPrintable(formId)) << formId << "English" << "6" << "6.625" << "0.28" << "0.280";
            QTest::addRow("%s 16 lists 0.5", qPrintable(formId)) << formId << "English" << "16" << "16.000" << "0.5" << "0.500";
            QTest::addRow("%s metric 18 keeps its tenth", qPrintable(formId)) << formId << "Metric" << "18" << "457.2" << "9.5" << "9.5";
            QTest::addRow("%s metric 1/8", qPrintable(formId)) << formId << "Metric" << "1/8" << "10.3" << "1.7" << "1.7";
        }
    }
    void standardSizePick()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, nps);
        QFETCH(QString, diameter);
        QFETCH(QString, wall);
        QFETCH(QString, wallShown);
        TestProgram program(units);
        CalculatorWindow *w = openSteel(formId);
        QTest::mouseClick(selectorOf(w)->standardOption(), Qt::LeftButton);
        QVERIFY(userPick(list(w, "Combo1ASTM"), nps));
        QCOMPARE(boxTexts(w, {0, 1}), QStringList({nps, diameter}));
        QCOMPARE(list(w, "Combo3ASTM")->count(), 29);
        QVERIFY2(list(w, "Combo2ASTM")->findText(wall) >= 0, qPrintable(entries(list(w, "Combo2ASTM")).join('|')));
        if (pipeComponent(formId).rowOf(QStringLiteral("wallThickness")).isEmpty())
            return;
        QVERIFY(userPick(list(w, "Combo2ASTM"), wall));
        QCOMPARE(w->box(2)->text(), wallShown);
    }

    // The line pipe tables are read as one set, API then API6a then API6b,
    // duplicates kept, and the last row gives the diameter.
    void lineTablesInOrder()
    {
        TestProgram program;
        program.execute("Plexor.mdb", "INSERT INTO API (Nominal_Size, Outside_Diameter, Wall_Thickness, Inside_Diameter) "
                                      "VALUES (' 1/8', 0.405, 0.095, 0.215)");
        program.execute("Plexor.mdb", "INSERT INTO API6b (Nominal_Size, Outside_Diameter, Wall_Thickness, Inside_Diameter) "
                                      "VALUES (' 1/8', 0.5, 0.2, 0.1)");
        CalculatorWindow *w = openSteel("frmDesignPressureSteel");
        QCOMPARE(entries(list(w, "APICombo2")), QStringList({"0.095", "0.068", "0.095", "0.200"}));
        QVERIFY(userPick(list(w, "APICombo1"), " 1/8"));
        QCOMPARE(w->box(1)->text(), QStringLiteral("0.50"));
        QVERIFY(userPick(list(w, "APICombo2"), "0.095"));
        QCOMPARE(entries(list(w, "APICombo3")), QStringList({"0.215", "0.215"}));
    }

    void sizeInNoTable_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        for (const QString &formId : steelWindows)
            for (const QString units : {"English", "Metric"})
                QTest::addRow("%s %s", qPrintable(formId), qPrintable(units)) << formId << units;
    }
    void sizeInNoTable()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        program.execute("Plexor.mdb", "DELETE FROM API WHERE Nominal_Size = ' 80'");
        program.execute("Plexor.mdb", "DELETE FROM ASTM WHERE NPS = '48'");
        CalculatorWindow *w = openSteel(formId);
        const bool metric = units == "Metric";
        QVERIFY(userPick(list(w, "APICombo1"), " 80"));
        QCOMPARE(boxTexts(w, {0, 1}), QStringList({" 80", metric ? "0.0" : "0.00"}));
        QCOMPARE(list(w, "APICombo2")->count(), 0);
        QCOMPARE(list(w, "APICombo2")->currentText(), QString());
        QCOMPARE(list(w, "APICombo4")->currentText(), QStringLiteral("A25"));
        selectorOf(w)->standardOption()->setChecked(true);
        QVERIFY(userPick(list(w, "Combo1ASTM"), "48"));
        QCOMPARE(boxTexts(w, {0, 1}), QStringList({"48", metric ? "0.0" : "0.000"}));
        QCOMPARE(list(w, "Combo2ASTM")->count(), 0);
        // "Calculate" goes on with what the boxes hold.
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The switch empties the boxes the window names, shows the other frame,
    // refills the joint factors and leaves the lists as they were.
    void switchStandards_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QList<int>>("emptied");
        QTest::addColumn<bool>("widensGrade");
        QTest::addColumn<bool>("focusesSize");
        QTest::newRow("design pressure") << "frmDesignPressureSteel" << QList<int>{0, 1, 2, 3, 4} << true << false;
        QTest::newRow("wall thickness") << "frmWallThicknessSteel" << QList<int>{0, 1, 2, 3, 4} << true << false;
        QTest::newRow("hoop") << "frmHoopLongitudinal" << QList<int>{0, 1, 2, 3, 4, 5} << false << true;
        QTest::newRow("percent") << "frmPercentSMYS" << QList<int>{0, 1, 2, 3, 4, 5, 8} << true << false;
    }
    void switchStandards()
    {
        QFETCH(QString, formId);
        QFETCH(QList<int>, emptied);
        QFETCH(bool, widensGrade);
        QFETCH(bool, focusesSize);
        TestProgram program;
        CalculatorWindow *w = openSteel(formId);
        QList<int> all;
        for (const BoxSpec &b : w->spec().boxes)
            all << b.index;
        QVERIFY(userPick(list(w, "APICombo1"), " 4"));
        const QString apiWallShown = list(w, "APICombo2")->currentText();
        QVERIFY(userPick(list(w, "Combo1ASTM"), "3")); // a pick in the hidden frame, by keyboard
        if (pickersOf(w))
            QVERIFY(userPick(list(w, "cboEFactor"), "API 5L  Furnace Butt Welded"));
        const int gradeWidth = w->box(3)->maximumWidth();
        // The widened grade box takes room towards the left, over its caption's column, its
        // right edge in line with the other boxes and its frame as wide as it was; switched
        // back, it stands as before. The window keeps its size throughout.
        QWidget *gradeFrame = w->box(3)->parentWidget();
        const auto settle = [gradeFrame] {
            gradeFrame->layout()->activate();
            QCoreApplication::processEvents();
        };
        settle();
        const QRect gradeAt = w->box(3)->geometry();
        const int frameWidth = gradeFrame->width();
        const QSize windowSize = w->size();

        for (const bool toStandard : {true, false}) {
            for (int i : all)
                w->box(i)->setText(QStringLiteral("x%1").arg(i));
            w->calculateButton()->setFocus();
            QTest::mouseClick(toStandard ? selectorOf(w)->standardOption() : selectorOf(w)->lineOption(), Qt::LeftButton);
            // The joint factor box takes the first entry of the refilled list; the results
            // go with the pipe they were computed for.
            for (int i : all)
                QCOMPARE(w->box(i)->text(), emptied.contains(i) || w->spec().resultBoxes.contains(i) ? QString()
                                            : (pickersOf(w) && i == 6) ? QStringLiteral("1.0")
                                                                           : QStringLiteral("x%1").arg(i));
            QCOMPARE(w->findChild<QGroupBox *>("frmASTM")->isVisibleTo(w), toStandard);
            QCOMPARE(w->findChild<QGroupBox *>("frmAPI5L")->isVisibleTo(w), !toStandard);
            QCOMPARE(w->box(3)->maximumWidth() > gradeWidth, widensGrade && toStandard);
            settle();
            QCOMPARE(w->box(3)->geometry().left() < gradeAt.left(), widensGrade && toStandard);
            QCOMPARE(w->box(3)->geometry().right(), gradeAt.right());
            QCOMPARE(gradeFrame->width(), frameWidth);
            QCOMPARE(w->size(), windowSize); // the two pipe frames share one place
            if (!toStandard)
                QCOMPARE(w->box(3)->geometry(), gradeAt);
            if (focusesSize)
                QTRY_COMPARE(QApplication::focusWidget(), w->box(0));
            if (pickersOf(w)) {
                QCOMPARE(entries(list(w, "cboEFactor")).size(), toStandard ? 17 : 5);
                QCOMPARE(list(w, "cboEFactor")->currentIndex(), 0);
            }
        }
        // The lists kept their entries and texts.
        QCOMPARE(list(w, "APICombo1")->currentText(), QStringLiteral(" 4"));
        QCOMPARE(list(w, "APICombo2")->currentText(), apiWallShown);
        QCOMPARE(list(w, "Combo1ASTM")->currentText(), QStringLiteral("3"));
        // A click on the option already selected changes nothing.
        w->box(1)->setText(QStringLiteral("kept"));
        QTest::mouseClick(selectorOf(w)->lineOption(), Qt::LeftButton);
        QCOMPARE(w->box(1)->text(), QStringLiteral("kept"));
    }

    void jointFactorFollowsTheSwitch()
    {
        TestProgram program;
        CalculatorWindow *w = openSteel("frmDesignPressureSteel");
        QVERIFY(userPick(list(w, "cboEFactor"), "API 5L  Furnace Butt Welded"));
        QCOMPARE(w->box(6)->text(), QStringLiteral("0.6"));
        QTest::mouseClick(selectorOf(w)->standardOption(), Qt::LeftButton);
        QCOMPARE(list(w, "cboEFactor")->currentText(), QStringLiteral("ASTM A53  Seamless"));
        QCOMPARE(w->box(6)->text(), QStringLiteral("1.0"));
        QVERIFY(userPick(list(w, "cboEFactor"), "ASTM A53  Furnace Butt Welded"));
        QTest::mouseClick(selectorOf(w)->lineOption(), Qt::LeftButton);
        QCOMPARE(list(w, "cboEFactor")->currentText(), QStringLiteral("API 5L  Seamless"));
        QCOMPARE(w->box(6)->text(), QStringLiteral("1.0"));
    }

    // Selecting an entry of a pick-only list in code is a pick; setting an entry
    // or text of a pick-or-type list, or typing into it, is not.
    void pickRule_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::newRow("pick-only size list") << "frmDesignPressureSteel";
        QTest::newRow("pick-or-type size list") << "frmPercentSMYS";
    }
    void pickRule()
    {
        QFETCH(QString, formId);
        TestProgram program;
        CalculatorWindow *w = openSteel(formId);
        const bool pickOnly = pipeConfig(formId).selector.lineSizePickOnly;
        list(w, "APICombo1")->setCurrentIndex(list(w, "APICombo1")->findText(" 4"));
        QCOMPARE(w->box(0)->text(), pickOnly ? QStringLiteral(" 4") : QString());
        list(w, "APICombo4")->setCurrentIndex(3);
        list(w, "Combo3ASTM")->setEditText(QStringLiteral("ASTM A106 Grade B"));
        QCOMPARE(boxTexts(w, {3, 4}), QStringList({"", ""}));
        // Typing an entry's text and leaving the list is no pick either.
        QComboBox *grade = list(w, "APICombo4");
        grade->lineEdit()->clear();
        QTest::keyClicks(grade->lineEdit(), QStringLiteral("X52"));
        QTest::keyClick(grade->lineEdit(), Qt::Key_Return);
        emit grade->lineEdit()->editingFinished();
        QCOMPARE(grade->currentText(), QStringLiteral("X52"));
        QCOMPARE(boxTexts(w, {3, 4}), QStringList({"", ""}));
        QCOMPARE(grade->count(), 11); // nothing typed is added to the list
        // The user's pick of the entry already shown runs its reaction.
        QVERIFY(userPick(grade, "X52"));
        QCOMPARE(boxTexts(w, {3, 4}), QStringList({"X52", "52,000"}));
    }

    void factorPicks_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("standardPipe");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("written");
        for (const QString formId : {"frmDesignPressureSteel", "frmWallThicknessSteel"}) {
            auto row = [&](const char *name, const char *units, bool astm, const char *listName, const char *entry, int box,
                           const char *written) {
                QTest::addRow("%s %s", qPrintable(formId), name) << formId << units << astm << listName << entry << box << written;
            };
            row("class 2 keeps two decimals", "English", false, "cboFFactor", "Location Class 2", 5, "0.60");
            row("class 4", "English", false, "cboFFactor", "Location Class 4", 5, "0.40");
            row("400 F", "English", false, "cboTFactor", "400", 7, "0.900");
            row("450 F", "English", false, "cboTFactor", "450", 7, "0.867");
            row("204 C", "Metric", false, "cboTFactor", "204", 7, "0.900");
            row("176 C", "Metric", false, "cboTFactor", "176", 7, "0.933");
            row("furnace butt welded", "English", false, "cboEFactor", "API 5L  Furnace Butt Welded", 6, "0.6");
            row("submerged arc welded", "English", false, "cboEFactor", "API 5L  Submerged Arc Welded", 6, "1.0");
            row("A134", "English", true, "cboEFactor", "ASTM A134  Electric Fusion Arc Welded", 6, "0.8");
            row("A671 class 13", "English", true, "cboEFactor", "ASTM A671  EFW - Classes 13,23,33,43,53", 6, "0.8");
            row("A672 class 12", "Metric", true, "cboEFactor", "ASTM A672  EFW - Classes 12,22,32,42,52", 6, "1.0");
            // No factor of their own: the engineer types the factor of the class.
            row("A671 without class", "English", true, "cboEFactor", "ASTM A671  Electric Fusion Welded", 6, "");
            row("A672 without class", "Metric", true, "cboEFactor", "ASTM A672  Electric Fusion Welded", 6, "");
        }
    }
    void factorPicks()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(bool, standardPipe);
        QFETCH(QString, listName);
        QFETCH(QString, entry);
        QFETCH(int, box);
        QFETCH(QString, written);
        TestProgram program(units);
        CalculatorWindow *w = openSteel(formId);
        if (standardPipe)
            QTest::mouseClick(selectorOf(w)->standardOption(), Qt::LeftButton);
        typePairs(w, {"1=20", "2=1000", "4=35,000", "8=result"});
        const QStringList others = boxTexts(w, {1, 2, 4, 5, 6, 7, 8});
        QVERIFY(userPick(list(w, listName), entry));
        QCOMPARE(w->box(box)->text(), written);
        // The other inputs keep their texts; the result of the earlier factor goes.
        for (int i = 0; i < others.size(); ++i) {
            const int b = QList<int>{1, 2, 4, 5, 6, 7, 8}[i];
            if (b != box)
                QCOMPARE(w->box(b)->text(), b == 8 ? QString() : others[i]);
        }
        // A typed factor stays until the next pick of its list, the same entry included.
        w->box(box)->setText(QStringLiteral("0.55"));
        QVERIFY(userPick(list(w, listName), entry));
        QCOMPARE(w->box(box)->text(), written);
        // Entries keep their places: picks are stored by position elsewhere.
        if (standardPipe)
            QCOMPARE(list(w, "cboEFactor")->findText("ASTM A672  Electric Fusion Welded"), 14);
    }

    // The units system changed while the window is open: a pick still writes
    // the factor of the entry picked, not nothing.
    void temperatureListAfterUnitsChange()
    {
        TestProgram program;
        CalculatorWindow *w = openSteel("frmDesignPressureSteel");
        testState().UnitsSystem = QStringLiteral("Metric");
        QVERIFY(userPick(list(w, "cboTFactor"), "400"));
        QCOMPARE(w->box(7)->text(), QStringLiteral("0.900"));
    }

    // Without a factor, "Calculate" stops at the joint factor box until one is typed.
    void jointFactorWithoutFactorIsAskedFor_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("result");
        QTest::newRow("design pressure") << "frmDesignPressureSteel" << QStringList{"1=20", "2=0.25", "4=35,000"} << "504.";
        QTest::newRow("wall thickness") << "frmWallThicknessSteel" << QStringList{"1=20", "2=1000", "4=35,000"} << "0.496";
    }
    void jointFactorWithoutFactorIsAskedFor()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        QFETCH(QString, result);
        TestProgram program;
        CalculatorWindow *w = openSteel(formId);
        QTest::mouseClick(selectorOf(w)->standardOption(), Qt::LeftButton);
        typePairs(w, inputs);
        w->calculateButton()->click();
        const QString before = w->box(8)->text();
        QVERIFY(!before.isEmpty());
        QVERIFY(userPick(list(w, "cboEFactor"), "ASTM A671  Electric Fusion Welded"));
        // The result of the earlier joint factor goes with the pick.
        QCOMPARE(w->box(8)->text(), QString());
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(8)->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), w->box(6));
        w->box(6)->setText(QStringLiteral("0.8"));
        w->calculateButton()->click();
        QCOMPARE(w->box(8)->text(), result);
    }

    // A missing or broken reference database: one message naming the file,
    // empty lists, and the windows go on working.
    void missingReferenceDatabase_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("damage");
        for (const QString &formId : steelWindows)
            for (const QString damage : {"remove", "garbage", "drop API6b", "drop ASTM"})
                QTest::addRow("%s %s", qPrintable(formId), qPrintable(damage)) << formId << damage;
    }
    void missingReferenceDatabase()
    {
        QFETCH(QString, formId);
        QFETCH(QString, damage);
        TestProgram program;
        QVERIFY(program.damageStore("Plexor.mdb", damage.startsWith("drop") ? QStringLiteral("drop") : damage, damage.mid(5)));
        CalculatorWindow *w = openSteel(formId);
        QVERIFY(w);
        const bool lineFails = damage != "drop ASTM";
        QVERIFY(userPick(list(w, "APICombo1"), " 6 5/8"));
        if (lineFails) {
            QCOMPARE(list(w, "APICombo2")->count(), 0);
            QCOMPARE(boxTexts(w, {0, 1}), QStringList({"", ""}));
        }
        QTest::mouseClick(selectorOf(w)->standardOption(), Qt::LeftButton);
        QVERIFY(userPick(list(w, "Combo1ASTM"), "6"));
        if (!lineFails) {
            QCOMPARE(list(w, "Combo2ASTM")->count(), 0);
            QCOMPARE(boxTexts(w, {0, 1}), QStringList({"", ""}));
        }
        QVERIFY(userPick(list(w, "Combo1ASTM"), "8"));
        // Box 5 is a percent of SMYS in one window, a design factor in the others; box 2 is the
        // design pressure in the wall window, where 0.28 psig would ask for a wall of 0.00002 in.
        typePairs(w, {"1=6.63", formId == "frmWallThicknessSteel" ? "2=1000" : "2=0.28", "4=52000",
                      formId == "frmPercentSMYS" ? "5=72" : "5=0.72", "3=1000"});
        w->calculateButton()->click();
        QVERIFY(!w->box(formId == "frmHoopLongitudinal" ? 4 : 8)->text().isEmpty());
        QCOMPARE(program.messages.messages.size(), 1);
        const platform::Message m = program.messages.messages.first();
        QCOMPARE(m.title, QStringLiteral("Vuzarizo Plexor"));
        QVERIFY2(m.text.contains(QStringLiteral("Plexor.mdb")), qPrintable(m.text));
    }
};

PLEXOR_TEST(TestSteelSelector)
#include "tst_steel_selector.moc"
