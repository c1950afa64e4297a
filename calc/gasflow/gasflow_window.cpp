#include "calc/gasflow/gasflow_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "framework/number_format.h"
#include "framework/option_focus.h"
#include "framework/program_state.h"
#include "framework/window_component.h"

namespace {

struct Material {
    const char *name;
    double roughnessIn;
    double roughnessMm;
};

// Absolute roughness of the usual line materials.
const Material materials[] = {{"Steel", 0.0018, 0.045}, {"Plastic", 0.00006, 0.0015}, {"Cast Iron", 0.0102, 0.26}};

class PipeMaterialList : public WindowComponent {
public:
    PipeMaterialList(CalculatorWindow &window, const ComponentSpec &spec) : window_(window), spec_(spec)
    {
        list_ = new QComboBox(&window);
        list_->setObjectName(QStringLiteral("Combo1"));
        list_->setEditable(true); // typing shows text and changes nothing else
        QObject::connect(list_, &QComboBox::activated, list_, [this](int index) { pick(index); });
        const auto *config = std::any_cast<PipeMaterialListConfig>(&spec.config);
        inSight_ = !config || config->inSight;
        if (!inSight_)
            list_->hide();
    }
    QWidget *widget() const override { return list_; }
    bool inSight() const { return inSight_; }
    void open() override
    {
        if (!inSight_)
            list_->hide();
        list_->clear();
        for (const Material &m : materials)
            list_->addItem(QLatin1String(m.name));
        list_->setCurrentIndex(0);
    }
    void resetForRestore() override { list_->setCurrentIndex(0); }

private:
    void pick(int index)
    {
        if (index < 0 || index >= int(std::size(materials)))
            return;
        const Material &m = materials[index];
        const QString text = window_.calculationUnits() == UnitSystem::Metric
                                 ? FormatMask(m.roughnessMm, QStringLiteral("0.0000"))
                                 : FormatMask(m.roughnessIn, QStringLiteral("0.00000"));
        // A picked roughness is an input changed.
        window_.writeRow(spec_.rowOf(QStringLiteral("roughness")), text, true);
    }

    CalculatorWindow &window_;
    const ComponentSpec &spec_;
    QComboBox *list_ = nullptr;
    bool inSight_ = true;
};

class UnitsPair : public WindowComponent {
public:
    UnitsPair(CalculatorWindow &window, const ComponentSpec &spec) : window_(window)
    {
        if (const auto *config = std::any_cast<UnitsPairConfig>(&spec.config))
            config_ = *config;
        frame_ = new QGroupBox(&window);
        frame_->setObjectName(QStringLiteral("Frame2"));
        auto *layout = new QHBoxLayout(frame_);
        auto *label = new QLabel(QStringLiteral("Select Units"), frame_);
        label->setObjectName(QStringLiteral("Label3"));
        english_ = new QRadioButton(QStringLiteral("English"), frame_);
        english_->setObjectName(QStringLiteral("Option1"));
        metric_ = new QRadioButton(QStringLiteral("Metric"), frame_);
        metric_->setObjectName(QStringLiteral("Option2"));
        auto *group = new QButtonGroup(frame_);
        group->addButton(english_);
        group->addButton(metric_);
        layout->addWidget(label);
        layout->addWidget(english_);
        layout->addWidget(metric_);
        // clicked, not toggled: only the user's change runs the reaction.
        QObject::connect(english_, &QRadioButton::clicked, frame_, [this] { clicked(UnitSystem::English); });
        QObject::connect(metric_, &QRadioButton::clicked, frame_, [this] { clicked(UnitSystem::Metric); });
        // Where the description runs Tab through the pair, only the selected option takes
        // its place there.
        if (window.spec().tabOrder.contains(english_->objectName()))
            chosenOptionTakesTab({english_, metric_});
    }
    QWidget *widget() const override { return frame_; }
    // The option starts on the units system, so what the captions say is what is read.
    void open() override { showUnits(window_.program().units()); }
    void resetForRestore() override
    {
        showCaptions(window_.program().units());
        showUnits(window_.program().units());
    }
    QRadioButton *english() const { return english_; }
    QRadioButton *metric() const { return metric_; }

private:
    PipeMaterialList *materialList() const { return componentOf<PipeMaterialList>(window_); }
    void showMaterialList(UnitSystem units)
    {
        if (PipeMaterialList *list = materialList())
            list->widget()->setVisible(list->inSight() && units == UnitSystem::English);
    }
    void showUnits(UnitSystem units)
    {
        english_->setChecked(units != UnitSystem::Metric);
        metric_->setChecked(units == UnitSystem::Metric);
        showMaterialList(units);
    }
    void showCaptions(UnitSystem units)
    {
        for (const BoxSpec &b : window_.spec().boxes)
            if (QLabel *l = window_.caption(b.index))
                l->setText(units == UnitSystem::Metric ? b.metricCaption : b.englishCaption);
    }
    void clicked(UnitSystem units)
    {
        for (const BoxSpec &b : window_.spec().boxes)
            if (QLineEdit *e = window_.box(b.index))
                e->clear();
        showCaptions(units);
        if (units == UnitSystem::Metric)
            for (auto it = config_.metricClickCaptions.cbegin(); it != config_.metricClickCaptions.cend(); ++it)
                window_.caption(it.key())->setText(it.value());
        showMaterialList(units);
        if (!(units == UnitSystem::English && config_.englishClickKeepsFocus))
            window_.box(0)->setFocus();
    }

    CalculatorWindow &window_;
    UnitsPairConfig config_;
    QGroupBox *frame_ = nullptr;
    QRadioButton *english_ = nullptr;
    QRadioButton *metric_ = nullptr;
};

UnitsPair *unitsPairOf(const CalculatorWindow &w) { return componentOf<UnitsPair>(w); }

} // namespace

void registerGasFlowComponents()
{
    ComponentMakers &makers = ComponentMakers::instance();
    if (makers.find(PipeMaterialListKind))
        return;
    makers.add(PipeMaterialListKind, [](CalculatorWindow &w, const ComponentSpec &c) {
        return std::make_unique<PipeMaterialList>(w, c);
    });
    makers.add(UnitsPairKind, [](CalculatorWindow &w, const ComponentSpec &c) { return std::make_unique<UnitsPair>(w, c); });
}

GasFlowWindow::GasFlowWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent)
    : CalculatorWindow(spec, program, parent)
{
}

QRadioButton *GasFlowWindow::englishOption() const { return findChild<QRadioButton *>(QStringLiteral("Option1")); }
QRadioButton *GasFlowWindow::metricOption() const { return findChild<QRadioButton *>(QStringLiteral("Option2")); }
QComboBox *GasFlowWindow::materialList() const { return findChild<QComboBox *>(QStringLiteral("Combo1")); }

UnitSystem GasFlowWindow::selectedUnits() const
{
    const UnitsPair *pair = unitsPairOf(*this);
    if (!pair)
        return program().units();
    return pair->metric()->isChecked() ? UnitSystem::Metric : UnitSystem::English;
}

QString GasFlowWindow::saveRefusal() const
{
    if (selectedUnits() == program().units())
        return {};
    // The store of the units system would receive numbers in the other units.
    return QStringLiteral("The values are shown in %1 units while the program is set to %2 units. "
                          "Select \"%2\" before saving, so that the project is stored in the units of the program.")
        .arg(selectedUnits() == UnitSystem::Metric ? QStringLiteral("Metric") : QStringLiteral("English"),
             program().units() == UnitSystem::Metric ? QStringLiteral("Metric") : QStringLiteral("English"));
}
