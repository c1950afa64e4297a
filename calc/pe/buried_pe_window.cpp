#include "calc/pe/buried_pe_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "calc/pe/buried_pe_rows.h"
#include "calc/pe/buried_pipe_references.h"
#include "calc/pe/clear_results_on_change.h"
#include "calc/pe/impact_factor_picker.h"
#include "framework/option_focus.h"
#include "framework/pick_list.h"
#include "framework/program_state.h"
#include "platform/report/report.h"

namespace {

template <std::size_t N> QStringList texts(const std::array<std::string_view, N> &names)
{
    QStringList out;
    for (std::string_view n : names)
        out << entryText(n);
    return out;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// The reference frames show their captions in blue.
QGroupBox *referenceFrame(QWidget *parent, const QString &name, const QString &caption)
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    f->setStyleSheet(QStringLiteral("QGroupBox#%1::title { color: blue; }").arg(name));
    return f;
}

// Sets a list's entry in code and runs its reaction, as a pick does, also when the
// entry was already shown.
void pickInCode(QComboBox *list, int index, const std::function<void(int)> &reaction)
{
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    reaction(index);
}

} // namespace

BuriedPeLoadWindow::BuriedPeLoadWindow(const CalculatorSpec &spec, const LoadSketch &sketch, ProgramState &program,
                                       QWidget *parent)
    : CalculatorWindow(spec, program, parent), loadSketch_(sketch)
{
    buildReferences();
    // Tab stops at the chosen option of each group (HDPE or MDPE, the earth-load method).
    chosenOptionTakesTab({hdpe_, mdpe_, methodOption(0), methodOption(1), methodOption(2)});

    // A window whose design draws no sketch keeps its picture empty and out of sight.
    sketch_ = new QLabel(this);
    sketch_->setObjectName(QStringLiteral("Image1"));
    if (QWidget *holder = slot(pe::kSketchSlot); holder && sketch.draw) {
        sketch_->setPixmap(QPixmap::fromImage(sketch.draw(sketch.windowSize)));
        holder->layout()->addWidget(sketch_);
    } else {
        sketch_->hide();
    }

    if (QWidget *holder = slot(pe::kImpactFactorsSlot)) {
        impact_ = new ImpactFactorPicker(holder);
        holder->layout()->addWidget(impact_);
    }
    if (QWidget *holder = slot(pe::kInputsNoteSlot)) {
        auto *note = new QLabel(QStringLiteral("Note: Impact Factor Included."), holder);
        note->setObjectName(QStringLiteral("Label1"));
        holder->layout()->addWidget(note);
    }

    ClearResultsOnChange(this);
}

