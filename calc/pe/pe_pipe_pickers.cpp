#include "calc/pe/pe_pipe_pickers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>

#include "store/pe_pipe_rows.h"
#include "framework/calculator_window.h"
#include "description/project_storage.h"
#include "framework/math/general_number.h"
#include "framework/math/unit_factors.h"
#include "framework/number_format.h"
#include "framework/pick_list.h"
#include "framework/program_state.h"
#include "framework/store_messages.h"

namespace {

const QStringList kSizes{"1/2", "3/4", "1",  "1 1/4", "1 1/2", "2",  "3",  "4",  "5",  "6",
                         "8",   "10",  "12", "14",    "16",    "18", "20", "21.5", "22", "24",
                         "26",  "28",  "30", "32",    "34",    "36", "42", "48", "54"};
const QStringList kStartingSdrs{"21", "17", "13.5", "11", "9", "7.3"};
const QStringList kMaterials{"PE 2306", "PE 2406", "PE 3406", "PE 3408"};
const QStringList kServices{"DOT, Title 49 CFR 192",
                            "Dry Natural Gas - Gathering",
                            "Liquid Hydrocarbons - Crude Oil, etc.",
                            "Potable Water",
                            "Waste or Drain Water",
                            "Acetic, Basic or Saltwater"};
// Design temperatures, °F; the Metric list names them in whole °C.
const QList<double> kTemperaturesF{73, 100, 120, 140};
const QStringList kTemperaturesC{"23", "38", "49", "60"};

QString inFull(double v) { return QString::fromStdString(generalNumberText(v, QLocale::system().decimalPoint().at(0).toLatin1())); }

QLabel *caption(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

PePipePickers::PePipePickers(const PePipePickersConfig &config, CalculatorWindow *host)
    : QGroupBox(QStringLiteral("Pipe and Operational Properties: "), host), config_(config), host_(host), boxes_(host)
{
    setObjectName(QStringLiteral("Frame1(0)"));
    auto *column = new QVBoxLayout(this);

    auto *pipe = new QGroupBox(QStringLiteral("Polyethylene Line Pipe  API 15LE"), this);
    pipe->setObjectName(QStringLiteral("Frame1(1)"));
    auto *pg = new QGridLayout(pipe);
    size_ = makePickList(pipe, QStringLiteral("PECombo1"), ListKind::PickOnly, [this](int i) { sizePicked(i); });
    wall_ = makePickList(pipe, QStringLiteral("PECombo2"), config.wallListEditable ? ListKind::PickOrType : ListKind::PickOnly,
                         [this](int i) { wallPicked(i); });
    sdr_ = makePickList(pipe, QStringLiteral("PECombo3"), ListKind::PickOnly, [](int) {});
    const QList<QPair<QLabel *, QComboBox *>> pipeRows{
        {caption(pipe, QStringLiteral("Label2"), QStringLiteral("Nominal Pipe Size")), size_},
        {caption(pipe, QStringLiteral("Label3"), QStringLiteral("Minimum Wall Thickness")), wall_},
        {caption(pipe, QStringLiteral("Label4"), QStringLiteral("Standard Diameter Ratio - SDR")), sdr_}};
    for (int r = 0; r < pipeRows.size(); ++r) {
        pipeRows[r].first->setBuddy(pipeRows[r].second);
        pg->addWidget(pipeRows[r].first, r, 0);
        pg->addWidget(pipeRows[r].second, r, 1);
    }
    column->addWidget(pipe);

    auto *hdb = new QGroupBox(QStringLiteral("Select Hydrostatic Design Basis"), this);
    hdb->setObjectName(QStringLiteral("Frame2"));
    auto *hg = new QGridLayout(hdb);
    material_ = makePickList(hdb, QStringLiteral("cboPEMaterial"), ListKind::PickOnly, [](int) {});
    temperature_ =
        makePickList(hdb, QStringLiteral("cboPETemperature"), ListKind::PickOnly, [this](int i) { temperaturePicked(i); });
    materialCaption_ = caption(hdb, config.materialCaptionName, QStringLiteral("Piping Material Designation:"));
    temperatureCaption_ = caption(hdb, QStringLiteral("lblDesignTemperture"), QString());
    materialCaption_->setBuddy(material_);
    temperatureCaption_->setBuddy(temperature_);
    hg->addWidget(materialCaption_, 0, 0);
    hg->addWidget(material_, 0, 1);
    hg->addWidget(temperatureCaption_, 1, 0);
    hg->addWidget(temperature_, 1, 1);
    column->addWidget(hdb);

    auto *factor = new QGroupBox(QStringLiteral("Design Factor"), this);
    factor->setObjectName(QStringLiteral("Frame3"));
    auto *fl = new QVBoxLayout(factor);
    factor_ = makePickList(factor, QStringLiteral("cboDFactor"), ListKind::PickOrType, [this](int i) { factorPicked(i); });
    fl->addWidget(factor_);
    column->addWidget(factor);
}

template <typename Lookup> bool PePipePickers::lookUp(Lookup &&lookup)
{
    try {
        lookup();
        return true;
    } catch (const StoreError &e) {
        if (!reported_) {
            reported_ = true;
            reportStoreFailure(QStringLiteral("The PE pipe tables could not be read; the pipe lists stay as they are."), e,
                               platform::Icon::Exclamation);
        }
        return false;
    }
}

void PePipePickers::open()
{
    const bool metric = host_->program().units() == UnitSystem::Metric;
    temperatureCaption_->setText(QStringLiteral("Design Temperature [°") + (metric ? QStringLiteral("C]") : QStringLiteral("F]")));
    fillList(size_, kSizes);
    size_->setCurrentIndex(0); // a pick: the size reaction runs
    {
        const QSignalBlocker quiet(sdr_);
        sdr_->addItems(kStartingSdrs);
        sdr_->setCurrentIndex(0);
    }
    fillList(material_, kMaterials);
    {
        const QSignalBlocker quiet(material_);
        material_->setCurrentIndex(0);
    }
    QStringList temperatures;
    for (int i = 0; i < kTemperaturesF.size(); ++i)
        temperatures << (metric ? kTemperaturesC[i] : inFull(kTemperaturesF[i]));
    fillList(temperature_, temperatures);
    temperature_->setCurrentIndex(0);
    // The first service shows; its factor waits for the engineer's pick.
    fillList(factor_, kServices);
}

void PePipePickers::sizePicked(int index)
{
    const QString size = size_->itemText(index);
    QList<PeWallRow> rows;
    if (!lookUp([&] { rows = readPeWallRows(host_->program().folder(), size); }))
        return;
    const bool metric = host_->program().units() == UnitSystem::Metric;
    QStringList walls;
    QVariantList inches;
    for (const PeWallRow &r : rows) {
        walls << (metric ? FormatMask(r.wallThicknessIn * UnitFactors::MmPerIn, QStringLiteral("0.00")) : inFull(r.wallThicknessIn));
        inches << r.wallThicknessIn;
    }
    fillList(wall_, walls, inches);
    // Showing the first wall of a pick-only list is a pick of it; of an editable one it is not.
    if (!walls.isEmpty() && listKind(wall_) == ListKind::PickOnly)
        wall_->setCurrentIndex(0);
    boxes_.write(QStringLiteral("Text1(0)"), size);
    QString od;
    if (!rows.isEmpty()) {
        const double in = rows.last().outsideDiameterIn;
        od = metric ? FormatMask(in * UnitFactors::MmPerIn, QStringLiteral("0.0")) : FormatMask(in, QStringLiteral("0.000"));
    }
    boxes_.write(QStringLiteral("Text1(1)"), od);
}

void PePipePickers::wallPicked(int index)
{
    const double inches = wall_->itemData(index).toDouble();
    QList<double> sdrs;
    if (!lookUp([&] { sdrs = readPeSdrs(host_->program().folder(), size_->currentText(), inches); }))
        return;
    const bool metric = host_->program().units() == UnitSystem::Metric;
    const QString &mask = metric ? config_.sdrMaskMetric : config_.sdrMaskEnglish;
    QStringList texts;
    for (double s : sdrs)
        texts << (mask.isEmpty() ? inFull(s) : FormatMask(s, mask));
    fillList(sdr_, texts);
    if (!texts.isEmpty()) {
        const QSignalBlocker quiet(sdr_);
        sdr_->setCurrentIndex(0);
    }
    if (config_.wallPickWritesWall) {
        const std::optional<double> shown = ParseNumber(wall_->itemText(index));
        boxes_.write(QStringLiteral("Text1(2)"),
                     shown ? FormatMask(*shown, metric ? QStringLiteral("0.0") : QStringLiteral("0.000")) : QString());
    }
}

void PePipePickers::temperaturePicked(int index)
{
    if (index < 0 || index >= kTemperaturesF.size())
        return;
    std::optional<double> hdb;
    if (!lookUp([&] { hdb = readHydrostaticDesignBasis(host_->program().folder(), material_->currentText(), kTemperaturesF[index]); }))
        return;
    const bool metric = host_->program().units() == UnitSystem::Metric;
    QString text;
    if (hdb)
        text = FormatMask(metric ? *hdb * UnitFactors::KpaPerPsi : *hdb, config_.hdbMask);
    boxes_.write(QStringLiteral("Text1(3)"), text);
}

void PePipePickers::factorPicked(int index)
{
    if (index >= 0 && index < config_.factorTexts.size())
        boxes_.write(QStringLiteral("Text1(4)"), config_.factorTexts[index]);
}
