#include "shell/dialogs/custom_pipes_editor.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "description/agreement.h"
#include "description/domain.h"
#include "framework/number_format.h"
#include "framework/window_host.h"
#include "shell/dialogs/grid_extent.h"
#include "platform/messages.h"
#include "framework/program_state.h"
#include "store/custom_pipe_rows.h"
#include "description/project_storage.h"
#include "framework/store_messages.h"

namespace {

// The boxes in the order of the store's columns after ID: box i shows model column i + 1.
struct Field {
    const char *caption;
    const char *heading;
    int maxLength; // 0: no limit
    bool number;   // a REAL column of the store
};

const Field kFields[] = {
    {"Nominal Pipe Size [in.]", "Nominal Pipe Size [in.]", 50, false},
    {"Outside Diameter [in.]", "Outside Diameter [in.]", 50, true},
    {"Inside Diameter [in.]", "Inside Diameter [in.]", 50, true},
    {"Wall Thickness [in.]", "Wall  Thickness [in]", 0, true},
    {"Specified Minimum Yield Strength [psi]", "SMYS [psi]", 0, true},
    {"Weight [lbs/ft.]", "Weight [lbs/ft.]", 0, true},
    {"Manufacturer:", "Manufacturer", 50, false},
    {"Additional Information:", "Additional Information", 0, false},
};
constexpr int kFieldCount = int(std::size(kFields));
constexpr int kColumnCount = kFieldCount + 1;

int columnOf(int field) { return field + 1; }

QList<QStandardItem *> rowItems(const QVariantList &values)
{
    QList<QStandardItem *> items;
    for (int c = 0; c < kColumnCount; ++c) {
        auto *item = new QStandardItem;
        if (c < values.size())
            item->setData(values[c], Qt::EditRole); // as stored, no mask
        items << item;
    }
    return items;
}

void dataError(const QString &description)
{
    platform::showMessage(QStringLiteral("Data error event hit err:") + description, platform::Icon::None, QString());
}

// What a field's column receives: typed text of a number column as the number, in the
// user's notation; a box left empty (or blank) leaves the column empty. None: not a number,
// which the store's typed column would refuse.
std::optional<QVariant> storedForm(int field, const QVariant &value)
{
    if (!kFields[field].number || value.typeId() != QMetaType::QString)
        return value;
    const QString text = value.toString();
    if (text.trimmed().isEmpty())
        return QVariant();
    if (const std::optional<double> v = ParseNumber(text))
        return QVariant(*v);
    return std::nullopt;
}

QString captionOf(int field) { return QString::fromUtf8(kFields[field].caption); }

// The pipe's dimensions, in inches, with what each measures: a pipe of this table is held to
// the domains and agreement the windows hold the pipes typed into them to.
constexpr int OutsideField = 1;
constexpr int InsideField = 2;
constexpr int WallField = 3;
struct Dimension {
    int field;
    Quantity quantity;
};
constexpr Dimension kDimensions[] = {
    {OutsideField, quantity::outsideDiameterIn},
    {InsideField, quantity::insideDiameterIn},
    {WallField, Quantity{Quantity::Kind::Wall}},
};

// How far the inside diameter may lie from the outside less twice the wall: half a unit of
// the last decimal these columns carry. The editor has no mask for them (it shows them as
// stored) and the store keeps every digit, so the decimal is that of the pipe tables whose
// pipes are copied here and of the railroad crossing that reads them: the API 5L and ASME
// B36.10 tables give diameters and walls to 0.001 in., and the crossing lists walls with
// "0.000" and takes the diameter rounded to 0.001 in. So a bore of 4.312 or 4.313 in. is the
// 4.5 in. pipe of 0.09375 in. wall (4.3125 in.). The billionth of an inch over it lets the
// binary fractions of exact decimals through.
constexpr double BoreAgreement = 0.0005 + 1e-9;

// Why the given dimensions (field -> inches) cannot be those of one pipe; empty when they
// can. A dimension not given has nothing to agree with.
QString dimensionsRefusal(const QMap<int, double> &given)
{
    QList<RoleValue> roles;
    for (const Dimension &d : kDimensions) {
        if (!given.contains(d.field))
            continue;
        const double v = given.value(d.field);
        if (!Domain::of(d.quantity).cappedAs(d.quantity).admits(v, UnitSystem::English))
            return QStringLiteral("The value in \"%1\" is not a possible pipe dimension.").arg(captionOf(d.field));
        // The whole agreement of the bore with the outside less twice the wall rests on the bore.
        roles << RoleValue{d.field, d.quantity.agreesAs(), {}, v, d.field == InsideField ? BoreAgreement : 0};
    }
    const std::optional<int> disagrees = disagreeing(roles);
    if (disagrees == WallField)
        return QStringLiteral("The value in \"%1\" must be below half the value in \"%2\".")
            .arg(captionOf(WallField), captionOf(OutsideField));
    if (disagrees == InsideField && given.value(InsideField) >= given.value(OutsideField))
        return QStringLiteral("The value in \"%1\" must be below the value in \"%2\".")
            .arg(captionOf(InsideField), captionOf(OutsideField));
    if (disagrees == InsideField)
        return QStringLiteral("The value in \"%1\" must agree with the outside diameter less twice the wall "
                              "thickness, %2.")
            .arg(captionOf(InsideField),
                 FormatKeepingDigits(given.value(OutsideField) - 2 * given.value(WallField), QStringLiteral("0.000")));
    return {};
}

} // namespace

