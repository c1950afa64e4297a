// The calculator window: its rows, picks, reactions, edits and the opening sequence.
#include "framework/calculator_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "framework/calculator_window_parts.h"
#include "framework/help.h"
#include "framework/help_contexts.h"
#include "framework/input_names.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "framework/shared_procedures.h"
#include "framework/tab_chain.h"
#include "framework/window_component.h"
#include "framework/window_host.h"
#include "framework/window_layout.h"
#include "platform/desktop.h"
#include "platform/read_only_look.h"
#include "platform/shell_open.h"

using namespace calculator_window_parts;

// A list that stands in the place of its host's caption names the host's box by its pick; a
// list that keeps a caption of its own leaves the box its own caption as its name.
static bool namesHostBox(const CalculatorSpec &spec, const BoxSpec &list)
{
    return list.beside.row >= 0 && !list.beside.keepsCaption && !leadsWithOwnCaption(spec, list);
}

CalculatorWindow::CalculatorWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent)
    : QWidget(parent), spec_(spec), program_(program)
{
    // Building the window and what a window of its own adds are the program's writes,
    // up to the end of the opening.
    ++programWriteDepth()[this];
    setObjectName(spec.formId);
    setWindowTitle(spec.title);
    // The size the windows were designed in: the captions take the room they were drawn with.
    QFont designed = font();
    designed.setPointSizeF(8.25);
    setFont(designed);
    new FocusKeeper(this);
    LayoutCallbacks callbacks;
    callbacks.makeRow = [this](const BoxSpec &row, QWidget *frame) { return makeRow(row, frame); };
    callbacks.componentWidget = [this](int number) {
        WindowComponent *c = component(number);
        return c ? c->widget() : nullptr;
    };
    layout_ = std::make_unique<WindowLayout>(spec_, *this, std::move(callbacks));
    buildLayout();
    buildComponents();
    layout_->placeBuilt();
}

WindowComponent *CalculatorWindow::component(int i) const
{
    return i >= 0 && i < int(components_.size()) ? components_[size_t(i)].get() : nullptr;
}

QLineEdit *CalculatorWindow::rowBox(const QString &id) const
{
    const BoxSpec *row = spec_.row(id);
    return row ? textBox(row->index) : nullptr;
}

bool CalculatorWindow::writeRow(const QString &id, const QString &text, bool usersPick)
{
    QLineEdit *e = rowBox(id);
    if (!e)
        return false;
    {
        const ProgramWrite own(this);
        e->setText(text);
    }
    // The user's pick written into an input is the user's edit of it.
    if (usersPick) {
        noteEdited(spec_.row(id)->index);
        userEdited(e);
    }
    return true;
}

void CalculatorWindow::noteEdited(int row)
{
    edited_.removeAll(row);
    edited_ << row;
}

CalculatorWindow::~CalculatorWindow() { programWriteDepth().remove(this); }

QComboBox *CalculatorWindow::list(int index) const { return qobject_cast<QComboBox *>(picks_.value(index)); }

QAbstractButton *CalculatorWindow::option(int index, int option) const
{
    QButtonGroup *group = optionGroups_.value(index);
    return group ? group->button(option) : nullptr;
}

QCheckBox *CalculatorWindow::checkBox(int index) const { return qobject_cast<QCheckBox *>(picks_.value(index)); }

QLabel *CalculatorWindow::resultLabel(int index) const { return qobject_cast<QLabel *>(picks_.value(index)); }

int CalculatorWindow::pickOf(const BoxSpec &row) const
{
    switch (row.rowKind) {
    case RowKind::List:
    case RowKind::PickOrTypeList: return list(row.index)->currentIndex();
    case RowKind::OptionGroup: return optionGroups_.value(row.index)->checkedId();
    case RowKind::CheckBox: return checkBox(row.index)->isChecked() ? 1 : 0;
    case RowKind::Value:
    case RowKind::Label: break;
    }
    return -1;
}

int CalculatorWindow::measuredPick(const BoxSpec &row) const
{
    const BoxSpec *list = spec_.box(row.measuredAsPicked.list);
    return list && row.measuredAsPicked.list >= 0 ? pickOf(*list) : -1;
}

const Quantity &CalculatorWindow::measures(int index) const
{
    static const Quantity none;
    const BoxSpec *row = spec_.box(index);
    return row ? row->measures(measuredPick(*row)) : none;
}

