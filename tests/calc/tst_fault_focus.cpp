// The box at fault, wherever it stands: in every window whose inputs stand on pages or steps,
// each input Calculate reads is typed outside its domain while another page is in front, and
// Calculate gives the out-of-range message with that box's page brought forward and the caret
// in the box (a method's own message keeps the focus its method gives).
// The other side: the sound inputs typed with another page in front calculate with no message.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/calculators.h"
#include "description/agreement.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/registry.h"
#include "tests/support/registry_rows.h"
#include "tests/support/sound_inputs.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

using namespace sound_inputs;

// The innermost set of tabs that holds the widget in the window, and the page that holds it.
QPair<QTabWidget *, QWidget *> tabsHolding(QWidget *widget, const QWidget *window)
{
    for (QWidget *w = widget; w && w != window; w = w->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                return {tabs, w};
    return {nullptr, nullptr};
}

// Another page of the tabs that the engineer can bring forward, or -1.
int otherPage(QTabWidget *tabs, QWidget *page)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i) != page && tabs->isTabEnabled(i) && tabs->isTabVisible(i))
            return i;
    return -1;
}

// A value the row's domain refuses, as text; empty where it takes all of them.
QString refusedValue(const BoxSpec &row, UnitSystem units)
{
    const Domain d = row.effectiveDomain();
    for (const char *v : {"-1e308", "1e308", "-5", "0"})
        if (!d.admits(QByteArray(v).toDouble(), units))
            return QString::fromLatin1(v);
    return {};
}

const QString outOfRange = QStringLiteral("Input value(s) out of range !");

QString nameOf(const QWidget *w) { return w ? w->objectName() : QStringLiteral("nothing"); }

// The row whose box holds the focus, or none.
std::optional<int> focusedRow(CalculatorWindow *w)
{
    for (const BoxSpec &b : w->spec().boxes)
        if (QLineEdit *e = w->textBox(b.index); e && (w->focusWidget() == e || (w->list(b.index) && w->focusWidget() == w->list(b.index))))
            return b.index;
    return std::nullopt;
}

// After a refusal the focus stands in an input of the window: never on a button, the tabs
// or a header box.
QString focusOnAnInput(CalculatorWindow *w)
{
    const std::optional<int> row = focusedRow(w);
    if (row && !w->spec().box(*row)->result)
        return {};
    return QStringLiteral("the focus in %1").arg(nameOf(w->focusWidget()));
}

// The focus after the out-of-range message stands in `expected`'s box, its page in front.
QString focusIn(CalculatorWindow *w, int expected)
{
    QLineEdit *box = w->textBox(expected);
    if (!box->isVisible())
        return QStringLiteral("the page of Text1(%1) stayed behind").arg(expected);
    if (focusedRow(w) != expected)
        return QStringLiteral("the focus in %1, not Text1(%2)").arg(nameOf(w->focusWidget())).arg(expected);
    return {};
}

// What a press of Calculate came to.
enum class Press { Computed, Refused, Untried };

// What is wrong with the focus after a refusal of row's value: after the out-of-range message
// the caret stands in that row's box, its page in front; after a method's own message, in an
// input. Empty where it is right.
QString focusAfterRefusal(CalculatorWindow *w, int row, const TestProgram &program)
{
    const QString f = program.messages.lastText() == outOfRange ? focusIn(w, row) : focusOnAnInput(w);
    return f.isEmpty() ? f : f + QStringLiteral(" after \"%1\"").arg(program.messages.lastText());
}

// Calculate pressed as an engineer who typed on one page and moved on: another page in front
// where the window has pages, the caret in the Project box. Untried where bringing the other
// page forward rewrote the box typed into (the reinforcement's pad worked out afresh); a press
// that wrote no result is a refusal.
Press calculateFromElsewhere(CalculatorWindow *w, QLineEdit *typedInto, TestProgram &program)
{
    const QString typed = typedInto->text();
    const auto [tabs, page] = tabsHolding(typedInto, w);
    if (tabs) {
        const auto [buttonTabs, buttonPage] = tabsHolding(w->calculateButton(), w);
        const int other = buttonTabs == tabs ? tabs->indexOf(buttonPage) : otherPage(tabs, page);
        if (other >= 0)
            tabs->setCurrentIndex(other);
    }
    if (typedInto->text() != typed)
        return Press::Untried;
    w->headerBox(0)->setFocus();
    program.messages.clear();
    QSignalSpy ended(w, &CalculatorWindow::calculationEnded);
    w->calculateButton()->click();
    return !ended.isEmpty() && ended.last().at(0).toBool() ? Press::Computed : Press::Refused;
}