void BuriedPeLoadWindow::buildReferences()
{
    QWidget *references = slot(pe::kReferencesSlot);
    auto *modulus = referenceFrame(references, QStringLiteral("Frame6"), QStringLiteral("Reference: ASTM F 1962 - 05; Table X1.1 "));
    auto *mg = new QGridLayout(modulus);
    hdpe_ = new QRadioButton(QStringLiteral("HDPE"), modulus);
    hdpe_->setObjectName(QStringLiteral("Option1"));
    mdpe_ = new QRadioButton(QStringLiteral("MDPE"), modulus);
    mdpe_->setObjectName(QStringLiteral("Option2"));
    hdpe_->setChecked(true);
    mg->addWidget(hdpe_, 0, 0);
    mg->addWidget(mdpe_, 0, 1);
    const auto durationFrame = [&](const QString &name, const QString &caption, const QString &durationName,
                                   const QString &listName, const QString &valueName, QLabel **durationCaption,
                                   QComboBox **list, QLabel **value, std::string_view (*text)(int, UnitSystem)) {
        auto *f = new QGroupBox(caption, modulus);
        f->setObjectName(name);
        auto *l = new QHBoxLayout(f);
        QLabel *duration = label(f, durationName);
        *durationCaption = duration;
        *value = label(f, valueName);
        QLabel *shown = *value;
        *list = makePickList(f, listName, ListKind::PickOnly, [this, shown, text](int i) {
            const std::string_view t = text(i, program().units());
            if (!t.empty())
                shown->setText(entryText(t));
        });
        duration->setBuddy(*list);
        l->addWidget(duration);
        l->addWidget(*list);
        l->addWidget(*value);
        mg->addWidget(f, 1, 0, 1, 2);
        return f;
    };
    hdpeFrame_ = durationFrame(QStringLiteral("FrameHDPE1"), QStringLiteral("HDPE Typical Apparent Modulus of Elasticity: "),
                               QStringLiteral("lblDuration"), QStringLiteral("cboModulusOfElasticity"),
                               QStringLiteral("lblValue"), &durationCaptions_[0], &hdpeDuration_, &hdpeValue_,
                               &pe::hdpeModulus);
    mdpeFrame_ = durationFrame(QStringLiteral("Frame7"), QStringLiteral("MDPE Typical Apparent Modulus of Elasticity: "),
                               QStringLiteral("lblDuration2"), QStringLiteral("cboModulusOfElasticity2"),
                               QStringLiteral("lblValue2"), &durationCaptions_[1], &mdpeDuration_, &mdpeValue_,
                               &pe::mdpeModulus);
    connect(hdpe_, &QRadioButton::clicked, this, [this] {
        if (hdpe_->isChecked())
            showModulusFrame(true);
    });
    connect(mdpe_, &QRadioButton::clicked, this, [this] {
        if (mdpe_->isChecked())
            showModulusFrame(false);
    });

    auto *stress = referenceFrame(references, QStringLiteral("Frame3"), QStringLiteral("Reference: Allowable Compressive Stress "));
    auto *sg = new QGridLayout(stress);
    QLabel *materialCaption = label(stress, QStringLiteral("Label3"), QStringLiteral("For PE Pipe Material Designation Code:"));
    material_ = makePickList(stress, QStringLiteral("cboPipeMaterial"), ListKind::PickOnly, [this](int i) {
        const std::string_view t = pe::allowableCompressiveStress(i, program().units());
        if (!t.empty())
            stress_->setText(entryText(t));
    });
    materialCaption->setBuddy(material_);
    stressCaption_ = label(stress, QStringLiteral("Label4"));
    stress_ = label(stress, QStringLiteral("Label5"));
    stressUnit_ = label(stress, QStringLiteral("Label6"));
    sg->addWidget(materialCaption, 0, 0, 1, 2);
    sg->addWidget(material_, 0, 2);
    sg->addWidget(stressCaption_, 1, 0);
    sg->addWidget(stress_, 1, 1);
    sg->addWidget(stressUnit_, 1, 2);

    auto *limits = referenceFrame(references, QStringLiteral("Frame4"),
                                  QStringLiteral("Reference: Safe Deflection Limits for Pressurized Pipe"));
    auto *lg = new QGridLayout(limits);
    QLabel *drCaption = label(limits, QStringLiteral("Label8"), QStringLiteral("Pipe DR or SDR"));
    dimensionRatio_ = makePickList(limits, QStringLiteral("cboPipeSDR"), ListKind::PickOnly, [this](int i) {
        const std::string_view t = pe::safeDeflection(i);
        if (!t.empty())
            deflection_->setText(entryText(t));
    });
    drCaption->setBuddy(dimensionRatio_);
    deflectionCaption_ = label(limits, QStringLiteral("Label9"));
    deflection_ = label(limits, QStringLiteral("Label10"));
    lg->addWidget(drCaption, 0, 0);
    lg->addWidget(dimensionRatio_, 0, 1, 1, 2);
    lg->addWidget(deflectionCaption_, 1, 0);
    lg->addWidget(deflection_, 1, 1);
    lg->addWidget(label(limits, QStringLiteral("Label11"), QStringLiteral("[%]")), 1, 2);

    for (QGroupBox *frame : {modulus, stress, limits})
        references->layout()->addWidget(frame);
}

