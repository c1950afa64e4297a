#pragma once
// The PE pipe HDD windows' own parts, as components their descriptions list: the pull force
// window's bore-path figure above the pages, its Table X1.1 reference panel of typical values
// and its own ways with the project's date and with F1; and the title the collapse window's
// Save says everything under.
#include <QObject>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <memory>

#include "framework/window_component.h"

class QComboBox;
class QFont;
class QLabel;
class QRadioButton;

namespace hdd {
inline const QString kBorePathKind = QStringLiteral("peBorePath");
inline const QString kTypicalValuesKind = QStringLiteral("peTypicalValues");
// The collapse window's Save and restore messages under the drilling calculators' own title.
inline const QString kCollapseMessagesKind = QStringLiteral("peCollapseMessages");
inline const QString kTypedDateKind = QStringLiteral("peTypedDate");
inline const QString kHelpTopicKind = QStringLiteral("peHelpTopic");
} // namespace hdd

// Where the side view of the crossing draws the bore, and the boxes that name its pipe
// entry angle alpha at A and its exit angle beta at D in a font.
struct BorePathDrawing {
    QPainterPath bore;
    QRectF alpha, beta;
    // The area the bore's line covers as drawn.
    QPainterPath stroke() const;
};
BorePathDrawing borePathDrawing(const QFont &font);

// The side view of the crossing. Its report pictures, turned a quarter to read up the
// page: 0 the figure, 1 its caption.
class BorePathComponent : public WindowComponent {
public:
    BorePathComponent();
    ~BorePathComponent() override;
    QWidget *widget() const override { return holder_.get(); }
    QWidget *figure() const { return figure_; }
    QImage reportImage(int part) const override;

private:
    std::unique_ptr<QWidget> holder_;
    QWidget *figure_ = nullptr;
};

// ASTM F1962-05 Table X1.1 for the engineer to read: HDPE or MDPE, and four duration lists
// (modulus and safe pull stress of each material), each showing its typical value beside it.
// Nothing of it is computed or kept with the project.
class TypicalValuesComponent : public WindowComponent {
public:
    explicit TypicalValuesComponent(const CalculatorWindow &window);
    ~TypicalValuesComponent() override;
    QWidget *widget() const override { return panel_.get(); }
    void open() override;
    // Not kept with the project: a project reopened into the open window shows the
    // opening's material and durations again.
    void resetForRestore() override;
    QComboBox *list(int i) const { return lists_[i]; }
    QLabel *value(int i) const { return values_[i]; }

private:
    void showValue(int list);

    const CalculatorWindow &window_;
    std::unique_ptr<QWidget> panel_;
    QRadioButton *hdpe_ = nullptr;
    QComboBox *lists_[4] = {};
    QLabel *values_[4] = {};
};

// The project's date box takes typing (a survey's date with a note) and Save keeps it as
// typed, where the common window lets only the opening and a restore write it.
class TypedDateComponent : public WindowComponent {
public:
    explicit TypedDateComponent(CalculatorWindow &window);
};

// F1 anywhere in the window opens the help topic its description gives (the component's
// config, an int) in place of the window's own help context number.
class HelpTopicKeyComponent : public QObject, public WindowComponent {
public:
    HelpTopicKeyComponent(CalculatorWindow &window, int topic);
    ~HelpTopicKeyComponent() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CalculatorWindow &window_;
    int topic_;
};

// Registers the five kinds; once, before the windows open.
void registerPeHddComponents();
