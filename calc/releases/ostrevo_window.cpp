/*
 * Describes the blowdown window and handles the parts of it that ordinary boxes cannot. The
 * description, built once, lists the parameter boxes, two sheet components, the layout and the
 * printed report. For a calculation, otherInputsCheck looks for mistyped cells in the sections'
 * sheet, and compute gathers boxes and sections into one set of inputs and passes the answers to
 * the results sheet. The report reads that sheet back through negative box numbers, and saving is
 * refused until it is complete.
 */
#include "calc/releases/ostrevo_window.h"

#include <QFile>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <array>
#include <optional>

#include "calc/releases/ostrevo_blowdown.h"
#include "calc/releases/ostrevo_sheets.h"
#include "calc/releases/release_descriptions.h"
#include "description/agreement.h"
#include "description/calculator_description.h"
#include "description/quantity.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/results_grid.h"
#include "framework/window_component.h"
#include "math/checked.h"
#include "platform/messages.h"
#include "platform/shell_open.h"

namespace {

// The eight parameters take rows 0 to 7, so the unit list comes next. The same number ties the
// list to the reaction that empties the main line's length.
constexpr int LengthUnitRow = 8;
// What each column of a section measures: its length, its pipe's outside diameter and wall.
constexpr std::array<Quantity, 3> SectionColumns{Quantity{Quantity::Kind::Length}, quantity::outsideDiameterIn,
                                                 Quantity{Quantity::Kind::Wall}};

// Builds a parameter row whose caption, opening value and mask are the same under both units
// systems. The first mask formats the opening value and the second goes to the input row for a
// restored one, so they may differ: the main line's length has no decimals in one and one decimal
// in the other.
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
    CalculatorSpec s = releaseWindowStart(OstrevoFormId, QStringLiteral("Blowdown Calculations - Based on SWRI Report No. 87-2"));
    s.revisionSuffix = QStringLiteral(" (Revision: 16.0.0)");
    s.opening.topTwips = 50;
    s.table = QStringLiteral("blowdown_ostrevo");
    s.alwaysEnglishStore = true;
    s.units.working = UnitSystem::English;
    s.header.captionNames = indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    s.header.selectsAll = false;
    s.inputsFrame.name = QStringLiteral("Frame2");
    s.inputsFrame.caption = QStringLiteral("Blowdown Parameters: ");
    // The results sheet is created from this name further down, so set it before the components.
    s.resultsFrame.name = QStringLiteral("Frame3");
    // The sections' sheet, a component of the window.
    s.frames = {{QStringLiteral("Frame1"), QStringLiteral("Pipe Sections: "), FrameSpec::Place::Inputs}};
    // The design says in words: the left column holds, top to bottom, the header, the
    // sections and the parameters; the results fill the right column (the buttons under them).
    s.layout = {Placement::header().at(120, 0, 5175, 1935),
                Placement::frame(QStringLiteral("Frame1")).at(120, 2040, 5175, 2655),
                Placement::frame(QStringLiteral("Frame2")).at(120, 4800, 5175, 3495),
                Placement::frame(QStringLiteral("Frame3")).at(5400, 0, 6000, 7320),
                Placement::buttonRow({QStringLiteral("Command3"), QStringLiteral("Command2"), QStringLiteral("Command1"),
                                      QStringLiteral("Command4")})
                    .at(5400, 7440, 6000, 375)};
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
    unit.unitOf.row = 3;
    unit.items = {QStringLiteral("miles"), QStringLiteral("feet")};
    // Feet in one of each unit, in the order of the items above; reorder both together. compute
    // multiplies the typed length by the factor.
    unit.unitOf.values = {OstrevoFeetPerMile, 1};
    unit.width = 80;
    // The default is a position in the list, not a length: 1 is feet, so the opening 60 means 60
    // ft.
    unit.defaults.english = unit.defaults.metric = DefaultValue::number(1, {});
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
    // The sheets keep their columns after the rows': the length option, the sections' cells,
    // then the results.
    s.components = {ostrevoSectionsSheet(QStringLiteral("Frame1")), ostrevoResultsSheet(s.resultsFrame.name)};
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
    // The eighth box breaks the run of numbers because the sheet's rows take the next ones: rows 1
    // to 25 use labels 42 to 66, and their 23 values use fields 8 to 30. That leaves label 67 and
    // field 31 for box 7.
    const QList<int> labels{35, 36, 37, 38, 39, 40, 41, 67};
    const QList<int> fields{1, 2, 3, 4, 5, 6, 7, 31};
    for (int box = 0; box < 8; ++box) {
        const int top = 3510 + 360 * box;
        lines << ReportLine{box, labels[box], fields[box], {1440, top, 4140, 270}, {5580, top, 1170, 270}};
    }
    // The results sheet's rows print as they stand, by their row (a negative box): rows 1 to
    // 16 down the left column, 17 to 25 down the right one, the totals a row apart.
    int field = 8;
    for (int row = 1; row <= OstrevoResultRows; ++row) {
        // Rows 11 and 17 are headings without a value. They pass field 0, which numberReportLines
        // turns into a caption-only row, and they do not advance the field counter.
        const bool heading = row == 11 || row == 17;
        const bool left = row <= 16;
        // Row 16 ends the left column at 7200 + 360 * 15 = 12600 and row 17 starts again at 7200.
        // Row 22 lies at 9000 and row 23 at 9720, two steps lower, which leaves the gap above the
        // totals.
        const int top = left ? 7200 + 360 * (row - 1) : 7200 + 360 * (row - 17) + (row >= 23 ? 360 : 0);
        const QRect caption = left ? QRect{1440, top, row <= 5 ? 3600 : 4140, 270} : QRect{6390, top, row == 22 ? 3870 : 3510, 270};
        QRect value = left ? QRect{5040, top, row == 1 ? 1350 : 1170, 270} : QRect{9900, top, 1170, 270};
        if (row == 16)
            value = {5310, top, 1350, 270};
        // This row's caption is wider, 6390 + 3870 = 10260, so its value starts where the caption
        // ends.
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

// The base class is constructed before the two lookups run, so they search a window already built
// from the spec. Until they finish, sheet_ and results_ must not be used, which rules out relying
// on this class's overrides during base construction.
OstrevoWindow::OstrevoWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent)
    : CalculatorWindow(spec, program, parent), sheet_(componentOf<OstrevoSections>(*this)),
      results_(componentOf<OstrevoResults>(*this))
{
    // Command4 stands in the layout's button row but has no calculate, report or save role in the
    // spec, so its text and its click are set here.
    QPushButton *document = buttonNamed(QStringLiteral("Command4"));
    document->setText(QStringLiteral("SWRI-Report 87-2"));
    connect(document, &QPushButton::clicked, this, &OstrevoWindow::openReportDocument);
}

QTableWidget *OstrevoWindow::sections() const { return sheet_->table(); }
ResultsGrid *OstrevoWindow::results() const { return results_->grid(); }
QRadioButton *OstrevoWindow::feetOption() const { return sheet_->feetOption(); }
QRadioButton *OstrevoWindow::milesOption() const { return sheet_->milesOption(); }

// Negative numbers mean rows of the results sheet: box -16 reads row 16, with the caption in
// column 1 and the value in column 2. Box 0 is the base pressure, so sheet rows have to count from
// 1.
QString OstrevoWindow::reportCaption(int box) const
{
    return box < 0 ? results()->cell(-box, 1) : CalculatorWindow::reportCaption(box);
}

QString OstrevoWindow::reportValue(int box) const
{
    return box < 0 ? results()->cell(-box, 2) : CalculatorWindow::reportValue(box);
}

// Beeps, moves to the first cell that is not a number and returns false. compute drops a row with
// an unreadable cell without a word, so this check is what tells the user about a mistyped
// section.
bool OstrevoWindow::otherInputsCheck()
{
    QTableWidget *sheet = sections();
    // The cells of a filled section row are refused as a box is.
    for (int r = 0; r < OstrevoSectionRows; ++r) {
        QStringList texts;
        for (int c = 0; c < 3; ++c)
            texts << (sheet->item(r, c) ? sheet->item(r, c)->text() : QString());
        // A null QString equals an empty one, so a cell without an item and a cell with its text
        // deleted both count as blank. One blank cell is enough to skip the row, whatever the
        // other two hold.
        if (texts.contains(QString()))
            continue;  // a row not filled in is no section
        for (int c = 0; c < 3; ++c)
            if (!ParseNumber(texts[c])) {
                platform::beep();
                sheet->setCurrentCell(r, c);
                sheet->setFocus();
                return false;
            }
    }
    return true;
}

// Runs the method and fills the results sheet. Any section outside its domain throws before the
// method is called, so one bad row stops the whole calculation.
QList<ResultValue> OstrevoWindow::compute(const InputValues &in)
{
    releases::OstrevoInputs o;
    o.basePsia = in[QStringLiteral("base")];
    o.initialPsig = in[QStringLiteral("initial")];
    o.finalPsig = in[QStringLiteral("final")];
    // The unit box yields feet per unit here, not the position picked.
    o.mainLengthFt = checked::finite(in[QStringLiteral("mainLength")] * in[QStringLiteral("lengthUnit")]);
    o.mainBoreIn = in[QStringLiteral("mainBore")];
    o.pipeLengthFt = in[QStringLiteral("pipeLength")];
    o.pipeBoreIn = in[QStringLiteral("pipeBore")];
    o.chokeBoreIn = in[QStringLiteral("chokeBore")];
    // The sections have their own pair of unit options, independent of the main line's list.
    const double sectionUnit = feetOption()->isChecked() ? 1 : OstrevoFeetPerMile;
    QTableWidget *sheet = sections();
    for (int r = 0; r < OstrevoSectionRows; ++r) {
        std::array<double, 3> v{};
        bool filled = true;
        for (int c = 0; c < 3; ++c) {
            const std::optional<double> x = sheet->item(r, c) ? ParseNumber(sheet->item(r, c)->text()) : std::nullopt;
            filled = filled && x.has_value();
            // The 0 only fills the slot of an unreadable cell; such a row is dropped below, so it
            // never reaches the method.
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
            // The list starts empty for each row, so a wall is compared with the diameter of its
            // own section only. The column number serves as the value's index.
            pipe << RoleValue{int(c), SectionColumns[c].agreesAs(), {}, v[c]};
        }
        if (disagreeing(pipe))
            throw checked::NumericFault(checked::FaultKind::InvalidArgument);
        o.sections.push_back({checked::finite(v[0] * sectionUnit), v[1], v[2]});
    }
    const releases::OstrevoBlowdown r = releases::ostrevoBlowdown(o);
    // The order is that of the sheet's rows with the headings left out: ten general values, five
    // sonic, five subsonic and three totals, 23 in all. A value missing from the list would
    // compile and show as 0, since std::array zero-fills the rest.
    const std::array<double, OstrevoResultCount> values{
        r.systemVolumeFt3,  r.friction,          r.fld,
        r.chokeAreaIn2,     r.pipeAreaIn2,       r.areaRatio,
        r.lossCoefficient,  r.subsonicPsia,      r.sonicAveragePsia,
        r.subsonicAveragePsia, r.sonicExponent,  r.sonicVelocity,
        r.sonicCompression, r.sonicMultiplier,   r.sonicSeconds,
        r.subsonicExponent, r.subsonicVelocity,  r.subsonicCompression,
        r.subsonicMultiplier, r.subsonicSeconds, r.totalMinutes,
        r.massLostLb,       r.volumeLostMscf};
    // All values are checked before the sheet is touched, so a value refused by an exception
    // leaves no half-filled sheet.
    for (double v : values)
        checked::showable(v);
    results_->show(values);
    // The list stays empty because the results live in the sheet and the spec declares no result
    // boxes.
    return {};
}

// An empty text means that saving may go on.
QString OstrevoWindow::saveRefusal() const
{
    return results_->complete() ? QString() : QStringLiteral("Please first complete calculation procedure. ");
}

void OstrevoWindow::openReportDocument()
{
    platform::showMessage(
        QStringLiteral("This SWRI Report No. 87-2 is provided only to SGA and GMRC member companies. "),
        platform::Icon::Information, QStringLiteral("Vuzarizo Plexor"));
    // The desktop opener reports success for a missing file: ask the folder first.
    const QString path = program().file(QStringLiteral("Blowdown.pdf"));
    // The file test comes first and short-circuits, so a missing file is never handed to the
    // opener. Either failure ends in the same message.
    if (!QFile::exists(path) || !platform::openDocument(path))
        platform::showMessage(QStringLiteral("Error loading SWRI Technical Report No. 87-2. In order to view document") +
                                  QStringLiteral(" Adobe Acrobat Reader should be installled"),
                              platform::Icon::Critical, QStringLiteral("Vuzarizo Plexor"));
}
