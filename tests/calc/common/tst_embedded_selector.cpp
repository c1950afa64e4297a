// The steel pipe selector embedded by a window of another area: a cased
// crossing with a carrier pipe and a casing pipe, each picked with its own
// selector into boxes of its own array, the casing's inside diameter derived by
// the window, and the radial clearance between the two as the result.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "calc/common/steel_pipe_selector.h"
#include "framework/calculator_window.h"
#include "description/formula.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

Q_DECLARE_METATYPE(steel::PipeStandard)

namespace {

BoxSpec namedBox(int index, const char *control, const char *caption, const char *id = "")
{
    BoxSpec b = makeBox(index, QLatin1String(caption), QLatin1String(caption));
    b.control = QLatin1String(control);
    b.id = QLatin1String(id);
    return b;
}

const CalculatorSpec &crossingSpec()
{
    static const CalculatorSpec spec = [] {
        CalculatorSpec s;
        s.formId = QStringLiteral("frmTestCasedCrossing");
        s.title = QStringLiteral("Cased Crossing");
        s.boxes = {namedBox(0, "Text4(0)", "Carrier Nominal Pipe Size", "carrierSize"),
                   namedBox(1, "Text4(1)", "Carrier Outside Diameter", "carrierOutside"),
                   namedBox(2, "Text4(2)", "Carrier Wall Thickness", "carrierWall"),
                   namedBox(3, "Text6(0)", "Casing Nominal Pipe Size", "casingSize"),
                   namedBox(4, "Text6(1)", "Casing Outside Diameter", "casingOutside"),
                   namedBox(5, "Text6(2)", "Casing Wall Thickness", "casingWall"),
                   namedBox(6, "Text6(3)", "Casing Inside Diameter", "casingInside"),
                   namedBox(7, "Text7(0)", "Radial Clearance", "clearance")};
        s.boxes[7].result = true;
        s.boxes[7].mask.english = QStringLiteral("0.000");
        s.boxes[7].mask.metric = QStringLiteral("0.0");
        s.inputOrder = {1, 6};
        s.resultBoxes = {7};
        s.formula = [](const FormulaInputs &in, UnitSystem) {
            return FormulaResults().set(QStringLiteral("clearance"), (in["casingInside"] - in["carrierOutside"]) / 2);
        };
        return s;
    }();
    return spec;
}

// The host: two selectors, configured from locals that end with the constructor.
class CasedCrossingWindow : public CalculatorWindow {
public:
    explicit CasedCrossingWindow(ProgramState &program) : CalculatorWindow(crossingSpec(), program)
    {
        SteelPipeSelectorConfig carrier;
        carrier.namePrefix = QStringLiteral("Carrier");
        carrier.gradeListsShown = false;
        carrier.sizeRow = QStringLiteral("carrierSize");
        carrier.outsideDiameterRow = QStringLiteral("carrierOutside");
        carrier.wallThicknessRow = QStringLiteral("carrierWall");
        carrier.switchEmpties = {carrier.sizeRow, carrier.outsideDiameterRow, carrier.wallThicknessRow};
        carrier_ = new SteelPipeSelector(carrier, this);
        sideLayout()->addWidget(carrier_);

        SteelPipeSelectorConfig casing = carrier;
        casing.namePrefix = QStringLiteral("Casing");
        casing.lineWholeMillimetres = false;
        casing.sizeRow = QStringLiteral("casingSize");
        casing.outsideDiameterRow = QStringLiteral("casingOutside");
        casing.wallThicknessRow = QStringLiteral("casingWall");
        casing.switchEmpties = {casing.sizeRow, casing.outsideDiameterRow, casing.wallThicknessRow};
        // The inside diameter follows every pick: outside diameter - 2 x wall.
        casing.afterPick = [](SteelPipeSelector &s) {
            const std::optional<double> outside = ParseNumber(s.rowBox(QStringLiteral("casingOutside"))->text());
            const std::optional<double> wall = ParseNumber(s.rowBox(QStringLiteral("casingWall"))->text());
            s.writeRow(QStringLiteral("casingInside"),
                       outside && wall ? FormatMask(*outside - 2 * *wall, QStringLiteral("0.000")) : QString());
        };
        casing_ = new SteelPipeSelector(casing, this);
        sideLayout()->addWidget(casing_);
    }

    SteelPipeSelector *carrier() const { return carrier_; }
    SteelPipeSelector *casing() const { return casing_; }

