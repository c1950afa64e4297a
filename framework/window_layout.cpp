// Where a calculator window's header, pages, frames, rows, components and buttons stand.
#include "framework/window_layout.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "framework/calculator_window.h"
#include "framework/calculator_window_parts.h"
#include "framework/shared_procedures.h"

using namespace calculator_window_parts;

namespace {

// A page under the tab bar. It answers its height for any width, at least its own: the
// pages' stack asks only the pages whose height follows their width, so a results page whose
// sentences wrap would otherwise set the window's height alone, and the window shrink as
// Calculate brings that page forward.
class TabPage : public QWidget {
public:
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const int own = layout() && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : -1;
        return std::max(own, sizeHint().height());
    }
};

// The project header as the designs draw it: 129 px at the program's font.
constexpr int HeaderDesignHeightTwips = 1935;

// The header's boxes are Text5(0) to Text5(2); where the window's own rows take those names
// (a pipe run's Text5 array, a modifier), the header's number on past the rows' last.
QStringList headerBoxNames(const CalculatorSpec &spec)
{
    static const QRegularExpression text5(QStringLiteral("^Text5\\((\\d+)\\)$"));
    int last = -1;
    bool taken = false;
    for (const BoxSpec &b : spec.boxes) {
        const QRegularExpressionMatch m = text5.match(rowControlName(b));
        if (!m.hasMatch())
            continue;
        const int n = m.captured(1).toInt();
        last = std::max(last, n);
        taken = taken || n <= 2;
    }
    const int first = taken ? last + 1 : 0;
    return indexedNames(QStringLiteral("Text5"), {first, first + 1, first + 2});
}

// A frame's fixed lines, one under the other below what its grid holds.
void addFrameTexts(const FrameSpec &f, QWidget *frame, QGridLayout *grid)
{
    for (const auto &[name, text] : f.texts) {
        auto *line = new QLabel(text, frame);
        line->setObjectName(name);
        line->setWordWrap(f.wrap.texts > 0);
        if (f.wrap.texts > 0)
            line->setFixedWidth(f.wrap.texts);
        // A frame of its own counts its lines from the top.
        grid->addWidget(line, grid->count(), 0, 1, 3);
    }
}

// The texts a label row may come to show: those it keeps room for, and those a pick writes.
QStringList textsWrittenInto(const CalculatorSpec &spec, const BoxSpec &row)
{
    QStringList texts = row.shownTexts;
    for (const Reaction &r : spec.reactions) {
        const qsizetype at = r.kind == Reaction::Kind::FillRows ? r.rows.indexOf(row.index) : -1;
        if (at < 0)
            continue;
        for (const QList<QStringList> *byPick : {&r.texts.english, &r.texts.metric})
            for (const QStringList &pick : *byPick)
                texts << pick.value(at);
    }
    return texts;
}

} // namespace

WindowLayout::WindowLayout(const CalculatorSpec &spec, QWidget &window, LayoutCallbacks callbacks)
    : spec_(spec), window_(window), callbacks_(std::move(callbacks))
{
}

QLineEdit *WindowLayout::box(int index) const { return qobject_cast<QLineEdit *>(rows_.value(index).control); }

QWidget *WindowLayout::pick(int index) const
{
    QWidget *control = rows_.value(index).control;
    return qobject_cast<QLineEdit *>(control) ? nullptr : control;
}

QComboBox *WindowLayout::list(int index) const { return qobject_cast<QComboBox *>(pick(index)); }

QLineEdit *WindowLayout::textBox(int index) const
{
    if (QLineEdit *e = box(index))
        return e;
    QComboBox *l = list(index);
    return l ? l->lineEdit() : nullptr;
}

QGridLayout *WindowLayout::pageGrid(const QString &page) const
{
    const qsizetype i = spec_.pages.indexOf(page);
    return pageGrids_.value(i < 0 ? 0 : i);
}

