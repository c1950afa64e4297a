/*
 * Draws the bore path, shows a panel of typical values, and adjusts the date box, message title
 * and F1 key of the PE pipe HDD windows. The registration at the end ties a maker to each kind
 * name, through which the components are built. borePathDrawing holds the bore's geometry: the
 * figure paints from it, and its stroke gives the area the line covers. The reference panel picks
 * ready-made texts by the program's current units and converts nothing.
 */
#include "calc/hdd/pe_hdd_windows.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "calc/hdd/pe_hdd_rows.h"
#include "framework/calculator_window.h"
#include "framework/help.h"
#include "framework/program_state.h"

namespace {

// The figure's fixed geometry: the ground line and the depth of the straight run.
constexpr int kGround = 36, kDepth = 100;
// Painting, stroke() and the label clearance all use this width, so a wider line also pushes the
// angle names further off.
constexpr double kBorePen = 3;

// The side view of the crossing: the drill rig at the left, the pipe string at the right,
// the bore from A down to B, along to C and up to D, with H and L1 to L4.
class BorePathFigure : public QWidget {
public:
    // The size is fixed because the painting works in absolute pixels, down to y = 138 for the
    // dimension lines, and borePathDrawing looks for label places between x = 0 and 720. Change
    // them together.
    BorePathFigure()
    {
        setObjectName(QStringLiteral("Picture1"));
        setFixedSize(720, 146);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        // Worked out at each paint with the widget's present font, so the angle names keep clear
        // of the bore when the font changes.
        const BorePathDrawing drawing = borePathDrawing(font());
        const int ground = kGround, depth = kDepth;
        p.setPen(QPen(Qt::darkGreen, 2));
        p.drawLine(0, ground, width(), ground);
        // The river between the banks.
        p.fillRect(QRect(250, ground, 220, 20), QColor(170, 200, 240));
        p.setPen(QPen(Qt::black, kBorePen));
        p.drawPath(drawing.bore);
        p.setPen(Qt::black);
        p.drawRect(20, ground - 20, 50, 20);
        p.drawText(QRect(10, 2, 120, 14), Qt::AlignLeft, QStringLiteral("Drill rig"));
        // The same four points as in borePathDrawing, written out a second time; move both or the
        // letters part from the curve.
        const QPointF D(90, ground), C(230, depth), B(490, depth), A(630, ground);
        // B and C sit on the deep run and take their letter 16 pixels below it; A and D are on the
        // ground and take theirs 6 pixels above.
        for (const auto &[point, name] : {std::pair{D, "D"}, std::pair{C, "C"}, std::pair{B, "B"}, std::pair{A, "A"}})
            p.drawText(point + QPointF(-4, name[0] == 'B' || name[0] == 'C' ? 16 : -6), QLatin1String(name));
        p.drawText(drawing.alpha, Qt::AlignCenter, QStringLiteral("alpha"));
        p.drawText(drawing.beta, Qt::AlignCenter, QStringLiteral("beta"));
        p.drawLine(360, ground, 360, depth);
        p.drawText(QPointF(366, (ground + depth) / 2), QStringLiteral("H"));
        const int dims = 138;
        // The ends are the x positions of D, C, B and A, with L1 running on to 710, where the pipe
        // on the surface ends.
        const struct {
            double from, to;
            const char *name;
        } lengths[] = {{90, 230, "L4"}, {230, 490, "L3"}, {490, 630, "L2"}, {630, 710, "L1"}};
        for (const auto &l : lengths) {
            p.drawLine(QPointF(l.from, dims), QPointF(l.to, dims));
            p.drawText(QPointF((l.from + l.to) / 2 - 8, dims - 4), QLatin1String(l.name));
        }
        p.drawText(QRect(250, ground + 2, 220, 16), Qt::AlignCenter, QStringLiteral("River"));
        p.drawText(QRect(480, 2, 230, 14), Qt::AlignRight, QStringLiteral("<- Pullback"));
    }
};

// ASTM F1962-05 Table X1.1: each list's entries and the typical value of each, English and
// Metric, as the window labels them.
struct ReferenceList {
    // The first five are the frame's caption and the object names its widgets get. The entries,
    // english and metric lists run in parallel: position k in each belongs to the same duration.
    const char *frame, *frameCaption, *list, *duration, *value;
    QStringList entries;
    QStringList english, metric;
    QString openingEnglish, openingMetric;
};

// The order matters: positions 0 and 2 are HDPE, 1 and 3 MDPE, and the panel shows or hides its
// frames by these positions. The list is built on the first call and shared afterwards, so the
// references handed out stay valid.
const QList<ReferenceList> &referenceLists()
{
    static const QList<ReferenceList> lists{
        {"FrameHDPE1", "HDPE Typical Apparent Modulus of Elasticity: ", "cboModulusOfElasticity", "lblDuration", "lblValue",
         {"Short-Term", "10 h", "100 h", "50 Years"},
         {"110,000  [psi]", "57,500    [psi]", "51,000    [psi]", "28,200    [psi]"},
         {"758.4 [MPa]", "396.4 [MPa]", "355.1 [MPa]", "194.4 [MPa]"}, "110,000 [psi]", "758.4 [MPa]"},
        {"Frame7", "MDPE Typical Apparent Modulus of Elasticity: ", "cboModulusOfElasticity2", "lblDuration2", "lblValue2",
         {"Short-Term", "10 h", "100 h", "50 Years"},
         {"87,000    [psi]", "43,500    [psi]", "36,200    [psi]", "21,700    [psi]"},
         {"599.8 [MPa]", "299.9 [MPa]", "249.6 [MPa]", "149.6 [MPa]"}, "87,000  [psi]", "599.8 [MPa]"},
        {"FrameHDPE2", "HDPE Typical Safe Pull Stress: ", "cboSafePullStress", "lblDuration3", "lblValue3",
         {"30 min", "60 min", "12 h", "24 h"},
         {"1,300    [psi]", "1,200    [psi]", "1,150    [psi]", "1,100    [psi]"},
         {"8,963.2 [kPa]", "8,273.7 [kPa]", "7,928.9 [kPa]", "7,584.2 [kPa]"}, "1,300   [psi]", "8,963.2 [kPa]"},
        {"Frame9", "MDPE Typical Safe Pull Stress: ", "cboSafePullStress2", "lblDuration4", "lblValue4",
         {"30 min", "60 min", "12 h", "24 h"},
         {"1,000    [psi]", "900       [psi]", "850       [psi]", "800       [psi]"},
         {"6,894.7 [kPa]", "6,205.2 [kPa]", "5,860.5 [kPa]", "5.515.8 [kPa]"}, "1,000   [psi]", "6,894.7 [kPa]"},
    };
    return lists;
}

} // namespace

