// Where the flume window's blocks stand on its three pages. The design places them in words
// only; each rectangle here honours those words, in twips of its page or frame.
#include <QString>
#include <QStringList>

#include "calc/drainage/flume_description.h"
#include "calc/drainage/flume_record.h"

namespace flume {

void addLayout(CalculatorSpec &s)
{
    const QString &roughnessPage = s.pages.at(0);
    const QString &runoffPage = s.pages.at(1);
    const QString &liningPage = s.pages.at(2);
    const QString channel = QStringLiteral("Frame1");
    const QString roughness = QStringLiteral("Frame2");
    // The first page: the project header over the channel geometry at the left, the roughness
    // at the right; the sketch over the channel's boxes, its "Calculate" under them.
    s.layout = {Placement::header(roughnessPage).at(120, 120, 5415, 1935),
                Placement::frame(channel, roughnessPage).at(120, 2160, 5415, 4575),
                Placement::ofComponent(ChannelSketchComponent, roughnessPage).in(channel).at(180, 240, 5040, 2592),
                Placement::buttonRow({QStringLiteral("Command2")}, roughnessPage).in(channel).at(4080, 4080, 1215, 375),
                Placement::frame(roughness, roughnessPage).at(5640, 120, 5535, 6615)};
    // In the roughness frame, top to bottom: the small frame of each modifier, ns, the meander,
    // n, and its "Calculate" under n.
    int top = 240;
    for (const FrameSpec &f : s.frames)
        if (f.within == roughness && f.captionRow >= 0) {
            s.layout << Placement::frame(f.name, roughnessPage).in(roughness).at(120, top, 5295, 615);
            top += 660;
        }
    s.layout << Placement::ofRow(Subtotal, roughnessPage).in(roughness).at(120, 3600, 5295, 315)
             << Placement::frame(QStringLiteral("Frame9"), roughnessPage).in(roughness).at(120, 4035, 5295, 1335)
             << Placement::ofRow(Total, roughnessPage).in(roughness).at(120, 5490, 5295, 315)
             << Placement::buttonRow({QStringLiteral("Command1")}, roughnessPage).in(roughness).at(4200, 5925, 1215, 375);
    // The runoff page: the runoff grid with its totals over the runoff inputs, "Calculate" and
    // the peak runoffs; the reference table at the right.
    s.layout << Placement::ofComponent(RunoffGridComponent, runoffPage).at(120, 120, 6615, 3495)
             << Placement::frame(QStringLiteral("FrameRunoff"), runoffPage).at(120, 3735, 6615, 1815)
             << Placement::buttonRow({QStringLiteral("Command3")}, runoffPage).at(5520, 5640, 1215, 375)
             << Placement::frame(QStringLiteral("Frame10"), runoffPage).at(120, 6105, 6615, 615)
             << Placement::ofComponent(RunoffReferenceComponent, runoffPage).at(6855, 120, 4320, 6600);
    // The lining page: the flow conditions over the lining at the left; its results over the
    // tractive force at the right, and the buttons that end the design stacked at the lower right.
    s.layout << Placement::frame(QStringLiteral("Frame12"), liningPage).at(120, 120, 6615, 2895)
             << Placement::frame(QStringLiteral("Frame13"), liningPage).at(120, 3135, 6615, 3585)
             << Placement::frame(QStringLiteral("Frame16"), liningPage).at(6855, 120, 4320, 975)
             << Placement::frame(QStringLiteral("Frame15"), liningPage).at(6855, 1215, 4320, 975)
             << Placement::stretch(liningPage).at(6855, 2190, 4320, 3345)
             << Placement::buttonStack({QStringLiteral("Command4"), QStringLiteral("cmdReport"), QStringLiteral("Command5")},
                                       liningPage)
                    .at(9960, 5595, 1215, 1125);
}

} // namespace flume