Domain CalculatorWindow::domainOf(int index) const
{
    const BoxSpec *row = spec_.box(index);
    return row ? row->effectiveDomain(measuredPick(*row)) : Domain::any();
}

// A pick written by the opening, a reset or a restore: no reaction runs.
void CalculatorWindow::setPick(const BoxSpec &row, int pick)
{
    switch (row.rowKind) {
    case RowKind::List:
    case RowKind::PickOrTypeList: {
        QComboBox *l = list(row.index);
        // A stored position the list does not have (a store edited by hand) picks nothing.
        if (pick < -1 || pick >= l->count())
            pick = -1;
        {
            const QSignalBlocker quiet(l);
            l->setCurrentIndex(pick);
        }
        if (namesHostBox(spec_, row))
            nameByList(textBox(row.beside.row), l);
        break;
    }
    case RowKind::OptionGroup: {
        QButtonGroup *group = optionGroups_.value(row.index);
        if (QAbstractButton *b = group->button(pick)) {
            b->setChecked(true);
        } else if (QAbstractButton *checked = group->checkedButton()) {
            group->setExclusive(false);
            checked->setChecked(false);
            group->setExclusive(true);
        }
        break;
    }
    case RowKind::CheckBox: checkBox(row.index)->setChecked(pick > 0); break;
    case RowKind::Value:
    case RowKind::Label: break;
    }
}

void CalculatorWindow::readPicks(InputValues *values) const
{
    const bool metric = calculationUnits() == UnitSystem::Metric;
    for (const BoxSpec &b : spec_.boxes) {
        if (!b.unitOf.values.isEmpty()) {
            // The number the unit picked stands for; no pick reads as the last entry.
            const QList<double> &v = metric && !b.unitOf.metricValues.isEmpty() ? b.unitOf.metricValues : b.unitOf.values;
            const int pick = pickOf(b);
            values->set(b.index, b.id, pick >= 0 && pick < v.size() ? v.at(pick) : v.last());
            continue;
        }
        if (b.rowKind == RowKind::List || b.rowKind == RowKind::OptionGroup || b.rowKind == RowKind::CheckBox) {
            values->set(b.index, b.id, pickOf(b));
            continue;
        }
        // An input the number check does not ask for is there when it holds a number;
        // its calculator says what a missing one means.
        if (readWhereNumber(b) && !checkOrder().contains(b.index))
            if (const std::optional<double> v = ParseNumber(textBox(b.index)->text()))
                values->set(b.index, b.id, *v);
    }
    // A component's kept columns (an option pair) are read like picks, by column name.
    for (size_t i = 0; i < components_.size(); ++i)
        for (const ExtraColumn &c : spec_.components.at(qsizetype(i)).columns)
            if (!keepsRowIn(i, c.name))
                values->set(-1, c.name, components_[i]->columnValue(c.name).toDouble());
}

bool CalculatorWindow::readWhereNumber(const BoxSpec &b) const
{
    return !b.result && !b.id.isEmpty() && !(b.rowKind == RowKind::Value && b.kind == ColumnKind::Text);
}

bool CalculatorWindow::resultsFollow(int index) const
{
    // A row a pick leaves out of the number check (a span while no bending is included) is
    // read only where the method takes its number.
    const BoxSpec *b = spec_.box(index);
    if (!b || checkOrder().contains(index))
        return true;
    // A pick that shows other rows, trades the given and the found, or refills a list changes
    // what the calculation reads.
    using K = Reaction::Kind;
    for (const Reaction &r : spec_.reactions)
        if (r.trigger == index && (r.kind == K::ShowRows || r.kind == K::SwapCaptions || r.kind == K::RefillList))
            return true;
    if (b->rowKind == RowKind::Value && !readWhereNumber(*b))
        return false;
    return !taken_ || taken_->contains(b->id);
}

bool CalculatorWindow::isResultControl(const QWidget *control) const
{
    for (const BoxSpec &b : spec_.boxes)
        if (b.result && (boxes_.value(b.index) == control || picks_.value(b.index) == control))
            return true;
    return false;
}

