#include "calc/common/steel_pipe_selector.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "calc/common/design_factor_pickers.h"
#include "calc/common/pipe_catalogue.h"
#include "calc/common/pipe_units.h"
#include "framework/pick_list.h"
#include "framework/calculator_window.h"
#include "math/general_number.h"
#include "framework/number_format.h"
#include "framework/program_state.h"

using steel::PipeStandard;

namespace {

// The grade box's two widths in twips: its designed width, and the width that
// holds the ASTM grade names.
constexpr double designedGradeWidth = 855;
constexpr double standardGradeWidth = 2055;

QLabel *captionFor(QWidget *parent, const QString &name, const QString &text, QComboBox *list)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setBuddy(list);
    return l;
}

void addRow(QGridLayout *grid, QLabel *caption, QComboBox *list, bool shown)
{
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    grid->addWidget(list, row, 1);
    caption->setVisible(shown);
    list->setVisible(shown);
}

QStringList entries(std::span<const std::string_view> texts)
{
    QStringList out;
    for (std::string_view t : texts)
        out << entryText(t);
    return out;
}

QStringList gradeNames(std::span<const steel::Grade> grades)
{
    QStringList out;
    for (const steel::Grade &g : grades)
        out << entryText(g.name);
    return out;
}

} // namespace

SteelPipeSelector::SteelPipeSelector(const SteelPipeSelectorConfig &config, CalculatorWindow *host)
    : QGroupBox(config.frameCaption, host), config_(config), rows_(host),
      tables_(config.tables ? config.tables : std::make_shared<PipeTables>(host->program().folder()))
{
    setObjectName(frameNamed("frmSelectPipe"));
    auto *layout = new QVBoxLayout(this);
    lineOption_ = new QRadioButton(QStringLiteral("Line Pipe - API Specification 5L"), this);
    lineOption_->setObjectName(config.namePrefix + config.lineOptionName + config.nameSuffix);
    standardOption_ = new QRadioButton(QStringLiteral("Standard Steel Pipe - ASTM - ANSI B36.10"), this);
    standardOption_->setObjectName(config.namePrefix + config.standardOptionName + config.nameSuffix);
    lineOption_->setChecked(true);
    layout->addWidget(lineOption_);
    layout->addWidget(standardOption_);
    buildLineFrame();
    buildStandardFrame();
    // The two frames share one place, as large as the larger of them: a switch leaves the
    // window's size, and all that stands beside the selector, where they were.
    auto *place = new QGridLayout;
    place->setContentsMargins(0, 0, 0, 0);
    for (QGroupBox *frame : {lineFrame_, standardFrame_}) {
        QSizePolicy policy = frame->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        frame->setSizePolicy(policy);
        place->addWidget(frame, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    layout->addLayout(place);
    standardFrame_->hide();
    // A change of option, by the user or in code, is the switch; a click on the
    // option already selected changes nothing.
    connect(lineOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            switchTo(PipeStandard::Api5L);
    });
    connect(standardOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            switchTo(PipeStandard::Astm);
    });
    if (QLineEdit *grade = rows_.find(config_.gradeRow))
        gradeBoxWidth_ = grade->maximumWidth();
}

QString SteelPipeSelector::named(const char *designName) const
{
    return config_.namePrefix + QLatin1String(designName) + config_.nameSuffix;
}

QString SteelPipeSelector::frameNamed(const char *designName) const
{
    return config_.namePrefix + QLatin1String(designName) + config_.frameNameSuffix;
}

// A wall entry: the stored inches as they stand, or the list's own rounding and units.
QString SteelPipeSelector::lineWallText(double wallIn, UnitSystem units) const
{
    if (config_.inchesAsStored)
        return FormatKeepingDigits(wallIn, QStringLiteral("0"));
    return wallText(steel::apiWallEntry(wallIn, units));
}

