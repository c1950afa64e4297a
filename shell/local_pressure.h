#pragma once
// The local atmospheric pressure tool: the elevation typed turns into the local
// atmospheric pressure at once.
#include <QWidget>

class ProgramState;
class QLabel;
class QLineEdit;

// Local atmospheric pressure [psia] at an elevation [ft] above sea level, by the
// barometric relation of AGA Report No. 3 (A.G.A. Catalog No. XQ9210):
// P = 14.54 (55096 - (h - 361)) / (55096 + (h - 361)). Example: 5000 ft gives 12.282 psia.
double localAtmosphericPressure(double elevationFt);

// ft. The elevations the relation serves: the earth's surface, from the deepest trench
// (about -36,000 ft) up, and short of the heights where it runs out of air (55,457 ft); far
// below, it nears its pole at -54,735 ft (-54,000 ft would give 2,165 psia).
inline constexpr double LowestLocalElevationFt = -36000;
inline constexpr double HighestLocalElevationFt = 55000;

class frmLocalPressure : public QWidget {
    Q_OBJECT
public:
    explicit frmLocalPressure(ProgramState &program, QWidget *parent = nullptr);

    QLineEdit *elevationBox() const { return elevation_; }
    QLineEdit *pressureBox() const { return pressure_; }

private:
    ProgramState &program_;
    void recompute();

    QLineEdit *elevation_ = nullptr;
    QLineEdit *pressure_ = nullptr;
};
