#include "calc/pe/pe_reference_frames.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "calc/pe/buried_pe_components.h"
#include "calc/pe/buried_pipe_references.h"
#include "calc/pe/clear_results_on_change.h"
#include "framework/calculator_window.h"
#include "framework/option_focus.h"
#include "framework/pick_list.h"
#include "framework/program_state.h"
#include "framework/window_component.h"
#include "math/unit_factors.h"

namespace pe {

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

// A list holds its entries from the start, before the window is laid out: it keeps the
// width it is first measured at, and the opening shows the same entries.
void holdEntries(QComboBox *list, const QStringList &entries) { fillList(list, entries); }

using ModulusText = std::string_view (*)(int, UnitSystem);

// One material's modulus frame: the duration list and the modulus it gives.
struct DurationFrame {
    QGroupBox *frame = nullptr;
    QLabel *caption = nullptr;
    QComboBox *list = nullptr;
    QLabel *value = nullptr;
    ModulusText text = nullptr;
};

class ReferenceFrames : public WindowComponent {
public:
    explicit ReferenceFrames(CalculatorWindow &window) : window_(window), holder_(componentHolder(window, kReferencesSlot))
    {
        QGroupBox *modulus = buildModulus();
        QGroupBox *stress = buildStress();
        QGroupBox *limits = buildLimits();
        for (QGroupBox *frame : {modulus, stress, limits})
            holder_->layout()->addWidget(frame);
        // Tab stops at the chosen material.
        chosenOptionTakesTab({hdpe_, mdpe_});
        // Every buried PE load window has these frames, so they carry its rule too: any change
        // of an input box's text, the program's writes included, empties the results.
        ClearResultsOnChange(&window);
    }

    QWidget *widget() const override { return holder_; }
    void open() override { openReferences(); }
    void resetForRestore() override { openReferences(); }

private:
    UnitSystem units() const { return window_.program().units(); }

    QGroupBox *buildModulus()
    {
        auto *modulus = referenceFrame(holder_, QStringLiteral("Frame6"), QStringLiteral("Reference: ASTM F 1962 - 05; Table X1.1 "));
        auto *mg = new QGridLayout(modulus);
        hdpe_ = new QRadioButton(QStringLiteral("HDPE"), modulus);
        hdpe_->setObjectName(QStringLiteral("Option1"));
        mdpe_ = new QRadioButton(QStringLiteral("MDPE"), modulus);
        mdpe_->setObjectName(QStringLiteral("Option2"));
        hdpe_->setChecked(true);
        mg->addWidget(hdpe_, 0, 0);
        mg->addWidget(mdpe_, 0, 1);
        hdpeFrame_ = durationFrame(modulus, QStringLiteral("FrameHDPE1"),
                                   QStringLiteral("HDPE Typical Apparent Modulus of Elasticity: "), QString(), &hdpeModulus);
        mdpeFrame_ = durationFrame(modulus, QStringLiteral("Frame7"),
                                   QStringLiteral("MDPE Typical Apparent Modulus of Elasticity: "), QStringLiteral("2"), &mdpeModulus);
        mg->addWidget(hdpeFrame_.frame, 1, 0, 1, 2);
        mg->addWidget(mdpeFrame_.frame, 1, 0, 1, 2);
        QObject::connect(hdpe_, &QRadioButton::clicked, hdpe_, [this] {
            if (hdpe_->isChecked())
                showModulusFrame(true);
        });
        QObject::connect(mdpe_, &QRadioButton::clicked, mdpe_, [this] {
            if (mdpe_->isChecked())
                showModulusFrame(false);
        });
        return modulus;
    }

    // The frame of one material, its controls named with the material's suffix.
    DurationFrame durationFrame(QGroupBox *modulus, const QString &name, const QString &caption, const QString &suffix,
                                ModulusText text)
    {
        DurationFrame d;
        d.text = text;
        d.frame = new QGroupBox(caption, modulus);
        d.frame->setObjectName(name);
        auto *l = new QHBoxLayout(d.frame);
        d.caption = label(d.frame, QStringLiteral("lblDuration") + suffix);
        d.value = label(d.frame, QStringLiteral("lblValue") + suffix);
        QLabel *shown = d.value;
        d.list = makePickList(d.frame, QStringLiteral("cboModulusOfElasticity") + suffix, ListKind::PickOnly,
                              [this, shown, text](int i) {
                                  const std::string_view t = text(i, units());
                                  if (!t.empty())
                                      shown->setText(entryText(t));
                              });
        d.caption->setBuddy(d.list);
        holdEntries(d.list, texts(durationNames()));
        l->addWidget(d.caption);
        l->addWidget(d.list);
        l->addWidget(d.value);
        return d;
    }