QString SteelPipeSelector::standardWallText(double wallIn, UnitSystem units) const
{
    if (config_.inchesAsStored)
        return FormatKeepingDigits(wallIn, QStringLiteral("0"));
    // English lists the table's number as it stands (0.5, not 0.500).
    const double wall = steel::astmWallEntry(wallIn, units);
    return units == UnitSystem::Metric ? wallText(wall) : FormatKeepingDigits(wall, QStringLiteral("0"));
}

// A pick's reaction, followed by the host's derived values when it wrote a box.
std::function<void(int)> SteelPipeSelector::reaction(void (SteelPipeSelector::*pick)(int))
{
    return [this, pick](int index) {
        const int before = rows_.writeCount();
        (this->*pick)(index);
        derive(before);
    };
}

void SteelPipeSelector::derive(int writesBefore)
{
    if (config_.afterPick && rows_.writeCount() != writesBefore)
        config_.afterPick(*this);
}

DesignFactorPickers *SteelPipeSelector::addPickers(const DesignFactorPickersConfig &config)
{
    DesignFactorPickersConfig inside = config;
    inside.namePrefix = config_.namePrefix + config.namePrefix;
    inside.nameSuffix = config.nameSuffix + config_.nameSuffix;
    inside.frameNameSuffix = config.frameNameSuffix + config_.frameNameSuffix;
    pickers_ = new DesignFactorPickers(inside, rows_.host(), this);
    layout()->addWidget(pickers_);
    connect(this, &SteelPipeSelector::standardSwitched, pickers_, &DesignFactorPickers::refillJointFactors);
    return pickers_;
}

void SteelPipeSelector::buildLineFrame()
{
    lineFrame_ = new QGroupBox(QStringLiteral("Line Pipe API 5L "), this);
    lineFrame_->setObjectName(frameNamed("frmAPI5L"));
    auto *grid = new QGridLayout(lineFrame_);
    const ListKind sizeKind = config_.lineSizePickOnly ? ListKind::PickOnly : ListKind::PickOrType;
    lineSize_ = makePickList(lineFrame_, named("APICombo1"), sizeKind, reaction(&SteelPipeSelector::pickLineSize));
    const ListKind gradeKind = config_.lineListsPickOnly || config_.gradeListsPickOnly ? ListKind::PickOnly : ListKind::PickOrType;
    const ListKind wallKind = config_.lineListsPickOnly || config_.lineWallPickOnly ? ListKind::PickOnly : ListKind::PickOrType;
    lineWall_ = makePickList(lineFrame_, named("APICombo2"), wallKind, reaction(&SteelPipeSelector::pickLineWall));
    // The inside diameter list has no reaction.
    lineInside_ = makePickList(lineFrame_, named("APICombo3"), ListKind::PickOrType, [](int) {});
    lineGrade_ = makePickList(lineFrame_, named("APICombo4"), gradeKind, reaction(&SteelPipeSelector::pickLineGrade));
    lineWallCaption_ = captionFor(lineFrame_, named("lblAPIWT"), QStringLiteral("Wall Thickness [in.]"), lineWall_);
    addRow(grid, captionFor(lineFrame_, named("lblAPINPS"), QStringLiteral("Nominal Pipe Size"), lineSize_), lineSize_, true);
    addRow(grid, lineWallCaption_, lineWall_, config_.wallListsShown);
    addRow(grid, captionFor(lineFrame_, named("lblAPIGrade"), QStringLiteral("Grade"), lineGrade_), lineGrade_,
           config_.gradeListsShown);
    addRow(grid, captionFor(lineFrame_, named("lblAPIID"), QStringLiteral("Internal Pipe Diameter"), lineInside_),
           lineInside_, config_.insideDiameterListShown);
}

