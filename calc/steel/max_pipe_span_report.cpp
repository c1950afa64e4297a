/*
 * Fills the report part of a calculator description with the printed page of the pipe span window:
 * fixed places for the headings, then the lines tying window rows to named layout items. Each
 * table entry goes through line(), which turns it into a ReportRow, and addReport appends the
 * results in table order. Two caption-only lines, the hydrotest answer and its note, are adjusted
 * by hand before they join the list. Numbering comes last, once the list is complete.
 */
#include "calc/steel/max_pipe_span_report.h"

#include <QLatin1String>
#include <QRect>
#include <QString>

#include "calc/steel/report_lines.h"

namespace maxspan {

namespace {

// A printed line: its caption and value items by their names in the layout, the caption's
// place and the value's (on the caption's top unless given).
struct PrintedLine {
    // Holds a value of the Row enum, which ties the printed line to a window row; NoteReportLine
    // (-1) stands for a line with no row.
    int box = 0;
    // Bare pointers suit the string literals used here: the QLatin1String made in line() does not
    // copy the characters.
    const char *caption = nullptr;
    const char *value = nullptr;
    int top = 0;
    int captionLeft = 0;
    int captionWidth = 0;
    int valueLeft = 0;
    int valueWidth = 1260;
    // Any negative value means "level with the caption", so 0 would count as a real position.
    int valueTop = -1;
    int valueHeight = 270;
};

// Caption height is fixed at 270, so a taller caption has to be enlarged on the returned row. For
// WallRow the caption box becomes {2160, 3870, 3600, 270} and the value box {5940, 3870, 1260,
// 270}; PoissonRow gives its own valueTop, so its value sits at 3600 against a caption at 3510.
ReportRow line(const PrintedLine &l)
{
    return steel::namedReportLine(l.box, QLatin1String(l.caption), QLatin1String(l.value), {l.captionLeft, l.top, l.captionWidth, 270},
                                  {l.valueLeft, l.valueTop < 0 ? l.top : l.valueTop, l.valueWidth, l.valueHeight});
}

} // namespace

// Needs s.title set beforehand, as build() does through setWindow. Rows are appended, not
// replaced, so a second call on the same description would print every line twice.
void addReport(CalculatorSpec &s)
{
    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptMaxPipeSpan");
    r.title = s.title;
    r.reference = QStringLiteral("Reference: CFR Part 192, ASME B31.8 and a handbook of formulas for stress and strain");
    r.titleBox = {2160, 1800, 6750, 360};
    r.sectionBox = {2160, 2520, 3600, 270};
    r.resultsBox = {2160, 7470, 3600, 270};
    // Same figure as the top of resultsBox; the two move together. Input lines end with a top of
    // 6750 and result lines start at 8100, on either side of it.
    r.resultsTop = 7470;
    r.titleWidth = 6750;
    r.notesBox = {2160, 11970, 7920, 720};
    r.referencesBox = {2160, 13500, 7920, 810};
    r.userNameBox = {2070, 14490, 4410, 270};
    r.revisionName = QStringLiteral("Label46");
    r.revisionBox = {9810, 14490, 1530, 270};
    // Designated initializers must follow the member order of PrintedLine, so reordering its
    // members breaks this table. ModulusRow, PoissonRow and UnitWeightRow share their tops with
    // the first three lines, forming a second column at 7200.
    const PrintedLine lines[] = {
        {.box = PressureRow, .caption = "Label19", .value = "Field1", .top = 3150, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = DiameterRow, .caption = "Label20", .value = "Field2", .top = 3510, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = WallRow, .caption = "Label21", .value = "Field3", .top = 3870, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = SmysRow, .caption = "Label22", .value = "Field4", .top = 4230, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = DesignFactorRow, .caption = "Label23", .value = "Field5", .top = 4590, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = JointFactorRow, .caption = "Label24", .value = "Field6", .top = 4950, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = TemperatureFactorRow, .caption = "Label25", .value = "Field7", .top = 5310, .captionLeft = 2160,
         .captionWidth = 3600, .valueLeft = 5940},
        {.box = LoadRow, .caption = "Label26", .value = "Field8", .top = 5670, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = DivisorRow, .caption = "Label27", .value = "Field9", .top = 6030, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = TestPressureRow, .caption = "Label28", .value = "Field10", .top = 6390, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = TestPercentRow, .caption = "Label29", .value = "Field11", .top = 6750, .captionLeft = 2160, .captionWidth = 4320,
         .valueLeft = 6480},
        {.box = ModulusRow, .caption = "Label31", .value = "Field12", .top = 3150, .captionLeft = 7200, .captionWidth = 2970,
         .valueLeft = 10350, .valueWidth = 810, .valueHeight = 360},
        {.box = PoissonRow, .caption = "Label32", .value = "Field13", .top = 3510, .captionLeft = 7200, .captionWidth = 2970,
         .valueLeft = 10350, .valueWidth = 810, .valueTop = 3600},
        {.box = UnitWeightRow, .caption = "Label33", .value = "Field14", .top = 3870, .captionLeft = 7200, .captionWidth = 2970,
         .valueLeft = 10350, .valueWidth = 810},
        {.box = MaopRow, .caption = "Label35", .value = "Field15", .top = 8100, .captionLeft = 2160, .captionWidth = 5040,
         .valueLeft = 7200},
        {.box = HoopStressRow, .caption = "Label36", .value = "Field16", .top = 8460, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = BendingStressRow, .caption = "Label37", .value = "Field17", .top = 8820, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = InertiaRow, .caption = "Label38", .value = "Field18", .top = 9180, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = SectionModulusRow, .caption = "Label39", .value = "Field19", .top = 9540, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = MomentRow, .caption = "Label40", .value = "Field20", .top = 9900, .captionLeft = 2160, .captionWidth = 3600,
         .valueLeft = 5940},
        {.box = BendingSpanRow, .caption = "Label41", .value = "Field21", .top = 10530, .captionLeft = 2160, .captionWidth = 4680,
         .valueLeft = 6840},
        {.box = BendingDeflectionRow, .caption = "Label42", .value = "Field22", .top = 10530, .captionLeft = 8100,
         .captionWidth = 1350, .valueLeft = 9450},
        {.box = DeflectionSpanRow, .caption = "Label43", .value = "Field23", .top = 10980, .captionLeft = 2160,
         .captionWidth = 4680, .valueLeft = 6840},
        {.box = DeflectionRow, .caption = "Label44", .value = "Field24", .top = 10980, .captionLeft = 8100, .captionWidth = 1350,
         .valueLeft = 9450},
        {.box = AllowableSpanRow, .caption = "Label45", .value = "Field25", .top = 11520, .captionLeft = 2160,
         .captionWidth = 4680, .valueLeft = 6840},
    };
    for (const PrintedLine &l : lines)
        r.rows << line(l);
    // The hydrotest answer after its layout caption, and the window's hydrotest note.
    ReportRow answer = line({.box = HydrotestRow, .caption = "Label30", .value = "Field0", .top = 4590, .captionLeft = 7200,
                             .captionWidth = 3600, .valueLeft = 0});
    // With only the caption printed, the value name and the zero valueLeft passed above are mere
    // fillers. The answer reaches the caption through the hydrotest row's own report caption,
    // whose %2 takes the pick.
    answer.captionOnly = true;
    ReportRow remark = line({.box = NoteReportLine, .caption = "Label0", .value = "Field0", .top = 12690, .captionLeft = 2160,
                             .captionWidth = 7920, .valueLeft = 0});
    // The text comes from the window's note label, which the hydrotest option pair fills, so the
    // page carries the same wording as the screen.
    remark.captionControl = QStringLiteral("lblHydroText");
    remark.captionName = QStringLiteral("HydroText");
    // Replaces the 270 that line() gives, making room for the longer untested wording. The note
    // then runs from 12690, where notesBox ends, to 13410, just above the references at 13500.
    remark.captionBox.setHeight(720);
    remark.captionOnly = true;
    r.rows << answer << remark;
    r.numberRows();
}

} // namespace maxspan
