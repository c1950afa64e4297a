// The units conversion window as a user drives it: opened from the toolbar, a category
// chosen, values typed key by key, units picked and "Click here !" pressed.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <cmath>

#include "framework/window_host.h"
#include "platform/desktop.h"
#include "shell/main_window.h"
#include "shell/show_window.h"
#include "shell/toolbars.h"
#include "tests/support/test_main.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_program.h"

namespace {

// Opens the window as a user does, through the toolbar tool, and then looks it up by its name. It
// returns null when the tool is missing or disabled, so each test checks the pointer before it
// goes on. With the window already open it returns that same window, which toolOnAnOpenWindow()
// relies on.
QWidget *openUnits(TestProgram &program)
{
    QAction *tool = shellWindow(program)->toolBars()->tool(QStringLiteral("ID_Units"));
    if (!tool || !tool->isEnabled())
        return nullptr;
    tool->trigger();
    return WindowHost::find(QStringLiteral("frmUnits"));
}

// Finds a widget by type and object name at any depth below w, so one inside a hidden frame is
// found too. A wrong name or a wrong type gives null; the callers use the result without a check,
// so the warning tells which name failed before the null pointer is used.
template <typename T>
T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qWarning("no %s", qPrintable(name));
    return c;
}

QLineEdit *box(QWidget *w, const QString &name) { return child<QLineEdit>(w, name); }
QComboBox *list(QWidget *w, const QString &name) { return child<QComboBox>(w, name); }

// Picks the item of that text as a user does.
void pick(QWidget *w, const QString &name, const QString &item)
{
    QComboBox *l = list(w, name);
    // findText() matches the whole text exactly, case and blanks included. "std. cu feet [scf] "
    // needs its trailing blank and "square meters [m ²]" the blank before its superscript.
    const int i = l->findText(item);
    // A failed check here leaves pick() alone: QVERIFY2 returns from the function it stands in, so
    // the test is marked as failed but its next lines still run.
    QVERIFY2(i >= 0, qPrintable(item));
    l->setCurrentIndex(i);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the user.
    // Sending it by hand lets slots on either signal run, in the order of a real pick: index
    // first, then activation.
    emit l->activated(i);
}

void chooseCategory(QWidget *w, const QString &option) { QTest::mouseClick(child<QRadioButton>(w, option), Qt::LeftButton); }

// Stands in the order of Option1 to Option10. Frame1 and Frame2 are left out because they are no
// categories: opening() expects them visible next to the one category shown.
const QStringList categoryFrames{"fraLength", "fraArea", "fraVolume", "fraMass", "fraDensity",
                                 "fraForce", "fraPressure", "fraEnergy", "fraPower", "fraTemperature"};

// The converters' boxes and buttons: input, result, button, "To convert", "Into", option.
struct Converter {
    // Filled by position in the list below, so a new field or a changed order must be carried into
    // each row. An empty option marks a converter that has no radio button, and the tests then
    // skip choosing a category.
    QString input, result, button, from, into, option;
};
// Row k, counted from 0, holds Text(2k+1) as input and Text(2k+2) as result: row 9 has Text19 and
// Text20. The rows do not follow the option numbers, since Pressure with Option7 comes first, so a
// converter has to be looked up by name or option and not by option number.
const QList<Converter> converters{
    {"Text1", "Text2", "cmdPressure", "cbo1", "cbo2", "Option7"},
    {"Text3", "Text4", "cmdLength", "cbo3", "cbo4", "Option1"},
    {"Text5", "Text6", "cmdArea", "cbo5", "cbo6", "Option2"},
    {"Text7", "Text8", "cmdVolume", "cbo7", "cbo8", "Option3"},
    {"Text9", "Text10", "cmdMass", "cbo9", "cbo10", "Option4"},
    {"Text11", "Text12", "cmdDensity", "cbo11", "cbo12", "Option5"},
    {"Text13", "Text14", "cmdForce", "cbo13", "cbo14", "Option6"},
    {"Text15", "Text16", "cmdEnergy", "cbo15", "cbo16", "Option8"},
    {"Text17", "Text18", "cmdPower", "cbo17", "cbo18", "Option9"},
    {"Text19", "Text20", "cmdTemperature", "cbo19", "cbo20", "Option10"},
    {"Text21", "Text22", "Command1", "Combo1", "Combo2", {}},
    {"Text23", "Text24", "Command2", "Combo3", "Combo4", {}},
};

// Searches by input, result, button or either list; the option is not searched. Each of those
// names occurs in one row only, so the first match is the right one. The reference points into the
// constant list above and stays good for the whole run.
const Converter &converterOf(const QString &name)
{
    for (const Converter &c : converters)
        if (c.input == name || c.result == name || c.button == name || c.from == name || c.into == name)
            return c;
    // An unknown name is a mistake in the test itself, so it ends the run here. qFatal() does not
    // return, which is why no return statement follows.
    qFatal("no converter holds %s", qPrintable(name));
}

// Types the value into the converter's input as keys and presses its button.
void convertTyped(QWidget *w, const Converter &c, const QString &value)
{
    // The category comes first because choosing one can empty its boxes and moves the focus to its
    // input, as categoryChosenAgain() shows. Done after the typing, it could wipe the value.
    if (!c.option.isEmpty())
        chooseCategory(w, c.option);
    // Without this the keys would be added to an earlier value. With an empty value no key
    // follows, so the button is pressed on an empty box; the "empty" rows of conversions_data()
    // use that.
    box(w, c.input)->clear();
    QTest::keyClicks(box(w, c.input), value);
    QTest::mouseClick(child<QPushButton>(w, c.button), Qt::LeftButton);
}

// Collects the texts in list order, so that a comparison with the expected list also catches a
// moved item and a lost blank.
QStringList items(QComboBox *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->itemText(i);
    return t;
}

} // namespace

