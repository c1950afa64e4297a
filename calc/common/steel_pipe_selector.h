#pragma once
// The steel pipe selector that a calculator window of any area embeds: line
// pipe to API 5L or standard pipe to ASME B36.10, each with its lists of sizes,
// wall thicknesses and grades. Picks write the nominal size, outside diameter,
// wall thickness, grade and SMYS into rows of the host window's description, by
// row id, through the window's one edit path (a user's pick is the user's edit:
// the results the row feeds are emptied), in the units of the host's calculation
// (its units system unless it works in one system only); "Calculate" reads the
// rows, picked or typed, as they stand.
//
// The host configures it (which sizes, which lists are pick-only, which of its
// rows the picks write, what the line pipe / standard pipe switch empties,
// masks) and places it in its layout. The configuration is copied. A window
// that lists it among its description's components names the rows by role.
//
// Names: every control the selector makes is named the configuration's
// namePrefix followed by its design name, so that two selectors can live in one
// window: with prefix "Pipe2" the options are "Pipe2OptionAPI" and
// "Pipe2OptionASTM", the lists "Pipe2APICombo1" ... "Pipe2Combo3ASTM", the
// frames "Pipe2frmSelectPipe", "Pipe2frmAPI5L", "Pipe2frmASTM", the captions
// "Pipe2lblAPIWT" ... An empty prefix gives the design names themselves.
// A window whose controls are arrays names them with suffixes: nameSuffix after
// the options, lists and captions ("APICombo1B(1)"), frameNameSuffix after the
// frames ("frmAPI5L(1)").
//
// Configurations in use: the steel pipe design windows (calc/steel: picks write size,
// diameter, wall, grade and SMYS); the regulator station's two runs (calc/stations:
// editable lists, walls as stored in inches, picks write only SMYS and, through the
// joint factor list, E; the switch empties nothing); the HDD window (calc/hdd: pick-only
// line pipe lists, a size pick applies its first grade and wall, no E list); the HDD
// operating stress window (calc/hdd: picks write diameter, wall and SMYS only, a wall pick
// looks nothing up, the switch empties the inputs and the first four results); the pipe stress
// and span windows of calc/steel (a pick-only wall list, a bore from the listed inside
// diameters, a switch that empties only on the way back to line pipe); the lowering of
// a line in service (calc/movement: pick-only grade lists, so a size pick writes its first
// grade's SMYS, and the bore from the diameter shown); the move of unpressured pipe
// (calc/movement: the catalogue's own figures in US units, editable lists).
//
// Host glue: open() from its component's open(); resetForRestore() from the
// component's, after the window's own reset. Neither
// counts as the user's edit, nor leaves a written row behind unless the
// configuration keeps the opening's writes.
#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <memory>

#include "calc/common/design_factor_pickers.h"
#include "calc/common/design_factors.h"
#include "calc/common/pipe_tables.h"

class CalculatorWindow;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class SteelPipeSelector;

// Masks of the values a pick writes, for one units system.
struct PipeBoxMasks {
    QString lineOutsideDiameter;
    QString standardOutsideDiameter;
    QString wallThickness;
    QString smys;
};

