#include "calc/drainage/flume_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScopeGuard>
#include <QTabWidget>

#include <optional>

#include "calc/drainage/flume_components.h"
#include "calc/drainage/flume_description.h"
#include "framework/number_format.h"
#include "framework/window_component.h"
#include "platform/messages.h"

using namespace flume;

FlumeWindow::FlumeWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent)
    : CalculatorWindow(spec, program, parent)
{
    connect(this, &CalculatorWindow::calculating, this, &FlumeWindow::takeStormRunoff);
    // A press that faults writes nothing: not the copy of the storm either, whichever box was
    // at fault (the storm itself, or a lining box of the same page).
    connect(this, &CalculatorWindow::faultShown, this, [this] {
        if (stormCopied_)
            textBox(StormFlow)->clear();
    });
    connect(this, &CalculatorWindow::calculationEnded, this, [this](bool written) {
        if (!written)
            dropRefusedStorm();
        stormCopied_ = false;
    });
    connect(this, &CalculatorWindow::rowPicked, this, &FlumeWindow::followPick);
    connect(this, &CalculatorWindow::restored, this, &FlumeWindow::followRestore);
    headerCaption(2)->hide();
    // Frame8 is the obstruction modifier's frame here: the header's frame takes another name.
    headerBox(0)->parentWidget()->setObjectName(QStringLiteral("ProjectHeader"));
    caption(MeanderText)->hide();
    caption(Basis)->hide();
    // The C*A total stands beside the area total, under the one caption "Totals:".
    caption(TotalProduct)->setText(QString());
    // The storm picked names the flow box and fills it with its peak runoff, empty or not.
    for (int o : {0, 1})
        connect(option(StormOption, o), &QAbstractButton::clicked, this, [this] { copyStormFlow(); });
    connect(textBox(DesignDepth), &QLineEdit::textChanged, this, [this] { askForTractiveInputs(); });
    // The lining designs for the storm's peak runoff as the runoff page shows it: a runoff
    // typed there, or found again by its calculation, is a new storm flow, and the lining's
    // results go; the copy of the runoff typed goes with them.
    for (int i : {TwoYearRunoff, TenYearRunoff})
        connect(textBox(i), &QLineEdit::textChanged, this, [this, i] {
            if (writingItself() || !textBox(i)->isEnabled())
                return;
            clearResultBoxes();
            if (i == stormRunoff())
                textBox(StormFlow)->clear();
        });
    connect(this, &CalculatorWindow::calculationWritten, this, [this](int which) {
        const QList<int> &written = this->spec().calculations.at(which).results;
        if (written.contains(TwoYearRunoff) || written.contains(TenYearRunoff))
            clearResultBoxes();
    });
    // Save missing the channel's n or the 2-year runoff brings its page to the front after the
    // message, the focus left where the page puts it.
    connect(this, &CalculatorWindow::requiredBoxMissing, this, [this](int index) {
        if (index == Total || index == TwoYearRunoff)
            revealBox(index);
    });

    // The storm pick stands across the flow conditions in a frame of its own, under its caption.
    auto *storm = static_cast<QGroupBox *>(option(StormOption, 0)->parentWidget());
    storm->setObjectName(QStringLiteral("Frame14"));
    storm->setTitle(caption(StormOption)->text());
    // A page brought to the front takes the focus at its first input; the runoff page's is
    // its grid's.
    connect(pages(), &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 0)
            box(Bottom)->setFocus();
        else if (page == 2)
            box(FullBankArea)->setFocus();
    });

    // The boxes that only the window writes stand on grey.
    for (int i : {Subtotal, TotalAcres, TotalProduct, Composite, FullBankFlow, StormFlow, ContinuityArea, DepthArea,
                  DepthPerimeter, Radius, SlopeShown}) {
        QPalette grey = textBox(i)->palette();
        grey.setColor(QPalette::Base, grey.color(QPalette::Button));
        textBox(i)->setPalette(grey);
    }

}

void FlumeWindow::resetForRestore()
{
    CalculatorWindow::resetForRestore();
    // The sentences are the window's own: back to their opening.
    resultLabel(Basis)->clear();
    resultLabel(MeanderText)->clear();
}

