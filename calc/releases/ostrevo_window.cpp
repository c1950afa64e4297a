#include "calc/releases/ostrevo_window.h"

#include <QFile>
#include <array>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "calc/releases/ostrevo_blowdown.h"
#include "math/checked.h"
#include "calc/releases/release_descriptions.h"
#include "description/agreement.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/results_grid.h"
#include "platform/messages.h"
#include "platform/shell_open.h"

namespace {

constexpr int SectionRows = 10;
constexpr int ResultRows = 25;
constexpr int LengthUnitRow = 8;
constexpr double FeetPerMile = 5280;
// What each column of a section measures: its length, its pipe's outside diameter and wall.
constexpr std::array<Quantity, 3> SectionColumns{Quantity{Quantity::Kind::Length}, quantity::outsideDiameterIn,
                                                 Quantity{Quantity::Kind::Wall}};

const QChar Squared(0xB2);
const QChar Cube(0xB3);

// Row, caption, column and the masks Calculate and the loader write it with; no column: a
// heading.
struct ResultLine {
    int row;
    QString caption;
    const char *column;
    const char *mask;
    const char *restoreMask;
};

const QList<ResultLine> &resultLines()
{
    static const QList<ResultLine> lines{
        {1, QStringLiteral("Vo - Volume of System [ft") + Cube + QLatin1Char(']'), "v_o", "#,##0.00", "#,##0.00"},
        {2, QStringLiteral("f - Friction Factor"), "f", "#,##0.0000", "#,##0.0000"},
        {3, QStringLiteral("fL/D - Factor"), "fLD", "#,##0.000000", "#,##0.00000"},
        {4, QStringLiteral("Ar - Cross-Sectional Area Of Choke [in") + Squared + QLatin1Char(']'), "a_r", "#,##0.000000",
         "#,##0.000000"},
        {5, QStringLiteral("Ap - Cross-Sectional Area Of Blowdown Pipe [in") + Squared + QLatin1Char(']'), "a_p",
         "#,##0.000000", "#,##0.000000"},
        {6, QStringLiteral("Ra - Ratio of Areas"), "r_a", "#,##0.00", "#,##0.000"},
        {7, QStringLiteral("Cf - Coefficient of Blowdown Loss"), "c_f", "#,##0.00", "#,##0.00"},
        {8, QStringLiteral("Psi - Initial Subsonic Pressure [psia]"), "p_si", "#,##0.00", "#,##0.00"},
        {9, QStringLiteral("Average Sonic Pressure [psia]"), "p_avg_c", "#,##0.00", "#,##0.00"},
        {10, QStringLiteral("Average Subsonic Pressure [psia]"), "p_avg_s", "#,##0.00", "#,##0.00"},
        {11, QStringLiteral("SONIC GAS PROPERTIES:"), nullptr, nullptr, nullptr},
        {12, QStringLiteral(" Isentropic Compression Exponent"), "gamma_c", "#,##0.000", "#,##0.000"},
        {13, QStringLiteral(" Ac - Acoustic Velocity [ft/sec]"), "ac_c", "##0", "###0"},
        {14, QStringLiteral(" Compression Exponent"), "ce_c", "#,##0.000000", "#,##0.00000"},
        {15, QStringLiteral(" Mu - Multiplier"), "mu_c", "#,##0.000000", "#,##0.00000"},
        {16, QStringLiteral(" t(choked) - Choked Blowdown Time [sec]"), "t_c", "#,##0.00", "#,##0.00"},
        {17, QStringLiteral("SUBSONIC GAS PROPERTIES:"), nullptr, nullptr, nullptr},
        {18, QStringLiteral(" Isentropic Compression Exponent"), "gamma_s", "#,##0.000", "#,##0.000"},
        {19, QStringLiteral(" Ac - Acoustic Velocity [ft/sec]"), "ac_s", "##0", "###0"},
        {20, QStringLiteral(" Compression Exponent"), "ce_s", "#,##0.000000", "#,##0.00000"},
        {21, QStringLiteral(" Mu - Multiplier"), "mu_s", "#,##0.000000", "#,##0.00000"},
        {22, QStringLiteral(" t(subsonic) - Subsonic Blowdown Time [sec]"), "t_s", "#,##0.00", "#,##0.00"},
        {23, QStringLiteral("TOTAL BLOWDOWN TIME [min]"), "t_total", "#,##0.00", "#,##0.00"},
        {24, QStringLiteral("MASS LOST [lbs]"), "mass_lost", "#,##0.00", "#,##0.00"},
        {25, QStringLiteral("GAS VOLUME LOST [MSCF]"), "volume_lost", "#,##0.00", "#,##0.00"}};
    return lines;
}

const ResultLine *resultLine(const QString &column)
{
    for (const ResultLine &l : resultLines())
        if (l.column && column == QLatin1String(l.column))
            return &l;
    return nullptr;
}

// The section columns: "ls_3" is cell (3, 1); a mask for each sheet column.
struct SectionCell {
    int row = 0;
    int col = 0;
};
std::optional<SectionCell> sectionCell(const QString &column)
{
    static const QStringList prefixes{QStringLiteral("ls_"), QStringLiteral("ds_"), QStringLiteral("wt_")};
    for (int c = 0; c < prefixes.size(); ++c)
        if (column.startsWith(prefixes[c])) {
            bool ok = false;
            const int row = column.mid(3).toInt(&ok);
            if (ok && row >= 1 && row <= SectionRows)
                return SectionCell{row, c + 1};
        }
    return std::nullopt;
}
const char *const SectionMasks[] = {"0.0", "0.00", "0.000"};

BoxSpec parameter(int index, const char *id, const QString &caption, const Quantity &q, const char *column,
                  double value, const char *mask, const char *restoreMask)
{
    BoxSpec b = withDefaults(inputRow(index, QString::fromLatin1(id), caption, caption, q, QString::fromLatin1(column),
                                      QString::fromLatin1(restoreMask)),
                             DefaultValue::number(value, QString::fromLatin1(mask)),
                             DefaultValue::number(value, QString::fromLatin1(mask)));
    b.selectsAll = false;
    return b;
}

CalculatorSpec makeOstrevo()
{
    CalculatorSpec s;
    s.formId = OstrevoFormId;
    s.title = QStringLiteral("Blowdown Calculations - Based on SWRI Report No. 87-2");
    s.revisionSuffix = QStringLiteral(" (Revision: 16.0.0)");
    s.topTwips = 50;
    s.table = QStringLiteral("blowdown_ostrevo");
    s.alwaysEnglishStore = true;
    s.workingUnits = UnitSystem::English;
    s.headerCaptionNames = indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    s.headerSelectsAll = false;
    s.calculateButton = QStringLiteral("Command1");
    s.reportButton = QStringLiteral("Command2");
    s.saveButton = QStringLiteral("Command3");
    s.inputsFrameName = QStringLiteral("Frame2");
    s.inputsFrameCaption = QStringLiteral("Blowdown Parameters: ");
    s.resultsFrameName = QStringLiteral("Frame3");
    s.resultsFrameCaption = QStringLiteral("Results: ");
    // The sections' sheet, filled by the window.
    s.frames = {{QStringLiteral("Frame1"), QStringLiteral("Pipe Sections: "), FrameSpec::Place::Inputs}};
    // The header, the sections and the parameters at the left; the results and the buttons
    // at the right.
    s.layout = {Placement::header(), Placement::frame(QStringLiteral("Frame1")), Placement::frame(QStringLiteral("Frame2")),
                Placement::frame(QStringLiteral("Frame3"), {}, 1),
                Placement::buttonRow({QStringLiteral("Command3"), QStringLiteral("Command2"), QStringLiteral("Command1"),
                                      QStringLiteral("Command4")}, {}, 1)};
    using K = Quantity::Kind;
    const Quantity length = quantity::sameIn(K::Length);
    const Quantity diameter = quantity::sameIn(K::Diameter);
    // Gauge pressures above minus the base pressure of box 0; the blowdown falls from the
    // initial pressure to the final one.
    const Domain gauge = Domain::above(0, 0, 0, 0);
    BoxSpec initial = parameter(1, "initial", QStringLiteral("Pi - Initial Pressure [psig]"),
                                inRole(quantity::sameIn(K::GaugePressure), Quantity::Role::PressureFrom), "p_i", 921.27,
                                "#,##0.00", "##0.0");
    initial.domain = gauge;
    BoxSpec final = parameter(2, "final", QStringLiteral("Pf - Final Pressure [psig]"),
                              inRole(quantity::sameIn(K::GaugePressure), Quantity::Role::PressureTo), "p_f", 15.27,
                              "#,##0.00", "#,##0.0");
    final.domain = gauge;
    BoxSpec unit = inputRow(LengthUnitRow, QStringLiteral("lengthUnit"), QStringLiteral("Length unit"),
                            QStringLiteral("Length unit"), {}, QStringLiteral("cbo_length"), {}, ColumnKind::Integer);
    unit.control = QStringLiteral("cboLength");
    unit.captionControl = QStringLiteral("lblLength");
    unit.rowKind = RowKind::List;
    unit.unitOfRow = 3;
    unit.items = {QStringLiteral("miles"), QStringLiteral("feet")};
    unit.itemValues = {FeetPerMile, 1};
    unit.width = 80;
    unit.englishDefault = unit.metricDefault = DefaultValue::number(1, {});
    s.boxes = {parameter(0, "base", QStringLiteral("Pb - Base Pressure [psia]"), quantity::sameIn(K::AbsolutePressure),
                         "p_b", 14.73, "#,##0.00", "##0.00"),
               initial,
               final,
               unit,
               parameter(3, "mainLength", QStringLiteral("Lo - Main Line Pipe Length"), length, "l_o", 60, "#,##0",
                         "#,##0.0"),
               ofPipe(parameter(4, "mainBore", QStringLiteral("do - Main Line Pipe Internal Diameter [in]"),
                                quantity::insideDiameterIn, "d_o", 1.815, "#,##0.000", "#,##0.000"),
                      QStringLiteral("main line")),
               parameter(5, "pipeLength", QStringLiteral("L - Blowdown Pipe Length [ft]"), length, "L", 1, "#,##0",
                         "#,##0.0"),
               ofPipe(parameter(6, "pipeBore", QStringLiteral("d - Internal Diameter of Blowdown Pipe [in]"),
                                quantity::insideDiameterIn, "D", 1.815, "#,##0.000", "0.000"),
                      QStringLiteral("blowdown pipe")),
               parameter(7, "chokeBore", QStringLiteral("dr - Diameter at Choked Flow Point [in]"), diameter, "DR",
                         1.815, "#,##0.000", "0.000")};
    s.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7};
    // The main line's length is typed again in the unit picked, the same one included.
    s.reactions = {Reaction::emptyRows(LengthUnitRow, {3})};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5, 6, 7};
    s.extraColumns << ExtraColumn{QStringLiteral("feet_miles"), ColumnKind::Integer};
    for (const char *prefix : {"ls_", "ds_", "wt_"})
        for (int n = 1; n <= SectionRows; ++n)
            s.extraColumns << ExtraColumn{QString::fromLatin1(prefix) + QString::number(n), ColumnKind::Double};
    for (const ResultLine &l : resultLines())
        if (l.column)
            s.extraColumns << ExtraColumn{QString::fromLatin1(l.column), ColumnKind::Double};
    ReportSpec &rep = s.report;
    rep.layoutName = QStringLiteral("rptBlowdownOstrevo");
    rep.title = QStringLiteral("Blowdown Calculations - SWRI Report No. 87-2");
    rep.reference = QStringLiteral("Reference: SWRI - Technical Report No. 87-2");
    rep.sectionCaption = QStringLiteral("BLOWDOWN PARAMETERS:");
    rep.titleBox = {1440, 2340, 9270, 360};
    rep.sectionBox = {1440, 3060, 3600, 270};
    rep.resultsBox = {1440, 6750, 3600, 270};
    rep.notesBox = {1440, 13140, 7920, 630};
    rep.referencesBox = {1440, 13860, 7920, 360};
    rep.hasRevision = false;
    QList<ReportLine> lines;
    const QList<int> labels{35, 36, 37, 38, 39, 40, 41, 67};
    const QList<int> fields{1, 2, 3, 4, 5, 6, 7, 31};
    for (int box = 0; box < 8; ++box) {
        const int top = 3510 + 360 * box;
        lines << ReportLine{box, labels[box], fields[box], {1440, top, 4140, 270}, {5580, top, 1170, 270}};
    }
    // The results sheet's rows print as they stand, by their row (a negative box): rows 1 to
    // 16 down the left column, 17 to 25 down the right one, the totals a row apart.
    int field = 8;
    for (int row = 1; row <= ResultRows; ++row) {
        const bool heading = row == 11 || row == 17;
        const bool left = row <= 16;
        const int top = left ? 7200 + 360 * (row - 1) : 7200 + 360 * (row - 17) + (row >= 23 ? 360 : 0);
        const QRect caption = left ? QRect{1440, top, row <= 5 ? 3600 : 4140, 270} : QRect{6390, top, row == 22 ? 3870 : 3510, 270};
        QRect value = left ? QRect{5040, top, row == 1 ? 1350 : 1170, 270} : QRect{9900, top, 1170, 270};
        if (row == 16)
            value = {5310, top, 1350, 270};
        if (row == 22)
            value = {10260, top, 1170, 270};
        if (row >= 23)
            value = {9720, top, 1530, 270};
        lines << ReportLine{-row, 41 + row, heading ? 0 : field, caption, value};
        if (!heading)
            ++field;
    }
    numberReportLines(rep, lines);
    return s;
}

} // namespace

