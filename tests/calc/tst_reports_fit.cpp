// Every report, filled as an engineer fills it, prints every word and digit whole: each
// item's text, measured with its font at the size it is drawn, lies inside the item's box,
// and no two items' texts cover one another; texts side by side on a line keep a gutter
// between them, and one drawn smaller than its size is drawn only as much smaller as it must;
// none but a grid's cells is drawn under 8 pt, and a caption too long for its line takes
// lines of its own, never the next row's.
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

#include "calc/calculators.h"
#include "calc/hdd/hdd_stress_report.h"
#include "calc/hdd/hdd_stress_view.h"
#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "framework/window_component.h"
#include "platform/report/report.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

// Header texts as long as an engineer's project sheet gives them.
const QString kProject = QStringLiteral("Transmission Line 7 North Loop Replacement, MP 12.4 to MP 31.9");
const QString kLocation = QStringLiteral("Harris County, Segment B, Station 14+50 to Station 96+20");
const QString kNotes = QStringLiteral(
    "Checked against the operator's design basis; values to be confirmed by the field survey before the "
    "hydrostatic test. Class location changes along the route are covered by the attached alignment sheets.");

QStringList wordsOf(const QString &text) { return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

QString itemName(const report::Report &r, int number)
{
    const report::Item *i = r.layout().find(number);
    return i ? i->name : QString::number(number);
}

// What does not fit in a filled report, one line per fault.
QStringList fitFaults(const report::Report &r)
{
    QStringList faults;
    const QList<report::TextPlacement> placed = r.textPlacements();
    struct Ink {
        qsizetype placement;
        QRectF rect;
        QString text;
    };
    QList<Ink> inks;
    for (qsizetype p = 0; p < placed.size(); ++p) {
        const report::TextPlacement &t = placed[p];
        const QString where = itemName(r, t.number);
        // Metrics of the drawn font: its pixel size is in twips, so they read in twips.
        const QFontMetricsF fm(t.font);
        if (wordsOf(t.lines.join(QLatin1Char(' '))) != wordsOf(t.text))
            faults << QStringLiteral("%1: \"%2\" set as \"%3\"").arg(where, t.text, t.lines.join(QLatin1Char('|')));
        for (qsizetype l = 0; l < t.lines.size(); ++l) {
            const double width = fm.horizontalAdvance(t.lines[l]);
            if (width > t.box.width() + 0.01)
                faults << QStringLiteral("%1: \"%2\" is %3 twips wide in %4").arg(where, t.lines[l]).arg(width).arg(t.box.width());
            if (!t.lines[l].trimmed().isEmpty())
                inks << Ink{p, t.lineRect(l), t.lines[l]};
        }
        // A caption or value drawn smaller than its item's size is drawn smaller just enough:
        // a quarter point more (5 twips of pixel size) would not hold it and its blank in the
        // room it was set in, or its line in the room's height. (A table's cells are drawn
        // smaller all alike, with their rows.)
        const report::Item *item = r.layout().find(t.number);
        if (item && (item->kind == report::ItemKind::Label || item->kind == report::ItemKind::Field)
            && t.lines.size() == 1 && t.font.pixelSize() < qRound(item->pointSize * 20)) {
            QFont larger = t.font;
            larger.setPixelSize(t.font.pixelSize() + 5);
            const QFontMetricsF lfm(larger);
            if (lfm.horizontalAdvance(t.lines.first()) + lfm.horizontalAdvance(QLatin1Char(' ')) <= t.box.width()
                && lfm.lineSpacing() <= t.box.height() + 0.5)
                faults << QStringLiteral("%1: \"%2\" drawn at %3 twips where %4 fit").arg(where, t.text)
                              .arg(t.font.pixelSize()).arg(larger.pixelSize());
        }
        if (fm.lineSpacing() * double(t.lines.size()) > t.box.height() + 0.5)
            faults << QStringLiteral("%1: %2 lines of \"%3\" in %4 twips").arg(where).arg(t.lines.size()).arg(t.text).arg(t.box.height());
    }
    // Texts may touch, never cover one another.
    for (qsizetype a = 0; a < inks.size(); ++a)
        for (qsizetype b = a + 1; b < inks.size(); ++b)
            if (inks[a].placement != inks[b].placement
                && inks[a].rect.adjusted(1, 1, -1, -1).intersects(inks[b].rect.adjusted(1, 1, -1, -1)))
                faults << QStringLiteral("%1 \"%2\" covers %3 \"%4\"")
                              .arg(itemName(r, placed[inks[a].placement].number), inks[a].text,
                                   itemName(r, placed[inks[b].placement].number), inks[b].text);
    return faults;
}

// Texts side by side on a line read apart: a label's or field's ink ends the gutter short of
// where the next one's on its line starts, so a caption never runs on into its value.
QStringList runningOn(const report::Report &r)
{
    QStringList faults;
    struct Ink {
        int number;
        QRectF rect;
        QString text;
    };
    QList<Ink> inks;
    for (const report::TextPlacement &t : r.textPlacements()) {
        const report::Item *item = r.layout().find(t.number);
        if (!item || (item->kind != report::ItemKind::Label && item->kind != report::ItemKind::Field))
            continue;
        for (qsizetype l = 0; l < t.lines.size(); ++l)
            if (!t.lines[l].trimmed().isEmpty())
                inks << Ink{t.number, t.lineRect(l), t.lines[l]};
    }
    for (const Ink &a : std::as_const(inks))
        for (const Ink &b : std::as_const(inks)) {
            // On one line: each covers the middle of the other's height.
            const bool oneLine = a.rect.top() < b.rect.center().y() && b.rect.center().y() < a.rect.bottom()
                                 && b.rect.top() < a.rect.center().y() && a.rect.center().y() < b.rect.bottom();
            if (a.number != b.number && oneLine && a.rect.left() < b.rect.left()
                && a.rect.right() + report::kGutter > b.rect.left() + 0.01)
                faults << QStringLiteral("%1 \"%2\" ends %3 twips from %4 \"%5\"")
                              .arg(itemName(r, a.number), a.text)
                              .arg(b.rect.left() - a.rect.right())
                              .arg(itemName(r, b.number), b.text);
        }
    return faults;
}

// A caption or value drawn under the readable floor: the smallest size the report designs
// print (8 pt, their header's and foot's captions; their body is 10), or its item's own size
// where that is smaller. Only the cells of a table or a ruled grid are drawn smaller, a
// grid's cells all alike with their rows.
QStringList unreadable(const report::Report &r)
{
    QStringList faults;
    for (const report::TextPlacement &t : r.textPlacements()) {
        const report::Item *item = r.layout().find(t.number);
        if (!item || item->border || (item->kind != report::ItemKind::Label && item->kind != report::ItemKind::Field))
            continue;
        constexpr double readable = 8;
        const int floor = qRound(qMin(item->pointSize, readable) * 20);
        if (t.font.pixelSize() < floor)
            faults << QStringLiteral("%1: \"%2\" drawn at %3 pt").arg(itemName(r, t.number), t.text).arg(t.font.pixelSize() / 20.0);
    }
    return faults;
}

// A caption takes its line's room or lines of its own, never the next row's: a text whose
// lines reach below its box has the rows under it moved down, so that its last line ends
// the gap the design leaves between it and each of them (up to a row's gap) above them; a
// text within its box ends above them.
QStringList intoAnotherRow(const report::Report &r)
{
    QStringList faults;
    const QList<report::TextPlacement> placed = r.textPlacements();
    for (const report::TextPlacement &a : placed) {
        const report::Item *own = r.layout().find(a.number);
        if (!own || own->border || (own->kind != report::ItemKind::Label && own->kind != report::ItemKind::Field)
            || a.lines.isEmpty())
            continue;
        const double last = a.lineRect(a.lines.size() - 1).bottom();
        // The set box starts where the item's box stands on the page, moved or not.
        const bool below = last > a.box.top() + own->box.height() + 0.5;
        for (const report::TextPlacement &b : placed) {
            const report::Item *other = r.layout().find(b.number);
            if (!other || b.number == a.number || other->kind == report::ItemKind::Table)
                continue;
            const int gap = other->box.top() - (own->box.bottom() + 1); // as the design draws them
            if (gap < 0 || b.box.left() >= a.box.right() || a.box.left() >= b.box.right())
                continue;
            const double keep = below ? qMin(gap, report::kRowGap) : 0;
            if (last + keep > b.box.top() + 0.5)
                faults << QStringLiteral("%1 \"%2\" ends %3 twips above %4 \"%5\", which the design sets %6 below it")
                              .arg(itemName(r, a.number), a.text)
                              .arg(b.box.top() - last)
                              .arg(itemName(r, b.number), b.text)
                              .arg(gap);
        }
    }
    return faults;
}

} // namespace

class TestReportsFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    // Every window with a report, in both units systems, with the values it opens with
    // (results where those compute), a user name and long project texts.
    void everyReportFits_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed"); // "box=text" pairs typed before Calculate
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs()) {
            if (!s->keepsProjects())
                continue;
            for (const char *units : {"English", "Metric"})
                QTest::newRow(qPrintable(s->formId + QLatin1Char(' ') + QLatin1String(units)))
                    << s->formId << QString::fromLatin1(units) << QStringList();
        }
        // Worked examples the windows' own tests compute, where the opening values leave the
        // results empty: small and grouped numbers in the result fields.
        const auto example = [](const char *name, const char *formId, const char *units, const QStringList &typed) {
            QTest::newRow(name) << QString::fromLatin1(formId) << QString::fromLatin1(units) << typed;
        };
        // A 12.75 in. line 5000 ft long, drained 2000 ft from its end; in Metric the same line
        // in millimetres, metres and ohm-m2.
        example("attenuation worked by hand", "frmCPAttenuation", "English",
                {"0=12.75", "1=0.25", "2=5000", "3=18.8", "4=10000", "5=-1", "6=2000"});
        example("attenuation worked by hand, metric", "frmCPAttenuation", "Metric",
                {"0=323.85", "1=6.35", "2=1524", "3=18.8", "4=929.03", "5=-1", "6=609.6"});
        example("rate of current", "frmRateOfElectricalCurrent", "English", {"0=0.2", "1=0.5", "2=2"});
        example("rate of current grouped", "frmRateOfElectricalCurrent", "Metric", {"0=0", "1=1500", "2=0.5"});
        example("resistance and resistivity", "frmRelationshipRR", "English", {"0=5000", "1=30", "2=7"});
        example("resistance and resistivity, metric", "frmRelationshipRR", "Metric", {"0=1000", "1=100", "2=10"});
        example("electrolyte", "frmElectrolyteResistance", "Metric", {"0=5000", "1=300", "2=0.002"});
        example("conductor", "frmElectricalResistanceOfConductor", "English", {"0=100", "1=2", "2=0.01"});
        example("magnesium anode", "frmEstimatedLife", "English", {"0=12", "1=3", "2=-0.85", "3=-1.55", "4=2000"});
        example("magnesium anode, metric", "frmEstimatedLife", "Metric", {"0=12", "1=3", "2=-0.85", "3=-1.55", "4=2000"});
        // 500 psig through a 1 in. hole: choked flow.
        example("small hole, sonic", "frmAccidentalSmallHole", "English", {"2=500", "3=1", "7=0.95", "8=60"});
        example("crater", "frmVuzarizoRuptureAnalysis", "English", {"0=36", "1=1000", "2=3", "3=120"});
        example("crater, metric", "frmVuzarizoRuptureAnalysis", "Metric", {"0=914.4", "1=6.895", "2=1", "3=18.85"});
        // PE pipe beneath a 120 psf load: inputs 0 to 12 and 14 to 17.
        example("surcharge beneath", "frmDistributedStaticLoad_OverPipe", "English",
                {"0=120", "1=5", "2=2", "3=0.110", "4=1000", "5=1000", "6=1.0", "7=0.1", "8=12", "9=11", "10=28,200",
                 "11=7.5", "12=800", "14=0", "15=1", "16=1", "17=1"});
        example("cylinder capacity", "frmRCCylinderCapacity", "English",
                {"0=14.73", "1=60", "2=10", "3=8", "4=300", "5=10", "6=2", "7=100", "8=80", "9=300", "22=0.65", "10=1.3",
                 "11=0.95"});
        // A 12.75 x 0.375 in. pipe of 35,000 psi SMYS pulled 1719 ft; in Metric each value times
        // its factor.
        example("HDD pull", "frmHDD", "English",
                {"0=12.75", "1=0.375", "2=35,000", "3=29,000", "4=0.3", "5=90", "6=0.3", "7=0.05", "8=62.4", "9=400",
                 "10=10", "11=300", "12=5", "13=1719", "14=1000", "15=300", "16=5", "17=1719", "18=400", "19=10"});
        example("HDD pull, metric", "frmHDD", "Metric",
                {"0=323.85", "1=9.525", "2=241.316495", "3=199947.953", "4=0.3", "5=14.13783", "6=0.3", "7=0.34473785",
                 "8=9.81", "9=121.92", "10=10", "11=91.44", "12=5", "13=523.9512", "14=304.8", "15=91.44", "16=5",
                 "17=523.9512", "18=121.92", "19=10"});
        // A 24 x 0.5 in. X52 line at 1,440 psig on a 2,000 ft bend; in Metric a 610 x 12.7 mm
        // line at 7 MPa on a 1,000 m bend.
        example("HDD operating stresses", "frmHDDOperatingStresses", "English",
                {"0=1,440", "1=24", "2=0.5", "3=52,000", "4=50", "5=100", "6=50", "7=10", "8=2,000"});
        example("HDD operating stresses, metric", "frmHDDOperatingStresses", "Metric",
                {"0=7", "1=610", "2=12.7", "3=448", "4=10", "5=30", "6=15", "7=3", "8=1,000"});
        // A 6.625 in. DR 11 PE pipe: its allowable tensile load, and its collapse in a 12 in.
        // borehole 20 ft deep.
        example("PE allowable tensile load", "frmATL_PE_GasPipe", "English",
                {"0=6.625", "1=11", "2=0.4", "3=0.95", "4=3,000"});
        example("PE pull force", "frmPE_PullForce", "English",
                {"0=6.625", "1=0.602", "2=11", "3=0.955", "4=0.45", "5=28,200", "6=57,500", "7=1,100", "42=3", "8=30",
                 "9=12", "10=10", "11=100", "12=800", "43=10", "13=62.4", "14=1.5", "15=0.5", "16=0.3", "44=10"});
        // The flume's lining worked by its own test: a full channel of 10 ft2 and 10 ft on a
        // slope of 0.01 with n 0.03 under a storm of 20 ft3/sec, lined 2 ft wide.
        example("flume lining", "frmFlumeDesign", "English",
                {"0=4", "1=0.5", "2=0.5", "3=2", "40=10", "41=10", "42=0.01", "43=0.03", "77=20", "50=5", "52=2",
                 "53=0.5", "54=0.5", "55=0.1", "60=0.015"});
        // The flume's travel length and height of the remote point typed: their captions,
        // too long for their line, beside printed values.
        example("flume runoff inputs", "frmFlumeDesign", "English", {"71=2,000", "72=50"});
        example("PE collapse", "frmPE_Collapse", "English",
                {"0=12", "1=20", "2=62.4", "3=120", "4=0", "5=6.625", "6=11", "7=3", "8=28,000", "9=0.45", "10=200",
                 "11=0"});
    }
    void everyReportFits()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        TestProgram program(units);
        program.state().UserFirstName = QStringLiteral("Walk");
        program.state().UserLastName = QStringLiteral("Tester");
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        w->headerBox(0)->setText(kProject);
        w->headerBox(1)->setText(kLocation);
        if (w->notesBox())
            w->notesBox()->setPlainText(kNotes);
        typePairs(w, typed);
        if (w->calculateButton())
            w->calculateButton()->click();
        QList<report::Report> reports{w->filledReport()};
        if (componentOf<HddStressView>(*w))
            reports << FillHddStressReport(*w);
        for (const report::Report &r : std::as_const(reports)) {
            // A picture of each page, to look at by eye: PLEXOR_REPORT_PICTURES names a folder.
            if (const QString folder = qEnvironmentVariable("PLEXOR_REPORT_PICTURES"); !folder.isEmpty())
                for (int page = 0; page < r.pageCount(); ++page) {
                    QImage sheet(QSize(1224, 1584), QImage::Format_RGB32); // Letter at 0.1 pixel per twip
                    sheet.fill(Qt::white);
                    QPainter painter(&sheet);
                    r.paint(painter, 0.1, page);
                    painter.end();
                    sheet.save(QStringLiteral("%1/%2-%3-%4.png").arg(folder, QString::fromLatin1(QTest::currentDataTag()),
                                                                    r.layout().name).arg(page));
                }
            const QStringList faults = fitFaults(r) + runningOn(r) + unreadable(r) + intoAnotherRow(r);
            QVERIFY2(faults.isEmpty(), qPrintable(r.layout().name + QStringLiteral(":\n") + faults.join(QLatin1Char('\n'))));
        }
    }

    // A column of captions with its values beside them: every value of the column starts at
    // one x, so the eye runs down the values as down the captions.
    void valueColumnsLineUp_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("captionsLeft"); // twips: where the column's captions start
        QTest::newRow("flume, channel to tractive force") << "frmFlumeDesign" << 1170;
        QTest::newRow("flume, roughness and lining") << "frmFlumeDesign" << 5760;
    }
    void valueColumnsLineUp()
    {
        QFETCH(QString, formId);
        QFETCH(int, captionsLeft);
        const CalculatorEntry *entry = CalculatorRegistry::instance().find(formId);
        QVERIFY(entry);
        const CalculatorSpec *spec = entry->spec;
        const report::Layout layout = CalculatorLayout(spec->report);
        QMap<int, QStringList> valuesByLeft;
        for (const ReportRow &row : spec->report.rows) {
            const report::Item *caption = layout.find(row.captionItem);
            const report::Item *value = row.valueItem ? layout.find(row.valueItem) : nullptr;
            QVERIFY(caption);
            if (value && caption->box.left() == captionsLeft)
                valuesByLeft[value->box.left()] << value->name;
        }
        QStringList starts;
        for (auto it = valuesByLeft.cbegin(); it != valuesByLeft.cend(); ++it)
            starts << QStringLiteral("%1: %2").arg(it.key()).arg(it.value().join(QLatin1Char(' ')));
        QVERIFY(!starts.isEmpty());
        QVERIFY2(starts.size() == 1, qPrintable(starts.join(QLatin1Char('\n'))));
    }
};

PLEXOR_TEST(TestReportsFit)
#include "tst_reports_fit.moc"