CustomPipesEditor::CustomPipesEditor(const ProgramState &program, QWidget *parent)
    : QWidget(parent), program_(program)
{
    setObjectName(QStringLiteral("frmCustom_Pipes"));
    setWindowTitle(QStringLiteral("Custom Pipe Database (Revision: 10.0.0)"));

    auto *boxes = new QGridLayout;
    for (int i = 0; i < kFieldCount; ++i) {
        auto *label = new QLabel(QString::fromUtf8(kFields[i].caption), this);
        label->setObjectName(QStringLiteral("lblLabels(%1)").arg(i));
        QWidget *box;
        if (i == kFieldCount - 1) {
            auto *notes = new QTextEdit(this);
            notes->setAcceptRichText(false);
            notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            notes->setFixedHeight(60);
            box = notes;
        } else {
            auto *line = new QLineEdit(this);
            if (kFields[i].maxLength > 0)
                line->setMaxLength(kFields[i].maxLength);
            box = line;
        }
        box->setObjectName(QStringLiteral("txtFields(%1)").arg(i));
        label->setBuddy(box);
        boxes->addWidget(label, i, 0);
        boxes->addWidget(box, i, 1);
        fields_ << box;
    }

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("grdDataGrid"));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *navigator = new QWidget(this);
    navigator->setObjectName(QStringLiteral("datPrimaryRS"));
    auto *navLayout = new QHBoxLayout(navigator);
    navLayout->setContentsMargins(0, 0, 0, 0);
    const QStringList arrows{QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">|")};
    const QStringList arrowNames{QStringLiteral("cmdFirst"), QStringLiteral("cmdPrevious"), QStringLiteral("cmdNext"),
                                 QStringLiteral("cmdLast")};
    QList<QToolButton *> arrowButtons;
    for (int i = 0; i < 4; ++i) {
        auto *b = new QToolButton(navigator);
        b->setText(arrows[i]);
        b->setObjectName(arrowNames[i]);
        arrowButtons << b;
    }
    caption_ = new QLabel(QStringLiteral(" "), navigator);
    caption_->setObjectName(QStringLiteral("lblRecord"));
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setMinimumWidth(caption_->fontMetrics().horizontalAdvance(QStringLiteral("Record: 00000")));
    caption_->setFrameShape(QFrame::Panel);
    caption_->setFrameShadow(QFrame::Sunken);
    navLayout->addWidget(arrowButtons[0]);
    navLayout->addWidget(arrowButtons[1]);
    navLayout->addWidget(caption_, 1);
    navLayout->addWidget(arrowButtons[2]);
    navLayout->addWidget(arrowButtons[3]);

    auto *buttonBar = new QWidget(this);
    buttonBar->setObjectName(QStringLiteral("picButtons"));
    auto *buttonLayout = new QHBoxLayout(buttonBar);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, buttonBar);
        b->setObjectName(name);
        buttonLayout->addWidget(b);
        return b;
    };
    QPushButton *addButton = button(QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    QPushButton *deleteButton = button(QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    QPushButton *refreshButton = button(QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh"));
    QPushButton *updateButton = button(QStringLiteral("cmdUpdate"), QStringLiteral("&Update"));
    QPushButton *closeButton = button(QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(grid_, 1);
    layout->addWidget(navigator);
    layout->addWidget(buttonBar);

    connect(addButton, &QPushButton::clicked, this, &CustomPipesEditor::add);
    connect(deleteButton, &QPushButton::clicked, this, &CustomPipesEditor::deleteCurrent);
    connect(refreshButton, &QPushButton::clicked, this, &CustomPipesEditor::refresh);
    connect(updateButton, &QPushButton::clicked, this, &CustomPipesEditor::update);
    connect(closeButton, &QPushButton::clicked, this, [this] { WindowHost::close(this); });
    connect(arrowButtons[0], &QToolButton::clicked, this, [this] { moveTo(0); });
    connect(arrowButtons[1], &QToolButton::clicked, this, [this] { moveTo(qMax(0, currentRow() - 1)); });
    connect(arrowButtons[2], &QToolButton::clicked, this, [this] {
        if (model_)
            moveTo(qMin(model_->rowCount() - 1, currentRow() + 1));
    });
    connect(arrowButtons[3], &QToolButton::clicked, this, [this] {
        if (model_)
            moveTo(model_->rowCount() - 1);
    });

    model_ = new QStandardItemModel(0, kColumnCount, this);
    QStringList headings{QStringLiteral("ID")};
    for (const Field &f : kFields)
        headings << QString::fromUtf8(f.heading);
    model_->setHorizontalHeaderLabels(headings);
    if (!select()) {
        delete model_;
        model_ = nullptr;
        return;
    }
    grid_->setModel(model_);
    fitColumnsToContents(grid_);

    // A cell edited in the grid is pending like a box edit, and shows in its box at once.
    connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        if (!filling_)
            for (int r = from.row(); r <= to.row(); ++r)
                for (int c = from.column(); c <= to.column(); ++c)
                    pipes_[r].changed.insert(c);
        if (current_ >= from.row() && current_ <= to.row())
            populate(from.column(), to.column());
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (!moving_ && current.isValid())
            moveTo(current.row());
    });
    show(model_->rowCount() > 0 ? 0 : -1);
}

QSize CustomPipesEditor::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    const QSize grid = wholeGridSize(grid_, 10);
    const QMargins m = layout()->contentsMargins();
    hint.setWidth(qMax(hint.width(), grid.width() + m.left() + m.right()));
    hint.setHeight(hint.height() + qMax(0, grid.height() - grid_->sizeHint().height()));
    return hint;
}