void WindowLayout::build()
{
    auto *outer = new QVBoxLayout(&window_);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    buildHeader(outer);

    auto *body = new QHBoxLayout;
    inputsFrame_ = new QGroupBox(&window_);
    inputsFrame_->setObjectName(spec_.inputsFrame.name);
    inputsFrame_->setTitle(spec_.inputsFrame.caption);
    inputGrid_ = new QGridLayout(inputsFrame_);
    resultsFrame_ = new QGroupBox(spec_.resultsFrame.caption, &window_);
    resultsFrame_->setObjectName(spec_.resultsFrame.name);
    new QGridLayout(resultsFrame_);
    buildPages(outer);
    buildFrames();
    placeAllRows();
    placeFramesWithinFrames();
    // A frame that carries its row's caption: the row's own caption stays out of sight, and
    // an option group it holds draws no second frame inside it.
    for (auto it = captionedFrames_.constBegin(); it != captionedFrames_.constEnd(); ++it) {
        if (QLabel *l = caption(it.key()))
            l->hide();
        if (auto *group = qobject_cast<QGroupBox *>(pick(it.key())))
            group->setStyleSheet(QStringLiteral("QGroupBox { border: none; background: transparent; }"));
    }
    placeUnitLists();
    lineUpFramesWithinInputs();
    buildColumns(body);
    outer->addLayout(body);

    // The Tab chain is set at the opening, once every control exists (framework/tab_chain.h).

    buttons_.value(spec_.buttons.save)->setVisible(spec_.keepsProjects());
    buttons_.value(spec_.buttons.report)->setVisible(spec_.keepsProjects());
}

void WindowLayout::buildHeader(QVBoxLayout *outer)
{
    headerFrame_ = new QGroupBox(&window_);
    headerFrame_->setObjectName(spec_.header.frameName);
    auto *hg = new QGridLayout(headerFrame_);
    const QStringList boxNames = headerBoxNames(spec_);
    for (int i = 0; i < 4; ++i) {
        auto *l = new QLabel(headerFrame_);
        l->setObjectName(spec_.header.captionNames.value(i));
        hg->addWidget(l, i == 3 ? 2 : (i == 2 ? 1 : i), i == 2 ? 2 : 0);
        if (i < 3) {
            auto *e = new QLineEdit(headerFrame_);
            e->setObjectName(boxNames.value(i));
            l->setBuddy(e);
            if (spec_.header.selectsAll)
                SelectAllText(e);
            header_ << e;
        }
    }
    hg->addWidget(header_[0], 0, 1, 1, 3);
    hg->addWidget(header_[1], 1, 1);
    hg->addWidget(header_[2], 1, 3);
    header_[2]->setReadOnly(true); // only the opening and a restore write the date
    header_[2]->setMaximumWidth(110);
    notes_ = new QTextEdit(headerFrame_);
    notes_->setObjectName(QStringLiteral("RichTextBox1"));
    notes_->setAcceptRichText(false);
    notes_->setTabChangesFocus(true);
    notes_->setFixedHeight(60);
    if (spec_.header.selectsAll)
        SelectAllText(notes_);
    headerFrame_->findChild<QLabel *>(spec_.header.captionNames.value(3))->setBuddy(notes_);
    hg->addWidget(notes_, 3, 0, 1, 4);
    // The header stands at its design's height in every window, its rectangle given or not:
    // the notes box ends where the design ends it, however tall the column beside it.
    holdDesignedSize(headerFrame_, QRect(0, 0, 0, HeaderDesignHeightTwips));
    if (!placesBlock(Placement::Kind::Header))
        outer->addWidget(headerFrame_);
    headerFrame_->setVisible(spec_.keepsProjects());
}

void WindowLayout::buildPages(QVBoxLayout *outer)
{
    if (spec_.pages.isEmpty())
        return;
    // A window with pages: every row sits on its page; the frames stay empty.
    pages_ = new QTabWidget(&window_);
    pages_->setObjectName(QStringLiteral("SSTab1"));
    pages_->setUsesScrollButtons(false);
    pages_->setElideMode(Qt::ElideNone);
    // The tab control stands 120 twips in from the window's sides and top, and close to its
    // foot, as the designs draw it (the window's height is what a laptop screen is short of).
    outer->setContentsMargins(8, 8, 8, 2);
    for (const QString &caption : spec_.pages) {
        auto *page = new TabPage;
        auto *grid = new QGridLayout(page);
        grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        // A design draws the blocks of each page 120 twips in from its sides and top, the last
        // of them close to its foot.
        grid->setContentsMargins(8, 8, 8, 4);
        // The design pads its captions with blanks to widen the tabs: a tab shows its
        // caption whole, the bar as wide as they all need.
        pages_->addTab(page, caption.trimmed());
        pageGrids_ << grid;
    }
    // The window opens on the page where the engineer finishes the work: the one that holds
    // Calculate, Report and Save together, where the layout gives one; else the first. A window
    // worked step by step, a step of its own calculated on an earlier page, opens on that first step.
    for (const Placement &p : spec_.layout) {
        const QStringList &b = p.buttons;
        const qsizetype page = spec_.pages.indexOf(p.page);
        const bool earlierStep = std::any_of(spec_.calculations.begin(), spec_.calculations.end(), [&](const Calculation &c) {
            return spec_.pages.contains(c.page) && spec_.pages.indexOf(c.page) < page;
        });
        if (b.contains(spec_.buttons.calculate) && b.contains(spec_.buttons.save) && b.contains(spec_.buttons.report)
            && page >= 0 && !earlierStep)
            pages_->setCurrentIndex(int(page));
    }
    inputsFrame_->hide();
    resultsFrame_->hide();
    outer->addWidget(pages_);
}