const CalculatorSpec &ostrevoSpec()
{
    static const CalculatorSpec s = makeOstrevo();
    return s;
}

OstrevoWindow::OstrevoWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent)
    : CalculatorWindow(spec, program, parent)
{
    connect(this, &CalculatorWindow::calculating, this, &OstrevoWindow::commitCellEditor);
    connect(this, &CalculatorWindow::resultsEmptied, this, &OstrevoWindow::emptyResultsSheet);
    QGroupBox *frame = this->frame(QStringLiteral("Frame1"));
    auto *grid = static_cast<QGridLayout *>(frame->layout());
    feet_ = new QRadioButton(QStringLiteral("Length in Feet"), frame);
    feet_->setObjectName(QStringLiteral("Option1"));
    miles_ = new QRadioButton(QStringLiteral("Length in Miles"), frame);
    miles_->setObjectName(QStringLiteral("Option2"));
    feet_->setChecked(true);
    sections_ = new QTableWidget(SectionRows, 3, frame);
    sections_->setObjectName(QStringLiteral("F1(0)"));
    sections_->setHorizontalHeaderLabels(
        {QStringLiteral("Length [ft]"), QStringLiteral("Outside Diameter [in]"), QStringLiteral("Wall Thickness [in]")});
    sections_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Rows a line of text high, six of them in sight, as the design's sheet shows them.
    sections_->verticalHeader()->setDefaultSectionSize(sections_->fontMetrics().height() + 6);
    sections_->setFixedHeight(sections_->horizontalHeader()->sizeHint().height()
                              + 6 * sections_->verticalHeader()->defaultSectionSize() + 2 * sections_->frameWidth());
    grid->addWidget(feet_, 0, 0);
    grid->addWidget(miles_, 0, 1);
    grid->addWidget(sections_, 1, 0, 1, 2);

    results_ = new ResultsGrid(ResultRows, 2, this);
    results_->setObjectName(QStringLiteral("F1(1)"));
    for (const ResultLine &l : resultLines())
        results_->setCell(l.row, 1, l.caption);
    results_->setColumnAlignment(2, Qt::AlignRight);
    // All 25 rows and both columns in view, nothing to scroll: the captions as wide as the
    // longest, the values as wide as a mass lost of millions of pounds, set once so that no
    // column moves when Calculate writes the values.
    QHeaderView *columns = results_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setStretchLastSection(false);
    results_->resizeColumnToContents(0);
    columns->resizeSection(1, results_->fontMetrics().horizontalAdvance(QStringLiteral("00,000,000.00")) + 12);
    results_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    results_->verticalHeader()->setDefaultSectionSize(results_->fontMetrics().height() + 4);
    results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results_->setFixedSize(2 * results_->frameWidth() + results_->verticalHeader()->sizeHint().width() + columns->length(),
                           2 * results_->frameWidth() + columns->sizeHint().height() + results_->verticalHeader()->length());
    auto *resultsGrid = static_cast<QGridLayout *>(this->frame(spec.resultsFrameName)->layout());
    resultsGrid->addWidget(results_, resultsGrid->rowCount(), 0, 1, 3);

    QPushButton *document = buttonNamed(QStringLiteral("Command4"));
    document->setText(QStringLiteral("SWRI-Report 87-2"));
    connect(document, &QPushButton::clicked, this, &OstrevoWindow::openReportDocument);

    // The results belong to the sections and their unit too.
    connect(sections_, &QTableWidget::itemChanged, this, [this] { clearResultBoxes(); });
    connect(feet_, &QRadioButton::toggled, this, [this] {
        setLengthHeading();
        clearResultBoxes();
    });
}