QWidget *CustomPipesEditor::field(int index) const { return fields_.value(index); }

int CustomPipesEditor::currentRow() const { return current_; }

QString CustomPipesEditor::fieldText(int index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(fields_[index]))
        return line->text();
    return static_cast<QTextEdit *>(fields_[index])->toPlainText();
}

bool CustomPipesEditor::boxEdited(int field) const
{
    const QVariant value = stored(current_, field);
    return fieldText(field) != (value.isNull() ? QString() : value.toString());
}

void CustomPipesEditor::writeFieldsToRow()
{
    for (int i = 0; i < kFieldCount; ++i) {
        const QString text = fieldText(i);
        if (boxEdited(i))
            model_->setData(model_->index(current_, columnOf(i)), text.isEmpty() ? QVariant() : QVariant(text));
    }
}

std::optional<QVariant> CustomPipesEditor::pendingValue(int row, int field) const
{
    if (row == current_ && boxEdited(field))
        return QVariant(fieldText(field));
    if (pipes_[row].changed.contains(columnOf(field)))
        return stored(row, field);
    return std::nullopt;
}

// Checked before anything is written, so that a refusal leaves the boxes, the grid and the
// store as they were. Only what is to be written counts: a text an older version left in
// a column the user does not touch does not block other edits.
bool CustomPipesEditor::pendingAreNumbers() const
{
    for (int r = 0; r < pipes_.size(); ++r)
        for (int i = 0; i < kFieldCount; ++i) {
            const std::optional<QVariant> value = pendingValue(r, i);
            if (value && !storedForm(i, *value)) {
                dataError(QStringLiteral("The value in \"%1\" is not a number.").arg(captionOf(i)));
                return false;
            }
        }
    return true;
}