void SteelPipeSelector::buildStandardFrame()
{
    standardFrame_ = new QGroupBox(QStringLiteral("Standard Pipe "), this);
    standardFrame_->setObjectName(frameNamed("frmASTM"));
    auto *grid = new QGridLayout(standardFrame_);
    const ListKind standardKind = config_.standardListsPickOnly ? ListKind::PickOnly : ListKind::PickOrType;
    standardSize_ = makePickList(standardFrame_, named("Combo1ASTM"),
                                 config_.standardSizePickOnly ? ListKind::PickOnly : standardKind,
                                 reaction(&SteelPipeSelector::pickStandardSize));
    standardWall_ = makePickList(standardFrame_, named("Combo2ASTM"),
                                 config_.standardWallPickOnly ? ListKind::PickOnly : standardKind,
                                 reaction(&SteelPipeSelector::pickStandardWall));
    standardGrade_ = makePickList(standardFrame_, named("Combo3ASTM"),
                                  config_.gradeListsPickOnly ? ListKind::PickOnly : standardKind,
                                  reaction(&SteelPipeSelector::pickStandardGrade));
    // Its entries never change: as wide as its longest grade from the start, so the hidden
    // frame claims its place before it is first shown.
    standardGrade_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    standardWallCaption_ = captionFor(standardFrame_, named("lblASTMWT"), QStringLiteral("Wall Thickness [in.]"),
                                      standardWall_);
    addRow(grid, captionFor(standardFrame_, named("lblASTMNPS"), QStringLiteral("Nominal Pipe Size"), standardSize_),
           standardSize_, true);
    addRow(grid, standardWallCaption_, standardWall_, config_.wallListsShown);
    addRow(grid, captionFor(standardFrame_, named("lblASTMGrade"), QStringLiteral("Grade"), standardGrade_),
           standardGrade_, config_.gradeListsShown);
}

const PipeBoxMasks &SteelPipeSelector::masks() const
{
    return rows_.host()->calculationUnits() == UnitSystem::Metric ? config_.metric : config_.english;
}

QString SteelPipeSelector::wallText(double wall) const
{
    return config_.catalogueTexts ? FormatKeepingDigits(wall, QStringLiteral("0")) : FormatMask(wall, masks().wallThickness);
}

QString SteelPipeSelector::diameterText(double tableInches, double shown, const QString &mask) const
{
    if (!config_.catalogueTexts)
        return FormatMask(shown, mask);
    const QString separator = QLocale::system().decimalPoint();
    return QString::fromStdString(
        generalSingleText(float(tableInches), separator.isEmpty() ? '.' : separator.at(0).toLatin1()));
}

void SteelPipeSelector::open()
{
    if (config_.openingKeepsWrites) {
        const HostRows::Quiet quiet(rows_);
        fillLists();
    } else {
        const HostRows::Opening opening(rows_);
        fillLists();
    }
    if (pickers_)
        pickers_->open();
}

void SteelPipeSelector::resetForRestore() { open(); }

void SteelPipeSelector::restoreStandard(PipeStandard standard)
{
    {
        const QSignalBlocker line(lineOption_);
        const QSignalBlocker astm(standardOption_);
        (standard == PipeStandard::Astm ? standardOption_ : lineOption_)->setChecked(true);
    }
    showStandard(standard);
    if (pickers_)
        pickers_->showJointFactors(standard);
}