// Widens the bore's centre line to the pen width used in painting, which turns the open path into
// an outline that can be tested for overlap.
QPainterPath BorePathDrawing::stroke() const
{
    QPainterPathStroker pen;
    pen.setWidth(kBorePen);
    return pen.createStroke(bore);
}

BorePathDrawing borePathDrawing(const QFont &font)
{
    BorePathDrawing d;
    // The bore: D at the rig (left), C, B, A where the pipe enters (right).
    const QPointF D(90, kGround), C(230, kDepth), B(490, kDepth), A(630, kGround);
    d.bore.moveTo(D);
    // The control point lies at the depth of the straight run, so the curve arrives at C level and
    // joins the run without a kink. The curve from B to A mirrors this.
    d.bore.quadTo(QPointF(160, kDepth), C);
    d.bore.lineTo(B);
    d.bore.quadTo(QPointF(560, kDepth), A);
    d.bore.lineTo(QPointF(710, kGround)); // L1: the pipe lying on the surface
    // Each angle named in its wedge between the ground and the bore, just under the ground
    // and as near its point as the curve leaves room, a couple of pixels clear of the line.
    const QFontMetricsF metrics(font);
    QPainterPathStroker clearance;
    clearance.setWidth(kBorePen + 4);
    // The width is 3 + 4 = 7, which is 3.5 pixels to each side of the centre line, or 2 beyond the
    // painted edge.
    const QPainterPath keepOut = clearance.createStroke(d.bore);
    // Slides a box the size of the text one pixel at a time away from its point until it clears
    // the bore. With a negative step x is the box's right edge, otherwise its left, so alpha moves
    // left from A and beta right from D. If no place is clear, the last box tried is returned.
    const auto place = [&](const QString &name, double from, double step) {
        const QSizeF size(metrics.horizontalAdvance(name) + 2, metrics.height());
        QRectF r;
        for (double x = from; x > 0 && x < 720; x += step) {
            r = QRectF(QPointF(step < 0 ? x - size.width() : x, kGround + 3), size);
            if (!keepOut.intersects(r))
                break;
        }
        return r;
    };
    d.alpha = place(QStringLiteral("alpha"), A.x() - 2, -1);
    d.beta = place(QStringLiteral("beta"), D.x() + 2, 1);
    return d;
}