QString OstrevoWindow::reportCaption(int box) const
{
    return box < 0 ? results_->cell(-box, 1) : CalculatorWindow::reportCaption(box);
}

QString OstrevoWindow::reportValue(int box) const
{
    return box < 0 ? results_->cell(-box, 2) : CalculatorWindow::reportValue(box);
}

void OstrevoWindow::setLengthHeading()
{
    // With neither option chosen (a stored unit that is neither) the lengths are read and
    // saved as miles: the heading says so, rather than feet beside a reading in miles.
    sections_->horizontalHeaderItem(0)->setText(feet_->isChecked() ? QStringLiteral("Length [ft]")
                                                                   : QStringLiteral("Length [miles]"));
}

void OstrevoWindow::commitCellEditor()
{
    const QModelIndex current = sections_->currentIndex();
    sections_->setCurrentIndex(QModelIndex());
    sections_->setCurrentIndex(current);
}

bool OstrevoWindow::otherInputsCheck()
{
    // The cells of a filled section row are refused as a box is.
    for (int r = 0; r < SectionRows; ++r) {
        QStringList texts;
        for (int c = 0; c < 3; ++c)
            texts << (sections_->item(r, c) ? sections_->item(r, c)->text() : QString());
        if (texts.contains(QString()))
            continue;  // a row not filled in is no section
        for (int c = 0; c < 3; ++c)
            if (!ParseNumber(texts[c])) {
                platform::beep();
                sections_->setCurrentCell(r, c);
                sections_->setFocus();
                return false;
            }
    }
    return true;
}