void SteelPipeSelector::fillLists()
{
    const UnitSystem units = rows_.host()->calculationUnits();
    const bool metric = units == UnitSystem::Metric;
    if (lineOption_->isChecked())
        showStandard(PipeStandard::Api5L);
    else
        lineOption_->setChecked(true); // runs the switch, as a pick in code does

    fillList(lineWall_, {});
    fillList(lineInside_, {});
    QStringList sizes;
    if (config_.lineSizesFromTables) {
        // Tables that cannot be read list nothing; their message is told once.
        sizes = tables_->lineSizes().value_or(QStringList{});
        sizes << tables_->customSizes().value_or(QStringList{});
    } else {
        sizes = entries(config_.lineSizesWithout46 ? steel::apiSizesWithout46() : steel::apiSizes());
    }
    if (config_.line46Before44 && sizes.contains(QStringLiteral(" 46")))
        sizes.move(sizes.indexOf(QStringLiteral(" 46")), sizes.indexOf(QStringLiteral(" 44")));
    fillList(lineSize_, sizes);
    if (listKind(lineSize_) == ListKind::PickOnly)
        lineSize_->setCurrentIndex(0); // a pick: fills the wall and grade lists
    const std::span<const double> openingWalls = steel::openingWallThicknessesIn();
    if (listKind(lineWall_) == ListKind::PickOrType)
        showListText(lineWall_, lineWallText(openingWalls[0], units));
    fillList(lineGrade_, gradeNames(steel::apiGrades()));
    if (listKind(lineGrade_) == ListKind::PickOnly)
        showListText(lineGrade_, lineGrade_->itemText(0));

    fillList(standardSize_, entries(steel::astmSizes()));
    if (listKind(standardSize_) == ListKind::PickOnly)
        standardSize_->setCurrentIndex(0); // a pick: the first size's walls from the table
    if (!config_.standardListsPickOnly) {
        // Typed walls are allowed: the opening's walls follow whatever the pick listed.
        QStringList walls;
        if (listKind(standardSize_) == ListKind::PickOnly)
            for (int i = 0; i < standardWall_->count(); ++i)
                walls << standardWall_->itemText(i);
        for (double w : openingWalls)
            walls << standardWallText(w, units);
        fillList(standardWall_, walls);
        if (listKind(standardWall_) == ListKind::PickOnly && !walls.isEmpty())
            standardWall_->setCurrentIndex(0); // a pick: the first wall's reaction runs
    }
    fillList(standardGrade_, gradeNames(steel::astmGrades()));
    if (listKind(standardGrade_) == ListKind::PickOnly)
        showListText(standardGrade_, standardGrade_->itemText(0));

    const bool millimetres = metric && !config_.inchesAsStored;
    lineWallCaption_->setText(millimetres ? QStringLiteral("Wall Thickness [mm]") : QStringLiteral("Wall Thickness [in.]"));
    standardWallCaption_->setText(millimetres ? QStringLiteral("Wall Thickness [mm]") : config_.standardWallCaptionEnglish);
}

PipeStandard SteelPipeSelector::standard() const
{
    return standardOption_->isChecked() ? PipeStandard::Astm : PipeStandard::Api5L;
}

QString SteelPipeSelector::pickedSizeText() const
{
    return standard() == PipeStandard::Astm ? standardSize_->currentText() : lineSize_->currentText();
}

void SteelPipeSelector::showStandard(PipeStandard standard)
{
    const bool astm = standard == PipeStandard::Astm;
    widenGradeBox(astm);
    lineFrame_->setVisible(!astm);
    standardFrame_->setVisible(astm);
}

// The grade row the picks write makes room for the ASTM grade names towards the left, its
// right edge in line with the other boxes, so the frame keeps its width.
void SteelPipeSelector::widenGradeBox(bool widened)
{
    rows_.host()->widenBoxLeftward(config_.gradeRow, widened ? qRound(gradeBoxWidth_ * standardGradeWidth / designedGradeWidth) : 0);
}

// The switch empties the pipe values of the other standard. The user changed the pipe the
// calculation reads, so the emptied boxes count as edits: the results go with them.
void SteelPipeSelector::switchTo(PipeStandard standard)
{
    const int before = rows_.writeCount();
    showStandard(standard);
    const auto emptyRows = [this] {
        for (const QString &row : config_.switchEmpties)
            rows_.write(row, QString());
        for (const auto &[row, text] : config_.switchWrites)
            rows_.write(row, text);
    };
    const bool empties = !config_.onlyLineSwitchEmpties || standard == PipeStandard::Api5L;
    if (empties && !config_.switchEmptiesAfterRefill)
        emptyRows();
    emit standardSwitched(standard);
    if (empties && config_.switchEmptiesAfterRefill)
        emptyRows();
    derive(before);
    if (config_.switchFocusesFirstBox)
        if (QLineEdit *e = rows_.find(config_.sizeRow))
            e->setFocus();
}