void WindowLayout::buildFrames()
{
    for (const FrameSpec &f : spec_.frames) {
        if (f.place == FrameSpec::Place::OfComponent) {
            // Its rows wait, unnamed, until the component has built the frame of that name.
            auto *waiting = new QGroupBox(&window_);
            new QGridLayout(waiting);
            componentFrameRows_.insert(f.name, waiting);
            frames_.insert(f.name, waiting);
            continue;
        }
        auto *frame = new QGroupBox(f.caption, &window_);
        frame->setObjectName(f.name);
        if (f.captionRow >= 0)
            captionedFrames_.insert(f.captionRow, frame);
        auto *grid = new QGridLayout(frame);
        addFrameTexts(f, frame, grid);
        frames_.insert(f.name, frame);
    }
    frames_.insert(inputsFrame_->objectName(), inputsFrame_);
    frames_.insert(resultsFrame_->objectName(), resultsFrame_);
}

QGroupBox *WindowLayout::frameOfRow(const BoxSpec &b) const
{
    const bool onPage = pages_ && (spec_.layout.isEmpty() || !frames_.contains(b.frame));
    if (onPage || placesBlock(Placement::Kind::Row, {}, b.index))
        return nullptr;
    return frames_.value(b.frame, b.result ? resultsFrame_ : inputsFrame_);
}

void WindowLayout::placeAllRows()
{
    QHash<QGroupBox *, int> secondColumnRows;
    for (const BoxSpec &b : spec_.boxes) {
        if (placesBlock(Placement::Kind::Row, {}, b.index)) {
            // A row placed on its own: a line of its own that its placement puts in place.
            auto *holder = new QWidget(&window_);
            auto *grid = new QGridLayout(holder);
            grid->setContentsMargins(0, 0, 0, 0);
            placeRow(b, holder, grid, 0);
            continue;
        }
        if (!frameOfRow(b)) {
            QGridLayout *grid = pageGrid(b.page);
            placeRow(b, grid->parentWidget(), grid, grid->rowCount());
            continue;
        }
        placeRowInFrame(b, secondColumnRows);
    }
}

void WindowLayout::placeRowInFrame(const BoxSpec &b, QHash<QGroupBox *, int> &secondColumnRows)
{
    QGroupBox *frame = frames_.value(b.frame, b.result ? resultsFrame_ : inputsFrame_);
    auto *grid = static_cast<QGridLayout *>(frame->layout());
    // rowCount() is at least 1 on an empty grid: count the rows placed instead. A second
    // column of rows counts its own from the top.
    const int gridRow = b.rowColumn == 0 ? grid->count() / 2 - secondColumnRows.value(frame) : secondColumnRows[frame]++;
    placeRow(b, frame, grid, gridRow);
    // A frame whose captions wrap: a long caption makes its row taller, not the window wider.
    for (const FrameSpec &f : spec_.frames)
        if (f.name == frame->objectName() && f.wrap.captions > 0) {
            caption(b.index)->setWordWrap(true);
            caption(b.index)->setFixedWidth(f.wrap.captions);
        }
}