struct SteelPipeSelectorConfig {
    QString namePrefix; // put before every control's design name (see above)
    QString nameSuffix;      // after the options', lists' and captions' names
    QString frameNameSuffix; // after the frames' names
    QString frameCaption = QStringLiteral("Select Pipe And Location Data: ");
    QString lineOptionName = QStringLiteral("OptionAPI");
    QString standardOptionName = QStringLiteral("OptionASTM");
    bool lineSizesWithout46 = false;      // 43 line pipe sizes
    bool line46Before44 = false;          // the size list with " 46" standing before " 44"
    bool lineSizePickOnly = true;         // else every list is pick-or-type
    // The line pipe sizes as the reference tables and the user's own pipes list them when
    // the window opens; a size pick lists the user's pipes of that size after the tables'.
    bool lineSizesFromTables = false;
    // The line pipe wall list takes picks only: a size pick then picks its first wall.
    bool lineWallPickOnly = false;
    bool wallListsShown = true;
    bool gradeListsShown = true;
    QString standardWallCaptionEnglish = QStringLiteral("Wall Thickness [in.]");
    // The wall lists hold the tables' inches as stored, under "Wall Thickness [in.]"
    // in both units systems, and "A25" follows the stored outside diameter of the
    // last row read (a sizing that takes no wall from the lists).
    bool inchesAsStored = false;
    // A line pipe wall pick lists the inside diameters of that size and wall.
    bool wallPickListsInsideDiameters = true;
    // The inside diameter list and its caption show below the grade list (else they lie out
    // of sight).
    bool insideDiameterListShown = false;
    // A Metric line pipe above 406.4 mm is shown in whole millimetres (18 in as
    // 457, not 457.2).
    bool lineWholeMillimetres = true;
    // The pipe as catalogued: the outside diameter as the table holds it, written as
    // single-precision general text (6.625, not 6.63), and every wall thickness as its
    // stored number (0.068, 0.25), without the masks below.
    bool catalogueTexts = false;
    // The opening's first picks leave what they wrote in the host's boxes (a host that
    // opens showing the first size's diameter).
    bool openingKeepsWrites = false;
    // The line pipe wall and grade lists accept only their entries.
    bool lineListsPickOnly = false;
    // The standard pipe lists accept only their entries: the opening picks the first size,
    // and a size pick then picks its first wall once the diameter is written.
    bool standardListsPickOnly = false;
    // Both grade lists accept only their entries: a line pipe size pick, which refills its
    // grade list, then picks the first grade (its SMYS written) and leaves the wall alone.
    bool gradeListsPickOnly = false;
    // The standard pipe size list accepts only its entries; the opening picks its first size.
    bool standardSizePickOnly = false;
    // The standard pipe wall list alone accepts only its entries: a size pick then picks its
    // first wall, and the opening picks the first of its opening walls.
    bool standardWallPickOnly = false;
    // A line pipe size pick applies the size's first grade and first wall (SMYS and wall
    // written, in that order) before the diameter: the boxes always describe one pipe.
    bool sizePickAppliesFirstEntries = false;
    // "A25" follows the diameter in inches to three decimals in both units systems.
    bool gradeRuleInInches = false;
    // The English line pipe diameter as the size pick keeps it, to three decimals (6.625),
    // rather than shown to two (6.63) as the design windows show it.
    bool lineDiameterToThousandths = false;

    // The rows of the host's description each pick writes, by row id; empty leaves that
    // value unwritten.
    QString sizeRow;
    QString outsideDiameterRow;
    QString wallThicknessRow;
    QString gradeRow;
    QString smysRow;
    // A wall pick writes the inside diameter, the picked size's outside diameter less twice
    // the wall, in single precision and with the wall's mask (the bore of the line pack and
    // of the hydrostatic test).
    QString insideDiameterRow;
    // The bore from the number the outside diameter row shows (it may be typed over since
    // the size pick), not from the picked size's.
    bool insideDiameterFromBox = false;
    // A line pipe wall pick writes the first inside diameter the tables list for the size and
    // wall, in the wall's mask; the bore from the walls only where none is listed.
    bool insideDiameterFromTable = false;

    // The line pipe / standard pipe switch: the rows it empties.
    QStringList switchEmpties;
    // Only the switch back to line pipe empties them; a switch to standard pipe keeps the
    // values typed or picked.
    bool onlyLineSwitchEmpties = false;
    // Texts the switch writes, by row id, once it has emptied its rows (a default the
    // engineer starts the new pipe from again).
    QList<QPair<QString, QString>> switchWrites;
    // The switch empties them after the joint factor list's refill, so that the refill's
    // first factor, no choice of the engineer's for this pipe, is not left in its row.
    bool switchEmptiesAfterRefill = false;
    bool switchFocusesFirstBox = false;   // the size box takes the focus

    PipeBoxMasks english{QStringLiteral("0.00"), QStringLiteral("0.000"), QStringLiteral("0.000"), QStringLiteral("#,###")};
    PipeBoxMasks metric{QStringLiteral("0.0"), QStringLiteral("0.0"), QStringLiteral("0.0"), QStringLiteral("#,###.0")};

    // The reference tables the size picks read: selectors of one window may share
    // them, so that a missing "Plexor.mdb" is told once; empty: the selector's own.
    std::shared_ptr<PipeTables> tables;