void BuriedPeLoadWindow::showModulusFrame(bool hdpe)
{
    hdpeFrame_->setVisible(hdpe);
    mdpeFrame_->setVisible(!hdpe);
    QComboBox *list = hdpe ? hdpeDuration_ : mdpeDuration_;
    QLabel *value = hdpe ? hdpeValue_ : mdpeValue_;
    auto text = hdpe ? &pe::hdpeModulus : &pe::mdpeModulus;
    pickInCode(list, 0, [this, value, text](int i) { value->setText(entryText(text(i, program().units()))); });
}

// The reference lists as the opening shows them.
void BuriedPeLoadWindow::openReferences()
{
    const UnitSystem units = program().units();
    const bool metric = units == UnitSystem::Metric;
    for (QLabel *caption : durationCaptions_)
        caption->setText(QStringLiteral("Duration Time"));
    for (QComboBox *list : {hdpeDuration_, mdpeDuration_}) {
        fillList(list, texts(pe::durationNames()));
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(0);
    }
    hdpeValue_->setText(entryText(pe::hdpeModulusOnOpening(units)));
    mdpeValue_->setText(entryText(pe::mdpeModulusOnOpening(units)));
    hdpe_->setChecked(true);
    hdpeFrame_->show();
    mdpeFrame_->hide();
    stressCaption_->setText(metric ? QStringLiteral("Allowable Compressive Stress at 22.8°C  =  ")
                                   : QStringLiteral("Allowable Compressive Stress at 73°F  =  "));
    stressUnit_->setText(metric ? QStringLiteral("[kPa]") : QStringLiteral("[psi]"));
    fillList(material_, texts(pe::materialNames()));
    material_->setCurrentIndex(0); // a pick: the stress of "PE 2406"
    deflectionCaption_->setText(QStringLiteral("Safe Deflection as % of Pipe Diameter = "));
    fillList(dimensionRatio_, texts(pe::dimensionRatioNames()));
    dimensionRatio_->setCurrentIndex(0);
}

void BuriedPeLoadWindow::openLists()
{
    openReferences();
    if (impact_)
        impact_->open(program().units());
}

void BuriedPeLoadWindow::resetForRestore()
{
    CalculatorWindow::resetForRestore();
    openLists();
}

QRadioButton *BuriedPeLoadWindow::methodOption(int method) const
{
    return qobject_cast<QRadioButton *>(option(pe::kMethodRow, method));
}

QString BuriedPeLoadWindow::methodCaption() const
{
    for (int i = 0; QRadioButton *o = methodOption(i); ++i)
        if (o->isChecked())
            return o->text();
    return {};
}

report::Report BuriedPeLoadWindow::filledReport() const
{
    report::Report r = CalculatorWindow::filledReport();
    const ReportSpec &s = spec().report;
    const QString method = QLatin1String(pe::kMethodCaption);
    for (const ReportCaption &c : s.captions)
        if (c.text == method)
            r.setText(c.item, method + QLatin1Char(' ') + methodCaption());
    // The description names its reference with a blank after the heading, as every report's
    // does; the page prints the heading alone on its line.
    const QString heading = QStringLiteral("Reference:");
    r.setText(s.referencesItem, heading + s.reference.mid(heading.size() + 1));
    if (!loadSketch_.draw)
        return r;
    int sketchItem = 0;
    QList<int> plain;
    for (const ReportCaption &c : s.captions) {
        if (c.name == QLatin1String("Image2"))
            sketchItem = c.item;
        if (loadSketch_.plainItems.contains(c.name))
            plain << c.item;
    }
    return pe::withSketch(r, *this, sketchItem, loadSketch_.draw(loadSketch_.reportSize), plain);
}
