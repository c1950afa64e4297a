#pragma once
// GasFlowWindow: its boxes are read and shown in the units of the window's own English/Metric pair, not the program's, which no row can say.
//
// The gas-flow windows' own components: the pipe-material list beside the roughness, and
// the English/Metric pair in a frame of its own (Frame2: "Select Units", Option1, Option2).
// A window that covers its pair under the header is a plain described window; one that
// shows it is a GasFlowWindow.
#include <QHash>
#include <QString>

#include "framework/calculator_window.h"

class QComboBox;
class QRadioButton;

inline const QString PipeMaterialListKind = QStringLiteral("pipeMaterialList");
inline const QString UnitsPairKind = QStringLiteral("gasflowUnitsPair");

// The material list (Combo1): Steel, Plastic, Cast Iron; a pick writes the absolute roughness
// into the row of role "roughness" in the units the boxes are read in, as the user's edit.
// Typing into it shows text and changes nothing else.
struct PipeMaterialListConfig {
    bool inSight = true; // false: built and kept out of sight (the efficiency equations)
};

// The pair: it opens on the units system; a click empties every box and sets the captions
// of the units picked, hides the material list on "Metric" and shows it on "English", and
// puts the focus into Text1(0). Save refuses while the pair differs from the units system.
struct UnitsPairConfig {
    QHash<int, QString> metricClickCaptions; // captions a click on "Metric" sets differently
    bool englishClickKeepsFocus = false;     // a click on "English" leaves the focus where it is
};

// Registers the makers of both; once, before a window opens.
void registerGasFlowComponents();

class GasFlowWindow : public CalculatorWindow {
    Q_OBJECT
public:
    GasFlowWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    QRadioButton *englishOption() const;
    QRadioButton *metricOption() const;
    QComboBox *materialList() const;
    // The units the boxes are read and written in.
    UnitSystem selectedUnits() const;

protected:
    UnitSystem calculationUnits() const override { return selectedUnits(); }
    QString saveRefusal() const override;
};
