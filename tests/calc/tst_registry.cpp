// Walks every calculator in the registry: a calculator forgotten in one list fails here,
// not in an engineer's hands.
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <memory>

#include "calc/calculators.h"
#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "framework/window_component.h"
#include "store/schema.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    // A gauge reads from the atmosphere: no gauge pressure typed lies below minus 14.73 psi
    // (the atmosphere the methods take), which is -101.56 kPa, -0.10156 MPa or -1.0156 bar,
    // in the unit the row's caption names, whichever unit its formulas work in.
    void gaugePressuresStopAtTheAtmosphere()
    {
        const struct {
            const char *unit;
            double perPsi;
        } units[] = {{"psig", 1}, {"psi", 1}, {"kPa", 6.894757}, {"kPag", 6.894757}, {"MPa", 0.006894757}, {"bar", 0.06894757}};
        const QRegularExpression bracket(QStringLiteral("\\[\\s*([A-Za-z]+)\\s*\\]"));
        QStringList faults;
        int checked = 0;
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            for (const BoxSpec &b : s->boxes) {
                if (b.result || b.quantity.kind != Quantity::Kind::GaugePressure)
                    continue;
                const Domain d = b.effectiveDomain();
                if (d.kind != Domain::Kind::Above || d.englishFloorRow >= 0 || d.metricFloorRow >= 0)
                    continue; // a floor of its own, or one below a base pressure row
                for (const UnitSystem system : {UnitSystem::English, UnitSystem::Metric}) {
                    const QRegularExpressionMatch m = bracket.match(b.caption.of(system));
                    double perPsi = 0;
                    for (const auto &u : units)
                        if (m.hasMatch() && m.captured(1) == QLatin1String(u.unit))
                            perPsi = u.perPsi;
                    if (perPsi == 0)
                        continue;
                    ++checked;
                    const double expected = -14.73 * perPsi;
                    const double floor = system == UnitSystem::Metric ? d.metricFloor : d.englishFloor;
                    if (std::abs(floor - expected) > 1e-6 * std::abs(expected))
                        faults << QStringLiteral("%1 row %2 \"%3\": floor %4, not %5")
                                      .arg(s->formId)
                                      .arg(b.index)
                                      .arg(b.caption.of(system))
                                      .arg(floor)
                                      .arg(expected);
                }
            }
        QVERIFY(checked > 100);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A test holds the line above the atmosphere: every row whose caption names a test pressure
    // refuses zero gauge and a vacuum, and takes 1 psi (0.006894757 MPa), in the unit it is typed in.
    void testPressuresLieAboveZero()
    {
        const QRegularExpression testPressure(QStringLiteral("test pressure"), QRegularExpression::CaseInsensitiveOption);
        QStringList faults;
        int checked = 0;
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            for (const BoxSpec &b : s->boxes) {
                if (b.result || !b.caption.english.contains(testPressure))
                    continue;
                ++checked;
                const Domain d = b.effectiveDomain();
                for (const UnitSystem system : {UnitSystem::English, UnitSystem::Metric}) {
                    const double onePsi = b.quantity.typed(1, system);
                    if (d.admits(0, system) || d.admits(-onePsi, system) || !d.admits(onePsi, system))
                        faults << QStringLiteral("%1 row %2 \"%3\"").arg(s->formId).arg(b.index).arg(b.caption.of(system));
                }
            }
        // The hydrostatic test, the gas test time and pressure drop, the span's hydrotest.
        QVERIFY(checked >= 4);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A calculator is registered by form_id and described when first asked for: the
    // description made must carry that form_id, and be made once, shared by every copy of
    // the entry and by the window opened from it.
    void descriptionsCarryTheFormIdsTheyAreRegisteredBy()
    {
        TestProgram program;
        QVERIFY(!CalculatorRegistry::instance().entries().isEmpty());
        for (const CalculatorEntry &registered : CalculatorRegistry::instance().entries()) {
            const CalculatorEntry copy = registered;
            QCOMPARE(copy.spec->formId, copy.formId);
            QCOMPARE(registered.spec.get(), copy.spec.get());
            const std::unique_ptr<CalculatorWindow> w(copy.create(program.state()));
            QCOMPARE(&w->spec(), registered.spec.get());
        }
    }

    void namesAreUnique()
    {
        QSet<QString> forms, tables;
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs()) {
            QVERIFY2(!forms.contains(s->formId), qPrintable(s->formId));
            forms.insert(s->formId);
            QVERIFY2(s->formId.startsWith(QLatin1String("frm")), qPrintable(s->formId));
            if (s->keepsProjects()) {
                QVERIFY2(!tables.contains(s->table), qPrintable(s->table));
                tables.insert(s->table);
            }
        }
        QVERIFY(!forms.isEmpty());
    }

    // A window with no project table shows no header, Save or Report: only the quick look-up
    // of a pressure at a percent of SMYS keeps nothing, so a table left out of another
    // description fails here rather than taking that window's Save away.
    void onlyTheLookUpKeepsNoProject()
    {
        QStringList keepingNothing;
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            if (!s->keepsProjects())
                keepingNothing << s->formId;
        QCOMPARE(keepingNothing, QStringList{QStringLiteral("frmPercentSMYS")});
    }

    void descriptionsAreComplete_data()
    {
        QTest::addColumn<QString>("formId");
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            QTest::newRow(qPrintable(s->formId)) << s->formId;
    }
    void descriptionsAreComplete()
    {
        QFETCH(QString, formId);
        const CalculatorSpec &s = *CalculatorRegistry::instance().find(formId)->spec;
        QVERIFY(!s.title.isEmpty());
        QSet<int> boxes;
        for (const BoxSpec &b : s.boxes) {
            QVERIFY2(!boxes.contains(b.index), qPrintable(QString::number(b.index)));
            boxes.insert(b.index);
            if (!b.hidden) {
                QVERIFY2(!b.caption.english.isEmpty() && !b.caption.metric.isEmpty(), qPrintable(QString::number(b.index)));
            }
            if (!b.column.isEmpty() && b.kind == ColumnKind::Double)
                QVERIFY2(!b.restoreMask.isEmpty(), qPrintable(b.column));
        }
        for (int i : s.inputOrder)
            QVERIFY(boxes.contains(i));
        for (int i : s.resultBoxes)
            QVERIFY(boxes.contains(i));
        for (int i : s.requiredBoxes)
            QVERIFY(boxes.contains(i));
        if (!s.keepsProjects())
            return;
        // Table and column names as stores spell them: lower-case words joined by underscores
        // (a few columns keep a capital, as the stored tables have them).
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z0-9_]+$")).match(s.table).hasMatch());
        QSet<QString> columns;
        for (const auto &[name, kind] : calculatorColumns(s)) {
            Q_UNUSED(kind);
            QVERIFY2(!columns.contains(name), qPrintable(name));
            columns.insert(name);
            QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$")).match(name).hasMatch(), qPrintable(name));
        }
        // Every report row prints a box that exists, and item numbers never collide.
        const report::Layout layout = CalculatorLayout(s.report);
        QSet<int> numbers;
        for (const report::Item &item : layout.items) {
            QVERIFY2(!numbers.contains(item.number), qPrintable(QString::number(item.number)));
            numbers.insert(item.number);
        }
        QCOMPARE(layout.items.first().number, 4001);
        QCOMPARE(layout.items.last().number, 4001 + int(layout.items.size()) - 1);
        for (const ReportRow &r : s.report.rows)
            QVERIFY2(boxes.contains(r.box) || r.box < 0, qPrintable(QString::number(r.box)));
        QVERIFY(s.report.reference.startsWith(QLatin1String("Reference: ")));
    }

    // Every row is described: an id unique in its window; every value input a quantity (its
    // Metric conversion and its domain) or a domain of its own; components, calculations and
    // reactions name rows that exist; a conversion that is not one factor goes both ways and
    // says where its figures come from.
    void rowsAreDescribed_data() { descriptionsAreComplete_data(); }
    void rowsAreDescribed()
    {
        QFETCH(QString, formId);
        const CalculatorSpec &s = *CalculatorRegistry::instance().find(formId)->spec;
        QSet<QString> ids;
        QSet<int> rows;
        for (const BoxSpec &b : s.boxes) {
            const QString where = formId + QLatin1Char(' ') + rowControlName(b);
            QVERIFY2(!b.id.isEmpty(), qPrintable(where + QStringLiteral(" has no id")));
            QVERIFY2(!ids.contains(b.id), qPrintable(where + QStringLiteral(" repeats id ") + b.id));
            ids.insert(b.id);
            rows.insert(b.index);
            const bool value = b.rowKind == RowKind::Value || b.rowKind == RowKind::PickOrTypeList;
            // A name kept as text (a pipe size, a grade) measures nothing; a hidden box is no input.
            const bool name = b.kind == ColumnKind::Text && b.restoreMask.isEmpty() && !b.column.isEmpty();
            if (value && !b.result && !b.hidden && !name)
                QVERIFY2(b.quantity.kind != Quantity::Kind::None || b.domain.kind != Domain::Kind::FromQuantity,
                         qPrintable(where + QStringLiteral(" has neither a quantity nor a domain")));
            const Quantity &q = b.quantity;
            QVERIFY2(q.factor > 0, qPrintable(where));
            QVERIFY2(bool(q.toWorking) == bool(q.toShown), qPrintable(where + QStringLiteral(": a one-way conversion")));
            if (q.toWorking)
                QVERIFY2(q.source && *q.source, qPrintable(where + QStringLiteral(": a conversion without its source")));
        }
        const auto exist = [&](const QList<int> &list, const QString &what) {
            for (int i : list)
                QVERIFY2(rows.contains(i), qPrintable(formId + QLatin1Char(' ') + what + QLatin1Char(' ') + QString::number(i)));
        };
        for (const Calculation &c : s.calculations) {
            exist(c.inputs, c.button);
            exist(c.results, c.button);
            QVERIFY2(bool(c.formula), qPrintable(formId + QLatin1Char(' ') + c.button));
        }
        for (const Reaction &r : s.reactions) {
            exist(r.rows, QStringLiteral("reaction"));
            exist(r.defaults, QStringLiteral("reaction"));
            if (r.trigger >= 0)
                exist({r.trigger}, QStringLiteral("reaction"));
        }
        for (const ComponentSpec &c : s.components) {
            QVERIFY2(ComponentMakers::instance().find(c.kind), qPrintable(formId + QStringLiteral(" component ") + c.kind));
            for (const auto &[role, id] : c.writes)
                QVERIFY2(ids.contains(id), qPrintable(formId + QLatin1Char(' ') + c.kind + QLatin1Char(' ') + role));
        }
    }

    // Every number an engineer types or a method computes says what it measures, so that its
    // domain is the one its physics gives (a discharge coefficient or a load factor of at most 1,
    // an impact factor of 1 or more, a compressibility or a safety factor above zero, a hole
    // cutter's diameter above zero): a row of a broad kind (a ratio, a coefficient, a plain
    // number, none) keeps it only with the reason written beside the row, whatever its caption
    // says ("Ratio", "Parameter" or nothing). A minimum or required value the method sets is
    // zero or more, zero saying that nothing more is needed: a result of such a caption, in
    // either units system's words, that its kind holds above zero (a required wall as a wall)
    // refuses the zero the method means, so it too needs a reason. A list, an option group, a
    // check box or a label holds a pick or a word, no number a domain could judge: the box it
    // fills says what it measures. A hidden input is no input, and a name kept as text (a pipe
    // size, a grade) measures nothing.
    void numberRowsSayWhatTheyMeasure()
    {
        using K = Quantity::Kind;
        const auto matching = [](const char *words) {
            return QRegularExpression(QLatin1String(words), QRegularExpression::CaseInsensitiveOption);
        };
        const QRegularExpression required = matching("minimum|required");
        const auto kindName = [](K k) -> QString {
            switch (k) {
            case K::None: return QStringLiteral("None");
            case K::PlainNumber: return QStringLiteral("PlainNumber");
            case K::Ratio: return QStringLiteral("Ratio");
            case K::Coefficient: return QStringLiteral("Coefficient");
            case K::Diameter: return QStringLiteral("Diameter");
            case K::Length: return QStringLiteral("Length");
            case K::Wall: return QStringLiteral("Wall");
            case K::Time: return QStringLiteral("Time");
            case K::Count: return QStringLiteral("Count");
            case K::AbsolutePressure: return QStringLiteral("AbsolutePressure");
            default: return QStringLiteral("kind %1").arg(int(k));
            }
        };
        QStringList offenders;
        int rows = 0;
        int results = 0;
        for (const UnitSystem units : {UnitSystem::English, UnitSystem::Metric}) {
            for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
                for (const BoxSpec &b : s->boxes) {
                    const QString caption = b.caption.of(units);
                    const bool number = b.rowKind == RowKind::Value || b.rowKind == RowKind::PickOrTypeList;
                    // Text that no mask restores as a number: a name, stored or not.
                    const bool name = b.kind == ColumnKind::Text && b.restoreMask.isEmpty();
                    const bool typed = !b.result && !b.hidden && !name;
                    if (!number || !(typed || b.result))
                        continue;
                    ++rows;
                    results += b.result ? 1 : 0;
                    const K k = b.quantity.kind;
                    // A plain number that says why it takes any value (a deflection of either sign)
                    // says what it measures too.
                    if (!b.checkedAs.broadKindBecause.trimmed().isEmpty()
                        || (k == K::PlainNumber && !b.checkedAs.anyValueBecause.trimmed().isEmpty()))
                        continue;
                    QString fault;
                    if (k == K::Ratio || k == K::Coefficient || k == K::PlainNumber || k == K::None)
                        fault = QStringLiteral("a broad kind");
                    else if (b.result && caption.contains(required) && b.mustBeAboveZero())
                        fault = QStringLiteral("held above zero where zero means nothing more is required");
                    if (!fault.isEmpty())
                        offenders << QStringLiteral("%1 %2 row %3 \"%4\": %5, %6")
                                         .arg(units == UnitSystem::Metric ? QStringLiteral("Metric") : QStringLiteral("English"), s->formId)
                                         .arg(b.index)
                                         .arg(caption, kindName(k), fault);
                }
        }
        QVERIFY(rows > results);
        QVERIFY(results > 0);
        // Failed, not verified: a verification's message stops at a thousand characters.
        if (!offenders.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 rows say too little of what they measure:\n").arg(offenders.size())
                             + offenders.join(QLatin1Char('\n'))));
    }

    // Each window opens, fixed in size, with its revision and its boxes named as the controls.
    void everyWindowOpens()
    {
        TestProgram program;
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs()) {
            CalculatorWindow *w = showCalculator(s->formId);
            QVERIFY2(w, qPrintable(s->formId));
            QCOMPARE(w->windowTitle(), s->title + s->revisionSuffix);
            for (const BoxSpec &b : s->boxes) {
                QWidget *e = w->findChild<QWidget *>(rowControlName(b));
                QVERIFY2(e, qPrintable(s->formId + QLatin1Char(' ') + rowControlName(b)));
                QLabel *l = w->findChild<QLabel *>(rowCaptionName(b));
                QVERIFY(l && (l->buddy() == e || l->buddy() == e->parentWidget()));
            }
            QVERIFY(program.messages.messages.isEmpty());
        }
    }

    // The project block's captions stand under the names each window's design gives them,
    // read as "Project:", "Location:", "Date:", "Notes:" once it opens.
    void projectCaptionNames_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("names");
        const QStringList label5{"Label5(0)", "Label5(1)", "Label5(2)", "Label5(3)"};
        const QStringList label5SkippingOne{"Label5(0)", "Label5(2)", "Label5(3)", "Label5(4)"};
        const QStringList label7{"Label7(0)", "Label7(1)", "Label7(2)", "Label7(3)"};
        QTest::newRow("gas flow") << "frmAGAD" << label5;
        QTest::newRow("regulator sizing") << "frmRegulatorSizing" << label5SkippingOne;
        QTest::newRow("small-hole release") << "frmAccidentalSmallHole" << label5SkippingOne;
        QTest::newRow("full-bore release") << "frmAccidentalFullBore" << label5SkippingOne;
        QTest::newRow("attenuation") << "frmCPAttenuation" << label5SkippingOne;
        QTest::newRow("line pack") << "frmPackInVuzarizo" << QStringList{"Label4(0)", "Label4(1)", "Label4(2)", "Label4(3)"};
        for (const char *formId : {"frmCCAdiabaticHead", "frmCCAdiabaticHorsepower", "frmCCPolytropicHorsepower",
                                   "frmRCCylinderCapacity", "frmCCFanLaws"})
            QTest::newRow(formId) << formId << label7;
        QTest::newRow("surcharge over the pipe") << "frmDistributedStaticLoad_OverPipe" << label7;
    }
    void projectCaptionNames()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, names);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        QStringList shown;
        for (const QString &name : names) {
            const QList<QLabel *> found = w->findChildren<QLabel *>(name);
            shown << (found.size() == 1 ? found.first()->text() : QStringLiteral("<%1 labels %2>").arg(found.size()).arg(name));
        }
        QCOMPARE(shown, (QStringList{"Project:", "Location:", "Date:", "Notes:"}));
    }

    // The project, location and date boxes are Text5(0) to Text5(2), but where the window's
    // own rows are Text5 boxes from Text5(0) on: the flume's modifier Text5(0) puts them at
    // Text5(1) to Text5(3), the regulator's downstream run Text5(0) to Text5(9) at Text5(10)
    // to Text5(12); the hot tap's cutter Text5(3) leaves them where they are. Each is the one
    // widget of its name in the window, the buddy of its caption.
    void projectBoxNames_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("names");
        const QStringList text5{"Text5(0)", "Text5(1)", "Text5(2)"};
        QTest::newRow("gas flow") << "frmAGAD" << text5;
        QTest::newRow("hot tap") << "frmHotTap" << text5;
        QTest::newRow("flume") << "frmFlumeDesign" << QStringList{"Text5(1)", "Text5(2)", "Text5(3)"};
        QTest::newRow("regulator sizing") << "frmRegulatorSizing" << QStringList{"Text5(10)", "Text5(11)", "Text5(12)"};
    }
    void projectBoxNames()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, names);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(w->headerBox(i)->objectName(), names[i]);
            QCOMPARE(w->findChildren<QWidget *>(names[i]).size(), 1);
            QCOMPARE(w->headerCaption(i)->buddy(), w->headerBox(i));
        }
    }

    // No window has two widgets under the name of a project box.
    void projectBoxNamesAreTheirsAlone()
    {
        TestProgram program;
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs()) {
            CalculatorWindow *w = showCalculator(s->formId);
            QVERIFY2(w, qPrintable(s->formId));
            for (int i = 0; i < 3; ++i) {
                const QString name = w->headerBox(i)->objectName();
                QVERIFY2(w->findChildren<QWidget *>(name).size() == 1, qPrintable(s->formId + QLatin1Char(' ') + name));
            }
        }
    }
};

PLEXOR_TEST(TestRegistry)
#include "tst_registry.moc"