// Checked once the numbers are, on each pipe one of whose dimensions is to be written, with
// the dimensions it keeps: a pipe an older version stored as it cannot be does not block an
// edit of its maker or its notes.
bool CustomPipesEditor::pendingArePipes() const
{
    for (int r = 0; r < pipes_.size(); ++r) {
        bool written = false;
        QMap<int, double> given;
        for (const Dimension &d : kDimensions) {
            const std::optional<QVariant> pending = pendingValue(r, d.field);
            written = written || pending;
            // A text an older version left in the column is no dimension to agree with.
            const std::optional<QVariant> v = storedForm(d.field, pending.value_or(stored(r, d.field)));
            if (v && !v->isNull())
                given.insert(d.field, v->toDouble());
        }
        if (!written)
            continue;
        if (const QString refusal = dimensionsRefusal(given); !refusal.isEmpty()) {
            dataError(refusal);
            return false;
        }
    }
    return true;
}

bool CustomPipesEditor::hasPending() const
{
    for (const Pipe &pipe : pipes_)
        if (!pipe.rowId || !pipe.changed.isEmpty())
            return true;
    return false;
}

QStringList CustomPipesEditor::pendingEdits() const
{
    QStringList edits;
    for (int r = 0; r < pipes_.size(); ++r) {
        if (!pipes_[r].rowId)
            edits << QStringLiteral("%1 new").arg(r);
        for (int i = 0; i < kFieldCount; ++i)
            if (const std::optional<QVariant> v = pendingValue(r, i))
                edits << QStringLiteral("%1 %2 %3").arg(r).arg(i).arg(v->toString());
    }
    return edits;
}

bool CustomPipesEditor::storePending()
{
    const int row = currentRow();
    if (!model_ || row < 0)
        return true;
    // What is refused is kept, so that closing can let it go without saying it twice.
    refused_ = pendingEdits();
    if (!pendingAreNumbers() || !pendingArePipes())
        return false;
    writeFieldsToRow();
    if (hasPending() && !submit())
        return false;
    refused_.reset();
    return true;
}

bool CustomPipesEditor::submit()
{
    for (int r = 0; r < pipes_.size(); ++r) {
        Pipe &pipe = pipes_[r];
        if (pipe.rowId && pipe.changed.isEmpty())
            continue;
        QVariantList values;
        values << model_->data(model_->index(r, 0), Qt::EditRole);
        for (int i = 0; i < kFieldCount; ++i)
            values << storedForm(i, stored(r, i)).value_or(QVariant()); // checked by pendingAreNumbers
        try {
            if (!pipe.rowId) {
                pipe.rowId = insertCustomPipe(program_.folder(), values);
            } else {
                QMap<int, QVariant> changes;
                for (int c : std::as_const(pipe.changed))
                    changes.insert(c, values[c]);
                updateCustomPipe(program_.folder(), *pipe.rowId, changes);
            }
        } catch (const StoreError &e) {
            // The row keeps what the user typed: nothing on screen is lost.
            dataError(e.what);
            return false;
        }
        pipe.stored = values;
        pipe.changed.clear();
    }
    // The pipe stays current, numbered now if it was new.
    const std::optional<qlonglong> rowId = pipes_[currentRow()].rowId;
    if (select())
        show(rowOf(rowId));
    return true;
}

bool CustomPipesEditor::select()
{
    QList<CustomPipeRow> rows;
    try {
        rows = readCustomPipes(program_.folder());
    } catch (const StoreError &e) {
        reportStoreFailure(QStringLiteral("The custom pipes could not be read."), e);
        return false;
    }
    const QScopedValueRollback keepMoving(moving_, true);
    const QScopedValueRollback keepFilling(filling_, true);
    model_->removeRows(0, model_->rowCount());
    pipes_.clear();
    for (const CustomPipeRow &row : rows) {
        model_->appendRow(rowItems(row.values));
        pipes_ << Pipe{row.rowId, row.values, {}};
    }
    return true;
}