    QGroupBox *buildStress()
    {
        auto *stress = referenceFrame(holder_, QStringLiteral("Frame3"), QStringLiteral("Reference: Allowable Compressive Stress "));
        auto *sg = new QGridLayout(stress);
        QLabel *materialCaption = label(stress, QStringLiteral("Label3"), QStringLiteral("For PE Pipe Material Designation Code:"));
        material_ = makePickList(stress, QStringLiteral("cboPipeMaterial"), ListKind::PickOnly, [this](int i) {
            const std::string_view t = allowableCompressiveStress(i, units());
            if (!t.empty())
                stress_->setText(entryText(t));
        });
        materialCaption->setBuddy(material_);
        holdEntries(material_, texts(materialNames()));
        stressCaption_ = label(stress, QStringLiteral("Label4"));
        stress_ = label(stress, QStringLiteral("Label5"));
        stressUnit_ = label(stress, QStringLiteral("Label6"));
        sg->addWidget(materialCaption, 0, 0, 1, 2);
        sg->addWidget(material_, 0, 2);
        sg->addWidget(stressCaption_, 1, 0);
        sg->addWidget(stress_, 1, 1);
        sg->addWidget(stressUnit_, 1, 2);
        return stress;
    }

    QGroupBox *buildLimits()
    {
        auto *limits = referenceFrame(holder_, QStringLiteral("Frame4"),
                                      QStringLiteral("Reference: Safe Deflection Limits for Pressurized Pipe"));
        auto *lg = new QGridLayout(limits);
        QLabel *drCaption = label(limits, QStringLiteral("Label8"), QStringLiteral("Pipe DR or SDR"));
        dimensionRatio_ = makePickList(limits, QStringLiteral("cboPipeSDR"), ListKind::PickOnly, [this](int i) {
            const std::string_view t = safeDeflection(i);
            if (!t.empty())
                deflection_->setText(entryText(t));
        });
        drCaption->setBuddy(dimensionRatio_);
        holdEntries(dimensionRatio_, texts(dimensionRatioNames()));
        deflectionCaption_ = label(limits, QStringLiteral("Label9"));
        deflection_ = label(limits, QStringLiteral("Label10"));
        lg->addWidget(drCaption, 0, 0);
        lg->addWidget(dimensionRatio_, 0, 1, 1, 2);
        lg->addWidget(deflectionCaption_, 1, 0);
        lg->addWidget(deflection_, 1, 1);
        lg->addWidget(label(limits, QStringLiteral("Label11"), QStringLiteral("[%]")), 1, 2);
        return limits;
    }

    void showModulusFrame(bool hdpe)
    {
        hdpeFrame_.frame->setVisible(hdpe);
        mdpeFrame_.frame->setVisible(!hdpe);
        const DurationFrame &shown = hdpe ? hdpeFrame_ : mdpeFrame_;
        QLabel *value = shown.value;
        const ModulusText text = shown.text;
        pickInCode(shown.list, 0, [this, value, text](int i) { value->setText(entryText(text(i, units()))); });
    }

    // The reference lists as the opening shows them.
    void openReferences()
    {
        const bool metric = units() == UnitSystem::Metric;
        for (const DurationFrame *d : {&hdpeFrame_, &mdpeFrame_}) {
            d->caption->setText(QStringLiteral("Duration Time"));
            fillList(d->list, texts(durationNames()));
            const QSignalBlocker quiet(d->list);
            d->list->setCurrentIndex(0);
        }
        hdpeFrame_.value->setText(entryText(hdpeModulusOnOpening(units())));
        mdpeFrame_.value->setText(entryText(mdpeModulusOnOpening(units())));
        hdpe_->setChecked(true);
        hdpeFrame_.frame->show();
        mdpeFrame_.frame->hide();
        stressCaption_->setText(metric ? QStringLiteral("Allowable Compressive Stress at 22.8°C  =  ")
                                       : QStringLiteral("Allowable Compressive Stress at 73°F  =  "));
        stressUnit_->setText(metric ? QStringLiteral("[kPa]") : QStringLiteral("[psi]"));
        fillList(material_, texts(materialNames()));
        material_->setCurrentIndex(0); // a pick: the stress of "PE 2406"
        deflectionCaption_->setText(QStringLiteral("Safe Deflection as % of Pipe Diameter = "));
        fillList(dimensionRatio_, texts(dimensionRatioNames()));
        dimensionRatio_->setCurrentIndex(0);
    }

    CalculatorWindow &window_;
    QWidget *holder_;
    QRadioButton *hdpe_ = nullptr;
    QRadioButton *mdpe_ = nullptr;
    DurationFrame hdpeFrame_;
    DurationFrame mdpeFrame_;
    QComboBox *material_ = nullptr;
    QLabel *stressCaption_ = nullptr;
    QLabel *stress_ = nullptr;
    QLabel *stressUnit_ = nullptr;
    QComboBox *dimensionRatio_ = nullptr;
    QLabel *deflectionCaption_ = nullptr;
    QLabel *deflection_ = nullptr;
};

} // namespace

std::unique_ptr<WindowComponent> makeReferenceFrames(CalculatorWindow &window) { return std::make_unique<ReferenceFrames>(window); }

} // namespace pe
