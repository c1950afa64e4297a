#include "calc/pe/pe_pipe_pickers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include "store/pe_pipe_rows.h"
#include "calc/common/standard_wall_reference.h"
#include "framework/calculator_window.h"
#include "description/project_storage.h"
#include "math/general_number.h"
#include "math/unit_factors.h"
#include "framework/number_format.h"
#include "framework/pick_list.h"
#include "framework/program_state.h"
#include "framework/store_messages.h"
#include "framework/window_component.h"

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

// The reference tables hold inches and psi; a Metric list shows mm and kPa.
constexpr Quantity tableWall = quantity::wallMm;
constexpr Quantity tableDiameter = quantity::diameterMm;
constexpr Quantity tableHdb{Quantity::Kind::Strength, UnitFactors::KpaPerPsi};

QString inFull(double v) { return QString::fromStdString(generalNumberText(v, QLocale::system().decimalPoint().at(0).toLatin1())); }

QLabel *caption(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

PePipePickers::PePipePickers(const PePipePickersConfig &config, const QHash<QString, QString> &rows, CalculatorWindow *host)
    : QGroupBox(QStringLiteral("Pipe and Operational Properties: "), host), config_(config), rows_(rows), host_(host)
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

void PePipePickers::write(const QString &role, const QString &text)
{
    const QString id = rows_.value(role);
    if (!id.isEmpty())
        host_->writeRow(id, text, !opening_);
}

void PePipePickers::open()
{
    opening_ = true;
    const bool metric = host_->program().units() == UnitSystem::Metric;
    temperatureCaption_->setText(QStringLiteral("Design Temperature [°") + (metric ? QStringLiteral("C]") : QStringLiteral("F]")));
    // The SDRs an earlier wall pick listed go: a reopening lists what the opening lists.
    {
        const QSignalBlocker quiet(sdr_);
        sdr_->clear();
    }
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
    opening_ = false;
}

std::optional<QList<PeWallRow>> PePipePickers::listWalls(const QString &size)
{
    QList<PeWallRow> rows;
    if (!lookUp([&] { rows = readPeWallRows(host_->program().folder(), size); }))
        return std::nullopt;
    const UnitSystem units = host_->program().units();
    const bool metric = units == UnitSystem::Metric;
    QStringList walls;
    QVariantList inches;
    for (const PeWallRow &r : rows) {
        walls << (metric ? FormatMask(tableWall.shown(r.wallThicknessIn, units), QStringLiteral("0.00")) : inFull(r.wallThicknessIn));
        inches << r.wallThicknessIn;
    }
    fillList(wall_, walls, inches);
    return rows;
}

bool PePipePickers::listSdrs(double inches)
{
    QList<double> sdrs;
    if (!lookUp([&] { sdrs = readPeSdrs(host_->program().folder(), size_->currentText(), inches); }))
        return false;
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
    return true;
}

QString PePipePickers::wallBoxText(double shown) const
{
    const bool metric = host_->program().units() == UnitSystem::Metric;
    return FormatMask(shown, metric ? QStringLiteral("0.0") : QStringLiteral("0.000"));
}

void PePipePickers::followRestored()
{
    const QLineEdit *sizeBox = host_->rowBox(rows_.value(QStringLiteral("size")));
    const int size = sizeBox ? size_->findText(sizeBox->text(), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (size < 0)
        return;
    {
        const QSignalBlocker quiet(size_);
        size_->setCurrentIndex(size);
    }
    if (!listWalls(size_->itemText(size)))
        return;
    // The wall the project keeps, as its box shows it, where the window keeps one; else the
    // first wall of the size, as a pick of the size shows it.
    const QLineEdit *wallBox = host_->rowBox(rows_.value(QStringLiteral("wallThickness")));
    const std::optional<double> kept = wallBox ? ParseNumber(wallBox->text()) : std::nullopt;
    int wall = -1;
    for (int i = 0; kept && wall < 0 && i < wall_->count(); ++i)
        if (ParseNumber(wallBoxText(ParseNumber(wall_->itemText(i)).value_or(0))) == ParseNumber(wallBoxText(*kept)))
            wall = i;
    if (wall < 0) {
        if (wall_->count() > 0 && listKind(wall_) == ListKind::PickOnly) {
            const QSignalBlocker quiet(wall_);
            wall_->setCurrentIndex(0);
        }
        return;
    }
    {
        const QSignalBlocker quiet(wall_);
        wall_->setCurrentIndex(wall);
    }
    listSdrs(wall_->itemData(wall).toDouble());
}

void PePipePickers::sizePicked(int index)
{
    const QString size = size_->itemText(index);
    const std::optional<QList<PeWallRow>> found = listWalls(size);
    if (!found)
        return;
    const QList<PeWallRow> &rows = *found;
    const UnitSystem units = host_->program().units();
    const bool metric = units == UnitSystem::Metric;
    // Showing the first wall of a pick-only list is a pick of it; of an editable one it is not.
    if (!rows.isEmpty() && listKind(wall_) == ListKind::PickOnly)
        wall_->setCurrentIndex(0);
    write(QStringLiteral("size"), size);
    QString od;
    if (!rows.isEmpty())
        od = FormatMask(tableDiameter.shown(rows.last().outsideDiameterIn, units),
                        metric ? QStringLiteral("0.0") : QStringLiteral("0.000"));
    write(QStringLiteral("outsideDiameter"), od);
}

void PePipePickers::wallPicked(int index)
{
    if (!listSdrs(wall_->itemData(index).toDouble()))
        return;
    // The wall as the list shows it (in the units system's unit), to the box's digits.
    const std::optional<double> shown = ParseNumber(wall_->itemText(index));
    write(QStringLiteral("wallThickness"), shown ? wallBoxText(*shown) : QString());
}

void PePipePickers::temperaturePicked(int index)
{
    if (index < 0 || index >= kTemperaturesF.size())
        return;
    std::optional<double> hdb;
    if (!lookUp([&] { hdb = readHydrostaticDesignBasis(host_->program().folder(), material_->currentText(), kTemperaturesF[index]); }))
        return;
    QString text;
    if (hdb)
        text = FormatMask(tableHdb.shown(*hdb, host_->program().units()), config_.hdbMask);
    write(QStringLiteral("hdb"), text);
}

void PePipePickers::factorPicked(int index)
{
    if (index >= 0 && index < config_.factorTexts.size())
        write(QStringLiteral("designFactor"), config_.factorTexts[index]);
}

// Every standard wall of the size the caption names; the computed minimum selects none
// of them.
static QStringList peStandardWalls(CalculatorWindow &window, const QString &sizeText)
{
    const UnitSystem units = window.program().units();
    const QString mask = units == UnitSystem::Metric ? QStringLiteral("0.00") : QStringLiteral("0.000");
    QList<PeWallRow> rows;
    try {
        rows = readPeWallRows(window.program().folder(), sizeText);
    } catch (const StoreError &e) {
        reportStoreFailure(QStringLiteral("The PE pipe tables could not be read; the standard walls are not listed."), e,
                           platform::Icon::Exclamation);
    }
    QStringList walls;
    for (const PeWallRow &r : rows)
        walls << FormatMask(tableWall.shown(r.wallThicknessIn, units), mask);
    return walls;
}

namespace {

QHash<QString, QString> rowsByRole(const ComponentSpec &spec)
{
    QHash<QString, QString> rows;
    for (const auto &[role, id] : spec.writes)
        rows.insert(role, id);
    return rows;
}

class PePipePickersComponent : public WindowComponent {
public:
    PePipePickersComponent(CalculatorWindow &window, const ComponentSpec &spec)
        : pickers_(new PePipePickers(std::any_cast<const PePipePickersConfig &>(spec.config), rowsByRole(spec), &window))
    {
        QObject::connect(&window, &CalculatorWindow::restored, pickers_, [p = pickers_] { p->followRestored(); });
    }
    QWidget *widget() const override { return pickers_; }
    void open() override { pickers_->open(); }
    // The picks are not stored: back to the opening's picks, then the pipe's lists follow the
    // pipe the restored boxes hold.
    void resetForRestore() override { pickers_->open(); }
    PePipePickers *pickers() const { return pickers_; }

private:
    PePipePickers *pickers_;
};

StandardWallReferenceConfig peReference()
{
    StandardWallReferenceConfig c;
    c.frameCaption = QStringLiteral("Reference for Standard Pipe: ");
    c.frameName = QStringLiteral("Frame6");
    c.captionName = QStringLiteral("Label10");
    c.listName = QStringLiteral("cboWT");
    c.pickName = QStringLiteral("Text2");
    c.captionText = QStringLiteral("For Nominal Size ");
    c.walls = peStandardWalls;
    // Listed after the formula, the size named before the inputs are checked.
    c.namedAtPress = true;
    return c;
}

} // namespace

void registerPeComponents()
{
    ComponentMakers &makers = ComponentMakers::instance();
    makers.add(PePipePickersKind, [](CalculatorWindow &w, const ComponentSpec &s) {
        return std::make_unique<PePipePickersComponent>(w, s);
    });
    makers.add(PeStandardWallsKind, [](CalculatorWindow &w, const ComponentSpec &s) {
        return makeStandardWallReference(w, s, peReference());
    });
}

PePipePickers *pePipePickersOf(const CalculatorWindow &window)
{
    auto *c = componentOf<PePipePickersComponent>(window);
    return c ? c->pickers() : nullptr;
}

StandardWallReference *peStandardWallsOf(const CalculatorWindow &window) { return standardWallReferenceOf(window); }
