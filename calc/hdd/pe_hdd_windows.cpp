#include "calc/hdd/pe_hdd_windows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "calc/hdd/pe_hdd_descriptions.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "platform/report/report.h"

// ---- The pull force window ----

namespace {

// The side view of the crossing: the drill rig at the left, the pipe string at the right,
// the bore from A down to B, along to C and up to D, with H and L1 to L4.
class BorePathFigure : public QWidget {
public:
    explicit BorePathFigure(QWidget *parent) : QWidget(parent)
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
        const int ground = 36, depth = 100;
        p.setPen(QPen(Qt::darkGreen, 2));
        p.drawLine(0, ground, width(), ground);
        // The river between the banks.
        p.fillRect(QRect(250, ground, 220, 20), QColor(170, 200, 240));
        // The bore: D at the rig (left), C, B, A where the pipe enters (right).
        QPainterPath bore;
        const QPointF D(90, ground), C(230, depth), B(490, depth), A(630, ground);
        bore.moveTo(D);
        bore.quadTo(QPointF(160, depth), C);
        bore.lineTo(B);
        bore.quadTo(QPointF(560, depth), A);
        bore.lineTo(QPointF(710, ground)); // L1: the pipe lying on the surface
        p.setPen(QPen(Qt::black, 3));
        p.drawPath(bore);
        p.setPen(Qt::black);
        p.drawRect(20, ground - 20, 50, 20);
        p.drawText(QRect(10, 2, 120, 14), Qt::AlignLeft, QStringLiteral("Drill rig"));
        for (const auto &[point, name] : {std::pair{D, "D"}, std::pair{C, "C"}, std::pair{B, "B"}, std::pair{A, "A"}})
            p.drawText(point + QPointF(-4, name[0] == 'B' || name[0] == 'C' ? 16 : -6), QLatin1String(name));
        p.drawText(QPointF(575, ground + 16), QStringLiteral("alpha"));
        p.drawText(QPointF(115, ground + 16), QStringLiteral("beta"));
        p.drawLine(360, ground, 360, depth);
        p.drawText(QPointF(366, (ground + depth) / 2), QStringLiteral("H"));
        const int dims = 138;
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
    const char *frame, *frameCaption, *list, *duration, *value;
    QStringList entries;
    QStringList english, metric;
    QString openingEnglish, openingMetric;
};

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

PePullForceWindow::PePullForceWindow(ProgramState &program, QWidget *parent)
    : CalculatorWindow(pePullForceSpec(), program, parent)
{
    // This window's date box takes typing; Save stores it as typed.
    headerBox(2)->setReadOnly(false);
    QWidget *figureSlot = slot(hdd::kBorePathSlot);
    figure_ = new BorePathFigure(figureSlot);
    figureSlot->layout()->addWidget(figure_);
    figureSlot->layout()->setAlignment(figure_, Qt::AlignHCenter);
    buildReferencePanel(slot(hdd::kReferencePanelSlot));
}

void PePullForceWindow::buildReferencePanel(QWidget *holder)
{
    auto *panel = new QGroupBox(QStringLiteral("Reference: ASTM F 1962 - 05; Table X1.1 "), holder);
    panel->setObjectName(QStringLiteral("Frame6"));
    auto *column = new QVBoxLayout(panel);
    hdpe_ = new QRadioButton(QStringLiteral("HDPE"), panel);
    hdpe_->setObjectName(QStringLiteral("Option1"));
    mdpe_ = new QRadioButton(QStringLiteral("MDPE"), panel);
    mdpe_->setObjectName(QStringLiteral("Option2"));
    hdpe_->setChecked(true);
    auto *options = new QHBoxLayout;
    options->addWidget(hdpe_);
    options->addWidget(mdpe_);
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
        connect(lists_[i], &QComboBox::activated, this, [this, i] { showValue(i); });
    }
    // HDPE shows its two frames; MDPE the other two, each as last left.
    const auto showMaterial = [frames](bool hdpeShown) {
        frames[0]->setVisible(hdpeShown);
        frames[2]->setVisible(hdpeShown);
        frames[1]->setVisible(!hdpeShown);
        frames[3]->setVisible(!hdpeShown);
    };
    showMaterial(true);
    connect(hdpe_, &QRadioButton::toggled, this, [showMaterial](bool on) { showMaterial(on); });
    holder->layout()->addWidget(panel);
}

void PePullForceWindow::showValue(int list)
{
    const ReferenceList &r = referenceLists().at(list);
    const int pick = lists_[list]->currentIndex();
    const QStringList &texts = program().units() == UnitSystem::Metric ? r.metric : r.english;
    if (pick >= 0 && pick < texts.size())
        values_[list]->setText(texts.at(pick));
}

void PePullForceWindow::openLists()
{
    const bool metric = program().units() == UnitSystem::Metric;
    for (int i = 0; i < 4; ++i) {
        const ReferenceList &r = referenceLists().at(i);
        lists_[i]->clear();
        lists_[i]->addItems(r.entries);
        lists_[i]->setCurrentIndex(0);
        values_[i]->setText(metric ? r.openingMetric : r.openingEnglish);
    }
}

report::Report PePullForceWindow::filledReport() const
{
    const report::Report base = CalculatorWindow::filledReport();
    report::Layout layout = base.layout();
    // The detail section is two pages tall: the data block, then the figure panel.
    layout.pageBreaks = {15120};
    const int panelTop = 15570, panelBottom = 30060, panelLeft = 900, panelRight = 11430;
    const QLine rules[] = {{panelLeft, panelTop, panelRight, panelTop},
                           {panelLeft, panelTop, panelLeft, panelBottom},
                           {panelRight, panelTop, panelRight, panelBottom},
                           {panelLeft, panelBottom, panelRight, panelBottom}};
    for (report::Item &i : layout.items) {
        if (i.number == 4122 || i.number == 4127) {
            i.kind = report::ItemKind::Image;
        } else if (i.number >= 4123 && i.number <= 4126) {
            i.kind = report::ItemKind::Line;
            i.line = rules[i.number - 4123];
        }
    }
    report::Report out(layout);
    out.setTag(base.tag());
    for (const report::Item &i : base.layout().items)
        if (i.kind == report::ItemKind::Label || i.kind == report::ItemKind::Field)
            if (i.number < 4122 || i.number > 4127)
                out.setText(i.number, base.text(i.number));
    out.setPicture(spec().report.imageItem, program().LogoPath);
    for (int i = 0; i < 4; ++i)
        out.setText(hdd::kPullReportFirstVerdict + i, resultLabel(hdd::kPullFirstVerdict + i)->text());
    // The figure and its caption, a quarter turn so that they read from the bottom up.
    QImage figure(figure_->size(), QImage::Format_RGB32);
    figure_->render(&figure);
    out.setImage(4122, figure.transformed(QTransform().rotate(-90)));
    QImage caption(430, 60, QImage::Format_RGB32);
    caption.fill(Qt::white);
    {
        QPainter p(&caption);
        QFont f = p.font();
        f.setPointSize(16);
        f.setBold(true);
        p.setFont(f);
        p.drawText(caption.rect(), Qt::AlignCenter, QStringLiteral("HDD Borepath Profile"));
    }
    out.setImage(4127, caption.transformed(QTransform().rotate(-90)));
    return out;
}