    // Values of the host's own derived from the picked ones (an inside diameter
    // from the outside diameter and the wall): runs after every pick or switch
    // that wrote a row, and writes through SteelPipeSelector::writeRow so that
    // its rows count as the same pick.
    std::function<void(SteelPipeSelector &selector)> afterPick;
};

class SteelPipeSelector : public QGroupBox {
    Q_OBJECT
public:
    SteelPipeSelector(const SteelPipeSelectorConfig &config, CalculatorWindow *host);

    const SteelPipeSelectorConfig &config() const { return config_; }

    // The design factor lists inside the selector's frame: their joint factor
    // list follows the switch, and open(), resetForRestore() and
    // restoreStandard() serve them too. Their controls are named with the
    // selector's prefix before their own.
    DesignFactorPickers *addPickers(const DesignFactorPickersConfig &config);
    DesignFactorPickers *pickers() const { return pickers_; }

    // The opening fill: lists filled and their first entries shown (the
    // pick-only size list's first size picked); line pipe selected. Every box
    // the opening's picks wrote is emptied again, unless openingKeepsWrites.
    void open();
    // Back to the opening state before a project is restored into the open
    // window; the stored values are written after it.
    void resetForRestore();
    // A restored pipe standard: its frame, and the joint factor entries of the
    // pickers with the first one shown. Writes no box, so it may run before or
    // after the boxes are restored.
    void restoreStandard(steel::PipeStandard standard);

    steel::PipeStandard standard() const;
    QString pickedSizeText() const; // the size list's text of the selected standard
    // The outside diameter of the size last picked in either frame, as its box would show
    // it (read back from its mask); 0 before any pick and for a size without rows.
    double keptOutsideDiameter() const { return outsideDiameter_; }
    PipeTables &tables() { return *tables_; }

    QRadioButton *lineOption() const { return lineOption_; }
    QRadioButton *standardOption() const { return standardOption_; }

    // For the afterPick hook: the host's row of that id, and a write that is part of
    // the pick under way (the user's edit when the pick was the user's).
    QLineEdit *rowBox(const QString &id) const { return rows_.find(id); }
    bool writeRow(const QString &id, const QString &text) { return rows_.write(id, text); }

signals:
    // After a switch has emptied the host's boxes (the joint factor list follows it).
    void standardSwitched(steel::PipeStandard standard);

private:
    QString named(const char *designName) const;
    QString frameNamed(const char *designName) const;
    QString lineWallText(double wallIn, UnitSystem units) const;
    QString standardWallText(double wallIn, UnitSystem units) const;
    void buildLineFrame();
    void buildStandardFrame();
    void fillLists();
    std::function<void(int)> reaction(void (SteelPipeSelector::*pick)(int));
    void derive(int writesBefore);
    void showStandard(steel::PipeStandard standard);
    void widenGradeBox(bool widened);
    void switchTo(steel::PipeStandard standard);
    void pickLineSize(int index);
    void pickLineWall(int index);
    void pickLineGrade(int index);
    void pickStandardSize(int index);
    void pickStandardWall(int index);
    void pickStandardGrade(int index);
    void pickGrade(QComboBox *list, int index);
    void pickFirst(QComboBox *list, void (SteelPipeSelector::*pick)(int));
    void wallPicked(const QString &entry, bool masked, const QString &listedBore = {});
    const PipeBoxMasks &masks() const;
    QString wallText(double wall) const;
    QString diameterText(double tableInches, double shown, const QString &mask) const;

    const SteelPipeSelectorConfig config_;
    HostRows rows_;
    std::shared_ptr<PipeTables> tables_;
    DesignFactorPickers *pickers_ = nullptr;
    int gradeBoxWidth_ = 0;
    double outsideDiameter_ = 0;
    QRadioButton *lineOption_ = nullptr;
    QRadioButton *standardOption_ = nullptr;
    QGroupBox *lineFrame_ = nullptr;
    QGroupBox *standardFrame_ = nullptr;
    QComboBox *lineSize_ = nullptr;
    QComboBox *lineWall_ = nullptr;
    QComboBox *lineInside_ = nullptr;
    QComboBox *lineGrade_ = nullptr;
    QComboBox *standardSize_ = nullptr;
    QComboBox *standardWall_ = nullptr;
    QComboBox *standardGrade_ = nullptr;
    QLabel *lineWallCaption_ = nullptr;
    QLabel *standardWallCaption_ = nullptr;
};