QWidget *WindowLayout::placeRow(const BoxSpec &b, QWidget *frame, QGridLayout *grid, int gridRow)
{
    const RowControls made = callbacks_.makeRow(b, frame);
    rows_.insert(b.index, made);
    // Caption in the first column of its column of rows, the control two further: a list
    // or a button placed beside the box takes the column between.
    const int column = 3 * b.rowColumn;
    grid->addWidget(made.caption, gridRow, column);
    grid->addWidget(made.control, gridRow, column + 2);
    if (b.hidden) {
        made.caption->hide();
        made.control->hide();
        if (b.outOfReach)
            made.control->setFocusPolicy(Qt::NoFocus);
    }
    return made.control;
}

// Frames within a frame of the list stand across its columns among its rows, where their own
// rows are listed among the rows of that frame (the compression type after the base
// temperature); where none of its rows is listed after theirs, below its rows.
void WindowLayout::placeFramesWithinFrames()
{
    for (const FrameSpec &f : spec_.frames)
        if (f.place == FrameSpec::Place::WithinFrame && !placesBlock(Placement::Kind::Frame, f.name))
            if (QGroupBox *outer = frames_.value(f.within)) {
                auto *grid = static_cast<QGridLayout *>(outer->layout());
                QGroupBox *frame = frames_.value(f.name);
                frame->setParent(outer);
                if (const int line = lineOfRowListedAfter(f.name, outer); line >= 0) {
                    moveGridLinesDown(grid, line);
                    grid->addWidget(frame, line, 0, 1, 3);
                } else {
                    grid->addWidget(frame, grid->count() ? grid->rowCount() : 0, 0, 1, 3);
                }
            }
}

int WindowLayout::lineOfRowListedAfter(const QString &inner, QGroupBox *outer) const
{
    auto *grid = static_cast<QGridLayout *>(outer->layout());
    bool innerListed = false;
    for (const BoxSpec &b : spec_.boxes) {
        innerListed = innerListed || b.frame == inner;
        QLabel *c = innerListed && frameOfRow(b) == outer ? caption(b.index) : nullptr;
        if (const int at = c ? grid->indexOf(c) : -1; at >= 0) {
            int line = 0, column = 0, lines = 0, columns = 0;
            grid->getItemPosition(at, &line, &column, &lines, &columns);
            return line;
        }
    }
    return -1;
}

// A unit list stands beside the box of the row it names the unit of.
void WindowLayout::placeUnitLists()
{
    for (const BoxSpec &b : spec_.boxes)
        if (b.unitOf.row >= 0 && list(b.index)) {
            caption(b.index)->hide();
            placeBesideBox(b.unitOf.row, list(b.index), BesideBox::BeforeBox, b.beside.inFrame);
        }
}

// Frames within the inputs frame stand below its rows as one column: every frame's list or
// box column as wide as the widest, lists and boxes at its left edge, the spare width between
// captions and boxes, so captions and boxes of all of them line up.
void WindowLayout::lineUpFramesWithinInputs()
{
    QList<QGridLayout *> within;
    for (const FrameSpec &f : spec_.frames)
        if (f.place == FrameSpec::Place::WithinInputs) {
            inputGrid_->addWidget(frames_.value(f.name), inputGrid_->count() ? inputGrid_->rowCount() : 0, 0, 1, 3);
            within << static_cast<QGridLayout *>(frames_.value(f.name)->layout());
        }
    // A row across its frame (an option group) stands beside no caption: it widens no column.
    QSet<QWidget *> across;
    for (const BoxSpec &b : spec_.boxes)
        if (b.acrossFrame)
            across.insert(pick(b.index));
    int controlsWidth = 0;
    for (QGridLayout *grid : std::as_const(within))
        for (int r = 0; r < grid->rowCount(); ++r)
            if (QLayoutItem *control = grid->itemAtPosition(r, 2); control && !across.contains(control->widget())) {
                controlsWidth = qMax(controlsWidth, control->sizeHint().width());
                if (control->widget())
                    grid->setAlignment(control->widget(), Qt::AlignLeft);
            }
    for (QGridLayout *grid : std::as_const(within)) {
        grid->setColumnStretch(1, 1);
        grid->setColumnMinimumWidth(2, controlsWidth);
    }
}

