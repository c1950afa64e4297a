#include "shell/local_pressure.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

#include "math/unit_factors.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "platform/messages.h"
#include "framework/program_state.h"

double localAtmosphericPressure(double elevationFt)
{
    const double h = elevationFt - 361.0;
    return 14.54 * (55096.0 - h) / (55096.0 + h);
}

frmLocalPressure::frmLocalPressure(ProgramState &program, QWidget *parent)
    : QWidget(parent), program_(program)
{
    setWindowTitle(QStringLiteral("Local Atmospheric Pressure"));
    const bool metric = program_.UnitsSystem == QLatin1String("Metric");
    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    auto *elevationCaption =
        new QLabel(metric ? QStringLiteral("Enter Elevation [m]") : QStringLiteral("Enter Elevation [ft.]"), frame);
    elevationCaption->setObjectName(QStringLiteral("Label1"));
    elevation_ = new QLineEdit(frame);
    elevation_->setObjectName(QStringLiteral("Text1"));
    elevationCaption->setBuddy(elevation_);
    auto *pressureCaption = new QLabel(metric ? QStringLiteral("Local Absolute Atmospheric Pressure [kPa]")
                                              : QStringLiteral("Local Atmospheric Pressure [psia]"),
                                       frame);
    pressureCaption->setObjectName(QStringLiteral("Label2"));
    pressure_ = new QLineEdit(frame);
    pressure_->setObjectName(QStringLiteral("Text2"));
    pressureCaption->setBuddy(pressure_);
    auto *reference =
        new QLabel(QStringLiteral("Reference: American Gas Association, Report No.3, A.G.A. Catalog No. XQ9210"), frame);
    reference->setObjectName(QStringLiteral("Label3"));
    grid->addWidget(elevationCaption, 0, 0);
    grid->addWidget(elevation_, 0, 1);
    grid->addWidget(pressureCaption, 1, 0);
    grid->addWidget(pressure_, 1, 1);
    grid->addWidget(reference, 2, 0, 1, 2);
    outer->addWidget(frame);
    connect(elevation_, &QLineEdit::textChanged, this, &frmLocalPressure::recompute);
}

void frmLocalPressure::recompute()
{
    const QString text = elevation_->text();
    const std::optional<double> typed = ParseNumber(text);
    // A number being typed ("-", "1,", "2e") is let be; the result waits for its next digit.
    if (!typed && !text.trimmed().isEmpty()) {
        for (const char *digits : {"0", "00", "000"})
            if (ParseNumber(text + QLatin1String(digits)))
                return;
    }
    if (!typed) {
        // The text is taken away; the last pressure stays for the elevation it belongs to.
        platform::beep();
        const QSignalBlocker quiet(elevation_);
        elevation_->clear();
        elevation_->setFocus();
        return;
    }
    const bool metric = program_.UnitsSystem == QLatin1String("Metric");
    const double feet = metric ? *typed / UnitFactors::MPerFt : *typed;
    const double psia = localAtmosphericPressure(feet);
    const QString shown = FormatMask(metric ? psia * UnitFactors::KpaPerPsi : psia, QStringLiteral("###.000"));
    // Outside the earth's relief the relation gives pressures no air has, and none at all past
    // its zero and its pole: no result. The elevation stays for the engineer to mend.
    const bool onEarth = feet >= LowestLocalElevationFt && feet <= HighestLocalElevationFt;
    if (!onEarth || !std::isfinite(psia) || !(psia > 0) || !ShowsNonZero(shown)) {
        pressure_->clear();
        showOutOfRangeMessage();
        return;
    }
    pressure_->setText(shown);
}