void FlumeWindow::followRestore()
{
    // The loader's pick of the third variation asks for its value as the user's does; the
    // stored value then stands in its box.
    if (list(VariationList)->currentIndex() == 2) {
        const QString stored = textBox(Variation)->text();
        askVariation();
        textBox(Variation)->setText(stored);
    }
    // A restored vegetation item, picked after the variation, puts the focus in its
    // modifier box as the user's pick does; nothing later in the filling moves it.
    if (list(VegetationList)->currentIndex() >= 0)
        textBox(Vegetation)->setFocus();
}

void FlumeWindow::askVariation()
{
    platform::showMessage(QStringLiteral("Enter the value between 0.010 - 0.015 in accordance with selected conditions."),
                          platform::Icon::Information, QStringLiteral("Vuzarizo Plexor"));
    textBox(Variation)->clear();
    textBox(Variation)->setFocus();
    // The range stays at hand for the life of the window.
    textBox(Variation)->setToolTip(QStringLiteral("0.010 - 0.015"));
}

void FlumeWindow::followPick(int index)
{
    if (index == VariationList && list(VariationList)->currentIndex() == 2)
        askVariation();
    if (index == VegetationList)
        textBox(Vegetation)->setFocus();
}

// A change of the design depth asks for what its stress lacks: a slope, or a depth that is a
// number. The stress itself is worked out as the depth or the slope is typed.
void FlumeWindow::askForTractiveInputs()
{
    // Emptying the depth box below is a change of it too; a restore writes the stress itself.
    if (inTractiveForce_ || writingItself())
        return;
    inTractiveForce_ = true;
    const auto done = qScopeGuard([this] { inTractiveForce_ = false; });
    if (!ParseNumber(textBox(Slope)->text())) {
        platform::beep();
        textBox(Slope)->clear();
        platform::showMessage(QStringLiteral("Data for Channel Slope is missing!"), platform::Icon::Exclamation,
                              QStringLiteral("Vuzarizo Plexor"));
        textBox(Slope)->setFocus();
    } else if (const QString depth = textBox(DesignDepth)->text(); !ParseNumber(depth) && !StartsNumber(depth)) {
        // "-" of a depth below the bottom is still being typed: no stress yet, nothing said.
        platform::beep();
        textBox(DesignDepth)->clear();
        textBox(DesignDepth)->setFocus();
    }
}

int FlumeWindow::stormRunoff() const
{
    return option(StormOption, 0)->isChecked() ? TenYearRunoff : TwoYearRunoff;
}

void FlumeWindow::copyStormFlow()
{
    textBox(StormFlow)->setText(textBox(stormRunoff())->text());
    // Another storm is another design flow: the lining's results go.
    clearResultBoxes();
}

QString FlumeWindow::reportCaption(int box) const
{
    // The sentences print as the window shows them.
    if (box == Basis || box == MeanderText)
        return resultLabel(box) ? resultLabel(box)->text() : QString();
    return CalculatorWindow::reportCaption(box);
}

bool FlumeWindow::requiresBox(int index) const
{
    // Only the boxes the method asks for: an empty tractive force or distance is no refusal.
    return spec().requiredBoxes.contains(index);
}

QString FlumeWindow::saveRefusal() const
{
    // A grid cell stored as a number must hold one; an empty cell is stored as none.
    const FlumeRunoffGrid *grid = componentOf<FlumeRunoffGrid>(*this);
    if (const auto [row, column] = grid->cellNotNumber(); row >= 0) {
        platform::beep();
        pages()->setCurrentIndex(1);
        grid->showCell(row, column);
        return QStringLiteral("Please first complete calculation procedure. ");
    }
    return {};
}

void FlumeWindow::takeStormRunoff()
{
    // A runoff that is a number is copied as it stands, so that Calculate reads it and holds it
    // to the storm flow's domain; one that is none leaves the box empty, for the method to ask
    // for the storm flows.
    const QString runoff = textBox(stormRunoff())->text();
    textBox(StormFlow)->setText(ParseNumber(runoff) ? runoff : QString());
    stormCopied_ = true;
}

void FlumeWindow::dropRefusedStorm()
{
    // Refused as no storm to design for: the runoff page keeps it, the lining page shows none.
    const std::optional<double> storm = ParseNumber(textBox(StormFlow)->text());
    if (storm && !domainOf(StormFlow).admits(*storm, calculationUnits()))
        textBox(StormFlow)->clear();
}