// The inputs column at the left; at the right the side frames, the results and the buttons.
void WindowLayout::buildColumns(QHBoxLayout *body)
{
    inputsColumn_ = new QVBoxLayout;
    if (!placesBlock(Placement::Kind::Frame, inputsFrame_->objectName()))
        inputsColumn_->addWidget(inputsFrame_);
    for (const FrameSpec &f : spec_.frames)
        if (f.place == FrameSpec::Place::Inputs && !placesBlock(Placement::Kind::Frame, f.name))
            inputsColumn_->addWidget(frames_.value(f.name));
    body->addLayout(inputsColumn_);
    body->setAlignment(inputsColumn_, Qt::AlignTop);

    auto *right = new QVBoxLayout;
    side_ = new QVBoxLayout;
    for (const FrameSpec &f : spec_.frames)
        if (f.place == FrameSpec::Place::Side && !placesBlock(Placement::Kind::Frame, f.name))
            side_->addWidget(frames_.value(f.name));
    right->addLayout(side_);
    if (!placesBlock(Placement::Kind::Frame, resultsFrame_->objectName()))
        right->addWidget(resultsFrame_);
    buildButtons(right);
    if (!spec_.buttonsNote.name.isEmpty()) {
        buttonsNote_ = new QLabel(&window_);
        buttonsNote_->setObjectName(spec_.buttonsNote.name);
        buttonsNote_->setWordWrap(true);
        // Under the buttons: under the placed row of Calculate where the layout places it.
        if (!placesButton(spec_.buttons.calculate))
            right->addWidget(buttonsNote_);
    }
    right->addStretch();
    body->addLayout(right);
}

// The reactions' buttons, Save, Report and Calculate in a row; a further calculation's button
// there too, or on its page.
void WindowLayout::buildButtons(QVBoxLayout *right)
{
    auto *buttons = new QHBoxLayout;
    for (int i = 0; i < spec_.reactions.size(); ++i) {
        const Reaction &r = spec_.reactions.at(i);
        if (r.kind != Reaction::Kind::Clear && r.kind != Reaction::Kind::Close && r.kind != Reaction::Kind::ShowPage &&
            r.kind != Reaction::Kind::OpenDocument)
            continue;
        auto *button = new QPushButton(r.caption, &window_);
        button->setObjectName(r.button);
        buttons->addWidget(button);
        buttons_.insert(r.button, button);
        reactionButtons_.insert(i, button);
    }
    auto *save = new QPushButton(QStringLiteral("Save"), &window_);
    save->setObjectName(spec_.buttons.save);
    auto *report = new QPushButton(QStringLiteral("Report"), &window_);
    report->setObjectName(spec_.buttons.report);
    auto *calculate = new QPushButton(spec_.buttons.calculateCaption, &window_);
    calculate->setObjectName(spec_.buttons.calculate);
    buttons->addWidget(save);
    buttons->addWidget(report);
    buttons->addWidget(calculate);
    for (QPushButton *b : {save, report, calculate})
        buttons_.insert(b->objectName(), b);
    for (int c = 0; c < spec_.calculations.size(); ++c) {
        const Calculation &calc = spec_.calculations.at(c);
        if (!calc.hasButton())
            continue;
        auto *b = new QPushButton(calc.caption, &window_);
        b->setObjectName(calc.button);
        buttons_.insert(calc.button, b);
        calculationButtons_.insert(c, b);
        if (pages_ && !calc.page.isEmpty()) {
            QGridLayout *grid = pageGrid(calc.page);
            b->setParent(grid->parentWidget());
            grid->addWidget(b, grid->rowCount(), 1, Qt::AlignRight);
        } else {
            buttons->addWidget(b);
        }
    }
    right->addLayout(buttons);
}

void WindowLayout::placeComponent(const ComponentSpec &c, int number, QWidget *w)
{
    if (placesBlock(Placement::Kind::Component, {}, number)) {
        w->setParent(&window_); // its placement puts it where the design draws it
    } else if (c.inputsColumn != ComponentSpec::InputsColumn::No) {
        w->setParent(&window_);
        if (c.inputsColumn == ComponentSpec::InputsColumn::Above)
            inputsColumn_->insertWidget(0, w);
        else
            inputsColumn_->addWidget(w);
    } else if (!c.page.isEmpty() && pages_) {
        QGridLayout *grid = pageGrid(c.page);
        w->setParent(grid->parentWidget());
        grid->addWidget(w, grid->rowCount(), 0, 1, 3);
    } else if (QGroupBox *frame = c.frame.isEmpty() ? nullptr : window_.findChild<QGroupBox *>(c.frame)) {
        auto *grid = static_cast<QGridLayout *>(frame->layout());
        w->setParent(frame);
        grid->addWidget(w, grid->rowCount(), 0, 1, 3);
    } else {
        w->setParent(&window_);
        side_->insertWidget(0, w);
    }
}

