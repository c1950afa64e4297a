// Where the highway and railroad crossing windows' pages put their frames, components and
// buttons, as their designs draw them.
#include <QList>
#include <QRect>
#include <QString>

#include "calc/crossings/crossing_rows.h"
#include "calc/crossings/highway_crossing_description.h"
#include "description/calculator_description.h"

namespace crossings {

namespace {

// The frame of a row by the numbering both crossings share.
QString sharedFrame(int index)
{
    if (index >= YoungsModulusRow && index <= ExpansionRow)
        return QStringLiteral("Frame3");
    if ((index >= SoilReactionRow && index <= SoilWeightRow) || index == SoilRow)
        return QStringLiteral("Frame4");
    if (index >= DepthRow && index < ImpactFactorRow)
        return QStringLiteral("Frame5");
    if (index >= SafetyFactorRow && index < SafetyFactorRow + 3)
        return QStringLiteral("fraSF");
    if (index == LocationClassRow)
        return QStringLiteral("Frame2");
    if (index == StressCheckRow)
        return QStringLiteral("Frame10");
    if (index >= ResultRow && index < ResultRow + 20) {
        // Frame11 to Frame16 from results 0, 2, 6, 7, 13 and 18 on.
        const int i = index - ResultRow;
        const int frame = i < 2 ? 11 : i < 6 ? 12 : i < 7 ? 13 : i < 13 ? 14 : i < 18 ? 15 : 16;
        return QStringLiteral("Frame%1").arg(frame);
    }
    return QStringLiteral("Frame1");
}

} // namespace

void setCrossingLayout(CalculatorSpec &s, const QString &checkTitle, const QList<InstallationFrame> &installationFrames,
                       bool impactNoted)
{
    for (BoxSpec &b : s.boxes)
        if (b.frame.isEmpty())
            b.frame = sharedFrame(b.index);
    const QString &pipe = crossingPipePage(), &site = crossingSitePage(), &results = crossingResultsPage();
    using Place = FrameSpec::Place;
    const QString selector = QStringLiteral("frmSelectPipe"), installation = QStringLiteral("Frame5"),
                  check = QStringLiteral("Frame10"), factors = QStringLiteral("fraSF");
    // The design's Frame1 is the pipe and operational data: the common inputs frame stays empty.
    s.inputsFrame.name = QStringLiteral("FrameCommonInputs");
    s.frames = {FrameSpec{.name = selector, .place = Place::OfComponent},
                FrameSpec{.name = QStringLiteral("Frame3"), .place = Place::WithinFrame, .within = selector},
                FrameSpec{.name = QStringLiteral("Frame2")},
                FrameSpec{.name = QStringLiteral("Frame1"), .caption = QStringLiteral("Pipe and Operational Data")},
                FrameSpec{.name = QStringLiteral("Frame4"), .caption = QStringLiteral("Soil Characteristics:")},
                FrameSpec{.name = installation, .caption = QStringLiteral("Installation Characteristics:")},
                FrameSpec{.name = check, .caption = checkTitle},
                FrameSpec{.name = factors,
                          .caption = QStringLiteral("GRI/Cornell Recommended Safety Factors:"),
                          .place = Place::WithinFrame,
                          .within = check}};
    // The pipe page: the header over the pipe selector at the left; the location class, the
    // temperature list (component 1) and the pipe and operational data at the right, its
    // buttons at the page's foot.
    s.layout = {Placement::header(pipe).at(120, 360, 5175, 1935),
                Placement::ofComponent(0, pipe).at(120, 2400, 5175, 4215),
                Placement::frame(QStringLiteral("Frame2"), pipe).at(5400, 360, 4575, 735),
                Placement::ofComponent(1, pipe).at(5400, 1200, 4575, 855),
                Placement::frame(QStringLiteral("Frame1"), pipe).at(5400, 2160, 4575, 3855),
                Placement::stretch(pipe).at(5400, 6015, 4575, 225),
                Placement::buttonRow({QStringLiteral("Command5"), QStringLiteral("Command1")}, pipe).at(7440, 6240, 2535, 375),
                // The site page: the soil over the installation at the left, the stress check
                // with its safety factors at the right, its buttons at the page's foot.
                Placement::frame(QStringLiteral("Frame4"), site).at(240, 480, 4575, 1935),
                Placement::frame(installation, site).at(240, 2520, 4575, 3855),
                Placement::frame(check, site).at(4920, 480, 5055, 2895),
                Placement::frame(factors, site).in(check).at(120, 1080, 4815, 1575),
                Placement::stretch(site).at(4920, 3375, 5055, 2625),
                Placement::buttonRow({QStringLiteral("Command6"), s.buttons.calculate}, site).at(7560, 6000, 2415, 375)};
    for (const InstallationFrame &f : installationFrames) {
        s.frames << f.frame;
        s.layout << Placement::frame(f.frame.name, site).in(installation).at(f.design.x(), f.design.y(),
                                                                               f.design.width(), f.design.height());
    }
    // The results page: Frame11 to Frame14 at the left, Frame15, Frame16 and the check grid at
    // the right, Save and Report at the page's foot. The result frames of a column read as one
    // table: their captions as wide, so their boxes stand in one column; the impact factor's
    // frame, where the analysis notes its critical axle on that line, draws its one caption
    // at its own width, the note taking the room up to the "Graph" buttons.
    const QRect resultFrames[] = {{120, 360, 5535, 975},   {120, 1320, 5535, 1695}, {120, 3000, 5535, 735},
                                  {120, 3840, 5535, 2895}, {5760, 360, 4332, 2175}, {5760, 2640, 4452, 1095}};
    for (int f = 11; f <= 16; ++f) {
        const bool left = f <= 14;
        const QRect &r = resultFrames[f - 11];
        s.frames << FrameSpec{.name = QStringLiteral("Frame%1").arg(f),
                              .wrap = {.captions = f == 13 && impactNoted ? 0 : left ? 330 : 270}};
        s.layout << Placement::frame(s.frames.last().name, results).at(r.x(), r.y(), r.width(), r.height());
    }
    s.layout << Placement::ofComponent(CheckGridComponent, results).at(5760, 3960, 4185, 1215)
             << Placement::stretch(results).at(5760, 5175, 4452, 825)
             << Placement::buttonRow({s.buttons.save, s.buttons.report}, results).at(7680, 6000, 2295, 375);
}

} // namespace crossings
