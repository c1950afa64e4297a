#pragma once
// The user's own pipes (table Custom_Pipes of "Plexor.mdb"): boxes for the current pipe,
// a grid of all pipes and a record navigator, all on one table model. Edits are stored when the row is left,
// on "Update" and on closing; a write the store refuses, a number column given a text that is
// no number, or dimensions that no pipe can have, is reported and stays on screen. "Refresh"
// reads the table again and drops what is not stored; closing drops an edit already refused.
#include <QList>
#include <QStringList>
#include <QSet>
#include <QVariantList>
#include <QWidget>
#include <optional>

class ProgramState;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTextEdit;

class CustomPipesEditor : public QWidget {
    Q_OBJECT
public:
    explicit CustomPipesEditor(const ProgramState &program, QWidget *parent = nullptr);

    QWidget *field(int index) const; // txtFields(0) to txtFields(7)
    QTableView *grid() const { return grid_; }
    QLabel *recordCaption() const { return caption_; }
    int currentRow() const;

    // The boxes, and the grid with every heading whole.
    QSize sizeHint() const override;

public slots:
    void add();
    void deleteCurrent();
    void refresh();
    void update();
    void moveTo(int row);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    const ProgramState &program_;
    // A grid row as the store last gave it, and what the user changed since.
    struct Pipe {
        std::optional<qlonglong> rowId; // none: a new pipe not yet stored
        QVariantList stored;
        QSet<int> changed; // model columns
    };

    QString fieldText(int index) const;
    bool boxEdited(int field) const; // the current row's box differs from its cell
    void writeFieldsToRow(); // into the current row
    // What the field of the row is to receive (the current row's box as edited, a cell edited
    // in the grid); none where it keeps what the store holds.
    std::optional<QVariant> pendingValue(int row, int field) const;
    bool pendingAreNumbers() const; // reports the first number column given a text that is none
    bool pendingArePipes() const;   // reports the first pipe whose dimensions cannot be
    bool hasPending() const;
    // The edits not yet stored (the current row's boxes as edited, cells, new pipes), as text.
    QStringList pendingEdits() const;
    bool storePending();
    bool submit();
    bool select();
    void revertAll();
    void show(int row);
    void populate(int firstColumn = 0, int lastColumn = 1 << 20);
    QVariant stored(int row, int field) const;
    void selectInGrid(int row);
    int rowOf(std::optional<qlonglong> rowId) const;

    QStandardItemModel *model_ = nullptr; // none: the store could not be read at opening
    QList<Pipe> pipes_;
    int current_ = -1;
    QList<QWidget *> fields_;
    QTableView *grid_ = nullptr;
    QLabel *caption_ = nullptr;
    bool moving_ = false;
    bool filling_ = false;
    // The edits the last attempt to store refused; none after one that stored them.
    std::optional<QStringList> refused_;
};