// Pending edits go: new pipes leave the grid, edited ones show the store's values again.
void CustomPipesEditor::revertAll()
{
    const QScopedValueRollback keepMoving(moving_, true);
    const QScopedValueRollback keepFilling(filling_, true);
    for (int r = int(pipes_.size()) - 1; r >= 0; --r) {
        Pipe &pipe = pipes_[r];
        if (!pipe.rowId) {
            model_->removeRow(r);
            pipes_.removeAt(r);
            continue;
        }
        for (int c : std::as_const(pipe.changed))
            model_->setData(model_->index(r, c), pipe.stored.value(c));
        pipe.changed.clear();
    }
}

int CustomPipesEditor::rowOf(std::optional<qlonglong> rowId) const
{
    for (int r = 0; r < pipes_.size(); ++r)
        if (rowId && pipes_[r].rowId == rowId)
            return r;
    return model_->rowCount() - 1;
}

QVariant CustomPipesEditor::stored(int row, int field) const
{
    return model_->data(model_->index(row, columnOf(field)), Qt::EditRole);
}

void CustomPipesEditor::populate(int firstColumn, int lastColumn)
{
    for (int i = 0; i < kFieldCount; ++i) {
        const int column = columnOf(i);
        if (column < firstColumn || column > lastColumn)
            continue;
        const QVariant v = current_ < 0 ? QVariant() : stored(current_, i);
        const QString text = v.isNull() ? QString() : v.toString(); // as stored, no mask
        if (auto *line = qobject_cast<QLineEdit *>(fields_[i]))
            line->setText(text);
        else
            static_cast<QTextEdit *>(fields_[i])->setPlainText(text);
    }
}

void CustomPipesEditor::show(int row)
{
    current_ = row;
    populate();
    if (row < 0) {
        caption_->setText(QStringLiteral(" "));
        return;
    }
    caption_->setText(QStringLiteral("Record: %1").arg(row + 1));
    selectInGrid(row);
}

void CustomPipesEditor::selectInGrid(int row)
{
    const QScopedValueRollback keepMoving(moving_, true);
    grid_->selectionModel()->setCurrentIndex(model_->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CustomPipesEditor::moveTo(int row)
{
    if (!model_ || row < 0 || row == currentRow())
        return;
    if (!storePending()) {
        selectInGrid(currentRow());
        return;
    }
    show(qMin(row, model_->rowCount() - 1));
}

void CustomPipesEditor::add()
{
    if (!model_ || !storePending()) // edits of the row being left are stored first
        return;
    if (!select())
        return;
    const int row = model_->rowCount();
    model_->appendRow(rowItems({}));
    pipes_ << Pipe{};
    show(row);
    fields_[0]->setFocus();
}

void CustomPipesEditor::deleteCurrent()
{
    if (!model_ || model_->rowCount() == 0 || currentRow() < 0)
        return;
    const int row = currentRow();
    revertAll(); // a pending new row simply goes; edits of the deleted row go with it
    if (row >= model_->rowCount()) {
        show(model_->rowCount() - 1);
        return;
    }
    try {
        deleteCustomPipe(program_.folder(), *pipes_[row].rowId);
    } catch (const StoreError &e) {
        dataError(e.what);
        show(row);
        return;
    }
    {
        const QScopedValueRollback keepMoving(moving_, true);
        model_->removeRow(row);
        pipes_.removeAt(row);
    }
    select();
    show(model_->rowCount() - 1);
}

void CustomPipesEditor::refresh()
{
    if (!model_)
        return;
    // The table read again: what is not stored goes, a refused edit with it.
    revertAll();
    refused_.reset();
    if (select())
        show(model_->rowCount() > 0 ? 0 : -1);
}

void CustomPipesEditor::update() { storePending(); }

void CustomPipesEditor::closeEvent(QCloseEvent *event)
{
    // Edits are stored on closing. One the store or the checks refuse now stays on screen
    // with its message; one already refused and not changed since goes with the window, so
    // that a mistyped figure never keeps the editor open.
    const bool alreadyRefused = model_ && refused_ && *refused_ == pendingEdits();
    if (!alreadyRefused && !storePending()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
