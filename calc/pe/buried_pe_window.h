#pragma once
// A window class of its own for the reference pickers that write labels, not rows, and the load sketch no row draws.
//
// The window of every buried PE pipe load calculator, described by buriedPeLoadSpec and its
// rows: the reference frames beside the inputs (allowable compressive stress by material,
// safe deflection by DR, typical modulus of HDPE and MDPE by load duration, and the typical
// impact factor by cover depth where the description holds its slot), the note at the foot
// of the input data where the description holds its slot, the load sketch, and results that
// follow every change of an input box's text. Its report names the earth-load method, prints
// the reference list under its heading and draws the sketch.
#include <QImage>
#include <QStringList>
#include <functional>

#include "framework/calculator_window.h"

class ImpactFactorPicker;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The load sketch of a window that has one: drawn at a size in the window and on the report,
// where the layout's item "Image2" stands; the report items named here print in ordinary type.
struct LoadSketch {
    std::function<QImage(QSize)> draw; // none: the window draws no sketch
    QSize windowSize;
    QSize reportSize;
    QStringList plainItems;
};

class BuriedPeLoadWindow : public CalculatorWindow {
    Q_OBJECT
public:
    BuriedPeLoadWindow(const CalculatorSpec &spec, const LoadSketch &sketch, ProgramState &program, QWidget *parent = nullptr);

    // The earth-load method's options: 0 prism, 1 Marston, 2 combined.
    QRadioButton *methodOption(int method) const;
    QString methodCaption() const;
    QLabel *sketch() const { return sketch_; }

    void resetForRestore() override;
    // The common report with the method line rebuilt from its stored caption (so a second
    // fill names one method), the reference list under its heading, and the sketch.
    report::Report filledReport() const override;

protected:
    void openLists() override;

private:
    void buildReferences();
    void openReferences();
    void showModulusFrame(bool hdpe);

    const LoadSketch loadSketch_;
    QRadioButton *hdpe_ = nullptr;
    QRadioButton *mdpe_ = nullptr;
    QGroupBox *hdpeFrame_ = nullptr;
    QGroupBox *mdpeFrame_ = nullptr;
    QComboBox *hdpeDuration_ = nullptr;
    QComboBox *mdpeDuration_ = nullptr;
    QLabel *durationCaptions_[2] = {};
    QLabel *hdpeValue_ = nullptr;
    QLabel *mdpeValue_ = nullptr;
    QComboBox *material_ = nullptr;
    QLabel *stressCaption_ = nullptr;
    QLabel *stress_ = nullptr;
    QLabel *stressUnit_ = nullptr;
    QComboBox *dimensionRatio_ = nullptr;
    QLabel *deflectionCaption_ = nullptr;
    QLabel *deflection_ = nullptr;
    ImpactFactorPicker *impact_ = nullptr;
    QLabel *sketch_ = nullptr;
};