void WindowLayout::placeRows()
{
    for (const BoxSpec &b : spec_.boxes) {
        if (leadsWithOwnCaption(spec_, b) && pick(b.index)) {
            placeBetweenCaptions(b.index, b.beside.row);
        } else if (b.beside.row >= 0 && pick(b.index)) {
            const bool hostCaption = b.beside.keepsCaption;
            for (int index : {b.index, b.beside.row})
                if (QLabel *l = caption(index); l && (index == b.index || !hostCaption))
                    l->hide();
            placeBesideBox(b.beside.row, pick(b.index), BesideBox::BeforeBox, b.beside.inFrame);
            if (QComboBox *l = list(b.index); l && !hostCaption) {
                QWidget *named = textBox(b.beside.row);
                nameByList(named, l);
                QObject::connect(l, &QComboBox::currentTextChanged, &window_, [named, l] { nameByList(named, l); });
            }
        }
        QWidget *group = pick(b.index);
        if (!b.acrossFrame || !group)
            continue;
        caption(b.index)->hide();
        // A note across its frame wraps within the frame's width, asking none of its own.
        if (auto *note = qobject_cast<WrittenLabel *>(group))
            note->hold(textsWrittenInto(spec_, b), 0);
        if (const std::optional<GridCell> cell = gridCellOf(group))
            cell->grid->addWidget(group, cell->row, 0, 1, 3);
    }
    spanCaptionsOverLists();
}

// Where lists or buttons stand between some rows' captions and boxes, the captions of the
// other rows reach over that column up to their boxes, as the design draws them: the lists
// then stand just after their own rows' captions, as wide as their entries, and not after
// the longest caption of the frame.
void WindowLayout::spanCaptionsOverLists()
{
    QSet<QWidget *> captions;
    for (const RowControls &r : std::as_const(rows_))
        captions.insert(r.caption);
    for (QGridLayout *grid : window_.findChildren<QGridLayout *>()) {
        for (int first = 0; first + 2 < grid->columnCount(); first += 3) {
            // What stands in the column between a caption and its box, starting there: a
            // caption spanning over it, or a label across the frame, stands in none.
            const auto between = [grid, first](int row) -> QLayoutItem * {
                QLayoutItem *item = grid->itemAtPosition(row, first + 1);
                int line = 0, column = 0, lines = 0, columns = 0;
                if (item)
                    grid->getItemPosition(grid->indexOf(item), &line, &column, &lines, &columns);
                return item && column == first + 1 ? item : nullptr;
            };
            // A grid of rows: the header's grid, say, is not one.
            bool any = false, ofRows = false;
            for (int row = 0; row < grid->rowCount(); ++row) {
                any = any || between(row);
                QLayoutItem *own = grid->itemAtPosition(row, first);
                ofRows = ofRows || (own && captions.contains(own->widget()));
            }
            if (!any || !ofRows)
                continue;
            for (int row = 0; row < grid->rowCount(); ++row) {
                if (QLayoutItem *item = between(row)) {
                    if (item->widget())
                        grid->setAlignment(item->widget(), Qt::AlignLeft | Qt::AlignVCenter);
                    continue;
                }
                QLayoutItem *own = grid->itemAtPosition(row, first);
                QWidget *caption = own ? own->widget() : nullptr;
                if (!caption || !captions.contains(caption) || grid->itemAtPosition(row, first + 1) == own)
                    continue;
                grid->removeWidget(caption);
                grid->addWidget(caption, row, first, 1, 2);
            }
        }
    }
}

void WrittenLabel::hold(QStringList texts, int width)
{
    held_ = true;
    texts_ = std::move(texts);
    if (!text().isEmpty())
        texts_ << text(); // what it opens with
    // A label placed with a rectangle already asks the width drawn: it keeps it.
    width_ = std::max(width, minimumWidth());
    setMinimumWidth(width_);
    setWordWrap(true);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(false);
    setSizePolicy(policy);
    setMinimumHeight(heightAt(roomWidth()));
    updateGeometry();
}

QSize WrittenLabel::sizeHint() const { return held_ ? QSize(width_, heightAt(roomWidth())) : QLabel::sizeHint(); }

