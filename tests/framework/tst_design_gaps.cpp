// The gap a design draws between a frame and the row of buttons under it, or between a row of
// buttons and the frame under it, which the window keeps: measured from the rectangles alone,
// both where the design draws one and where it draws them flush, or has something other than
// a frame and a row of buttons one over the other.
#include <QtTest>

#include "framework/design_placements.h"

namespace {

const QStringList Buttons{QStringLiteral("Command3"), QStringLiteral("Command1"), QStringLiteral("Command2")};

Placement row(int left, int top, int width, const QString &page = {})
{
    return Placement::buttonRow(Buttons, page).at(left, top, width, 375);
}

} // namespace

class TestDesignGaps : public QObject {
    Q_OBJECT
private slots:
    void gapOverButtons_data()
    {
        QTest::addColumn<QList<Placement>>("layout"); // the row of buttons last
        QTest::addColumn<int>("gap");
        const Placement results = Placement::frame(QStringLiteral("Frame3")).at(4080, 2040, 3735, 1695);
        // The transmission windows: the results frame ends at 2040 + 1695 = 3735, the buttons
        // at 3960, 225 twips under it.
        QTest::newRow("transmission window") << QList<Placement>{results, row(4080, 3960, 3735)} << 225;
        // The short windows: the results frame ends at 4320 + 975 = 5295, the buttons at 5520,
        // standing right of the frame's left edge within its width.
        QTest::newRow("short window") << QList<Placement>{Placement::frame(QStringLiteral("Frame3")).at(120, 4320, 5175, 975),
                                                          row(1560, 5520, 3735)}
                                      << 225;
        QTest::newRow("a component's frame over it")
            << QList<Placement>{Placement::ofComponent(0).at(4080, 2040, 3735, 1695), row(4080, 3960, 3735)} << 225;
        // A stretch drawn in the gap fills no part of it: 5520 - (4320 + 975) = 225.
        QTest::newRow("a stretch between")
            << QList<Placement>{Placement::frame(QStringLiteral("Frame3")).at(120, 4320, 5175, 975),
                                Placement::stretch().at(120, 5295, 5175, 225), row(1560, 5520, 3735)}
            << 225;
        // The downstream-pressure window: its results frame ends at 3615 twips, its buttons
        // stand at 3720: 105 twips (7 px), the narrowest gap the designs draw, as between
        // buttons side by side, is a gap kept.
        QTest::newRow("the narrowest gap drawn")
            << QList<Placement>{Placement::frame(QStringLiteral("Frame3")).at(4080, 2040, 3735, 1575), row(4080, 3720, 3735)}
            << 105;
        // The compressor windows: the results frame ends at 3570, the buttons at 3690.
        QTest::newRow("a gap of a design's slack")
            << QList<Placement>{Placement::frame(QStringLiteral("Frame3")).at(4080, 1995, 3735, 1575), row(4080, 3690, 3735)}
            << 120;
        // Nearer than 105 twips the row is drawn flush with the frame's foot: the flume
        // window's buttons 90 twips under its runoff frame, a design's rounding.
        QTest::newRow("nearer than the narrowest gap") << QList<Placement>{results, row(4080, 3735 + 90, 3735)} << 0;
        QTest::newRow("drawn flush") << QList<Placement>{results, row(4080, 3735 + 60, 3735)} << 0;
        QTest::newRow("overlapping the frame's foot") << QList<Placement>{results, row(4080, 3735 - 60, 3735)} << 0;
        // Over the row nearest: a line of a row, no frame.
        QTest::newRow("a row's line between")
            << QList<Placement>{results, Placement::ofRow(4).at(4080, 3780, 3735, 150), row(4080, 3960, 3735)} << 0;
        QTest::newRow("the frame in another column")
            << QList<Placement>{Placement::frame(QStringLiteral("Frame1")).at(120, 2040, 3855, 1695), row(4080, 3960, 3735)} << 0;
        QTest::newRow("the frame on another page")
            << QList<Placement>{Placement::frame(QStringLiteral("Frame3"), QStringLiteral("Inputs")).at(4080, 2040, 3735, 1695),
                                row(4080, 3960, 3735, QStringLiteral("Results"))}
            << 0;
        // Within a frame its rows, drawn without rectangles, may stand between.
        QTest::newRow("within a frame")
            << QList<Placement>{results.in(QStringLiteral("Frame9")), row(4080, 3960, 3735).in(QStringLiteral("Frame9"))} << 0;
        QTest::newRow("no frame over it") << QList<Placement>{row(4080, 3960, 3735)} << 0;
    }
    void gapOverButtons()
    {
        QFETCH(QList<Placement>, layout);
        QFETCH(int, gap);
        QCOMPARE(::gapOverButtons(layout, layout.size() - 1), gap);
    }
    // The gap drawn between a row of buttons and the frame under it: the block is last.
    void gapUnderButtons_data()
    {
        QTest::addColumn<QList<Placement>>("layout"); // the frame under the row last
        QTest::addColumn<int>("gap");
        const Placement buttons = row(6240, 4200, 5055);
        // The PE collapse window: its buttons end at 4200 + 375 = 4575, its safe deflection
        // table stands at 4680: 105 twips.
        QTest::newRow("the narrowest gap drawn")
            << QList<Placement>{buttons, Placement::frame(QStringLiteral("Frame9")).at(6240, 4680, 5055, 3075)} << 105;
        // The steel wall window: its buttons end at 5040 + 375 = 5415, the reference walls'
        // frame stands at 5760, starting left of the row within the column.
        QTest::newRow("a component's frame under it")
            << QList<Placement>{row(6000, 5040, 3975), Placement::ofComponent(0).at(5400, 5760, 4575, 855)} << 345;
        QTest::newRow("a stretch between")
            << QList<Placement>{buttons, Placement::stretch().at(6240, 4575, 5055, 225),
                                Placement::frame(QStringLiteral("Frame9")).at(6240, 4800, 5055, 3075)}
            << 225;
        // Nearer than 105 twips the frame is drawn flush under the row: the flume window's
        // frame 90 twips under its buttons.
        QTest::newRow("nearer than the narrowest gap")
            << QList<Placement>{buttons, Placement::frame(QStringLiteral("Frame9")).at(6240, 4575 + 90, 5055, 3075)} << 0;
        QTest::newRow("drawn flush") << QList<Placement>{buttons, Placement::frame(QStringLiteral("Frame9")).at(6240, 4575, 5055, 3075)}
                                     << 0;
        // Over the frame nearest: a line of a row, no row of buttons.
        QTest::newRow("a row's line between")
            << QList<Placement>{buttons, Placement::ofRow(4).at(6240, 4600, 5055, 150),
                                Placement::frame(QStringLiteral("Frame9")).at(6240, 4800, 5055, 3075)}
            << 0;
        QTest::newRow("the row in another column")
            << QList<Placement>{row(120, 4200, 3735), Placement::frame(QStringLiteral("Frame9")).at(6240, 4680, 5055, 3075)} << 0;
        QTest::newRow("within a frame")
            << QList<Placement>{buttons.in(QStringLiteral("Frame2")),
                                Placement::frame(QStringLiteral("Frame9")).at(6240, 4680, 5055, 3075).in(QStringLiteral("Frame2"))}
            << 0;
        QTest::newRow("a row of buttons under it")
            << QList<Placement>{Placement::frame(QStringLiteral("Frame9")).at(6240, 4680, 5055, 3075), row(6240, 7860, 5055)} << 0;
    }
    void gapUnderButtons()
    {
        QFETCH(QList<Placement>, layout);
        QFETCH(int, gap);
        QCOMPARE(::gapUnderButtons(layout, layout.size() - 1), gap);
    }
};

QTEST_MAIN(TestDesignGaps)
#include "tst_design_gaps.moc"