QList<ResultValue> OstrevoWindow::compute(const InputValues &in)
{
    releases::OstrevoInputs o;
    o.basePsia = in[QStringLiteral("base")];
    o.initialPsig = in[QStringLiteral("initial")];
    o.finalPsig = in[QStringLiteral("final")];
    o.mainLengthFt = checked::finite(in[QStringLiteral("mainLength")] * in[QStringLiteral("lengthUnit")]);
    o.mainBoreIn = in[QStringLiteral("mainBore")];
    o.pipeLengthFt = in[QStringLiteral("pipeLength")];
    o.pipeBoreIn = in[QStringLiteral("pipeBore")];
    o.chokeBoreIn = in[QStringLiteral("chokeBore")];
    const double sectionUnit = feet_->isChecked() ? 1 : FeetPerMile;
    for (int r = 0; r < SectionRows; ++r) {
        std::array<double, 3> v{};
        bool filled = true;
        for (int c = 0; c < 3; ++c) {
            const std::optional<double> x =
                sections_->item(r, c) ? ParseNumber(sections_->item(r, c)->text()) : std::nullopt;
            filled = filled && x.has_value();
            v[size_t(c)] = x.value_or(0);
        }
        if (!filled)
            continue;
        // A section's length, diameter and wall lie in their domains as the boxes' do, and
        // its wall agrees with its diameter as every pipe's must.
        QList<RoleValue> pipe;
        for (size_t c = 0; c < 3; ++c) {
            if (!Domain::of(SectionColumns[c]).admits(v[c], UnitSystem::English))
                throw checked::NumericFault(checked::FaultKind::InvalidArgument);
            pipe << RoleValue{int(c), SectionColumns[c].agreesAs(), {}, v[c]};
        }
        if (disagreeing(pipe) >= 0)
            throw checked::NumericFault(checked::FaultKind::InvalidArgument);
        o.sections.push_back({checked::finite(v[0] * sectionUnit), v[1], v[2]});
    }
    const releases::OstrevoBlowdown r = releases::ostrevoBlowdown(o);
    const std::array<double, 23> values{r.systemVolumeFt3,  r.friction,          r.fld,
                                        r.chokeAreaIn2,     r.pipeAreaIn2,       r.areaRatio,
                                        r.lossCoefficient,  r.subsonicPsia,      r.sonicAveragePsia,
                                        r.subsonicAveragePsia, r.sonicExponent,  r.sonicVelocity,
                                        r.sonicCompression, r.sonicMultiplier,   r.sonicSeconds,
                                        r.subsonicExponent, r.subsonicVelocity,  r.subsonicCompression,
                                        r.subsonicMultiplier, r.subsonicSeconds, r.totalMinutes,
                                        r.massLostLb,       r.volumeLostMscf};
    for (double v : values)
        checked::showable(v);
    size_t i = 0;
    for (const ResultLine &l : resultLines())
        if (l.column)
            results_->setCell(l.row, 2, FormatMask(values[i++], QString::fromLatin1(l.mask)));
    return {};
}