    void resetForRestore() override
    {
        CalculatorWindow::resetForRestore();
        carrier_->resetForRestore();
        casing_->resetForRestore();
    }

protected:
    void openLists() override
    {
        carrier_->open();
        casing_->open();
    }

private:
    SteelPipeSelector *carrier_ = nullptr;
    SteelPipeSelector *casing_ = nullptr;
};

std::unique_ptr<CasedCrossingWindow> openCrossing()
{
    auto w = std::make_unique<CasedCrossingWindow>(testState());
    w->open();
    return w;
}

QComboBox *list(QWidget *w, const QString &name) { return w->findChild<QComboBox *>(name); }

QRadioButton *option(QWidget *w, const QString &name) { return w->findChild<QRadioButton *>(name); }

QLineEdit *box(QWidget *w, const QString &name) { return w->findChild<QLineEdit *>(name); }

// The user's pick of an entry: a change of entry and then its activation.
QStringList texts(QWidget *w, const QStringList &names)
{
    QStringList out;
    for (const QString &n : names)
        out << (box(w, n) ? box(w, n)->text() : QStringLiteral("<none>"));
    return out;
}

const QStringList carrierBoxes{"Text4(0)", "Text4(1)", "Text4(2)"};
const QStringList casingBoxes{"Text6(0)", "Text6(1)", "Text6(2)", "Text6(3)"};

// Carrier 6 5/8 line pipe with a 0.280 in wall inside a casing of NPS 12
// standard pipe with its 0.375 in standard wall, calculated.
void pickCrossing(QWidget *w)
{
    QVERIFY(userPick(list(w, "CarrierAPICombo1"), " 6 5/8"));
    QVERIFY(userPick(list(w, "CarrierAPICombo2"), "0.280"));
    QTest::mouseClick(option(w, "CasingOptionASTM"), Qt::LeftButton);
    QVERIFY(userPick(list(w, "CasingCombo1ASTM"), "12"));
    QVERIFY(userPick(list(w, "CasingCombo2ASTM"), "0.375"));
}

} // namespace

class TestEmbeddedSelector : public QObject {
    Q_OBJECT
private slots:
    void twoSelectorsWriteTheirOwnBoxes()
    {
        TestProgram program;
        const auto w = openCrossing();
        // Each selector names its controls with its prefix.
        for (const char *name : {"CarrierAPICombo1", "CarrierCombo2ASTM", "CasingAPICombo1", "CasingCombo2ASTM"})
            QVERIFY2(list(w.get(), name), name);
        QVERIFY(!list(w.get(), "APICombo1"));
        QVERIFY(option(w.get(), "CarrierOptionAPI")->isChecked());
        QVERIFY(option(w.get(), "CasingOptionAPI")->isChecked());
        QVERIFY(w->findChild<QGroupBox *>("CasingfrmAPI5L")->isVisibleTo(w.get()));
        // The opening picked the first line pipe size of both and wrote nothing
        // that stays, the derived inside diameter included.
        QCOMPARE(list(w.get(), "CasingAPICombo1")->currentText(), QStringLiteral(" 1/8"));
        QCOMPARE(texts(w.get(), carrierBoxes + casingBoxes), QStringList(7, QString()));

        QVERIFY(userPick(list(w.get(), "CarrierAPICombo1"), " 6 5/8"));
        QCOMPARE(texts(w.get(), carrierBoxes), QStringList({" 6 5/8", "6.63", ""}));
        QCOMPARE(texts(w.get(), casingBoxes), QStringList(4, QString()));

        QTest::mouseClick(option(w.get(), "CasingOptionASTM"), Qt::LeftButton);
        QVERIFY(option(w.get(), "CarrierOptionAPI")->isChecked());
        QVERIFY(userPick(list(w.get(), "CasingCombo1ASTM"), "12"));
        // No wall yet: no inside diameter.
        QCOMPARE(texts(w.get(), casingBoxes), QStringList({"12", "12.750", "", ""}));
        QVERIFY(userPick(list(w.get(), "CasingCombo2ASTM"), "0.375"));
        // ASME B36.10 NPS 12 standard wall: 12.750 - 2 x 0.375 = 12.000 in.,
        // the inside diameter the table gives.
        QCOMPARE(texts(w.get(), casingBoxes), QStringList({"12", "12.750", "0.375", "12.000"}));
        QVERIFY(userPick(list(w.get(), "CarrierAPICombo2"), "0.280"));
        QCOMPARE(texts(w.get(), carrierBoxes), QStringList({" 6 5/8", "6.63", "0.280"}));
        QCOMPARE(texts(w.get(), casingBoxes), QStringList({"12", "12.750", "0.375", "12.000"}));

        // Radial clearance (12.000 - 6.63) / 2 = 2.685 in.
        w->calculateButton()->click();
        QCOMPARE(box(w.get(), "Text7(0)")->text(), QStringLiteral("2.685"));
        QVERIFY(program.messages.messages.isEmpty());

        // The casing's switch empties its boxes, the derived one with them, and
        // leaves the carrier's.
        QTest::mouseClick(option(w.get(), "CasingOptionAPI"), Qt::LeftButton);
        QCOMPARE(texts(w.get(), casingBoxes), QStringList(4, QString()));
        QCOMPARE(texts(w.get(), carrierBoxes), QStringList({" 6 5/8", "6.63", "0.280"}));
    }