int WrittenLabel::roomWidth() const
{
    // Until the layout has given it its room (a page not yet brought forward), its texts
    // stand on the lines they ask for, each within the width it asks.
    if (laidOut_)
        return width();
    return width_ > 0 ? width_ : QWIDGETSIZE_MAX;
}

int WrittenLabel::heightAt(int width) const
{
    const QMargins frame = contentsMargins();
    const int room = width - frame.left() - frame.right() - 2 * margin() - std::max(0, indent());
    const QFontMetrics metrics(font());
    int height = metrics.height();
    const QRect lines(0, 0, std::max(room, 1), 0);
    for (const QString &t : texts_)
        height = std::max(height, metrics.boundingRect(lines, Qt::TextWordWrap, t).height());
    return height + frame.top() + frame.bottom() + 2 * margin();
}

void WrittenLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // At each new width it keeps the height its longest text needs there, so no line is cut
    // at its foot and a text written later moves nothing.
    laidOut_ = true;
    if (held_)
        setMinimumHeight(heightAt(width()));
}

void WindowLayout::holdWrittenLabels()
{
    for (const BoxSpec &b : spec_.boxes) {
        auto *label = qobject_cast<WrittenLabel *>(pick(b.index));
        if (!label)
            continue;
        // Room for the widest text it shows, as the label itself measures it on one line;
        // one it is never told of in advance (a sentence a formula words) has a box's width.
        // A note across its frame was held as it was placed.
        if (!b.acrossFrame) {
            const QStringList texts = textsWrittenInto(spec_, b);
            const QString opening = label->text();
            int widest = 0;
            for (const QString &t : texts) {
                label->setText(t);
                widest = std::max(widest, label->sizeHint().width());
            }
            label->setText(opening);
            label->hold(texts, widest > 0 ? widest : b.width);
        }
        const std::optional<GridCell> cell = gridCellOf(label);
        if (!cell)
            continue;
        const bool shownByPick = std::any_of(spec_.reactions.begin(), spec_.reactions.end(), [&b](const Reaction &r) {
            return r.kind == Reaction::Kind::ShowRows && r.rows.contains(b.index);
        });
        // It fills its cell, the line's room; where its caption stays out of sight for good,
        // the caption's cells too, up to the start of its column of rows.
        int first = cell->column;
        QLabel *own = caption(b.index);
        const auto free = [&](int column) {
            QLayoutItem *item = cell->grid->itemAtPosition(cell->row, column);
            return !item || (own && item->widget() == own);
        };
        if (own && own->isHidden() && !shownByPick && cell->columns == 1)
            while (first > 3 * b.rowColumn && free(first - 1))
                --first;
        cell->grid->removeWidget(label);
        cell->grid->addWidget(label, cell->row, first, cell->rows, cell->columns + cell->column - first);
        // A verdict kept out of sight until one is found keeps its room meanwhile.
        if (!b.hidden && !shownByPick) {
            QSizePolicy policy = label->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            label->setSizePolicy(policy);
        }
    }
}

std::optional<GridCell> gridCellOf(QWidget *widget)
{
    auto *grid = widget && widget->parentWidget() ? qobject_cast<QGridLayout *>(widget->parentWidget()->layout()) : nullptr;
    const int at = grid ? grid->indexOf(widget) : -1;
    if (at < 0)
        return std::nullopt;
    GridCell cell;
    cell.grid = grid;
    grid->getItemPosition(at, &cell.row, &cell.column, &cell.rows, &cell.columns);
    cell.alignment = grid->itemAt(at)->alignment();
    return cell;
}

void WindowLayout::placeBetweenCaptions(int index, int host)
{
    QLabel *hostCaption = caption(host);
    QLineEdit *hostBox = box(host);
    const std::optional<GridCell> cell = gridCellOf(hostBox);
    if (!cell || !hostCaption)
        return;
    QGridLayout *grid = cell->grid;
    const int row = cell->row, column = cell->column;
    // Every control stays a child of the host's frame, so each keeps its caption as its name.
    QLabel *own = caption(index);
    QWidget *picked = pick(index);
    for (QWidget *w : {static_cast<QWidget *>(own), picked, static_cast<QWidget *>(hostCaption)}) {
        grid->removeWidget(w);
        if (w->parentWidget() != hostBox->parentWidget())
            w->setParent(hostBox->parentWidget());
    }
    grid->addWidget(own, row, column - 2);
    auto *between = new QHBoxLayout;
    between->setContentsMargins(0, 0, 0, 0);
    between->addWidget(picked);
    between->addWidget(hostCaption);
    between->addStretch();
    grid->addLayout(between, row, column - 1);
}