void CalculatorWindow::userEdited(QWidget *input)
{
    int edited = -1;
    for (auto it = boxes_.constBegin(); it != boxes_.constEnd() && edited < 0; ++it)
        if (it.value() == input)
            edited = it.key();
    for (auto it = picks_.constBegin(); it != picks_.constEnd() && edited < 0; ++it)
        if (it.value() == input)
            edited = it.key();
    if (isResultControl(input))
        return;
    bool readByOther = false;
    QList<int> workedAgain;
    for (int c = 0; c < spec_.calculations.size(); ++c) {
        if (edited >= 0 && spec_.calculations.at(c).inputs.contains(edited)) {
            emptyResultsOf(c);
            readByOther = true;
            if (spec_.calculations.at(c).asTyped)
                workedAgain << c;
        }
    }
    // A box only another calculation reads leaves the first calculation's results alone; a
    // control that is no row of the description (a component's own) is taken as read.
    const bool onlyOthers = readByOther && !spec_.inputOrder.contains(edited);
    if (edited < 0 || (!onlyOthers && resultsFollow(edited)))
        clearResultBoxes();
    for (int c : workedAgain)
        workOutAsTyped(c);
}

bool CalculatorWindow::writingItself() const { return ProgramWrite::active(this); }

bool CalculatorWindow::resultsPageLocked() const
{
    return pages_ && spec_.resultPages.locked >= 0 && !pages_->isTabEnabled(spec_.resultPages.locked);
}

void CalculatorWindow::lockResultsPage(bool locked)
{
    if (!pages_ || spec_.resultPages.locked < 0)
        return;
    pages_->setTabEnabled(spec_.resultPages.locked, !locked);
}

// Every page or step that holds the widget comes forward, the outermost first, whatever set of
// pages holds it (the description's pages, a component's or a window's own steps).
static void bringForward(QWidget *widget, const QWidget *window)
{
    QList<QPair<QStackedWidget *, QWidget *>> holders;
    for (QWidget *w = widget; w && w != window; w = w->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
            holders.prepend({stack, w});
    for (const auto &[stack, page] : holders) {
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(page);
        else
            stack->setCurrentWidget(page);
    }
}

void CalculatorWindow::revealBox(int index)
{
    const BoxSpec *row = spec_.box(index);
    if (!row)
        return;
    if (QWidget *w = textBox(index) ? static_cast<QWidget *>(textBox(index)) : picks_.value(index)) {
        bringForward(w, this);
        if (!pages_ || pages_->isAncestorOf(w) || !spec_.pages.contains(row->page))
            return;
    }
    if (!pages_)
        return;
    const qsizetype page = spec_.pages.indexOf(row->page);
    pages_->setCurrentIndex(page < 0 ? 0 : int(page));
}

void CalculatorWindow::selectAllOnFocus(QWidget *w) { SelectAllText(w); }

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    // F1 opens the window's help topic; boxes pass the key on to their window.
    // The topic numbers are one table for every window of the program.
    const int topic = ContextIDs::windowHelpContext(spec_.formId);
    if (event->key() == Qt::Key_F1 && topic != 0) {
        ContextIDs::ShowHelpContext(program_, topic);
        return;
    }
    QWidget::keyPressEvent(event);
}

QLineEdit *CalculatorWindow::box(int index) const { return boxes_.value(index); }
QLabel *CalculatorWindow::caption(int index) const { return captions_.value(index); }
QLineEdit *CalculatorWindow::headerBox(int index) const { return header_.value(index); }
QString CalculatorWindow::notesText() const { return notes_->toPlainText(); }