void SteelPipeSelector::pickLineSize(int index)
{
    const UnitSystem units = rows_.host()->calculationUnits();
    const QString size = lineSize_->itemText(index);
    fillList(lineWall_, {});
    fillList(lineInside_, {});
    std::optional<QList<PipeRow>> rows = tables_->lineRows(size);
    if (!rows)
        return; // told once; the boxes keep their texts
    // The user's own pipes of the size come last: a custom diameter wins.
    if (config_.lineSizesFromTables)
        *rows << tables_->customRows(size).value_or(QList<PipeRow>{});
    QStringList walls;
    QVariantList wallsIn;
    double diameterIn = 0; // the last row decides; none leaves 0
    for (const PipeRow &r : *rows) {
        walls << lineWallText(r.wallThicknessIn, units);
        wallsIn << r.wallThicknessIn;
        diameterIn = r.outsideDiameterIn;
    }
    // The grade list first, then the wall and inside diameter lists show their
    // first entries: shown texts only, no wall or grade pick runs.
    QStringList grades;
    const std::vector<std::string_view> offered =
        config_.inchesAsStored ? steel::apiGradeNamesForDiameter(diameterIn, UnitSystem::English)
        : config_.gradeRuleInInches
            ? steel::apiGradeNamesForDiameter(steel::apiKeptOutsideDiameter(diameterIn, UnitSystem::English),
                                              UnitSystem::English)
            : steel::apiGradeNamesForDiameter(steel::apiKeptOutsideDiameter(diameterIn, units), units);
    for (std::string_view g : offered)
        grades << entryText(g);
    fillList(lineGrade_, grades);
    fillList(lineWall_, walls, wallsIn);
    if (config_.sizePickAppliesFirstEntries) {
        pickFirst(lineGrade_, &SteelPipeSelector::pickLineGrade);
        pickFirst(lineWall_, &SteelPipeSelector::pickLineWall);
    } else if (config_.gradeListsPickOnly) {
        pickFirst(lineGrade_, &SteelPipeSelector::pickLineGrade);
    } else if (listKind(lineWall_) == ListKind::PickOnly && !walls.isEmpty()) {
        lineWall_->setCurrentIndex(0); // a pick: the first wall's reaction runs
    }
    rows_.write(config_.sizeRow, size);
    const bool thousandths = config_.lineDiameterToThousandths && units == UnitSystem::English;
    const QString diameter =
        diameterText(diameterIn,
                     thousandths ? steel::apiKeptOutsideDiameter(diameterIn, units)
                                 : steel::apiShownOutsideDiameter(diameterIn, units, config_.lineWholeMillimetres),
                     masks().lineOutsideDiameter);
    outsideDiameter_ = ParseNumber(diameter).value_or(0);
    rows_.write(config_.outsideDiameterRow, diameter);
}

void SteelPipeSelector::pickLineWall(int index)
{
    const UnitSystem units = rows_.host()->calculationUnits();
    fillList(lineInside_, {});
    if (!config_.wallPickListsInsideDiameters) {
        wallPicked(lineWall_->itemText(index), true);
        return;
    }
    // The lookup uses the table's inches behind the entry, so a Metric entry
    // rounded to 0.1 mm still finds its rows.
    bool ok = false;
    const double wallIn = lineWall_->itemData(index).toDouble(&ok);
    if (ok) {
        if (const std::optional<QList<double>> inside = tables_->lineInsideDiameters(lineSize_->currentText(), wallIn)) {
            QStringList entriesShown;
            for (double d : *inside)
                entriesShown << (units == UnitSystem::Metric ? FormatMask(steel::inchesToMillimetres(d), QStringLiteral("0.0"))
                                                             : FormatMask(d, QStringLiteral("0.000")));
            fillList(lineInside_, entriesShown);
        }
    }
    const bool listed = config_.insideDiameterFromTable && lineInside_->count() > 0;
    wallPicked(lineWall_->itemText(index), false, listed ? lineInside_->itemText(0) : QString());
}