// The holder lets the fixed-size figure stay centred in a wider window. It owns the figure as a
// child widget, so figure_ is a plain pointer that must not be deleted separately.
BorePathComponent::BorePathComponent() : holder_(std::make_unique<QWidget>())
{
    holder_->setObjectName(QStringLiteral("BorePath"));
    auto *column = new QVBoxLayout(holder_.get());
    column->setContentsMargins(0, 0, 0, 0);
    figure_ = new BorePathFigure;
    column->addWidget(figure_, 0, Qt::AlignHCenter);
}

BorePathComponent::~BorePathComponent() = default;

// Any part other than 0 gives the caption. The figure's image needs no fill of its own because
// paintEvent covers the whole rectangle in white; the caption's does, as a new QImage starts with
// undefined pixels. The quarter turn makes the 720 by 146 figure 146 wide and 720 high.
QImage BorePathComponent::reportImage(int part) const
{
    const QTransform quarterTurn = QTransform().rotate(-90);
    if (part == 0) {
        QImage figure(figure_->size(), QImage::Format_RGB32);
        figure_->render(&figure);
        return figure.transformed(quarterTurn);
    }
    QImage caption(430, 60, QImage::Format_RGB32);
    caption.fill(Qt::white);
    QPainter p(&caption);
    QFont f = p.font();
    f.setPointSize(16);
    f.setBold(true);
    p.setFont(f);
    p.drawText(caption.rect(), Qt::AlignCenter, QStringLiteral("HDD Borepath Profile"));
    // Painting has to be finished before the image is read for turning.
    p.end();
    return caption.transformed(quarterTurn);
}

// Builds the widgets but leaves the lists and values empty; open() fills them. The window is kept
// by reference, to read the units later, so it must outlive this component.
TypicalValuesComponent::TypicalValuesComponent(const CalculatorWindow &window)
    : window_(window), panel_(std::make_unique<QGroupBox>(QStringLiteral("Reference: ASTM F 1962 - 05; Table X1.1 ")))
{
    QWidget *panel = panel_.get();
    panel->setObjectName(QStringLiteral("Frame6"));
    auto *column = new QVBoxLayout(panel);
    auto *hdpe = new QRadioButton(QStringLiteral("HDPE"), panel);
    hdpe->setObjectName(QStringLiteral("Option1"));
    hdpe_ = hdpe;
    auto *mdpe = new QRadioButton(QStringLiteral("MDPE"), panel);
    mdpe->setObjectName(QStringLiteral("Option2"));
    hdpe->setChecked(true);
    auto *options = new QHBoxLayout;
    options->addWidget(hdpe);
    options->addWidget(mdpe);
    column->addLayout(options);
    QGroupBox *frames[4] = {};
    for (int i = 0; i < 4; ++i) {
        const ReferenceList &r = referenceLists().at(i);
        frames[i] = new QGroupBox(QLatin1String(r.frameCaption), panel);
        frames[i]->setObjectName(QLatin1String(r.frame));
        auto *row = new QHBoxLayout(frames[i]);
        auto *duration = new QLabel(QStringLiteral("Duration Time"), frames[i]);
        duration->setObjectName(QLatin1String(r.duration));
        lists_[i] = new QComboBox(frames[i]);
        lists_[i]->setObjectName(QLatin1String(r.list));
        duration->setBuddy(lists_[i]);
        values_[i] = new QLabel(frames[i]);
        values_[i]->setObjectName(QLatin1String(r.value));
        row->addWidget(duration);
        row->addWidget(lists_[i]);
        row->addWidget(values_[i]);
        column->addWidget(frames[i]);
        // The activated signal comes from a user's pick, not from changes made in code, so open()
        // can refill the lists without showValue replacing the opening texts. With the panel as
        // context, the connection ends when the panel goes.
        QObject::connect(lists_[i], &QComboBox::activated, panel, [this, i] { showValue(i); });
    }
    // HDPE shows its two frames; MDPE the other two, each as last left.
    const auto showMaterial = [frames](bool hdpeShown) {
        frames[0]->setVisible(hdpeShown);
        frames[2]->setVisible(hdpeShown);
        frames[1]->setVisible(!hdpeShown);
        frames[3]->setVisible(!hdpeShown);
    };
    // HDPE was checked before the signal below was connected, so the first showing has to be set
    // by hand.
    showMaterial(true);
    // Listening to one button is enough: the two exclude each other under one parent, so choosing
    // MDPE unchecks HDPE and passes false here.
    QObject::connect(hdpe, &QRadioButton::toggled, panel, showMaterial);
}