    // Metric line pipe above 406.4 mm: whole millimetres where the setting is on
    // (the carrier), the tenth kept where it is off (the casing).
    void wholeMillimetres_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("withRule");
        QTest::addColumn<QString>("withoutRule");
        // 16 x 25.4 = 406.4 mm: not above, both keep the tenth.
        QTest::newRow("16 in") << "Metric" << " 16" << "406.4" << "406.4";
        // 18 x 25.4 = 457.2 mm, above 406.4: 457 with the rule.
        QTest::newRow("18 in") << "Metric" << " 18" << "457.0" << "457.2";
        // 24 x 25.4 = 609.6 mm: 610 with the rule.
        QTest::newRow("24 in") << "Metric" << " 24" << "610.0" << "609.6";
        // 20 x 25.4 = 508.0 mm exactly: the same either way.
        QTest::newRow("20 in") << "Metric" << " 20" << "508.0" << "508.0";
        // English inches are not touched by the rule.
        QTest::newRow("18 in English") << "English" << " 18" << "18.00" << "18.00";
    }
    void wholeMillimetres()
    {
        QFETCH(QString, units);
        QFETCH(QString, size);
        QFETCH(QString, withRule);
        QFETCH(QString, withoutRule);
        TestProgram program(units);
        const auto w = openCrossing();
        QVERIFY(w->carrier()->config().lineWholeMillimetres);
        QVERIFY(!w->casing()->config().lineWholeMillimetres);
        QVERIFY(userPick(list(w.get(), "CarrierAPICombo1"), size));
        QVERIFY(userPick(list(w.get(), "CasingAPICombo1"), size));
        QCOMPARE(box(w.get(), "Text4(1)")->text(), withRule);
        QCOMPARE(box(w.get(), "Text6(1)")->text(), withoutRule);
    }

    // A pick that writes a box is the user's edit of that input: the result of
    // the earlier pipe goes. A pick bound to no box writes nothing and edits nothing.
    void pickEmptiesTheResult_data()
    {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<bool>("writes");
        QTest::newRow("carrier size") << "CarrierAPICombo1" << " 4" << true << true;
        // The clearance reads no wall of the carrier: its result stands beside a new one.
        QTest::newRow("carrier wall, read by no calculation") << "CarrierAPICombo2" << "0.432" << false << true;
        QTest::newRow("casing size") << "CasingCombo1ASTM" << "14" << true << true;
        QTest::newRow("casing wall, derived box rewritten") << "CasingCombo2ASTM" << "0.5" << true << true;
        QTest::newRow("carrier grade, bound to no box") << "CarrierAPICombo4" << "X52" << false << false;
    }
    void pickEmptiesTheResult()
    {
        QFETCH(QString, listName);
        QFETCH(QString, entry);
        QFETCH(bool, emptied);
        QFETCH(bool, writes);
        TestProgram program;
        const auto w = openCrossing();
        pickCrossing(w.get());
        w->calculateButton()->click();
        QCOMPARE(box(w.get(), "Text7(0)")->text(), QStringLiteral("2.685"));
        const QStringList before = texts(w.get(), carrierBoxes + casingBoxes);
        QVERIFY(userPick(list(w.get(), listName), entry));
        QCOMPARE(box(w.get(), "Text7(0)")->text(), emptied ? QString() : QStringLiteral("2.685"));
        QCOMPARE(texts(w.get(), carrierBoxes + casingBoxes) != before, writes);
    }

    // Restoring the casing's standard shows its lists and writes no box, so
    // neither the restored values nor the result are touched; a reset brings
    // both selectors back to the opening.
    void restoreAndReset()
    {
        TestProgram program;
        const auto w = openCrossing();
        pickCrossing(w.get());
        w->calculateButton()->click();
        const QStringList picked = texts(w.get(), carrierBoxes + casingBoxes + QStringList{"Text7(0)"});
        for (const steel::PipeStandard standard : {steel::PipeStandard::Api5L, steel::PipeStandard::Astm}) {
            w->casing()->restoreStandard(standard);
            QCOMPARE(w->casing()->standard(), standard);
            QCOMPARE(w->findChild<QGroupBox *>("CasingfrmASTM")->isVisibleTo(w.get()), standard == steel::PipeStandard::Astm);
            QCOMPARE(texts(w.get(), carrierBoxes + casingBoxes + QStringList{"Text7(0)"}), picked);
        }

        w->resetForRestore();
        QVERIFY(option(w.get(), "CasingOptionAPI")->isChecked());
        QVERIFY(w->findChild<QGroupBox *>("CasingfrmAPI5L")->isVisibleTo(w.get()));
        QCOMPARE(list(w.get(), "CarrierAPICombo1")->currentText(), QStringLiteral(" 1/8"));
        QCOMPARE(texts(w.get(), carrierBoxes + casingBoxes + QStringList{"Text7(0)"}), QStringList(8, QString()));
        QVERIFY(program.messages.messages.isEmpty());
    }
};

PLEXOR_TEST(TestEmbeddedSelector)
#include "tst_embedded_selector.moc"