// Each test builds its own TestProgram and opens the window anew, so no test depends on what
// another left in the boxes. Qt Test runs a slot once for each row of the slot with the same name
// plus "_data".
class TestUnitsWindow : public QObject {
    Q_OBJECT
private slots:
    // The same window in both units systems.
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    void opening()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        QWidget *w = openUnits(program);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Engineering Units Conversion"));
        QVERIFY(child<QRadioButton>(w, "Option1")->isChecked());
        // Compares visibility with "is this fraLength", which checks both sides in one pass: the
        // Length frame must be shown and the nine others hidden.
        for (const QString &f : categoryFrames)
            QCOMPARE(child<QWidget>(w, f)->isVisible(), f == QLatin1String("fraLength"));
        QVERIFY(child<QWidget>(w, "Frame1")->isVisible());
        QVERIFY(child<QWidget>(w, "Frame2")->isVisible());
        // Twelve converters with two boxes each give Text1 to Text24. Boxes in hidden frames are
        // checked as well.
        for (int i = 1; i <= 24; ++i)
            QCOMPARE(box(w, QStringLiteral("Text%1").arg(i))->text(), QString());
        // Asks the window for its own focus widget and not the application, so the check holds
        // even when the window is not the active one on the desktop.
        QCOMPARE(w->focusWidget(), box(w, "Text3"));
        // The chosen option highlighted on blue, the others black on the button face.
        for (int i = 1; i <= 10; ++i) {
            const QPalette p = child<QRadioButton>(w, QStringLiteral("Option%1").arg(i))->palette();
            // Two-sided: Option1 must be blue and none of the others may be. The text colour of
            // the chosen option is not fixed here; chosenCategoryReadable() judges it by contrast.
            QCOMPARE(p.color(QPalette::Window) == QColor(0, 0, 255), i == 1);
            if (i != 1)
                QCOMPARE(p.color(QPalette::WindowText), QColor(Qt::black));
        }
        QCOMPARE(child<QLabel>(w, "Label3")->text(), QStringLiteral("Standard U.S.A. Conditions   t = 60°F,  P = 14.73 psia"));
        QCOMPARE(child<QLabel>(w, "Label4")->text(), QStringLiteral("Standard Metric Conditions   t = 15°C,  P = 1.013 bar"));
        QCOMPARE(child<QLabel>(w, "Label5")->text(), QStringLiteral(" Units  Conversion - Oil Volume"));
        QCOMPARE(child<QLabel>(w, "Label7")->text(), QStringLiteral("English/Metric Units Conversion"));
        QCOMPARE(child<QGroupBox>(w, "Frame2")->title(), QStringLiteral("Natural Gas Conversion"));
        // White on blue title strips, white on grey column captions.
        for (const char *title : {"Label5", "Label6", "Label7"}) {
            QCOMPARE(child<QLabel>(w, title)->palette().color(QPalette::Window), QColor(0, 0, 255));
            QCOMPARE(child<QLabel>(w, title)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        }
        // The captions are named like array elements, "Label1(0)" to "Label1(11)" and the same for
        // Label2, one pair for each converter.
        for (int k = 0; k < 12; ++k) {
            for (const char *array : {"Label1", "Label2"}) {
                const QPalette p = child<QLabel>(w, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(k))->palette();
                QCOMPARE(p.color(QPalette::Window), QColor(128, 128, 128));
                QCOMPARE(p.color(QPalette::WindowText), QColor(255, 255, 255));
            }
            QCOMPARE(child<QLabel>(w, QStringLiteral("Label1(%1)").arg(k))->text(), QStringLiteral("To convert"));
            QCOMPARE(child<QLabel>(w, QStringLiteral("Label2(%1)").arg(k))->text(), QStringLiteral("Into"));
        }
        // 7335 x 5880 twips that the user cannot size, 400 twips from the area's top.
        QCOMPARE(w->size(), QSize(platform::twipsToPixels(7335), platform::twipsToPixels(5880)));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // The position belongs to the widget that surrounds the window, so it is read from the
        // parent; y() of the window itself would be its offset inside that widget.
        QCOMPARE(w->parentWidget()->y(), platform::twipsToPixels(400));
        // One button for each converter. findChildren() searches all levels, so the buttons in the
        // nine hidden frames count too.
        QCOMPARE(w->findChildren<QPushButton *>().size(), 12);
        for (QPushButton *b : w->findChildren<QPushButton *>())
            QCOMPARE(b->text(), QStringLiteral("Click here !"));
    }