TypicalValuesComponent::~TypicalValuesComponent() = default;

// Reads the units at each pick: position 1 of list 0 shows "396.4 [MPa]" in Metric and "57,500
// [psi]" in English. An empty list has index -1 and leaves the label as it was.
void TypicalValuesComponent::showValue(int list)
{
    const ReferenceList &r = referenceLists().at(list);
    const int pick = lists_[list]->currentIndex();
    const QStringList &texts = window_.program().units() == UnitSystem::Metric ? r.metric : r.english;
    if (pick >= 0 && pick < texts.size())
        values_[list]->setText(texts.at(pick));
}

// Clears each list before filling it, so opening again does not double the entries. The opening
// texts are stored apart from the first entry's because their spacing can differ, as in "110,000
// [psi]" against "110,000  [psi]".
void TypicalValuesComponent::open()
{
    const bool metric = window_.program().units() == UnitSystem::Metric;
    for (int i = 0; i < 4; ++i) {
        const ReferenceList &r = referenceLists().at(i);
        lists_[i]->clear();
        lists_[i]->addItems(r.entries);
        lists_[i]->setCurrentIndex(0);
        values_[i]->setText(metric ? r.openingMetric : r.openingEnglish);
    }
}

// Checking HDPE swaps the frames back through its toggled signal if MDPE was showing; open() then
// returns all four lists, hidden ones too, to their first duration.
void TypicalValuesComponent::resetForRestore()
{
    hdpe_->setChecked(true);
    open();
}

namespace {

// Every message of the collapse window's Save, and of a restore into it, carries the title of
// the drilling calculators, where the other two say it only in the overwrite question. No
// control of its own.
class CollapseMessagesTitle : public WindowComponent {
public:
    QString messagesTitle() const override { return pe_hdd_rows::hddTitle; }
};

} // namespace

// All the work is done here, once; the header box must already exist when the component is made.
TypedDateComponent::TypedDateComponent(CalculatorWindow &window)
{
    // The opening then gives the box the look of one that takes typing.
    window.headerBox(2)->setReadOnly(false);
}

HelpTopicKeyComponent::HelpTopicKeyComponent(CalculatorWindow &window, int topic)
    : window_(window), topic_(topic)
{
    // Ahead of the window's own F1: a key its boxes and buttons leave passes the window's
    // filters first.
    window.installEventFilter(this);
}

// Uses the window reference, so the component has to be destroyed while the window still exists.
HelpTopicKeyComponent::~HelpTopicKeyComponent() { window_.removeEventFilter(this); }

// Returning true ends the key's journey, so the window does not open its own topic as well. Other
// keys, and events of other objects, pass on untouched.
bool HelpTopicKeyComponent::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        ContextIDs::ShowHelpContext(window_.program(), topic_);
        return true;
    }
    return false;
}

// Each maker is found by its kind string and hands ownership of a new component to the caller. A
// new component needs its kind constant, used by the description, and a maker here.
void registerPeHddComponents()
{
    ComponentMakers::instance().add(hdd::kCollapseMessagesKind, [](CalculatorWindow &, const ComponentSpec &) {
        return std::make_unique<CollapseMessagesTitle>();
    });
    ComponentMakers::instance().add(hdd::kBorePathKind, [](CalculatorWindow &, const ComponentSpec &) {
        return std::make_unique<BorePathComponent>();
    });
    ComponentMakers::instance().add(hdd::kTypicalValuesKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<TypicalValuesComponent>(window);
    });
    ComponentMakers::instance().add(hdd::kTypedDateKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<TypedDateComponent>(window);
    });
    // The config must hold exactly an int: any_cast does not convert, and throws std::bad_any_cast
    // for another type or an empty config.
    ComponentMakers::instance().add(hdd::kHelpTopicKind, [](CalculatorWindow &window, const ComponentSpec &spec) {
        return std::make_unique<HelpTopicKeyComponent>(window, std::any_cast<int>(spec.config));
    });
}