void OstrevoWindow::emptyResultsSheet()
{
    if (results_)
        for (int row = 1; row <= ResultRows; ++row)
            results_->setCell(row, 2, QString());
}

QString OstrevoWindow::saveRefusal() const
{
    for (const ResultLine &l : resultLines())
        if (l.column && results_->cell(l.row, 2).isEmpty())
            return QStringLiteral("Please first complete calculation procedure. ");
    return {};
}

QVariant OstrevoWindow::extraColumnValue(const QString &column) const
{
    if (column == QLatin1String("feet_miles"))
        return feet_->isChecked() ? 1 : 0;
    if (const std::optional<SectionCell> cell = sectionCell(column)) {
        const QTableWidgetItem *item = sections_->item(cell->row - 1, cell->col - 1);
        return item ? ParseNumber(item->text()).value_or(0) : 0.0;
    }
    if (const ResultLine *l = resultLine(column))
        return ParseNumber(results_->cell(l->row, 2)).value_or(0);
    return {};
}

void OstrevoWindow::restoreExtraColumn(const QString &column, const QVariant &value)
{
    const double v = value.toDouble();
    if (column == QLatin1String("feet_miles")) {
        const int pick = value.toInt();
        if (pick == 1 || pick == 0) {
            (pick == 1 ? feet_ : miles_)->setChecked(true);
        } else {
            // Neither option: the unit of the sections is left unsaid, as stored.
            feet_->setAutoExclusive(false);
            miles_->setAutoExclusive(false);
            feet_->setChecked(false);
            miles_->setChecked(false);
            feet_->setAutoExclusive(true);
            miles_->setAutoExclusive(true);
        }
        return;
    }
    if (const std::optional<SectionCell> cell = sectionCell(column)) {
        const QSignalBlocker quiet(sections_);
        // A stored 0 is a cell left empty.
        const QString text = v == 0 ? QString() : FormatKeepingDigits(v, QString::fromLatin1(SectionMasks[cell->col - 1]));
        sections_->setItem(cell->row - 1, cell->col - 1, new QTableWidgetItem(text));
        return;
    }
    if (const ResultLine *l = resultLine(column))
        results_->setCell(l->row, 2, FormatKeepingDigits(v, QString::fromLatin1(l->restoreMask)));
}

void OstrevoWindow::resetForRestore()
{
    CalculatorWindow::resetForRestore();
    const QSignalBlocker quiet(sections_);
    sections_->clearContents();
    feet_->setChecked(true);
    clearResultBoxes();
}

void OstrevoWindow::openReportDocument()
{
    platform::showMessage(
        QStringLiteral("This SWRI Report No. 87-2 is provided only to SGA and GMRC member companies. "),
        platform::Icon::Information, QStringLiteral("Vuzarizo Plexor"));
    // The desktop opener reports success for a missing file: ask the folder first.
    const QString path = program().file(QStringLiteral("Blowdown.pdf"));
    if (!QFile::exists(path) || !platform::openDocument(path))
        platform::showMessage(QStringLiteral("Error loading SWRI Technical Report No. 87-2. In order to view document") +
                                  QStringLiteral(" Adobe Acrobat Reader should be installled"),
                              platform::Icon::Critical, QStringLiteral("Vuzarizo Plexor"));
}