// A refusal tried: `bad` typed into row's box (and the box of `editedAfter` typed again after
// it, where one is given, so that the last edit names the other box), Calculate pressed from
// elsewhere, what is wrong with the refusal it must give written into *faults after `where` (a
// press that computed is wrong unless `mayCompute`), and the row's sound value typed back.
// What the press came to.
Press tryRefusal(CalculatorWindow *w, int row, const QString &bad, const QString &where, bool mayCompute,
                 const QHash<int, QString> &sound, TestProgram &program, QStringList *faults, int editedAfter = -1)
{
    QLineEdit *box = w->box(row);
    typeInto(box, bad);
    if (QLineEdit *other = editedAfter >= 0 ? w->box(editedAfter) : nullptr; other && editable(w, editedAfter))
        typeInto(other, QString(other->text()));
    const Press press = calculateFromElsewhere(w, box, program);
    if (press == Press::Computed && !mayCompute)
        *faults << where + QStringLiteral("computed");
    else if (press == Press::Refused)
        if (const QString f = focusAfterRefusal(w, row, program); !f.isEmpty())
            *faults << where + f;
    typeInto(box, sound.value(row));
    return press;
}

// The window open with its sound inputs typed, having calculated them with no message; false
// (with the reason) where its typical values draw a message.
bool soundWindow(const QString &formId, TestProgram &program, CalculatorWindow **window, QHash<int, QString> *sound,
                 QString *why)
{
    CalculatorWindow *w = showCalculator(formId);
    *window = w;
    if (!w) {
        *why = QStringLiteral("no window");
        return false;
    }
    const UnitSystem system = w->calculationUnits();
    if (methodOfOtherUnits(formId, system)) {
        *why = QStringLiteral("its method is worked in the other units system only");
        return false;
    }
    *sound = soundInputs(w, system);
    pickWhereNone(w);
    typeSoundByKeys(w, *sound);
    program.messages.clear();
    QSignalSpy ended(w, &CalculatorWindow::calculationEnded);
    w->calculateButton()->click();
    // A method's verdict beside its results is no refusal.
    if (ended.isEmpty() || !ended.last().at(0).toBool()) {
        *why = QStringLiteral("its typical inputs draw \"%1\"").arg(program.messages.lastText());
        return false;
    }
    return true;
}

// A pipe's dimension or a pressure of one pipe, in inches or as it is (agreement.h's rule).
double inPipeUnits(CalculatorWindow *w, int row, double typed, UnitSystem units)
{
    const Quantity &q = w->spec().box(row)->quantity;
    return inPipeUnit(q, q.working(typed, units));
}

// The text, in row's own units, of `inches` (a pipe's dimension in inches, a pressure as worked).
QString typedFromPipeUnits(CalculatorWindow *w, int row, double inches, UnitSystem units)
{
    const Quantity &q = w->spec().box(row)->quantity;
    return QString::number(q.typed(inches / inPipeUnit(q, 1), units), 'g', 10);
}

// The row that plays `role` for the pipe `pipe`, read by the window, holding a number.
std::optional<int> rowOfRole(CalculatorWindow *w, Quantity::Role role, const QString &pipe, const QList<int> &read)
{
    for (int row : read)
        if (const BoxSpec *b = w->spec().box(row); b && b->quantity.agreesAs() == role && b->checkedAs.pipe == pipe
                                                   && w->textBox(row) && ParseNumber(w->textBox(row)->text()))
            return row;
    return std::nullopt;
}

// The rows a press of Calculate reads: what it asks for and what it takes where a number stands.
QList<int> rowsRead(CalculatorWindow *w) { return w->rowsCalculateReads() + w->rowsReadWhereNumbers(); }

} // namespace

