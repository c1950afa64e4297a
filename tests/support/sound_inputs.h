#pragma once
// Sound inputs for any calculator: what it opens with, and a value an engineer might type in
// each empty box, by what the box measures; a few windows whose typical values contradict
// each other get pairs of their own.
#include <QHash>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "framework/calculator_window.h"

namespace sound_inputs {

// A value of each quantity an engineer might type, in working units: a 12.75 in. pipe with a
// 0.25 in. wall and a 12.25 in. bore, a pit of 0.1 in., at 500 psig falling to 400 psig and
// 60 °F, 100 ft long under 4 ft of cover.
inline double typical(const Quantity &q)
{
    using K = Quantity::Kind;
    using R = Quantity::Role;
    switch (q.role) {
    case R::InsideDiameter: return 12.25;
    case R::FlawDepth: return 0.1;
    case R::Roughness: return 0.0018;
    case R::PressureTo:
    case R::Downstream: return 400;
    default: break;
    }
    switch (q.kind) {
    case K::GaugePressure: return 500;
    case K::AbsolutePressure: return 514.7;
    case K::PressureDifference: return 10;
    case K::Length: return 100;
    case K::Depth: return 4;
    case K::Elevation: return 0;
    case K::Diameter: return 12.75;
    case K::Wall: return 0.25;
    case K::Temperature: return 60;
    case K::TemperatureDifference: return 50;
    case K::FlowRate: return 1000;
    case K::Velocity: return 10;
    case K::Density: return 62.4;
    case K::UnitWeight: return 120;
    case K::Force: return 1000;
    case K::Stress: return 1000;
    case K::Strength: return 35000;
    case K::Modulus: return 1000;
    case K::Area: return 10;
    case K::Mass: return 100;
    case K::Volume: return 100;
    case K::Angle: return 10;
    case K::PoissonsRatio: return 0.3;
    case K::MoleFraction: return 0.5;
    case K::Count: return 2;
    case K::Coefficient: return 0.01;
    case K::Resistivity: return 1000;
    case K::Resistance: return 1;
    case K::Time: return 10;
    case K::Money: return 1;
    case K::ReductionFactor: return 0.72;
    case K::DimensionRatio: return 11;
    case K::Percent: return 50;
    case K::TestPercentOfSmys: return 100;
    case K::GasGravity: return 0.6;
    case K::RelativeDensity: return 1.5;
    case K::MolarMass: return 17.4;
    case K::Compressibility: return 0.9;
    case K::HeatRatio: return 1.3;
    case K::SafetyFactor: return 1.5;
    case K::Speed: return 3000;
    case K::Head: return 30000;
    case K::Power: return 1000;
    case K::LoadPressure: return 100;
    case K::ExpansionCoefficient: return 6.5e-6;
    case K::Ratio: return 0.5;
    case K::Potential: return -0.85;
    // A magnesium anode's drive against protected steel: -1.75 V less -0.85 V.
    case K::DrivingVoltage: return 0.9;
    case K::GeometryFactor: return 0.5;
    case K::Current: return 1;
    case K::DischargeCoefficient: return 0.62;
    case K::LoadFactor: return 0.9;
    case K::OperatingPercentOfSmys: return 50;
    case K::Requirement: return 1;
    case K::RaisingFactor: return 1.5;
    case K::BeddingConstant: return 0.1;
    case K::PressureRatio: return 0.55;
    // Kinds of results only: no input measures them.
    case K::HeatingValue:
    case K::MomentOfInertia:
    case K::SectionModulus:
    case K::BendingMoment:
    case K::Strain:
    case K::AttenuationConstant:
    case K::PowerPerFlow:
    case K::None:
    case K::PlainNumber: return 1;
    }
    return 1;
}

// Windows whose typical values do not agree with each other (a compressor's discharge above
// its suction), as "row=text" pairs typed over them, in English.
inline const QHash<QString, QStringList> &soundOverrides()
{
    // A compressor lifts gas from its suction to a higher discharge, with a heat ratio above 1.
    const QStringList compressor{"2=300", "6=1.3"};
    const QStringList buriedPe{"1=4", "2=3"};
    static const QHash<QString, QStringList> o{
        {"frmMuellerLPD", {"0=7", "2=6"}},
        // A line heated from its installation temperature, so that it pushes on its anchors.
        {"frmAnchorForceAnalysis", {"4=120"}},
        {"frmRegulatorSizing", {"1=400"}},
        {"frmCCAdiabaticHead", compressor},
        {"frmCCAdiabaticHorsepower", compressor},
        {"frmCCPolytropicHorsepower", compressor},
        {"frmRCCylinderCapacity", {"7=300", "10=1.3"}},
        // A bore within its pipe, a stack narrower than its line, a pipe within its borehole.
        {"frmBendingStress2", {"2=12"}},
        {"frmBlowdownTime", {"3=4"}},
        // A pit of 40 % of a 0.25 in. wall in a 12.75 in. pipe.
        {"frmB31GP", {"0=0.1", "2=12.75"}},
        {"frmB31GC", {"0=0.1"}},
        // A cathode and an anode of different geometry.
        {"frmOhmsLaw", {"2=1", "3=2"}},
        // 4 ft of cover over a 2 ft trench.
        {"frmGPTC_Appendix_G_192_15", {"15=2"}},
        // A PE pipe under 4 ft of cover in a 3 ft trench, 3 ft of it loaded by the wheel.
        {"frmLiveLoad_SingleWheel", {"1=4", "2=3", "15=3"}},
        {"frmLiveLoad_H20_ThickPavement", buriedPe},
        {"frmLiveLoad_H20_NoPavement", buriedPe},
        {"frmLiveLoad_AircraftLoading", buriedPe},
        {"frmLiveLoad_E80_Railroad", buriedPe},
        // PE moduli: 28,250 psi long-term, 57,500 psi over 24 h; a safe pull stress of 1,150 psi.
        // The worked examples of the PE windows.
        {"frmPE_Collapse", {"0=12", "1=20", "2=62.4", "3=120", "4=0", "5=6.625", "6=11", "7=3", "8=28000", "9=0.45",
                            "10=200", "11=0"}},
        {"frmPE_PullForce", {"0=6.625", "1=0.602", "2=11", "3=0.955", "4=0.45", "5=28200", "6=57500", "7=1100",
                             "42=3", "8=30", "9=12", "10=10", "11=100", "12=800", "43=10", "13=62.4", "14=1.5",
                             "15=0.5", "16=0.3", "44=10"}},
        {"frmElectrolyteResistance", {"0=1000", "1=100", "2=0.01"}},
        {"frmVuzarizoRuptureAnalysis", {"0=24", "1=1000", "2=3"}},
        // An empty pipe (no product) weighted by 1 ft3 of concrete per weight.
        {"frmBuoyancyAndConcreteWeights", {"2=14", "3=0", "4=1"}},
        // A 6.625 in. branch of 0.28 in. wall on the typical header.
        {"frmReinforcement", {"8=6.625", "9=0.28"}},
        // The lining designs for a 2-year runoff of 10 ft3/sec or a 10-year one of 20 ft3/sec,
        // typed on the runoff page.
        {"frmFlumeDesign", {"76=10", "77=20"}},
    };
    return o;
}

// Windows whose method holds in one units system only, and that system: under the other,
// Calculate asks for no box and refuses whatever is typed.
inline const QHash<QString, UnitSystem> &oneUnitsSystemMethods()
{
    static const QHash<QString, UnitSystem> o{
        // The concrete weights' spacing is worked in US customary units only.
        {"frmBuoyancyAndConcreteWeights", UnitSystem::English},
    };
    return o;
}

// Whether the window's method is one of the other units system only.
inline bool methodOfOtherUnits(const QString &formId, UnitSystem units)
{
    const auto it = oneUnitsSystemMethods().constFind(formId);
    return it != oneUnitsSystemMethods().constEnd() && *it != units;
}

// Windows whose rows do not convert (the method converts its Metric entries itself), as
// "row=text" pairs typed as they stand in Metric.
inline const QHash<QString, QStringList> &metricOverrides()
{
    static const QHash<QString, QStringList> o{
        // A 168.3 mm branch of 7.1 mm wall on a 323.9 mm header of 9.5 mm wall at 3,500 kPa,
        // a pad of 9.5 mm (the code asks for more than 6.35 mm), steel of 241 MPa.
        {"frmReinforcement", {"1=3500", "4=323.9", "5=9.5", "6=241", "8=168.3", "9=7.1", "10=241", "22=9.5", "24=310",
                              "25=241"}},
    };
    return o;
}


// A box the engineer can type into: shown on its page (a page not in front counts), enabled
// and not read-only.
inline bool editable(CalculatorWindow *w, int row)
{
    const BoxSpec *b = w->spec().box(row);
    QLineEdit *e = b && b->rowKind == RowKind::Value ? w->box(row) : nullptr;
    if (!e || b->result || !e->isEnabled() || e->isReadOnly())
        return false;
    QWidget *page = e;
    while (page && w->pages() && w->pages()->indexOf(page) < 0)
        page = page->parentWidget();
    return e->isVisibleTo(page ? page : w);
}

// The sound inputs of the window: what it opens with, typical values in the empty boxes.
inline QHash<int, QString> soundInputs(CalculatorWindow *w, UnitSystem units)
{
    QHash<int, QString> texts;
    QList<int> read = w->spec().inputOrder + w->rowsReadWhereNumbers();
    for (const Calculation &c : w->spec().calculations)
        read << c.inputs;
    // A text kept for the record that Save asks for (a nominal size): no calculation reads it.
    for (const BoxSpec &b : w->spec().boxes)
        if (b.rowKind == RowKind::Value && b.kind == ColumnKind::Text && !b.result && w->spec().requiredBoxes.contains(b.index)
            && !read.contains(b.index))
            read << b.index;
    for (int row : read) {
        if (!editable(w, row))
            continue;
        const Quantity &q = w->measures(row);
        QString t = w->box(row)->text();
        if (t.isEmpty()) {
            // The kind's typical value, or its magnitude where the row asks for a positive one.
            double v = q.typed(typical(q), units);
            if (!w->domainOf(row).admits(v, units))
                v = std::abs(v) > 0 ? std::abs(v) : 1;
            t = QString::number(v, 'g', 6);
        }
        texts.insert(row, t);
    }
    for (const QString &pair : soundOverrides().value(w->spec().formId)) {
        const int row = pair.section(QLatin1Char('='), 0, 0).toInt();
        const Quantity &q = w->spec().box(row)->quantity;
        const double english = pair.section(QLatin1Char('='), 1).toDouble();
        texts.insert(row, QString::number(q.typed(q.working(english, UnitSystem::English), units), 'g', 6));
    }
    if (units == UnitSystem::Metric)
        for (const QString &pair : metricOverrides().value(w->spec().formId))
            texts.insert(pair.section(QLatin1Char('='), 0, 0).toInt(), pair.section(QLatin1Char('='), 1));
    return texts;
}

// Grid cells a window's calculation reads, as "grid:row:column=text" counted from 0.
inline const QHash<QString, QStringList> &soundCells()
{
    static const QHash<QString, QStringList> o{
        // One land area of 10 acres with a runoff coefficient of 0.5.
        {"frmFlumeDesign", {"F1Book1:0:1=0.5", "F1Book1:0:2=10"}},
    };
    return o;
}

inline void typeSoundCells(CalculatorWindow *w)
{
    for (const QString &cell : soundCells().value(w->spec().formId)) {
        const QStringList at = cell.section(QLatin1Char('='), 0, 0).split(QLatin1Char(':'));
        auto *grid = w->findChild<QTableWidget *>(at.value(0));
        if (QTableWidgetItem *item = grid ? grid->item(at.value(1).toInt(), at.value(2).toInt()) : nullptr)
            item->setText(cell.section(QLatin1Char('='), 1));
    }
}

// The rows in the order of the window's rows, as an engineer fills a window from the top.
inline QList<int> inRowOrder(const QHash<int, QString> &texts)
{
    QList<int> rows = texts.keys();
    std::sort(rows.begin(), rows.end());
    return rows;
}

inline void typeSound(CalculatorWindow *w, const QHash<int, QString> &texts)
{
    typeSoundCells(w);
    for (int row : inRowOrder(texts))
        w->box(row)->setText(texts.value(row));
}

// A list that opens with no pick (a velocity to choose before the box fills) takes its first
// entry, as the engineer picks one.
inline void pickWhereNone(CalculatorWindow *w)
{
    for (const BoxSpec &b : w->spec().boxes) {
        QComboBox *list = b.rowKind == RowKind::List ? w->list(b.index) : nullptr;
        if (list && list->currentIndex() < 0 && list->count() > 0 && list->isEnabled()) {
            list->setCurrentIndex(0);
            emit list->activated(0);
        }
    }
}

// The same, typed key by key into each box as an engineer types ("0.0048", "-20"), its old
// text selected first.
inline void typeSoundByKeys(CalculatorWindow *w, const QHash<int, QString> &texts)
{
    typeSoundCells(w);
    for (int row : inRowOrder(texts)) {
        QLineEdit *e = w->box(row);
        e->setFocus();
        e->selectAll();
        if (texts.value(row).isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, texts.value(row));
    }
}

} // namespace sound_inputs