// A caption's words, then a fraction as the method writes it ("= S over SMYS x 100"), as one
// picture; the words stand in the caption's own label over the room left for them.
static void showFraction(QLabel *caption, QLabel *words, const QString &lead, const QStringList &parts)
{
    words->setText(lead);
    const QFont font = caption->font();
    const QFontMetrics m(font);
    const QString equals = QStringLiteral(" %1 ").arg(parts.at(0));
    const QString after = QStringLiteral(" ") + parts.at(3);
    const int fraction = std::max(m.horizontalAdvance(parts.at(1)), m.horizontalAdvance(parts.at(2))) + 6;
    const int room = m.horizontalAdvance(lead);
    const int width = room + m.horizontalAdvance(equals) + fraction + m.horizontalAdvance(after) + 2;
    const int height = 2 * m.height() + 3;
    const qreal ratio = caption->devicePixelRatioF();
    QPixmap picture(QSize(width, height) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setFont(font);
    p.setPen(QPen(Qt::black));
    const int middle = height / 2;
    const int baseline = middle + m.ascent() / 2 - 1;
    p.drawText(room, baseline, equals);
    const int x = room + m.horizontalAdvance(equals);
    p.drawText(QRect(x, 0, fraction, m.height()), Qt::AlignHCenter | Qt::AlignBottom, parts.at(1));
    p.drawLine(x, middle, x + fraction, middle);
    p.drawText(QRect(x, middle + 2, fraction, m.height()), Qt::AlignHCenter | Qt::AlignTop, parts.at(2));
    p.drawText(x + fraction, baseline, after);
    caption->setPixmap(picture);
    caption->setAccessibleName(lead);
    if (QWidget *box = caption->buddy())
        box->setAccessibleName(lead);
}

void CalculatorWindow::setCaptions(UnitSystem units)
{
    if (buttonsNote_)
        buttonsNote_->setText(units == UnitSystem::Metric ? spec_.buttonsNote.metric : spec_.buttonsNote.english);
    for (const BoxSpec &b : spec_.boxes) {
        const QString &text = b.caption.of(units);
        captions_.value(b.index)->setText(text);
        nameCaption(captions_.value(b.index), spec_, b, units);
        if (b.look.fraction.size() == 4)
            if (auto *words = captions_.value(b.index)->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
                showFraction(captions_.value(b.index), words, text, b.look.fraction);
        if (QGroupBox *frame = layout_->captionedFrame(b.index))
            frame->setTitle(text);
        if (QCheckBox *check = checkBox(b.index))
            check->setText(text);
        if (QComboBox *l = list(b.index); l && !b.metricItems.isEmpty()) {
            const QStringList &items = units == UnitSystem::Metric ? b.metricItems : b.items;
            {
                const QSignalBlocker quiet(l);
                for (int i = 0; i < items.size() && i < l->count(); ++i)
                    l->setItemText(i, items.at(i));
            }
            if (namesHostBox(spec_, b))
                nameByList(textBox(b.beside.row), l);
        }
    }
}

void CalculatorWindow::writeDefaults(UnitSystem units)
{
    for (const BoxSpec &b : spec_.boxes)
        writeDefault(b, units);
}

void CalculatorWindow::writeDefault(const BoxSpec &b, UnitSystem units)
{
    const DefaultValue &d = units == UnitSystem::Metric ? b.defaults.metric : b.defaults.english;
    QLineEdit *text = textBox(b.index);
    if (b.rowKind != RowKind::Value && b.rowKind != RowKind::PickOrTypeList) {
        setPick(b, openingPick(b, units));
        return;
    }
    switch (d.kind) {
    case DefaultValue::Kind::None: break;
    case DefaultValue::Kind::Text: text->setText(d.text); break;
    case DefaultValue::Kind::Number: text->setText(FormatMask(d.value, d.mask)); break;
    case DefaultValue::Kind::LastCompressibility:
        text->setText(FormatMask(program_.LastCompressibilityFactor, d.mask));
        break;
    }
}

bool CalculatorWindow::rowApplies(int index) const { return rowApplies(index, false); }

bool CalculatorWindow::rowKept(int index) const
{
    for (const auto &c : components_)
        if (c->keepsRow(index))
            return true;
    return rowApplies(index, true);
}

bool CalculatorWindow::rowApplies(int index, bool kept) const
{
    for (const Reaction &r : spec_.reactions) {
        if (r.kind != Reaction::Kind::ShowRows || !r.rows.contains(index) || (kept && r.keepsRowsShown))
            continue;
        const BoxSpec *trigger = spec_.box(r.trigger);
        if (!trigger || !r.picks.contains(pickOf(*trigger)))
            return false;
    }
    return true;
}

// The texts a pick-following reaction holds for the trigger's pick now, in the units
// system's texts; none while the trigger has no pick the table covers.
const QStringList *CalculatorWindow::reactionTexts(const Reaction &r) const
{
    const BoxSpec *trigger = spec_.box(r.texts.followsRow >= 0 ? r.texts.followsRow : r.trigger);
    const int pick = trigger ? pickOf(*trigger) : -1;
    const QList<QStringList> &table = r.texts.of(program_.units());
    return pick >= 0 && pick < table.size() ? &table.at(pick) : nullptr;
}

void CalculatorWindow::refillList(const Reaction &r, bool firstEntry)
{
    const QStringList *entries = reactionTexts(r);
    QComboBox *l = r.rows.isEmpty() ? nullptr : list(r.rows.first());
    if (!entries || !l)
        return;
    const int kept = l->currentIndex();
    const QSignalBlocker quiet(l);
    l->clear();
    l->addItems(*entries);
    l->setCurrentIndex(firstEntry || kept >= l->count() ? (l->count() ? 0 : -1) : kept);
}

void CalculatorWindow::nameRows(const Reaction &r)
{
    if (const QStringList *texts = reactionTexts(r))
        for (int k = 0; k < r.rows.size() && k < texts->size(); ++k)
            if (QLabel *c = caption(r.rows.at(k)))
                c->setText(texts->at(k));
}

void CalculatorWindow::showApplyingRows()
{
    for (const Reaction &r : spec_.reactions) {
        if (r.kind == Reaction::Kind::SwapCaptions) {
            if (r.namesOnPickOnly)
                continue;
            nameRows(r);
            continue;
        }
        if (r.kind == Reaction::Kind::RefillList)
            refillList(r, false);
        if (r.kind != Reaction::Kind::ShowRows || r.keepsRowsShown)
            continue;
        for (int index : r.rows) {
            const bool shown = rowApplies(index);
            // A unit list or a list beside another row's box stands in place of its caption,
            // which stays away, applying or not; a list that leads with its caption keeps it.
            const BoxSpec *row = spec_.box(index);
            // A box with a list standing in place of both captions keeps its caption away too.
            const bool hosts = std::any_of(spec_.boxes.cbegin(), spec_.boxes.cend(), [this, index](const BoxSpec &b) {
                return b.beside.row == index && !b.beside.keepsCaption && !leadsWithOwnCaption(spec_, b);
            });
            const bool ownCaption =
                !row || (!hosts && ((row->unitOf.row < 0 && row->beside.row < 0) || leadsWithOwnCaption(spec_, *row)));
            if (QLabel *c = caption(index)) {
                c->setVisible(shown && ownCaption);
                // A row on a line of its own takes its line away with it.
                if (layout_->placesBlock(Placement::Kind::Row, {}, index))
                    c->parentWidget()->setVisible(shown);
            }
            if (QWidget *control = boxes_.contains(index) ? static_cast<QWidget *>(boxes_.value(index)) : picks_.value(index))
                control->setVisible(shown);
        }
    }
}

void CalculatorWindow::picked(int index)
{
    // What the user's pick writes into an input (its reactions' and the window's own) is an
    // edit of that input; what an opening or a restore picks is none.
    QHash<int, QString> before;
    if (!ProgramWrite::active(this))
        for (const BoxSpec &b : spec_.boxes)
            if (const QLineEdit *e = textBox(b.index))
                before.insert(b.index, e->text());
    const auto editsWritten = qScopeGuard([this, &before] {
        for (auto it = before.constBegin(); it != before.constEnd(); ++it)
            if (const QLineEdit *e = textBox(it.key()); e && e->text() != it.value())
                userEdited(box(it.key()) ? static_cast<QWidget *>(box(it.key())) : picks_.value(it.key()));
    });
    const ProgramWrite own(this);
    for (const Reaction &r : spec_.reactions) {
        if (r.trigger != index)
            continue;
        switch (r.kind) {
        case Reaction::Kind::ShowRows: {
            showApplyingRows();
            // Rows a pick brings into view are what the user types next.
            if (r.focuses.shown && !r.rows.isEmpty() && rowApplies(r.rows.first()))
                if (QLineEdit *e = textBox(r.rows.first()))
                    e->setFocus();
            break;
        }
        case Reaction::Kind::EmptyRows: {
            const BoxSpec *trigger = spec_.box(index);
            if (!r.picks.isEmpty() && !(trigger && r.picks.contains(pickOf(*trigger))))
                break;
            for (int row : r.rows) {
                written_.remove(row);
                if (QLineEdit *e = textBox(row))
                    e->clear();
            }
            if (QLineEdit *e = r.focus >= 0 ? textBox(r.focus) : nullptr)
                e->setFocus();
            break;
        }
        case Reaction::Kind::FillRows: {
            const QStringList *texts = reactionTexts(r);
            if (!texts)
                break;
            for (int k = 0; k < r.rows.size() && k < texts->size(); ++k)
                if (QLineEdit *e = textBox(r.rows.at(k))) {
                    e->setText(texts->at(k));
                } else if (QLabel *l = resultLabel(r.rows.at(k))) {
                    l->setText(texts->at(k));
                }
            focusEmptiedRow(r);
            break;
        }
        case Reaction::Kind::SwapCaptions:
            if (r.namesOnPickOnly)
                nameRows(r);
            else
                showApplyingRows();
            break;
        case Reaction::Kind::RefillList: refillList(r, true); break;
        case Reaction::Kind::Clear:
        case Reaction::Kind::Close:
        case Reaction::Kind::ShowPage:
        case Reaction::Kind::OpenDocument: break;
        }
    }
    emit rowPicked(index);
}

void CalculatorWindow::focusEmptiedRow(const Reaction &r)
{
    if (r.kind != Reaction::Kind::FillRows || !r.focuses.emptied)
        return;
    // A pick the table holds no texts for (none made) empties nothing.
    const QStringList *texts = reactionTexts(r);
    for (int k = 0; texts && k < r.rows.size() && k < texts->size(); ++k)
        if (QLineEdit *e = textBox(r.rows.at(k)); e && texts->at(k).isEmpty()) {
            e->setFocus();
            return;
        }
}

void CalculatorWindow::buttonReaction(const Reaction &r)
{
    switch (r.kind) {
    case Reaction::Kind::Close:
        if (QWidget *sub = parentWidget(); sub && sub->inherits("QMdiSubWindow"))
            sub->close();
        else
            close();
        return;
    case Reaction::Kind::ShowPage:
        if (pages_ && pages_->isTabEnabled(r.page)) {
            pages_->setCurrentIndex(r.page);
            pages_->setFocus();
        }
        return;
    case Reaction::Kind::OpenDocument:
        if (!platform::openDocument(program_.file(r.document.file)))
            platform::showMessage(r.document.failure, platform::Icon::Critical, QStringLiteral("Vuzarizo Plexor"));
        return;
    default: clearRows(r); return;
    }
}

void CalculatorWindow::clearRows(const Reaction &r)
{
    const ProgramWrite own(this);
    for (int row : r.rows) {
        written_.remove(row);
        if (QLineEdit *e = textBox(row))
            e->clear();
    }
    for (int row : r.defaults)
        if (const BoxSpec *b = spec_.box(row))
            writeDefault(*b, program_.units());
    for (const auto &[row, text] : r.putsBack)
        if (QLineEdit *e = textBox(row))
            e->setText(text);
    // Emptied inputs are the user's edit: their results go too.
    clearResultBoxes();
    for (int c = 0; c < spec_.calculations.size(); ++c)
        emptyResultsOf(c);
    // Rows of arrays of their own may have negative numbers: -1 alone names no row.
    if (QLineEdit *e = r.focus != -1 ? textBox(r.focus) : nullptr)
        e->setFocus();
}

QList<int> CalculatorWindow::checkOrder() const
{
    QList<int> order;
    for (int index : spec_.inputOrder)
        if (rowApplies(index))
            order << index;
    return order;
}

bool CalculatorWindow::requiresBox(int index) const
{
    // A row shown whatever the pick is asked for only while the pick applies it.
    for (const Reaction &r : spec_.reactions)
        if (r.kind == Reaction::Kind::ShowRows && r.keepsRowsShown && r.rows.contains(index) && !rowApplies(index))
            return false;
    return rowKept(index);
}

QLineEdit *CalculatorWindow::textBox(int index) const
{
    if (QLineEdit *e = box(index))
        return e;
    QComboBox *l = list(index);
    return l ? l->lineEdit() : nullptr;
}

void CalculatorWindow::clearValueBoxes()
{
    written_.clear();
    for (QLineEdit *e : std::as_const(boxes_))
        e->clear();
}

bool CalculatorWindow::holdsResult(int index) const
{
    const QLineEdit *e = textBox(index);
    if (!e)
        return false;
    // A box a calculation left as its mask shows the value, though that shows nothing.
    const auto it = written_.constFind(index);
    return !e->text().isEmpty() || (it != written_.constEnd() && it->text.isEmpty());
}

void CalculatorWindow::clearResultBoxes()
{
    for (int i : spec_.resultBoxes)
        written_.remove(i);
    for (int i : spec_.resultBoxes)
        if (QLineEdit *e = box(i))
            e->clear();
        else if (QLabel *l = resultLabel(i))
            l->clear();
    lockResultsPage(true);
    emit resultsEmptied();
}

void CalculatorWindow::open()
{
    const ProgramWrite own(this);
    layout_->placeBeforeTexts();
    setWindowTitle(spec_.title + spec_.revisionSuffix);
    const QDate today = platform::today();
    static const char *headerCaptions[] = {"Project:", "Location:", "Date:", "Notes:"};
    for (int i = 0; i < 4; ++i)
        findChild<QLabel *>(spec_.header.captionNames.value(i))->setText(QLatin1String(headerCaptions[i]));
    clearValueBoxes();
    lockResultsPage(true);
    // Only the two known units systems set captions and defaults; any other text in the
    // units store leaves the design captions.
    const bool known = program_.UnitsSystem == QLatin1String("English") || program_.UnitsSystem == QLatin1String("Metric");
    if (known)
        setCaptions(program_.units());
    openLists();
    for (const auto &c : components_)
        c->open();
    if (known)
        writeDefaults(program_.units());
    showApplyingRows();
    for (QLineEdit *e : std::as_const(header_))
        e->clear();
    notes_->clear();
    if (program_.SelectedProjectName.isEmpty() && spec_.keepsProjects())
        header_[2]->setText(ShortDate(today));
    layout_->placeAfterTexts();
    // Every box that takes no typing, the framework's and the window's own, shows so.
    platform::followReadOnlyLook(static_cast<QWidget *>(this));
    // Every frame, the framework's, the components' and the window's own, by its title.
    nameFramesByTitle(this);
    // Alike inputs of one frame by the nearest row above them whose caption is the window's
    // only one: the support a pair of results belongs to, the span a deflection sags under.
    QStringList onlyCaptions; // by row: its spoken caption where no other row has it
    {
        QHash<QString, int> uses;
        for (const BoxSpec &b : spec_.boxes)
            onlyCaptions << spokenTitle(b.caption.of(program_.units()));
        for (const QString &caption : std::as_const(onlyCaptions))
            ++uses[caption];
        for (QString &caption : onlyCaptions)
            if (uses.value(caption) > 1)
                caption.clear();
    }
    nameInputsApart(this, [this, &onlyCaptions](const QWidget *control) {
        qsizetype at = spec_.boxes.size();
        for (qsizetype i = 0; i < spec_.boxes.size() && at == spec_.boxes.size(); ++i)
            if (box(spec_.boxes[i].index) == control || list(spec_.boxes[i].index) == control)
                at = i;
        for (qsizetype i = at - 1; i >= 0 && at < spec_.boxes.size(); --i)
            if (!onlyCaptions.at(i).isEmpty())
                return onlyCaptions.at(i);
        return QString();
    });
    // The Tab chain, set once every control (a subclass's and a component's own too) exists.
    TabChainParts chain;
    chain.header = {header_[0], header_[1], notes_};
    chain.date = header_[2];
    chain.control = [this](const BoxSpec &row) -> QWidget * {
        if (QLineEdit *e = boxes_.value(row.index))
            return e;
        return picks_.value(row.index);
    };
    orderTabChain(*this, spec_, chain);
    // The caret opens in the project name, else at the first stop of the Tab chain (of the
    // page in front, where the window opens on a page without the header), wherever the
    // opening's picks and captions left it.
    QWidget *first = spec_.keepsProjects() && isTabStop(header_[0], this) ? header_[0]
                     : pages_ && firstTabStop(pages_->currentWidget()) ? firstTabStop(pages_->currentWidget())
                                                                      : firstTabStop(this);
    if (first) {
        first->setFocus(Qt::OtherFocusReason);
        if (FocusKeeper *keeper = FocusKeeper::of(this))
            keeper->setOpening(first);
    }
    ProgramWrite::end(this); // the window is built and open: from now on changes are edits
}

CalculatorWindow *openCalculator(const QString &formId)
{
    return qobject_cast<CalculatorWindow *>(WindowHost::find(formId));
}

CalculatorWindow *showCalculator(const QString &formId, bool *wasOpen)
{
    if (CalculatorWindow *w = openCalculator(formId)) {
        if (wasOpen)
            *wasOpen = true;
        WindowHost::bringToFront(w);
        return w;
    }
    if (wasOpen)
        *wasOpen = false;
    const CalculatorEntry *entry = CalculatorRegistry::instance().find(formId);
    if (!entry)
        return nullptr;
    CalculatorWindow *w = entry->create(WindowHost::program());
    w->open();
    WindowHost::addChild(w, entry->spec->opening.topTwips, entry->spec->opening.centred);
    return w;
}