class TestFaultFocus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    void boxAtFaultComesForward_data() { addEveryCalculatorInBothUnits(); }
    void boxAtFaultComesForward()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = nullptr;
        QHash<int, QString> sound;
        QString why;
        if (!soundWindow(formId, program, &w, &sound, &why))
            QSKIP(qPrintable(why));
        const UnitSystem system = w->calculationUnits();
        QStringList faults;
        int refusals = 0;
        for (int row : rowsRead(w)) {
            QLineEdit *box = w->box(row);
            const BoxSpec *b = w->spec().box(row);
            const QString bad = b ? refusedValue(*b, system) : QString();
            if (!box || !sound.contains(row) || !box->isEnabled() || bad.isEmpty())
                continue;
            // A box read only where it holds a number may be one the method does not take under
            // the picks made (a run's copy of the regulator's pressure).
            const Press press = tryRefusal(w, row, bad, QStringLiteral("Text1(%1) = %2: ").arg(row).arg(bad),
                                           w->rowsReadWhereNumbers().contains(row), sound, program, &faults);
            refusals += press == Press::Refused ? 1 : 0;
        }
        if (refusals == 0)
            QSKIP("no box Calculate reads has a value its domain refuses");
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // A pair that disagrees (a wall of half its pipe, a bore as wide as its pipe, a flaw through
    // its wall, a roughness as tall as the bore, a trench narrower than its pipe, an orifice bore
    // as wide as its meter tube, a pressure fallen to that is the one it falls from, level
    // pressures): after the message the caret stands in the box its agreement names second, its
    // page in front.
    void disagreeingBoxTakesTheFocus_data() { addEveryCalculatorInBothUnits(); }
    void disagreeingBoxTakesTheFocus()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = nullptr;
        QHash<int, QString> sound;
        QString why;
        if (!soundWindow(formId, program, &w, &sound, &why))
            QSKIP(qPrintable(why));
        const UnitSystem system = w->calculationUnits();
        using R = Quantity::Role;
        struct Pair {
            R second;
            QList<R> first;
            double share; // of the first's value that the second is typed at
        };
        // A margin of a thousandth past the bound, so that a Metric conversion cannot bring it back.
        const Pair pairs[] = {{R::Wall, {R::OutsideDiameter}, 0.5005},
                              {R::InsideDiameter, {R::OutsideDiameter}, 1.001},
                              {R::FlawDepth, {R::Wall}, 1.001},
                              {R::Roughness, {R::InsideDiameter, R::OutsideDiameter}, 1.001},
                              {R::TrenchWidth, {R::OutsideDiameter}, 0.5},
                              {R::OrificeBore, {R::InsideDiameter}, 1.001},
                              {R::PressureTo, {R::PressureFrom}, 1},
                              {R::Downstream, {R::Upstream}, 1}};
        const QList<int> read = rowsRead(w);
        QStringList faults;
        int pairsTried = 0;
        for (int row : read) {
            const BoxSpec *b = w->spec().box(row);
            if (!b || !editable(w, row) || !sound.contains(row))
                continue;
            for (const Pair &pair : pairs) {
                if (b->quantity.agreesAs() != pair.second)
                    continue;
                std::optional<int> first;
                for (R role : pair.first)
                    if (!first)
                        first = rowOfRole(w, role, b->checkedAs.pipe, read);
                if (!first || *first == row)
                    continue;
                const QString firstText = w->textBox(*first)->text();
                // Pressures alike are typed alike: the same text stands for the same pressure.
                const bool pressures = pair.share == 1;
                const QString bad = pressures ? firstText
                                              : typedFromPipeUnits(w, row, pair.share * inPipeUnits(w, *first, *ParseNumber(firstText), system), system);
                const QString where = QStringLiteral("Text1(%1) = %2 against Text1(%3) = %4: ").arg(row).arg(bad).arg(*first).arg(firstText);
                // The first box typed again after the second: the agreement, not the last edit,
                // names the box at fault.
                pairsTried += tryRefusal(w, row, bad, where, false, sound, program, &faults, *first) != Press::Untried ? 1 : 0;
            }
        }
        if (pairsTried == 0)
            QSKIP("no pair of inputs that must agree is typed here");
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // A value inside its domain that the method still cannot work with (a potential of 1e308, a
    // flow too large for its pressures): after the message the caret stands in the box just
    // typed, the last edited, or in the box of a pair it made disagree.
    void otherFaultTakesTheLastEdited_data() { addEveryCalculatorInBothUnits(); }
    void otherFaultTakesTheLastEdited()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = nullptr;
        QHash<int, QString> sound;
        QString why;
        if (!soundWindow(formId, program, &w, &sound, &why))
            QSKIP(qPrintable(why));
        const UnitSystem system = w->calculationUnits();
        QStringList faults;
        int refusals = 0;
        for (int row : rowsRead(w)) {
            const BoxSpec *b = w->spec().box(row);
            if (!b || !editable(w, row) || !sound.contains(row))
                continue;
            const Domain d = w->domainOf(row);
            // The greatest, the least and the most negative values its domain takes, of a few.
            QStringList tries;
            const double ceiling = system == UnitSystem::Metric ? d.metricCeiling : d.ceiling;
            for (const QList<double> &candidates : QList<QList<double>>{{ceiling, 1e300, 1e100, 1e30, 1e15, 1e9},
                                                                        {1e-300, 1e-30, 1e-9},
                                                                        {-1e300, -1e30, -1e9}})
                for (double v : candidates)
                    if (std::isfinite(v) && d.admits(v, system, 0)) {
                        tries << QString::number(v, 'g', 15);
                        break;
                    }
            for (const QString &value : tries) {
                typeInto(w->box(row), value);
                // What computes, or a method's notice beside its results, leaves the focus be.
                if (calculateFromElsewhere(w, w->box(row), program) != Press::Refused)
                    continue;
                ++refusals;
                const QString where = QStringLiteral("Text1(%1) = %2: ").arg(row).arg(value);
                if (program.messages.lastText() == outOfRange) {
                    const std::optional<int> at = focusedRow(w);
                    // A pipe's dimension or a pressure may make another of its pair disagree; a
                    // diameter window's inputs drive the bore its roughness is judged against.
                    const Quantity::Role atRole = at ? w->spec().box(*at)->quantity.agreesAs() : Quantity::Role::None;
                    const bool pairOfIt = atRole == Quantity::Role::Roughness
                                          || (b->quantity.agreesAs() != Quantity::Role::None && atRole != Quantity::Role::None);
                    if (at != row && !pairOfIt)
                        faults << where + focusIn(w, row);
                    else if (!w->textBox(*at)->isVisible())
                        faults << where + QStringLiteral("the page of Text1(%1) stayed behind").arg(*at);
                } else if (const QString f = focusOnAnInput(w); !f.isEmpty()) {
                    faults << where + f + QStringLiteral(" after \"%1\"").arg(program.messages.lastText());
                }
            }
            typeInto(w->box(row), sound.value(row));
        }
        if (refusals == 0)
            QSKIP("every value its domains take computes, or draws a notice beside the results");
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // The crossings' own messages about the wall (its ratio to the diameter outside 0.01 to
    // 0.08) bring the pipe page forward with the caret in the wall box.
    void wallMessagesTakeTheWallBox_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<double>("ratio"); // of the wall to the diameter typed
        for (const char *formId : {"frmGas_Highway", "frmGas_Railroad"})
            for (const char *units : {"English", "Metric"})
                for (double ratio : {0.09, 0.009})
                    QTest::addRow("%s %s tw/D %g", formId, units, ratio) << QString::fromLatin1(formId) << QString::fromLatin1(units) << ratio;
    }
    void wallMessagesTakeTheWallBox()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(double, ratio);
        TestProgram program(units);
        CalculatorWindow *w = nullptr;
        QHash<int, QString> sound;
        QString why;
        QVERIFY2(soundWindow(formId, program, &w, &sound, &why), qPrintable(why));
        constexpr int Diameter = 1, Wall = 2;
        // The wall and the diameter are typed in one unit (in. or mm); the diameter typed again
        // after the wall, so that the message, not the last edit, names the box.
        const QString diameter = w->box(Diameter)->text();
        typeInto(w->box(Wall), QString::number(ratio * ParseNumber(diameter).value(), 'g', 6));
        typeInto(w->box(Diameter), diameter);
        QCOMPARE(calculateFromElsewhere(w, w->box(Wall), program), Press::Refused);
        QVERIFY(program.messages.lastText().startsWith(QLatin1String("Numerical value for pipe wall thickness/outside pipe diameter ratio")));
        QCOMPARE(focusIn(w, Wall), QString());
    }

    // A compressibility fit worked outside its range (the line pack at 15,000 psig, the gas
    // mixture at 6,000 psia) is the fault of its pressure, temperature and gravity: the caret
    // goes to the one of them last edited, whatever box was edited after it.
    void compressibilityBlamesTheFitsInputs_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        for (const char *formId : {"frmAGA", "frmBlowdownTime", "frmPackInVuzarizo", "frmHotTap"})
            for (const char *units : {"English", "Metric"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(formId), QLatin1String(units))))
                    << QString::fromLatin1(formId) << QString::fromLatin1(units);
    }
    void compressibilityBlamesTheFitsInputs()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = nullptr;
        QHash<int, QString> sound;
        QString why;
        QVERIFY2(soundWindow(formId, program, &w, &sound, &why), qPrintable(why));
        const UnitSystem system = w->calculationUnits();
        using K = Quantity::Kind;
        // The pressure the gas stands at (a line's, not a base pressure), a temperature, and a
        // box the fit does not read.
        std::optional<int> pressure, temperature, other;
        for (int row : rowsRead(w)) {
            if (!editable(w, row) || !sound.contains(row))
                continue;
            const K kind = w->measures(row).kind;
            if (kind == K::GaugePressure || (kind == K::AbsolutePressure && !pressure))
                pressure = pressure && w->measures(*pressure).kind == K::GaugePressure ? pressure : row;
            else if (kind == K::Temperature && !temperature)
                temperature = row;
            else if (!other && w->rowsCalculateReads().contains(row)
                     && !QList<K>{K::AbsolutePressure, K::GasGravity, K::RelativeDensity, K::MolarMass, K::MoleFraction}.contains(kind))
                other = row;
        }
        QVERIFY(pressure);
        QString high;
        for (double psi : {6000.0, 8000.0, 15000.0}) {
            high = QString::number(w->measures(*pressure).typed(psi, system), 'g', 10);
            typeInto(w->box(*pressure), high);
            if (calculateFromElsewhere(w, w->box(*pressure), program) == Press::Refused)
                break;
            high.clear();
        }
        QVERIFY2(!high.isEmpty(), "no pressure up to 15,000 psi takes the fit outside its range");
        QCOMPARE(program.messages.lastText(), outOfRange);
        QCOMPARE(focusIn(w, *pressure), QString());
        // A box the fit does not read, edited after the pressure, is not to blame.
        if (other) {
            typeInto(w->box(*other), sound.value(*other));
            QCOMPARE(calculateFromElsewhere(w, w->box(*other), program), Press::Refused);
            QCOMPARE(focusIn(w, *pressure), QString());
        }
        // The fit's temperature edited after it is.
        if (temperature) {
            typeInto(w->box(*temperature), sound.value(*temperature));
            QCOMPARE(calculateFromElsewhere(w, w->box(*temperature), program), Press::Refused);
            QCOMPARE(focusIn(w, *temperature), QString());
        }
    }

    // A method's own message about one input held against a limit worked out from others, or
    // about two it compares: the caret goes to the one it is about, of two the later Calculate
    // reads (the box, where the other is a list), its page in front. The other of the two is
    // edited after the one at fault, so that the last edit would name the wrong box.
    void ownMessageTakesTheBoxItIsAbout_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("atFault");  // typed at `factor` times `against`
        QTest::addColumn<QString>("against");  // as typed
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("editedAfter"); // a list takes its last entry
        QTest::addColumn<QString>("message");  // how the method's message begins
        QTest::addColumn<QString>("option");   // clicked before the sound inputs are typed
        struct Case {
            const char *formId, *atFault, *against;
            double factor;
            const char *editedAfter, *message, *option = "";
        };
        const char *suction = "Suction pressure must be lower than discharge pressure!";
        const Case cases[] = {
            // Suction at discharge: the discharge pressure, read after it.
            {"frmCCAdiabaticHead", "dischargePressure", "suctionPressure", 1, "suctionPressure", suction},
            {"frmCCAdiabaticHorsepower", "dischargePressure", "suctionPressure", 1, "suctionPressure", suction},
            {"frmCCPolytropicHorsepower", "dischargePressure", "suctionPressure", 1, "suctionPressure", suction},
            {"frmRCCylinderCapacity", "dischargePressure", "suctionPressure", 1, "suctionPressure", suction},
            {"frmPackInVuzarizo", "downstream", "upstream", 1.1, "upstream", "Downstream pressure can not be higher"},
            // A stack as wide as its pipe.
            {"frmBlowdownTime", "stack", "pipe", 1, "pipe", "Inside diameter of blowdown stack"},
            {"frmOhmsLaw", "anodeGeometry", "cathodeGeometry", 1, "cathodeGeometry", "Incorrect data for geometry factors!"},
            // Soil over the pipe of 0.4 of the trench: the depth, box 16.
            {"frmGPTC_Appendix_G_192_15", "depth", "trenchWidth", 0.4, "trenchWidth", "The ratio of the vuzarizo depth"},
            // A trench of a hundredth of its width, narrower than the pipe: the trench.
            {"frmGPTC_Appendix_G_192_15", "trenchWidth", "trenchWidth", 0.01, "outsideDiameter", "Trench width or bore diameter is smaller"},
            {"frmGPTC_Appendix_G_192_15", "pressure", "pressure", 100, "outsideDiameter", "Internal vuzarizo pressure can not exceed"},
            // The pipe wider than its borehole: the collapse reads the borehole first, the pull
            // force the pipe.
            {"frmPE_Collapse", "outsideDiameter", "boreholeDiameter", 1.01, "boreholeDiameter", "Please check numerical values for pipe outside"},
            {"frmPE_PullForce", "boreholeDiameter", "outsideDiameter", 0.99, "outsideDiameter", "Please check input numerical values for pipe"},
            {"frmCPAttenuation", "distance", "halfDistance", 1.1, "halfDistance", "The length of X can not be greater"},
            // A bore below the smallest blow-off valve, one inch, whatever size is picked.
            {"frmPurgingCalculations", "diameter", "diameter", 0.05, "size", "The size of the blow-off valve"},
            {"frmReinforcement", "branchDiameter", "headerDiameter", 1, "headerDiameter", "Branch pipe diameter cannot be equal"},
            {"frmReinforcement", "padThickness", "padThickness", 0.1, "headerDiameter", "In accordance with ASME B31.8"},
            // One input held against a limit worked out from the others: the MAOP, the test
            // pressure it asks for, the percent of SMYS that test reaches.
            {"frmMaxPipeSpan", "operatingPressure", "operatingPressure", 100, "outsideDiameter", "Operating pressure "},
            // The pipe hydrotested ("Yes").
            {"frmMaxPipeSpan", "testPressure", "testPressure", 0.1, "outsideDiameter", "Hydotesting test pressure must",
             "Option1"},
            {"frmMaxPipeSpan", "testPercentSmys", "testPercentSmys", 0.1, "outsideDiameter",
             "Percent of SMYS for hydrotesting", "Option1"},
            {"frmHotTap", "pressureLoss", "pressureLoss", 0, "flow", "Pressure Loss can not be zero !"},
            {"frmATL_PE_GasPipe", "dimensionRatio", "dimensionRatio", -1, "outsideDiameter", "Pipe dimension ratio can not be less"},
        };
        for (const Case &c : cases)
            for (const char *units : {"English", "Metric"})
                QTest::addRow("%s %s %s", c.formId, c.atFault, units)
                    << QString::fromLatin1(c.formId) << QString::fromLatin1(units) << QString::fromLatin1(c.atFault)
                    << QString::fromLatin1(c.against) << c.factor << QString::fromLatin1(c.editedAfter)
                    << QString::fromLatin1(c.message) << QString::fromLatin1(c.option);
    }
    void ownMessageTakesTheBoxItIsAbout()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, atFault);
        QFETCH(QString, against);
        QFETCH(double, factor);
        QFETCH(QString, editedAfter);
        QFETCH(QString, message);
        QFETCH(QString, option);
        TestProgram program(units);
        if (!option.isEmpty()) {
            QAbstractButton *button = showCalculator(formId)->findChild<QAbstractButton *>(option);
            QVERIFY(button);
            button->click();
        }
        CalculatorWindow *w = nullptr;
        QHash<int, QString> sound;
        QString why;
        QVERIFY2(soundWindow(formId, program, &w, &sound, &why), qPrintable(why));
        const auto rowOf = [w](const QString &id) {
            const BoxSpec *b = w->spec().row(id);
            return b ? b->index : -1;
        };
        const int row = rowOf(atFault), other = rowOf(against), after = rowOf(editedAfter);
        QVERIFY(row >= 0 && other >= 0 && after >= 0);
        // The two boxes of a case are typed in one unit: the same text stands for the same value.
        const QString againstText = w->textBox(other)->text();
        const QString bad = factor == 1 ? againstText : QString::number(factor * ParseNumber(againstText).value(), 'g', 10);
        typeInto(w->box(row), bad);
        if (QComboBox *list = w->list(after); list && w->spec().box(after)->rowKind == RowKind::List) {
            list->setFocus();
            list->setCurrentIndex(list->count() - 1);
            emit list->activated(list->count() - 1);
        } else {
            typeInto(w->box(after), QString(w->box(after)->text()));
        }
        // The span's MAOP stays shown beside a failed test check: that press wrote a result.
        QVERIFY(calculateFromElsewhere(w, w->box(row), program) != Press::Untried);
        QVERIFY2(program.messages.lastText().startsWith(message) && program.messages.lastText() != outOfRange,
                 qPrintable(program.messages.lastText()));
        QCOMPARE(focusIn(w, row), QString());
    }

    // A box Save requires that no calculation reads (a grade's name beside the SMYS typed) may
    // stand empty beside every result: Save's message then puts the caret in it, its page
    // brought forward, where the window states no focus of its own for it. The other side: the
    // same window with that box filled again saves with no message.
    void emptyBoxBesideResultsTakesTheFocus_data() { addEveryCalculatorInBothUnits(true); }
    void emptyBoxBesideResultsTakesTheFocus()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        const SaveRules &rules = w->spec().saveRules;
        QList<int> unread;
        for (int row : w->spec().requiredBoxes) {
            const BoxSpec *b = w->spec().box(row);
            const bool read = !b || b->result || w->spec().inputOrder.contains(row)
                              || std::any_of(w->spec().calculations.begin(), w->spec().calculations.end(),
                                             [row](const ::Calculation &c) { return c.inputs.contains(row) || c.results.contains(row); });
            if (!read && w->box(row) && w->box(row)->isEnabled() && !rules.focusOnEmpty.beforeMessage.contains(row)
                && !rules.focusOnEmpty.afterMessage.contains(row))
                unread << row;
        }
        if (unread.isEmpty())
            QSKIP("every box Save requires is read by a calculation, or has a focus of its own");
        if (methodOfOtherUnits(formId, w->calculationUnits()))
            QSKIP("its method is worked in the other units system only");
        const QHash<int, QString> sound = soundInputs(w, w->calculationUnits());
        pickWhereNone(w);
        typeSoundByKeys(w, sound);
        w->headerBox(0)->setText(QStringLiteral("Line 7"));
        w->headerBox(1)->setText(QStringLiteral("River crossing"));
        w->calculateButton()->click();
        if (!program.messages.messages.isEmpty())
            QSKIP(qPrintable(QStringLiteral("its typical inputs draw \"%1\"").arg(program.messages.lastText())));
        QStringList faults;
        int checked = 0;
        for (int row : unread) {
            const QString kept = w->box(row)->text();
            if (kept.isEmpty())
                continue;
            w->box(row)->clear();
            if (QTabWidget *pages = w->pages())
                pages->setCurrentIndex(pages->count() - 1);
            w->saveButton()->setFocus();
            program.messages.clear();
            w->saveButton()->click();
            if (program.messages.lastText() != QLatin1String("Please first complete calculation procedure. "))
                continue; // a box before it in Save's order, or the window's own refusal
            ++checked;
            if (w->focusWidget() != w->box(row) || !w->box(row)->isVisibleTo(w))
                faults << QStringLiteral("Text1(%1) empty: the focus in %2")
                              .arg(row)
                              .arg(w->focusWidget() ? w->focusWidget()->objectName() : QStringLiteral("nothing"));
            w->box(row)->setText(kept);
        }
        if (checked == 0)
            QSKIP("no box of them stands filled beside the results for Save to find empty alone");
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }
};

PLEXOR_TEST(TestFaultFocus)
#include "tst_fault_focus.moc"