void WindowLayout::placeBesideBox(int index, QWidget *widget, BesideBox where, bool inFrame)
{
    // Between caption and box: the box's line in the inputs frame, or on its page in a
    // window with pages (a list of a frame of its own stays on its own line above the box).
    // After the box or at the frame's right: wherever the box stands, in either column of rows.
    const bool after = where != BesideBox::BeforeBox;
    QLineEdit *hostBox = box(index);
    // In a frame too: the box's frame of the description, the widget leaving its own line there.
    const QList<QGridLayout *> grids =
        after || inFrame ? window_.findChildren<QGridLayout *>() : QList<QGridLayout *>{inputGrid_} + pageGrids_;
    for (QGridLayout *grid : grids) {
        const int at = hostBox ? grid->indexOf(hostBox) : -1;
        if (at < 0)
            continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        widget->setParent(hostBox->parentWidget());
        if (!after) {
            if (inFrame)
                grid->removeWidget(widget);
            grid->addWidget(widget, row, column - 1);
            return;
        }
        if (where == BesideBox::FrameRight) {
            // The frame's spare width stands between the boxes and the column right of them.
            grid->addWidget(widget, row, column + 1);
            grid->setColumnStretch(column + 1, 1);
            return;
        }
        // Right of the box, in the box's own cell: the column of boxes keeps its width.
        grid->removeWidget(hostBox);
        auto *line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(hostBox);
        line->addWidget(widget);
        line->addStretch();
        grid->addLayout(line, row, column);
        return;
    }
}

namespace {

// A box wider than its cell, reaching left over its caption's: the grid still lays the cell
// out for the box's own width, so no column moves.
class LeftwardBox : public QWidgetItem {
public:
    LeftwardBox(QWidget *box, int ownWidth) : QWidgetItem(box), own_(ownWidth) {}
    QSize sizeHint() const override { return {own_, QWidgetItem::sizeHint().height()}; }
    QSize minimumSize() const override { return {own_, QWidgetItem::minimumSize().height()}; }
    QSize maximumSize() const override { return {own_, QWidgetItem::maximumSize().height()}; }
    void setGeometry(const QRect &cell) override
    {
        const QSize own(own_, qMin(cell.height(), wid->sizeHint().height()));
        const QRect at = QStyle::alignedRect(wid->layoutDirection(), alignment(), own, cell);
        wid->setGeometry(at.adjusted(own_ - wid->maximumWidth(), 0, 0, 0));
    }

private:
    int own_;
};

} // namespace

void WindowLayout::widenBoxLeftward(int index, int width)
{
    QLineEdit *hostBox = box(index);
    const std::optional<GridCell> cell = gridCellOf(hostBox);
    if (!cell || (width == 0) != ownWidths_.contains(index))
        return;
    const int own = width ? hostBox->maximumWidth() : ownWidths_.take(index);
    cell->grid->removeWidget(hostBox);
    hostBox->setFixedWidth(width ? width : own);
    if (width) {
        ownWidths_.insert(index, own);
        auto *item = new LeftwardBox(hostBox, own);
        item->setAlignment(cell->alignment);
        cell->grid->addItem(item, cell->row, cell->column, cell->rows, cell->columns);
        hostBox->raise(); // over its caption's cell, where the user clicks into it
    } else {
        cell->grid->addWidget(hostBox, cell->row, cell->column, cell->rows, cell->columns, cell->alignment);
    }
}

void WindowLayout::leaveRoomForSymbols()
{
    // Room for a symbol the width of a letter with its subscript, in every caption beside it.
    constexpr int symbolWidth = 30;
    for (const BoxSpec &b : spec_.boxes) {
        const QWidget *frame = b.look.symbol.isEmpty() || !caption(b.index) ? nullptr : caption(b.index)->parentWidget();
        for (const BoxSpec &other : spec_.boxes)
            if (QLabel *c = caption(other.index); frame && c && other.look.fraction.isEmpty() && c->parentWidget() == frame)
                c->setIndent(symbolWidth);
    }
}