void SteelPipeSelector::pickStandardSize(int index)
{
    const UnitSystem units = rows_.host()->calculationUnits();
    const QString nps = standardSize_->itemText(index);
    fillList(standardWall_, {});
    const std::optional<QList<PipeRow>> rows = tables_->standardRows(nps);
    if (!rows)
        return;
    QStringList walls;
    double diameterIn = 0;
    for (const PipeRow &r : *rows) {
        walls << standardWallText(r.wallThicknessIn, units);
        diameterIn = r.outsideDiameterIn;
    }
    fillList(standardWall_, walls);
    rows_.write(config_.sizeRow, nps);
    const QString diameter =
        diameterText(diameterIn, steel::astmShownOutsideDiameter(diameterIn, units), masks().standardOutsideDiameter);
    outsideDiameter_ = ParseNumber(diameter).value_or(0);
    rows_.write(config_.outsideDiameterRow, diameter);
    // After the diameter, so that a bore the wall gives is of this size.
    if (listKind(standardWall_) == ListKind::PickOnly && !walls.isEmpty())
        standardWall_->setCurrentIndex(0);
}

void SteelPipeSelector::pickStandardWall(int index) { wallPicked(standardWall_->itemText(index), false); }

// Either frame's wall: the wall box, and the bore of the size last picked in either frame.
// masked: the wall box takes the wall mask even where the lists hold catalogue texts.
void SteelPipeSelector::wallPicked(const QString &entry, bool masked, const QString &listedBore)
{
    const std::optional<double> wall = ParseNumber(entry);
    if (!wall)
        return;
    rows_.write(config_.wallThicknessRow, masked ? FormatMask(*wall, masks().wallThickness) : wallText(*wall));
    if (const std::optional<double> listed = ParseNumber(listedBore); listed && !config_.insideDiameterRow.isEmpty()) {
        rows_.write(config_.insideDiameterRow, FormatMask(*listed, masks().wallThickness));
    } else if (!config_.insideDiameterRow.isEmpty()) {
        QString bore;
        const QLineEdit *shown = config_.insideDiameterFromBox ? rows_.find(config_.outsideDiameterRow) : nullptr;
        const std::optional<double> outside = shown ? ParseNumber(shown->text()) : std::optional<double>(outsideDiameter_);
        const float value = outside ? float(*outside) - 2.0f * float(*wall) : 0.0f;
        if (outside && std::isfinite(value)) // a typed diameter beyond a single shows no bore
            bore = FormatMask(value, masks().wallThickness);
        rows_.write(config_.insideDiameterRow, bore);
    }
}

// The list's first entry picked as part of the pick under way.
void SteelPipeSelector::pickFirst(QComboBox *list, void (SteelPipeSelector::*pick)(int))
{
    if (list->count() == 0)
        return;
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(0);
    }
    (this->*pick)(0);
}

void SteelPipeSelector::pickLineGrade(int index) { pickGrade(lineGrade_, index); }

void SteelPipeSelector::pickStandardGrade(int index) { pickGrade(standardGrade_, index); }

void SteelPipeSelector::pickGrade(QComboBox *list, int index)
{
    const std::string grade = list->itemText(index).toStdString();
    const std::optional<int> smysPsi =
        list == lineGrade_ ? steel::apiGradeSmysPsi(grade) : steel::astmGradeSmysPsi(grade);
    if (!smysPsi)
        return;
    rows_.write(config_.gradeRow, list->itemText(index));
    rows_.write(config_.smysRow, FormatMask(steel::smysShown(*smysPsi, rows_.host()->calculationUnits()), masks().smys));
}
