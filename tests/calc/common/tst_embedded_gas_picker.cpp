// The gas picker embedded by windows of other areas, configured as the relief valve and
// hot tap windows carry it: the critical flow ratio copied to a box, the gas gravity
// M / 29, "Natural Gas" first, no option pair, captions "of Gas or Vapor".
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "calc/common/gas_picker.h"
#include "framework/calculator_window.h"
#include "description/formula.h"
#include "framework/program_state.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

BoxSpec namedBox(int index, const char *caption, const char *id)
{
    BoxSpec b = makeBox(index, QLatin1String(caption), QLatin1String(caption));
    b.control = QStringLiteral("Text4(%1)").arg(index);
    b.captionControl = QStringLiteral("Label4(%1)").arg(index);
    b.id = QLatin1String(id);
    return b;
}

// A host with the boxes the two configurations write, and a result that reads them.
const CalculatorSpec &hostSpec()
{
    static const CalculatorSpec spec = [] {
        CalculatorSpec s;
        s.formId = QStringLiteral("frmTestGasHost");
        s.title = QStringLiteral("Gas Host");
        s.boxes = {namedBox(5, "Gas Gravity", "gravity"), namedBox(7, "Molecular Weight of Gas or Vapor", "m"),
                   namedBox(8, "Specific Heat Ratio", "k"), namedBox(9, "Critical Flow Ratio", "r"),
                   namedBox(10, "M times k", "product")};
        s.boxes[4].result = true;
        s.boxes[4].mask.english = s.boxes[4].mask.metric = QStringLiteral("0.00");
        s.inputOrder = {7, 8};
        s.resultBoxes = {10};
        s.formula = [](const FormulaInputs &in, UnitSystem) {
            return FormulaResults().set(QStringLiteral("product"), in["m"] * in["k"]);
        };
        return s;
    }();
    return spec;
}

class GasHostWindow : public CalculatorWindow {
public:
    GasHostWindow(ProgramState &program, const GasPickerConfig &config) : CalculatorWindow(hostSpec(), program)
    {
        picker_ = new GasPicker(config, this);
        sideLayout()->addWidget(picker_);
    }
    GasPicker *picker() const { return picker_; }

protected:
    void openLists() override { picker_->open(); }

private:
    GasPicker *picker_ = nullptr;
};

GasPickerConfig reliefValve()
{
    GasPickerConfig c;
    c.frameCaption = QStringLiteral("Select Gas or Vapor: ");
    c.molecularWeightOption = QStringLiteral("Molecular Weight of Gas or Vapor");
    c.gravityOption = QStringLiteral("Specific Gravity of Gas or Vapor");
    c.molecularWeightRow = QStringLiteral("m");
    c.heatRatioRow = QStringLiteral("k");
    c.criticalRatioRow = QStringLiteral("r");
    c.molecularWeightCaption = QStringLiteral("Label4(7)");
    return c;
}

GasPickerConfig hotTap()
{
    GasPickerConfig c;
    c.frameCaption = QStringLiteral("Select Gas or Vapor: ");
    c.naturalGasFirst = true;
    c.hasOptionPair = false;
    c.molecularWeightRow = QStringLiteral("m");
    c.heatRatioRow = QStringLiteral("k");
    c.gravityRow = QStringLiteral("gravity");
    return c;
}

std::unique_ptr<GasHostWindow> openHost(const GasPickerConfig &config)
{
    auto w = std::make_unique<GasHostWindow>(testState(), config);
    w->open();
    return w;
}

QStringList texts(const CalculatorWindow *w, const QList<int> &boxes)
{
    QStringList t;
    for (int i : boxes)
        t << w->box(i)->text();
    return t;
}

void pick(GasPicker *p, const QString &gas)
{
    p->gasList()->setCurrentIndex(int(p->gasList()->findText(gas)));
}

} // namespace

class TestEmbeddedGasPicker : public QObject {
    Q_OBJECT
private slots:
    // The opening picks natural gas (k 1.27: r = (2 / 2.27)^(1.27 / 0.27) = 0.5512);
    // Air: k 1.403, r = (2 / 2.403)^(1.403 / 0.403) = 0.5278.
    void reliefValvePicks()
    {
        TestProgram program;
        auto w = openHost(reliefValve());
        GasPicker *p = w->picker();
        QCOMPARE(p->gasList()->itemText(0), QStringLiteral("Air"));
        QCOMPARE(texts(w.get(), {5, 7, 8, 9}), QStringList({"", "17.4", "1.27", "0.551"}));
        QCOMPARE(p->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QStringLiteral("Select Gas or Vapor: "));
        pick(p, QStringLiteral("Air"));
        QCOMPARE(texts(w.get(), {7, 8, 9}), QStringList({"28.964", "1.403", "0.528"}));

        p->gravityOption()->click();
        QCOMPARE(w->caption(7)->text(), QStringLiteral("Specific Gravity of Gas or Vapor"));
        QCOMPARE(w->box(7)->text(), QString());
        pick(p, QStringLiteral("Propane"));
        // k 1.13: r = (2 / 2.13)^(1.13 / 0.13) = 0.5785.
        QCOMPARE(texts(w.get(), {7, 8, 9}), QStringList({"", "1.13", "0.578"}));
        QCOMPARE(w->caption(7)->text(), QStringLiteral("Specific Gravity of Gas or Vapor"));
        p->molecularWeightOption()->click();
        QCOMPARE(w->caption(7)->text(), QStringLiteral("Molecular Weight of Gas or Vapor"));
        QCOMPARE(w->box(7)->text(), QString());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Natural gas first, no option pair, and the gravity M / 29 before M and k:
    // 17.4 / 29 = 0.600, 28.964 / 29 = 0.99876.
    void hotTapPicks()
    {
        TestProgram program;
        auto w = openHost(hotTap());
        GasPicker *p = w->picker();
        QCOMPARE(p->gasList()->itemText(0), QStringLiteral("Natural Gas"));
        QCOMPARE(p->gasList()->itemText(1), QStringLiteral("Air"));
        QCOMPARE(p->gasList()->currentIndex(), 0);
        QVERIFY(!p->molecularWeightOption() && !p->gravityOption());
        QVERIFY(!w->findChild<QRadioButton *>(QStringLiteral("Option3")));
        QVERIFY(p->molecularWeightChosen());
        QCOMPARE(texts(w.get(), {5, 7, 8, 9}), QStringList({"0.600", "17.4", "1.27", ""}));
        pick(p, QStringLiteral("Air"));
        QCOMPARE(texts(w.get(), {5, 7, 8}), QStringList({"0.999", "28.964", "1.403"}));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A user's pick changes the inputs of the calculation: its results go.
    void pickEmptiesResults()
    {
        TestProgram program;
        auto w = openHost(hotTap());
        w->calculateButton()->click();
        QCOMPARE(w->box(10)->text(), QStringLiteral("22.10"));
        pick(w->picker(), QStringLiteral("Methane"));
        QCOMPARE(w->box(10)->text(), QString());
        w->calculateButton()->click();
        // Methane: 16.043 × 1.31 = 21.02.
        QCOMPARE(w->box(10)->text(), QStringLiteral("21.02"));
    }
};

PLEXOR_TEST(TestEmbeddedGasPicker)
#include "tst_embedded_gas_picker.moc"