    // Every list's items as they stand, blanks and superscripts included, and its first pick.
    void lists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("picked");
        const QStringList length{"feet [ft]", "meters [m]", "inches [in]", "centimeters [cm]", "millimeters [mm]",
                                 "miles (statute)", "kilometers [km]"};
        const QStringList area{"square meters [m ²]", "square feet [ft²]", "square centimeters [cm²]",
                               "square inches [in²]", "square millimeters [mm²]", "acres", "square kilometers [km²]",
                               "square miles [mile²]", "hectares"};
        // The volume lists share only this tail. Their first two items are swapped between cbo7
        // and cbo8, so each row below puts its own head in front.
        const QStringList volumeTail{"liters [l]", "cubic centimeters [cm³]", "cubic inches [in³]",
                                     "cubic millimeters [mm³]", "gallons", "quarts U.S.-liquid", "pints U.S.-liquid"};
        // The same holds for mass: "slug" and "pounds [lb]" change places between cbo9 and cbo10,
        // so an index in one list does not mean the same unit in the other.
        const QStringList massTail{"grams [gr]", "tons-long", "tons-short", "tons-metric"};
        const QStringList density{"kilograms/cu meter [kg/m³]", "pounds/cu foot [lb/ft³]", "pounds/cu inch [lb/in³]",
                                  "grams/cu centimeter [gr/cm³]"};
        const QStringList force{"Newton [N] or [kg/sec²]", "pounds [lbf]", "poundals", "dynes [dyn]"};
        const QStringList pressure{"pounds/sq inch [psi]", "bars [bar]", "pascals [Pa] or [N/m²]", "kilopascals [kPa]",
                                   "kilograms/sq cm [kg/cm ²]", "inches of water [inH2O]",
                                   "millimeters of water [mmH2O]"};
        const QStringList energy{"foot-pounds [ft-lb]", "British Thermal Units [Btu]", "calories [cal]",
                                 "watt-hrs [Wh]", "joule [J]", "therms", "kilocalories [kcal]", "kilojoules [kJ]",
                                 "kilowatts-hrs [kWh]"};
        const QStringList power{"Btu/hrs [Btu/hr]", "foot-pounds/min [ft-lb/min]", "foot-pounds/sec [ft-lb/sec]",
                                "watts [W]", "kilowatts [kW]", "brake horsepower ", "boiler horsepower"};
        const QStringList temperature{"Farenheit [° F]", "Celsius [° C]", "Rankine [° R]", "Kelvin [° K]"};
        // The trailing blanks belong to the items. The rows of conversions_data() repeat them,
        // since pick() compares the whole text.
        const QStringList gas{"std. cu feet [scf] ", "std. cu meters [m³std] "};
        const QStringList oil{"barrels [bbls]", "cubic meters [m³]", "gallons"};
        QTest::newRow("cbo1") << "cbo1" << pressure << "pounds/sq inch [psi]";
        QTest::newRow("cbo2") << "cbo2" << pressure << "bars [bar]";
        QTest::newRow("cbo3") << "cbo3" << length << "feet [ft]";
        QTest::newRow("cbo4") << "cbo4" << length << "meters [m]";
        QTest::newRow("cbo5") << "cbo5" << area << "square feet [ft²]";
        QTest::newRow("cbo6") << "cbo6" << area << "square meters [m ²]";
        QTest::newRow("cbo7") << "cbo7" << QStringList{"cubic feet [ft³]", "cubic meters [m³]"} + volumeTail << "cubic feet [ft³]";
        QTest::newRow("cbo8") << "cbo8" << QStringList{"cubic meters [m³]", "cubic feet [ft³]"} + volumeTail << "cubic meters [m³]";
        // The first pick need not be the first item: cbo9 starts on "slug" at index 1, while cbo10
        // starts on index 0.
        QTest::newRow("cbo9") << "cbo9" << QStringList{"kilograms [kg]", "slug", "pounds [lb]"} + massTail << "slug";
        QTest::newRow("cbo10") << "cbo10" << QStringList{"kilograms [kg]", "pounds [lb]", "slug"} + massTail << "kilograms [kg]";
        QTest::newRow("cbo11") << "cbo11" << density << "pounds/cu foot [lb/ft³]";
        QTest::newRow("cbo12") << "cbo12" << density << "kilograms/cu meter [kg/m³]";
        QTest::newRow("cbo13") << "cbo13" << force << "pounds [lbf]";
        QTest::newRow("cbo14") << "cbo14" << force << "Newton [N] or [kg/sec²]";
        QTest::newRow("cbo15") << "cbo15" << energy << "foot-pounds [ft-lb]";
        QTest::newRow("cbo16") << "cbo16" << energy << "kilojoules [kJ]";
        QTest::newRow("cbo17") << "cbo17" << power << "Btu/hrs [Btu/hr]";
        QTest::newRow("cbo18") << "cbo18" << power << "kilowatts [kW]";
        QTest::newRow("cbo19") << "cbo19" << temperature << "Farenheit [° F]";
        QTest::newRow("cbo20") << "cbo20" << temperature << "Celsius [° C]";
        QTest::newRow("Combo1") << "Combo1" << gas << "std. cu feet [scf] ";
        QTest::newRow("Combo2") << "Combo2" << gas << "std. cu meters [m³std] ";
        QTest::newRow("Combo3") << "Combo3" << oil << "barrels [bbls]";
        QTest::newRow("Combo4") << "Combo4" << oil << "cubic meters [m³]";
    }
    void lists()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        QFETCH(QString, picked);
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        QCOMPARE(items(list(w, name)), expected);
        QCOMPARE(list(w, name)->currentText(), picked);
        // A list that cannot be edited never holds a unit that is not among its items.
        QVERIFY(!list(w, name)->isEditable());
    }

    // The results as the boxes show them, each value typed key by key.
    void conversions_data()
    {
        // The input box's name is enough to find the rest of the converter through converterOf().
        // The units are given by item text, so the rows do not depend on list positions.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("into");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // 3.281 x 0.3048 = 1.0000488; the mile is 1609 m in this table.
        QTest::newRow("3.281 ft -> m") << "Text3" << "feet [ft]" << "meters [m]" << "3.281" << "1.000049";
        QTest::newRow("1 mile -> m") << "Text3" << "miles (statute)" << "meters [m]" << "1" << "1609";
        // 5 x 0.0002471 = 0.0012355. Trailing zeros are not shown, so fewer than seven digits
        // appear.
        QTest::newRow("5 m2 -> acres") << "Text5" << "square meters [m ²]" << "acres" << "5" << "0.0012355";
        // This pair shows a fixed text with five leading blanks, even for an empty input. It
        // counts as a result: no message and no beep come with it.
        QTest::newRow("mile2 -> ha, empty") << "Text5" << "square miles [mile²]" << "hectares" << "" << "     N/A";
        QTest::newRow("35.31 ft3 -> m3") << "Text7" << "cubic feet [ft³]" << "cubic meters [m³]" << "35.31" << "0.9999793";
        // Seven significant digits, then an exponent with its sign and at least two digits. The
        // text is compared as it stands, so "28316840" would fail.
        QTest::newRow("1 ft3 -> mm3") << "Text7" << "cubic feet [ft³]" << "cubic millimeters [mm³]" << "1" << "2.831684E+07";
        QTest::newRow("1000 scf -> m3std") << "Text21" << "std. cu feet [scf] " << "std. cu meters [m³std] " << "1000" << "28.32784";
        QTest::newRow("1 m3 -> gallons, oil") << "Text23" << "cubic meters [m³]" << "gallons" << "1" << "264";
        QTest::newRow("1 gr -> slug") << "Text9" << "grams [gr]" << "slug" << "1" << "6.85401E-05";
        QTest::newRow("2 short tons -> metric") << "Text9" << "tons-short" << "tons-metric" << "2" << "1.8156";
        // A pair without a conversion puts this text into the result box. The spelling is the one
        // the window shows and must match letter for letter.
        QTest::newRow("slug -> tons-long") << "Text9" << "slug" << "tons-long" << "3" << "Not convertbile !";
        QTest::newRow("1 dyne -> poundals") << "Text13" << "dynes [dyn]" << "poundals" << "1" << "7.233E-05";
        QTest::newRow("1 psi -> bar") << "Text1" << "pounds/sq inch [psi]" << "bars [bar]" << "1" << "0.0689746";
        // Takes the result of the row above back again: 0.0689746 x 14.5 = 1.0001317, shown as
        // 1.000132. The two directions have their own factors, which are not exact reciprocals, so
        // a round trip does not return to 1.
        QTest::newRow("0.0689746 bar -> psi") << "Text1" << "bars [bar]" << "pounds/sq inch [psi]" << "0.0689746" << "1.000132";
        // 0.1451379 is 1 / 6.89, while commaDecimalLocale() gets 6.89476 for the opposite
        // direction. Deriving one factor from the other would change this result.
        QTest::newRow("1 kPa -> psi") << "Text1" << "kilopascals [kPa]" << "pounds/sq inch [psi]" << "1" << "0.1451379";
        // 3600000 x 2.7778E-07 = 1.000008; the last digit comes from the rounded factor.
        QTest::newRow("3600000 J -> kWh") << "Text15" << "joule [J]" << "kilowatts-hrs [kWh]" << "3600000" << "1.000008";
        QTest::newRow("2 kcal -> therms") << "Text15" << "kilocalories [kcal]" << "therms" << "2" << "7.9366E-05";
        QTest::newRow("1 bhp -> W") << "Text17" << "brake horsepower " << "watts [W]" << "1" << "745.7";
        // The remainder is 2 to the power -44, the distance between neighbouring doubles near 273.
        // It shows that the offsets are worked out in double precision; rounding on the way, or
        // another order of the sums, would change the text.
        QTest::newRow("0 R -> K") << "Text19" << "Rankine [° R]" << "Kelvin [° K]" << "0" << "-5.684342E-14";
        // The typed value is held as a single: the nearest one to -273.15 is -273.1499939. Adding
        // 273.15 in double precision leaves 0.0000061035, the number expected here. Read as a
        // double, the value would give a different result.
        QTest::newRow("-273.15 C -> K") << "Text19" << "Celsius [° C]" << "Kelvin [° K]" << "-273.15" << "6.103516E-06";
        // (-300 - 32) x 5 / 9 = -184.4444. Negative input is fine here because it lies above
        // -459.67 °F.
        QTest::newRow("-300 F -> C") << "Text19" << "Farenheit [° F]" << "Celsius [° C]" << "-300" << "-184.4444";
        // An empty box reads as 0, and the scale's offset still applies: (0 - 32) x 5 / 9 =
        // -17.77778. With a plain factor, as in the last two rows, it gives 0.
        QTest::newRow("empty F -> C") << "Text19" << "Farenheit [° F]" << "Celsius [° C]" << "" << "-17.77778";
        QTest::newRow("lone point, a factor") << "Text1" << "pounds/sq inch [psi]" << "bars [bar]" << "." << "0";
        QTest::newRow("empty, unit into itself") << "Text1" << "bars [bar]" << "bars [bar]" << "" << "0";
    }
    void conversions()
    {
        QFETCH(QString, input);
        QFETCH(QString, from);
        QFETCH(QString, into);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        const Converter &c = converterOf(input);
        // The units are picked after this click, and convertTyped() clicks the option once more.
        // That second click has to leave the picks alone, or the expected results would not come
        // out.
        if (!c.option.isEmpty())
            chooseCategory(w, c.option);
        pick(w, c.from, from);
        pick(w, c.into, into);
        convertTyped(w, c, value);
        QCOMPARE(box(w, c.result)->text(), expected);
        // The press must leave the typed text exactly as it was, so "3.281" is not reformatted and
        // an empty box stays empty.
        QCOMPARE(box(w, c.input)->text(), value);
        // Texts such as "     N/A" and "Not convertbile !" are shown in the box only. None of
        // these rows may open a message or beep.
        QCOMPARE(program.messages.messages.size(), 0);
        QCOMPARE(program.messages.beeps, 0);
    }

    // Below absolute zero: the scale's message, both boxes empty, the focus in Text19.
    void belowAbsoluteZero()
    {
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        const Converter &c = converterOf("Text19");
        // Converts with the first picks, Fahrenheit into Celsius: (100 - 32) x 5 / 9 = 37.77778.
        convertTyped(w, c, "100");
        QCOMPARE(box(w, "Text20")->text(), QStringLiteral("37.77778"));
        // 0.01 below the limit. This line must come before the next one, since a changed input
        // empties the result and would remove the text put there.
        box(w, "Text19")->setText("-459.68");
        box(w, "Text20")->setText("37.77778"); // a result still in view when the button is pressed
        QTest::mouseClick(child<QPushButton>(w, "cmdTemperature"), Qt::LeftButton);
        // Exactly one message, so the refusal is not reported a second time while the boxes are
        // being emptied.
        QCOMPARE(program.messages.messages.size(), 1);
        const platform::Message m = program.messages.messages.first();
        QCOMPARE(m.text, QStringLiteral("Temperature can not be lower then -459.67° F !"));
        QCOMPARE(m.title, QStringLiteral("Error - Temperature"));
        QCOMPARE(m.icon, platform::Icon::Critical);
        QCOMPARE(box(w, "Text19")->text(), QString());
        QCOMPARE(box(w, "Text20")->text(), QString());
        QCOMPARE(w->focusWidget(), box(w, "Text19"));
    }

    // A category chosen again keeps its picks, with both boxes empty.
    void categoryChosenAgain()
    {
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        chooseCategory(w, "Option7");
        QVERIFY(child<QWidget>(w, "fraPressure")->isVisible());
        QVERIFY(!child<QWidget>(w, "fraLength")->isVisible());
        // Choosing a category also moves the focus to its input box, ready for typing.
        QCOMPARE(w->focusWidget(), box(w, "Text1"));
        QCOMPARE(child<QRadioButton>(w, "Option7")->palette().color(QPalette::Window), QColor(0, 0, 255));
        QVERIFY(child<QRadioButton>(w, "Option1")->palette().color(QPalette::Window) != QColor(0, 0, 255));
        pick(w, "cbo1", "bars [bar]");
        convertTyped(w, converterOf("Text1"), "5");
        // Makes sure there is a result to lose; otherwise the empty box checked further down would
        // prove nothing.
        QVERIFY(!box(w, "Text2")->text().isEmpty());
        // The gas converter has no option, so this leaves Pressure shown and only fills Text21 and
        // Text22.
        convertTyped(w, converterOf("Text21"), "1");
        // Leaves the category and comes back, so the picks have to survive the time in which their
        // frame is hidden.
        chooseCategory(w, "Option1");
        chooseCategory(w, "Option7");
        QCOMPARE(list(w, "cbo1")->currentText(), QStringLiteral("bars [bar]"));
        QCOMPARE(box(w, "Text1")->text(), QString());
        QCOMPARE(box(w, "Text2")->text(), QString());
        // The gas converter is no category: its boxes stay.
        QCOMPARE(box(w, "Text21")->text(), QStringLiteral("1"));
        QCOMPARE(box(w, "Text22")->text(), QStringLiteral("0.02832784"));
    }

    // A pick empties the result box of its own converter and nothing else, shown or hidden.
    void pickEmptiesItsOwnResult_data()
    {
        QTest::addColumn<QString>("name");
        // Builds two rows for each converter, 24 in all, so a converter added to the list is
        // tested here without further work.
        for (const Converter &c : converters) {
            QTest::newRow(qPrintable(c.from)) << c.from;
            QTest::newRow(qPrintable(c.into)) << c.into;
        }
    }
    void pickEmptiesItsOwnResult()
    {
        QFETCH(QString, name);
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        for (const Converter &c : converters) {
            box(w, c.input)->setText("2");
            // No category is chosen in this loop, so nine of the ten category frames are hidden
            // while their buttons are pressed. The first picks of each list turn 2 into something
            // that can be shown, which gives each result box a text to lose.
            QTest::mouseClick(child<QPushButton>(w, c.button), Qt::LeftButton);
            QVERIFY(!box(w, c.result)->text().isEmpty());
        }
        QComboBox *l = list(w, name);
        // Takes the next item and wraps round at the end, so the pick is a real change wherever
        // the list stands. Combo1 with two items goes from 0 to (0 + 1) % 2 = 1.
        pick(w, name, l->itemText((l->currentIndex() + 1) % l->count()));
        const Converter &own = converterOf(name);
        for (const Converter &c : converters) {
            QCOMPARE(box(w, c.input)->text(), QStringLiteral("2"));
            // True on both sides only for the picked list's own converter: its result must be
            // empty and the eleven others must still hold theirs.
            QCOMPARE(box(w, c.result)->text().isEmpty(), c.result == own.result);
        }
        // Pressed again, the same number is converted into the new pair.
        QTest::mouseClick(child<QPushButton>(w, own.button), Qt::LeftButton);
        // Only asks for some text, since the new pair may be one that shows a fixed text instead
        // of a number.
        QVERIFY(!box(w, own.result)->text().isEmpty());
    }

    // An input change empties its result at once; a result box takes typing without effect.
    void inputChangeEmptiesResult()
    {
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        convertTyped(w, converterOf("Text3"), "2");
        QCOMPARE(box(w, "Text4")->text(), QStringLiteral("0.6096"));
        // Deletes the one digit there is, so the input is empty afterwards and the next press
        // converts an empty box, giving "0".
        QTest::keyClick(box(w, "Text3"), Qt::Key_Backspace);
        QCOMPARE(box(w, "Text4")->text(), QString());
        QTest::mouseClick(child<QPushButton>(w, "cmdLength"), Qt::LeftButton);
        QCOMPARE(box(w, "Text4")->text(), QStringLiteral("0"));
        QTest::keyClicks(box(w, "Text4"), "5");
        // The 5 is put behind the "0" already there. The input stays empty, so nothing is
        // converted backwards from the result box.
        QCOMPARE(box(w, "Text4")->text(), QStringLiteral("05"));
        QCOMPARE(box(w, "Text3")->text(), QString());
    }

    // The tool on an open window brings it forward as it is.
    void toolOnAnOpenWindow()
    {
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        chooseCategory(w, "Option2");
        pick(w, "cbo5", "acres");
        pick(w, "cbo6", "hectares");
        convertTyped(w, converterOf("Text5"), "10");
        QCOMPARE(box(w, "Text6")->text(), QStringLiteral("4.047"));
        // The same pointer means that the open window was brought back and no second one was made;
        // the count of one subwindow confirms it. The checks after it show that category, picks
        // and both boxes were left alone.
        QCOMPARE(openUnits(program), w);
        QCOMPARE(WindowHost::area()->subWindowList().size(), 1);
        QVERIFY(child<QRadioButton>(w, "Option2")->isChecked());
        QVERIFY(child<QWidget>(w, "fraArea")->isVisible());
        QCOMPARE(list(w, "cbo5")->currentText(), QStringLiteral("acres"));
        QCOMPARE(list(w, "cbo6")->currentText(), QStringLiteral("hectares"));
        QCOMPARE(box(w, "Text5")->text(), QStringLiteral("10"));
        QCOMPARE(box(w, "Text6")->text(), QStringLiteral("4.047"));
    }

    // Keys typed into a box: what it then holds and how many beeps the refusals gave.
    void keys_data()
    {
        // "before" is put into the box first. A length above 0 selects that many characters from
        // "start"; a length of 0 places the cursor there. "beeps" counts one for each refused key.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("beeps");
        const QString nines = "9999999999";
        QTest::newRow("ten nines, an eleventh digit") << "Text3" << "" << 0 << 0 << nines + "9" << nines << 1;
        // The limit is on the value and not on the number of characters: "9999999999.0" still
        // equals ten nines and is accepted, while a 5 in the second decimal would go beyond them.
        QTest::newRow("point, 0 accepted, 5 refused") << "Text3" << nines << 10 << 0 << ".05" << nines + ".0" << 1;
        QTest::newRow("second point") << "Text1" << "1.5" << 3 << 0 << "." << "1.5" << 1;
        // A point is refused as soon as the box holds one, even if the selection it would replace
        // contains it. Digits are judged differently, as the row with 5 over ten nines shows.
        QTest::newRow("point over a selected point") << "Text1" << "1.5" << 1 << 1 << "." << "1.5" << 1;
        QTest::newRow("point over a selection holding one") << "Text1" << "1.5" << 0 << 2 << "." << "1.5" << 1;
        QTest::newRow("5 over all ten nines") << "Text7" << nines << 0 << 10 << "5" << "5" << 0;
        // Negative values have a limit of their own: six nines after the minus, against ten
        // without it. The seventh is refused with a beep.
        QTest::newRow("minus and six nines in Text19") << "Text19" << "" << 0 << 0 << "-9999999" << "-999999" << 1;
        // Text19 takes a minus at any position, not only at the front. In the next rows Text1 and
        // the result box Text20 refuse it.
        QTest::newRow("12 then minus in Text19") << "Text19" << "" << 0 << 0 << "12-" << "12-" << 0;
        QTest::newRow("minus in Text1") << "Text1" << "" << 0 << 0 << "-1" << "1" << 1;
        QTest::newRow("minus in Text20") << "Text20" << "" << 0 << 0 << "-" << "" << 1;
        // Refusals are counted key by key, so three letters give three beeps. Pasted in one go
        // they give one, see paste_data().
        QTest::newRow("letters") << "Text21" << "" << 0 << 0 << "abc" << "" << 3;
        QTest::newRow("blank and comma") << "Text23" << "2" << 1 << 0 << " ," << "2" << 2;
        QTest::newRow("a result box filtered alike") << "Text2" << "" << 0 << 0 << "1x" << "1" << 1;
    }
    void keys()
    {
        QFETCH(QString, name);
        QFETCH(QString, before);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(int, beeps);
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        const Converter &c = converterOf(name);
        if (!c.option.isEmpty())
            chooseCategory(w, c.option);
        QLineEdit *b = box(w, name);
        b->setText(before);
        // Lets queued events run before the selection is made, so that none of them can change it
        // while the keys are being typed.
        QCoreApplication::processEvents();
        if (length)
            b->setSelection(start, length);
        else
            b->setCursorPosition(start);
        // Drops what the preparation may have recorded, so that only the refusals of the typed
        // keys are counted.
        program.messages.clear();
        QTest::keyClicks(b, typed);
        QCOMPARE(b->text(), after);
        QCOMPARE(program.messages.beeps, beeps);
    }

    // Enter and Escape type nothing and beep; backspace always deletes.
    void controlKeys()
    {
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        QLineEdit *b = box(w, "Text3");
        QTest::keyClicks(b, "12.5");
        program.messages.clear();
        // Key_Return is the main keyboard's key and Key_Enter the keypad's; both are tried. With
        // Escape that makes the three beeps expected below.
        QTest::keyClick(b, Qt::Key_Return);
        QTest::keyClick(b, Qt::Key_Enter);
        QTest::keyClick(b, Qt::Key_Escape);
        QCOMPARE(b->text(), QStringLiteral("12.5"));
        QCOMPARE(program.messages.beeps, 3);
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClick(b, Qt::Key_Backspace);
        QCOMPARE(b->text(), QStringLiteral("12"));
        // Still three: the two backspaces removed "5" and the point without a beep.
        QCOMPARE(program.messages.beeps, 3);
        // A letter with Alt is a menu's key: it never reaches the box as text.
        QTest::keyClick(b, Qt::Key_X, Qt::AltModifier);
        QCOMPARE(b->text(), QStringLiteral("12"));
        QVERIFY(WindowHost::find("frmUnits")); // Escape closed nothing
    }

    // Pasted text passes the rule as if typed over the selection.
    void paste_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("beeps");
        // A paste is accepted or refused as a whole, so a refusal gives one beep however long the
        // text is. The eleven nines further down are not cut to ten either: the box stays empty.
        QTest::newRow("letters") << "Text3" << "1" << "abc" << "1" << 1;
        QTest::newRow("a number") << "Text3" << "" << "12.5" << "12.5" << 0;
        // Pasted at the end it would make "1.50.2", with two points. The rule looks at the text
        // that would result and not at the pasted part alone, which is a valid number.
        QTest::newRow("a second point") << "Text3" << "1.5" << "0.2" << "1.5" << 1;
        QTest::newRow("beyond ten nines") << "Text3" << "" << "99999999999" << "" << 1;
        QTest::newRow("comma decimal") << "Text3" << "" << "2,5" << "" << 1;
        QTest::newRow("a negative temperature") << "Text19" << "" << "-40" << "-40" << 0;
        QTest::newRow("a negative value") << "Text1" << "" << "-40" << "" << 1;
    }
    void paste()
    {
        QFETCH(QString, name);
        QFETCH(QString, before);
        QFETCH(QString, clip);
        QFETCH(QString, after);
        QFETCH(int, beeps);
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        const Converter &c = converterOf(name);
        if (!c.option.isEmpty())
            chooseCategory(w, c.option);
        QLineEdit *b = box(w, name);
        b->setText(before);
        // Puts the cursor at the end with nothing selected, so the clipboard text is added to
        // "before" and replaces none of it.
        b->setCursorPosition(int(before.size()));
        program.messages.clear();
        QApplication::clipboard()->setText(clip);
        b->paste();
        QCOMPARE(b->text(), after);
        QCOMPARE(program.messages.beeps, beeps);
    }

    void focusSelectsTheWholeText()
    {
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        w->activateWindow();
        // Covers the input and result of a category converter as well as one box of the gas and
        // one of the oil converter.
        for (const char *name : {"Text3", "Text4", "Text21", "Text24"}) {
            QLineEdit *b = box(w, name);
            b->setText("123.5");
            // Removes any selection first, so the one found afterwards must come from the box
            // receiving the focus.
            b->deselect();
            b->setFocus();
            // Retries for a while, since activation and focus can arrive later than the call that
            // asks for them.
            QTRY_COMPARE(b->selectedText(), QStringLiteral("123.5"));
        }
    }

    // The Tab key: the chosen option (Tab passes over the others of the group), the shown
    // category, the oil converter, then the gas converter.
    void tabOrder()
    {
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        chooseCategory(w, "Option7");
        // Boxes used before keep their places in the order.
        QApplication::setActiveWindow(w->window());
        for (const char *used : {"Text21", "Combo3", "Text2"}) {
            child<QWidget>(w, used)->setFocus();
            QTRY_VERIFY(child<QWidget>(w, used)->hasFocus());
        }
        QRadioButton *pressure = child<QRadioButton>(w, "Option7");
        pressure->setFocus();
        QTRY_VERIFY(pressure->hasFocus());
        QStringList stops{QApplication::focusWidget()->objectName()};
        // The start and 15 Tab presses give 16 stops: the option and five for each of the three
        // converters. Each key goes to the widget that has the focus at that moment, since the
        // last press moved it.
        for (int i = 1; i < 16; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops << QApplication::focusWidget()->objectName();
        }
        // Inside a converter the order is always "To convert", "Into", input, button, result.
        QCOMPARE(stops, (QStringList{"Option7", "cbo1", "cbo2", "Text1", "cmdPressure", "Text2", "Combo3", "Combo4",
                                     "Text23", "Command2", "Text24", "Combo1", "Combo2", "Text21", "Command1",
                                     "Text22"}));
    }

    // Mended: the value is read with the point in every locale; the result keeps the
    // locale's separator. 2.5 x 6.89476 = 17.2369. Run with German regional settings by
    // its own test entry; under other settings it has nothing to show.
    void commaDecimalLocale()
    {
        // The settings come from the system and are not changed by the test, so elsewhere the row
        // is skipped and does not count as passed.
        if (QLocale::system().decimalPoint() != QStringLiteral(","))
            QSKIP("the regional settings use no decimal comma");
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        chooseCategory(w, "Option7");
        pick(w, "cbo2", "kilopascals [kPa]");
        convertTyped(w, converterOf("Text1"), "2.5");
        QCOMPARE(box(w, "Text2")->text(), QStringLiteral("17,2369"));
        // The comma is no decimal point for the entry rule: refused with a beep.
        program.messages.clear();
        QTest::keyClicks(box(w, "Text1"), ",5");
        // The comma is dropped and the 5 after it is taken, so "2.5" becomes "2.55" with a single
        // beep.
        QCOMPARE(box(w, "Text1")->text(), QStringLiteral("2.55"));
        QCOMPARE(program.messages.beeps, 1);
    }

    // Mended: a product beyond a single (the filter keeps typed values far below it) gives
    // the program's range message and an empty result box, never "inf".
    void beyondASingle()
    {
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        chooseCategory(w, "Option2");
        pick(w, "cbo5", "square kilometers [km²]");
        pick(w, "cbo6", "square millimeters [mm²]");
        // 1E30 x 1E12 = 1E42, while a single ends near 3.4E38. setText() goes round the check made
        // on typed keys, so the conversion itself has to notice the overflow.
        box(w, "Text5")->setText("1E30"); // no key could type it
        QTest::mouseClick(child<QPushButton>(w, "cmdArea"), Qt::LeftButton);
        QCOMPARE(box(w, "Text6")->text(), QString());
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(program.messages.messages.first().icon, platform::Icon::Critical);
        // Ten nines, the largest typed value, into the largest factor: 1E+22 is a single.
        box(w, "Text5")->setText("9999999999");
        QTest::mouseClick(child<QPushButton>(w, "cmdArea"), Qt::LeftButton);
        // 9999999999 x 1E12 = 9.999999999E21, which rounds to 1E+22 at seven digits.
        QCOMPARE(box(w, "Text6")->text(), QStringLiteral("1E+22"));
    }

    // Whatever a box is given, a press shows a number, the window's own text or its message:
    // never "inf", "nan" or an end of the program.
    void badInput_data()
    {
        // No row fills both columns; an empty one means that this way of entry is left out. In the
        // "empty" row nothing is entered and the button alone is pressed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("lone point") << "." << "";
        QTest::newRow("lone minus") << "-" << "";
        QTest::newRow("ten nines") << "9999999999" << "";
        QTest::newRow("ten nines and a half") << "9999999999.5" << "";
        QTest::newRow("junk typed") << "a,b -c" << "";
        QTest::newRow("junk pasted") << "" << "1e999 nan";
        QTest::newRow("exponent pasted") << "" << "1E38";
        QTest::newRow("minus and six nines") << "-999999" << "";
    }
    void badInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        QApplication::clipboard()->setText(pasted);
        for (const Converter &c : converters) {
            // Goes through each pair of units, the unit into itself included. With the lists as
            // they stand that is 500 pairs for each row of data.
            for (int i = 0; i < list(w, c.from)->count(); ++i) {
                for (int j = 0; j < list(w, c.into)->count(); ++j) {
                    if (!c.option.isEmpty())
                        chooseCategory(w, c.option);
                    // Sets the lists directly, without the activated() signal that pick() sends;
                    // this test is about the value shown after the press.
                    list(w, c.from)->setCurrentIndex(i);
                    list(w, c.into)->setCurrentIndex(j);
                    QTest::keyClicks(box(w, c.input), typed);
                    if (!pasted.isEmpty())
                        box(w, c.input)->paste();
                    // Must stand between the entry and the press: refused keys or pastes may have
                    // been recorded, and only what the press reports is to be judged.
                    program.messages.clear();
                    QTest::mouseClick(child<QPushButton>(w, c.button), Qt::LeftButton);
                    const QString shown = box(w, c.result)->text();
                    QVERIFY2(!shown.contains("inf", Qt::CaseInsensitive) && !shown.contains("nan", Qt::CaseInsensitive),
                             qPrintable(shown));
                    if (program.messages.messages.isEmpty()) {
                        bool number = false;
                        shown.toDouble(&number);
                        QVERIFY2(number || shown == "     N/A" || shown == "Not convertbile !", qPrintable(shown));
                    } else {
                        // Only a temperature below absolute zero is refused: -999999 on every scale.
                        QCOMPARE(c.input, QStringLiteral("Text19"));
                        QCOMPARE(program.messages.messages.first().title, QStringLiteral("Error - Temperature"));
                        QCOMPARE(shown, QString());
                    }
                }
            }
        }
    }

    // Moving through the options with the arrow keys chooses each one reached.
    void arrowKeysChoose()
    {
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        QApplication::setActiveWindow(w->window());
        QRadioButton *length = child<QRadioButton>(w, "Option1");
        length->setFocus();
        QTRY_VERIFY(length->hasFocus());
        QTest::keyClick(length, Qt::Key_Down);
        QVERIFY(!length->isChecked());
        // Which option the arrow key reaches depends on how the buttons are laid out, so the test
        // looks for the checked one. 0 would mean that none is checked and fails below together
        // with 1.
        int chosen = 0;
        for (int i = 1; i <= 10; ++i)
            if (child<QRadioButton>(w, QStringLiteral("Option%1").arg(i))->isChecked())
                chosen = i;
        QVERIFY(chosen > 1);
        // Found by option name, because the rows of the converters list are not in the order of
        // the options.
        const Converter *shown = nullptr;
        for (const Converter &c : converters)
            if (c.option == QStringLiteral("Option%1").arg(chosen))
                shown = &c;
        QVERIFY(shown);
        // The focus has to end in the input box of the category that was reached, just as after a
        // click.
        QTRY_COMPARE(w->focusWidget(), box(w, shown->input));
        QVERIFY(!child<QWidget>(w, "fraLength")->isVisible());
    }

    // Screen readers name each list by its column caption and each box by its converter.
    void accessibleNames()
    {
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        // The number in brackets is the converter's row in the list above: row 0 has cbo1 as its
        // "To convert" list and row 10 has Combo2 as its "Into" list.
        QCOMPARE(child<QLabel>(w, "Label1(0)")->buddy(), list(w, "cbo1"));
        QCOMPARE(child<QLabel>(w, "Label2(10)")->buddy(), list(w, "Combo2"));
        QCOMPARE(box(w, "Text19")->accessibleName(), QStringLiteral("Temperature: value to convert"));
        QCOMPARE(box(w, "Text24")->accessibleName(), QStringLiteral("Oil volume: converted value"));
    }

    // Each category's caption shown whole: its radio mark, the gap and the whole text fit
    // the option, and no option reaches over its neighbour or out of its frame.
    void categoryCaptionsFit()
    {
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        QList<QRadioButton *> options;
        for (int i = 1; i <= 10; ++i)
            options << child<QRadioButton>(w, QStringLiteral("Option%1").arg(i));
        for (QRadioButton *o : options) {
            const QStyle *style = o->style();
            // The widths are asked of the style in use and the font of the option, so the check
            // follows the desktop the test runs on.
            const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, o)
                               + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, o)
                               + o->fontMetrics().horizontalAdvance(o->text());
            QVERIFY2(o->width() >= needed, qPrintable(o->text()));
            // The option's geometry is given in its parent's coordinates, as is the parent's
            // rect(), so the two can be compared directly.
            QVERIFY2(o->parentWidget()->rect().contains(o->geometry()), qPrintable(o->text()));
            for (QRadioButton *other : options)
                if (other != o)
                    QVERIFY2(!o->geometry().intersects(other->geometry()), qPrintable(o->text() + " / " + other->text()));
        }
    }

    // The chosen category reads as plainly as the others: its text against the colour its
    // background is filled with has at least the contrast of 4.5 to 1 that small text needs
    // (relative luminance as sRGB defines it), whichever category is chosen.
    void chosenCategoryReadable()
    {
        const auto luminance = [](const QColor &c) {
            // Undoes the sRGB curve for one channel between 0 and 1: a straight line for very dark
            // values, a power curve above. The weights of the next line add up to 1, so white has
            // a luminance of 1 and black of 0.
            const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
        };
        const auto contrast = [&](const QColor &a, const QColor &b) {
            const double la = luminance(a), lb = luminance(b);
            // The lighter colour goes on top, so the order of the arguments does not matter. White
            // on pure blue gives 1.05 / (0.0722 + 0.05), about 8.6; black on the same blue gives
            // about 2.4 and would fail.
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        for (int chosen = 1; chosen <= 10; ++chosen) {
            chooseCategory(w, QStringLiteral("Option%1").arg(chosen));
            for (int i = 1; i <= 10; ++i) {
                QRadioButton *o = child<QRadioButton>(w, QStringLiteral("Option%1").arg(i));
                // Asks for the roles the button draws with instead of naming them, so a window
                // that sets other roles is still measured by the colours it shows.
                const QColor text = o->palette().color(o->foregroundRole());
                const QColor back = o->palette().color(o->backgroundRole());
                QVERIFY2(contrast(text, back) >= 4.5,
                         qPrintable(QStringLiteral("%1 with %2 chosen: %3 on %4")
                                        .arg(o->text(), QString::number(chosen), text.name(), back.name())));
                // Checked again after each choice, so the option chosen before must have lost its
                // blue.
                QCOMPARE(back == QColor(0, 0, 255), i == chosen);
            }
        }
    }

    // A title strip over a frame's caption hides all of it: no letter shows beside the strip.
    void titleStripsCoverTheirCaptions()
    {
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        for (const auto &[frameName, stripName] : {std::pair{"Frame2", "Label5"}, std::pair{"Frame1", "Label6"}}) {
            QGroupBox *f = child<QGroupBox>(w, frameName);
            QStyleOptionGroupBox option;
            // initFrom() takes over size, state, font and palette, but nothing particular to a
            // group box. Title, parts and alignment are therefore set by hand; without the title
            // the style would work out no caption area.
            option.initFrom(f);
            option.text = f->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = f->alignment();
            const QRect caption = f->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, f);
            // An empty rectangle would mean that the style gave no caption area, and the next
            // check would then prove nothing.
            QVERIFY(!caption.isEmpty());
            // The caption's area is in the frame's coordinates and the strip's geometry in those
            // of its parent, so the comparison needs the strip to be a child of the frame.
            QVERIFY2(child<QLabel>(w, stripName)->geometry().contains(caption), frameName);
        }
    }

    // Closing discards everything; opening again starts afresh on Length.
    void reopenedAfresh()
    {
        TestProgram program;
        QWidget *w = openUnits(program);
        QVERIFY(w);
        chooseCategory(w, "Option5");
        pick(w, "cbo11", "pounds/cu inch [lb/in³]");
        WindowHost::close(w);
        // Waits until the window can no longer be found, since closing may finish only after
        // events have run. The old pointer is not used after this; it is replaced on the next
        // line.
        QTRY_VERIFY(!WindowHost::find("frmUnits"));
        w = openUnits(program);
        QVERIFY(w);
        QVERIFY(child<QRadioButton>(w, "Option1")->isChecked());
        // The pick made before closing is gone and the list is back on the one that lists_data()
        // expects for a new window.
        QCOMPARE(list(w, "cbo11")->currentText(), QStringLiteral("pounds/cu foot [lb/ft³]"));
    }
};

// The class is declared in a source file and uses Q_OBJECT, so the .moc file has to be included
// below it, after the full declaration.
PLEXOR_TEST(TestUnitsWindow)
#include "tst_units_window.moc"
