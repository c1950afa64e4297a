#pragma once
// The pickers of the two PE pipe design windows as a component of their descriptions: the
// PE line pipe by API 15LE (size, wall, SDR), the hydrostatic design basis by material and
// design temperature, and the design factor by service. A window lists a ComponentSpec of
// kind "pePipePickers" with a PePipePickersConfig and names by role the rows its picks
// write: "size", "outsideDiameter", "wallThickness" (a wall pick; a window that names no
// such row keeps its own meaning of that box), "hdb", "designFactor". The engineer may
// overwrite what they write. A reference database that cannot be read is told once per
// window; the lists then stay as they are. The picks are not kept with the project: a
// restored project finds them as the opening leaves them, but for the pipe's lists, which
// follow the restored boxes: the size list the size, its walls listed, and where the window
// keeps a wall, the wall list that wall with its SDR.
//
// Kind "peStandardWalls": after each calculation, the standard walls of the nominal size
// the row of role "size" names, for reference (the standard reference frame of
// calc/common); the size is named at each press of Calculate, before the inputs are
// checked. The frame shows from the first calculation on; a project reopened into the open
// window finds it as the window opens, hidden and empty, until the next calculation.
#include <QGroupBox>
#include <QHash>
#include <QStringList>
#include <optional>

#include "store/pe_pipe_rows.h"

class CalculatorWindow;
class QComboBox;
class QLabel;
class QLineEdit;
class StandardWallReference;

inline const QString PePipePickersKind = QStringLiteral("pePipePickers");
inline const QString PeStandardWallsKind = QStringLiteral("peStandardWalls");

struct PePipePickersConfig {
    bool wallListEditable = false;
    // The SDR entries' masks; empty: the stored number written in full.
    QString sdrMaskEnglish;
    QString sdrMaskMetric;
    QString hdbMask;
    // The design factor text of each service, in list order.
    QStringList factorTexts;
    QString materialCaptionName;
};

class PePipePickers : public QGroupBox {
    Q_OBJECT
public:
    // rows: role -> the row id a pick writes.
    PePipePickers(const PePipePickersConfig &config, const QHash<QString, QString> &rows, CalculatorWindow *host);

    // The opening fill: sizes (first picked), the six starting SDRs, materials,
    // temperatures (first picked), services (first shown, its factor not written).
    void open();

    QComboBox *sizeList() const { return size_; }
    QComboBox *wallList() const { return wall_; }
    QComboBox *sdrList() const { return sdr_; }
    QComboBox *materialList() const { return material_; }
    QComboBox *temperatureList() const { return temperature_; }
    QComboBox *factorList() const { return factor_; }
    QLabel *materialCaption() const { return materialCaption_; }
    QLabel *temperatureCaption() const { return temperatureCaption_; }

    // After a restore: the size, wall and SDR lists at the pipe the restored boxes hold,
    // nothing written.
    void followRestored();

private:
    void sizePicked(int index);
    void wallPicked(int index);
    void temperaturePicked(int index);
    void factorPicked(int index);
    // The walls of a size listed, nothing picked; none where the tables cannot be read.
    std::optional<QList<PeWallRow>> listWalls(const QString &size);
    // The SDRs of the size shown and a wall (inches) listed, the first shown.
    bool listSdrs(double inches);
    // A wall as the wall box shows it (in the units system's unit).
    QString wallBoxText(double shown) const;
    // Writes a row by role; outside the opening a pick is the engineer's edit of that input.
    void write(const QString &role, const QString &text);
    // Runs one lookup; a store fault is told once and gives false.
    template <typename Lookup> bool lookUp(Lookup &&lookup);

    const PePipePickersConfig config_;
    const QHash<QString, QString> rows_;
    CalculatorWindow *host_;
    bool opening_ = false;
    bool reported_ = false;
    QComboBox *size_ = nullptr;
    QComboBox *wall_ = nullptr;
    QComboBox *sdr_ = nullptr;
    QComboBox *material_ = nullptr;
    QComboBox *temperature_ = nullptr;
    QComboBox *factor_ = nullptr;
    QLabel *materialCaption_ = nullptr;
    QLabel *temperatureCaption_ = nullptr;
};

// Registers the makers of the PE components; once, before any window opens.
void registerPeComponents();

// The component of a window of that kind, or nullptr.
PePipePickers *pePipePickersOf(const CalculatorWindow &window);
StandardWallReference *peStandardWallsOf(const CalculatorWindow &window);
