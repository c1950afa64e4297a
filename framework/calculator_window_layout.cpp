// Where the calculator window places its header, frames, rows, components and buttons.
#include "framework/calculator_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "framework/calculator_window_parts.h"
#include "framework/option_focus.h"
#include "framework/pick_list.h"
#include "framework/window_component.h"

using namespace calculator_window_parts;

void CalculatorWindow::placeRows()
{
    for (const BoxSpec &b : spec_.boxes) {
        if (b.besideRow >= 0 && b.besideLeadsCaption && picks_.value(b.index)) {
            placeBetweenCaptions(b.index, b.besideRow);
        } else if (b.besideRow >= 0 && picks_.value(b.index)) {
            const bool hostCaption = b.besideKeepsCaption || b.besideAfter;
            for (int index : {b.index, b.besideRow})
                if (QLabel *l = caption(index); l && (index == b.index || !hostCaption))
                    l->hide();
            placeBesideBox(b.besideRow, picks_.value(b.index), b.besideAfter, b.besideInFrame);
            if (QComboBox *l = list(b.index); l && !hostCaption) {
                QWidget *named = textBox(b.besideRow);
                nameByList(named, l);
                connect(l, &QComboBox::currentTextChanged, this, [named, l] { nameByList(named, l); });
            }
        }
        if (QLineEdit *narrowed = boxes_.value(b.index); narrowed && !b.narrowedByButton.isEmpty())
            if (auto *button = findChild<QAbstractButton *>(b.narrowedByButton)) {
                const int width = b.width;
                const int twips = b.narrowedTwips;
                connect(button, &QAbstractButton::toggled, this, [narrowed, width, twips](bool chosen) {
                    if (!chosen)
                        return;
                    narrowed->setFixedWidth(width - qRound(twips * narrowed->logicalDpiX() / 1440.0));
                    if (QLayout *l = narrowed->parentWidget()->layout())
                        l->setAlignment(narrowed, Qt::AlignRight);
                });
            }
        QWidget *group = picks_.value(b.index);
        if (!b.acrossFrame || !group)
            continue;
        caption(b.index)->hide();
        if (auto *note = qobject_cast<QLabel *>(group))
            note->setWordWrap(true);
        if (auto *grid = qobject_cast<QGridLayout *>(group->parentWidget()->layout())) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(group), &row, &column, &rows, &columns);
            grid->addWidget(group, row, 0, 1, 3);
        }
    }
}

void CalculatorWindow::placeBetweenCaptions(int index, int host)
{
    QLabel *hostCaption = caption(host);
    QLineEdit *hostBox = boxes_.value(host);
    auto *grid = hostBox ? qobject_cast<QGridLayout *>(hostBox->parentWidget()->layout()) : nullptr;
    const int at = grid ? grid->indexOf(hostBox) : -1;
    if (at < 0 || !hostCaption)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    // Every control stays a child of the host's frame, so each keeps its caption as its name.
    QLabel *own = caption(index);
    QWidget *pick = picks_.value(index);
    for (QWidget *w : {static_cast<QWidget *>(own), pick, static_cast<QWidget *>(hostCaption)}) {
        grid->removeWidget(w);
        if (w->parentWidget() != hostBox->parentWidget())
            w->setParent(hostBox->parentWidget());
    }
    grid->addWidget(own, row, column - 2);
    auto *between = new QHBoxLayout;
    between->setContentsMargins(0, 0, 0, 0);
    between->addWidget(pick);
    between->addWidget(hostCaption);
    between->addStretch();
    grid->addLayout(between, row, column - 1);
}

ComponentMakers &ComponentMakers::instance()
{
    static ComponentMakers makers;
    return makers;
}

void CalculatorWindow::buildComponents()
{
    for (const ComponentSpec &c : spec_.components) {
        const ComponentMaker *make = ComponentMakers::instance().find(c.kind);
        if (!make)
            continue; // the registry walk names a kind without a maker
        std::unique_ptr<WindowComponent> component = (*make)(*this, c);
        QWidget *w = component->widget();
        if (placesBlock(Placement::Kind::Component, {}, int(components_.size()))) {
            w->setParent(this); // its placement puts it where the design draws it
        } else if (c.besideRow >= 0) {
            if (QLabel *l = caption(c.besideRow); l && !c.keepsCaption)
                l->hide();
            placeBesideBox(c.besideRow, w);
        } else if (c.inputsColumn != ComponentSpec::InputsColumn::No) {
            w->setParent(this);
            if (c.inputsColumn == ComponentSpec::InputsColumn::Above)
                inputsColumn_->insertWidget(0, w);
            else
                inputsColumn_->addWidget(w);
        } else if (!c.page.isEmpty() && pages_) {
            QGridLayout *grid = pageGrid(c.page);
            w->setParent(grid->parentWidget());
            grid->addWidget(w, grid->rowCount(), 0, 1, 3);
        } else if (QGroupBox *frame = c.frame.isEmpty() ? nullptr : findChild<QGroupBox *>(c.frame)) {
            auto *grid = static_cast<QGridLayout *>(frame->layout());
            w->setParent(frame);
            grid->addWidget(w, grid->rowCount(), 0, 1, 3);
        } else {
            w->setParent(this);
            side_->insertWidget(0, w);
        }
        components_.push_back(std::move(component));
    }
}

namespace {

// A label in bold: a note the engineer must not miss, a caption or a verdict that leads.
void setBold(QLabel *label)
{
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
}

// A frame's fixed lines, one under the other below what its grid holds.
void addFrameTexts(const FrameSpec &f, QWidget *frame, QGridLayout *grid)
{
    for (const auto &[name, text] : f.texts) {
        auto *line = new QLabel(text, frame);
        line->setObjectName(name);
        line->setWordWrap(f.place == FrameSpec::Place::WithinResults || f.textsWidth > 0);
        if (f.textsWidth > 0)
            line->setFixedWidth(f.textsWidth);
        if (f.boldTexts)
            setBold(line);
        // Below the results' rows; a frame of its own counts its lines from the top.
        const bool below = f.place == FrameSpec::Place::WithinResults;
        grid->addWidget(line, below ? grid->rowCount() : grid->count(), 0, 1, 3);
    }
}

} // namespace

void CalculatorWindow::buildLayout()
{
    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto *headerFrame = new QGroupBox(this);
    headerFrame->setObjectName(spec_.headerFrameName);
    auto *hg = new QGridLayout(headerFrame);
    for (int i = 0; i < 4; ++i) {
        auto *l = new QLabel(headerFrame);
        l->setObjectName(spec_.headerCaptionNames.value(i));
        hg->addWidget(l, i == 3 ? 2 : (i == 2 ? 1 : i), i == 2 ? 2 : 0);
        if (i < 3) {
            auto *e = new QLineEdit(headerFrame);
            e->setObjectName(spec_.headerBoxNames.value(i));
            l->setBuddy(e);
            if (spec_.headerSelectsAll)
                selectAllOnFocus(e);
            header_ << e;
        }
    }
    hg->addWidget(header_[0], 0, 1, 1, 3);
    hg->addWidget(header_[1], 1, 1);
    hg->addWidget(header_[2], 1, 3);
    header_[2]->setReadOnly(!spec_.dateTakesTyping); // else only the opening and a restore write the date
    header_[2]->setMaximumWidth(110);
    notes_ = new QTextEdit(headerFrame);
    notes_->setObjectName(QStringLiteral("RichTextBox1"));
    notes_->setAcceptRichText(false);
    notes_->setTabChangesFocus(true);
    notes_->setFixedHeight(60);
    if (spec_.headerSelectsAll)
        selectAllOnFocus(notes_);
    headerFrame->findChild<QLabel *>(spec_.headerCaptionNames.value(3))->setBuddy(notes_);
    hg->addWidget(notes_, 3, 0, 1, 4);
    if (!placesBlock(Placement::Kind::Header))
        outer->addWidget(headerFrame);
    headerFrame->setVisible(spec_.hasProjectHeader);

    auto *body = new QHBoxLayout;
    auto *inputsFrame = new QGroupBox(this);
    inputsFrame->setObjectName(spec_.inputsFrameName);
    inputsFrame->setTitle(spec_.inputsFrameCaption);
    inputGrid_ = new QGridLayout(inputsFrame);
    auto *resultsFrame = new QGroupBox(spec_.resultsFrameCaption, this);
    resultsFrame->setObjectName(spec_.resultsFrameName);
    new QGridLayout(resultsFrame);
    if (!spec_.pages.isEmpty()) {
        // A window with pages: every row sits on its page; the frames stay empty.
        pages_ = new QTabWidget(this);
        pages_->setObjectName(QStringLiteral("SSTab1"));
        pages_->setUsesScrollButtons(false);
        pages_->setElideMode(Qt::ElideNone);
        for (const QString &caption : spec_.pages) {
            auto *page = new QWidget;
            auto *grid = new QGridLayout(page);
            grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
            // The design pads its captions with blanks to widen the tabs: a tab shows its
            // caption whole, the bar as wide as they all need.
            pages_->addTab(page, caption.trimmed());
            pageGrids_ << grid;
        }
        inputsFrame->hide();
        resultsFrame->hide();
        outer->addWidget(pages_);
        connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
            if (spec_.relockOnInputPage && page != spec_.resultsPage)
                lockResultsPage(true);
            for (const Reaction &r : spec_.reactions)
                if (r.kind == Reaction::Kind::PageChange)
                    pageChanged(r);
        });
    }
    QHash<QString, QGroupBox *> &frames = frames_;
    for (const FrameSpec &f : spec_.frames) {
        if (f.place == FrameSpec::Place::WithinResults)
            continue; // its lines follow the results' rows
        if (f.place == FrameSpec::Place::OfComponent) {
            // Its rows wait, unnamed, until the component has built the frame of that name.
            auto *waiting = new QGroupBox(this);
            new QGridLayout(waiting);
            componentFrameRows_.insert(f.name, waiting);
            frames.insert(f.name, waiting);
            continue;
        }
        auto *frame = new QGroupBox(f.caption, this);
        frame->setObjectName(f.name);
        if (f.captionRow >= 0)
            captionedFrames_.insert(f.captionRow, frame);
        auto *grid = new QGridLayout(frame);
        addFrameTexts(f, frame, grid);
        if (!f.toolTip.isEmpty())
            frame->setToolTip(f.toolTip);
        frames.insert(f.name, frame);
    }
    frames.insert(inputsFrame->objectName(), inputsFrame);
    frames.insert(resultsFrame->objectName(), resultsFrame);
    QHash<QGroupBox *, int> secondColumnRows;
    for (const BoxSpec &b : spec_.boxes) {
        const auto line = std::find_if(spec_.layout.cbegin(), spec_.layout.cend(), [&b](const Placement &p) {
            return p.kind == Placement::Kind::RowLine && p.rows.contains(b.index);
        });
        if (line != spec_.layout.cend()) {
            // Rows on one line: each caption and box in a cell of its own, the cells side by
            // side with no gap; the first row built makes the line.
            QWidget *holder = nullptr;
            for (int r : line->rows)
                if (QLabel *l = captions_.value(r); l && !holder)
                    holder = l->parentWidget();
            if (!holder) {
                holder = new QWidget(this);
                auto *cells = new QHBoxLayout(holder);
                cells->setContentsMargins(0, 0, 0, 0);
                cells->setSpacing(0);
            }
            auto *cell = new QGridLayout;
            cell->setContentsMargins(0, 0, 0, 0);
            cell->setSpacing(0);
            static_cast<QHBoxLayout *>(holder->layout())->addLayout(cell);
            buildRow(b, holder, cell, 0);
            continue;
        }
        if (placesBlock(Placement::Kind::Row, {}, b.index)) {
            // A row placed on its own: a line of its own that its placement puts in place.
            auto *line = new QWidget(this);
            auto *grid = new QGridLayout(line);
            grid->setContentsMargins(0, 0, 0, 0);
            buildRow(b, line, grid, 0);
            continue;
        }
        if (pages_ && (spec_.layout.isEmpty() || !frames.contains(b.frame))) {
            QGridLayout *grid = pageGrid(b.page);
            buildRow(b, grid->parentWidget(), grid, grid->rowCount());
            continue;
        }
        QGroupBox *frame = frames.value(b.frame, b.result ? resultsFrame : inputsFrame);
        auto *grid = static_cast<QGridLayout *>(frame->layout());
        // rowCount() is at least 1 on an empty grid: count the rows placed instead. A second
        // column of rows counts its own from the top.
        const int gridRow = b.rowColumn == 0 ? grid->count() / 2 - secondColumnRows.value(frame) : secondColumnRows[frame]++;
        if (inOneLineFrame(spec_, b)) {
            // Its controls one beside the other; the caption stays out of the frame, hidden,
            // naming the row for the report and the screen reader.
            const int column = grid->count();
            QWidget *control = buildRow(b, frame, grid, 0);
            QLabel *label = captions_.value(b.index);
            grid->removeWidget(label);
            label->setParent(this);
            label->hide();
            grid->removeWidget(control);
            grid->addWidget(control, 0, column);
            continue;
        }
        buildRow(b, frame, grid, gridRow);
        // A frame whose captions wrap: a long caption makes its row taller, not the window wider.
        for (const FrameSpec &f : spec_.frames)
            if (f.name == frame->objectName() && f.captionWidth > 0) {
                captions_.value(b.index)->setWordWrap(true);
                captions_.value(b.index)->setFixedWidth(f.captionWidth);
            }
    }
    for (const FrameSpec &f : spec_.frames)
        if (f.place == FrameSpec::Place::WithinResults)
            addFrameTexts(f, resultsFrame, static_cast<QGridLayout *>(resultsFrame->layout()));
    // Frames within a frame of the list stand below its rows, across its columns.
    for (const FrameSpec &f : spec_.frames)
        if (f.place == FrameSpec::Place::WithinFrame && !placesBlock(Placement::Kind::Frame, f.name))
            if (QGroupBox *outer = frames.value(f.within)) {
                auto *grid = static_cast<QGridLayout *>(outer->layout());
                QGroupBox *frame = frames.value(f.name);
                frame->setParent(outer);
                // Before a row of the outer frame: on that row's line, the rows from it on lower.
                const int before = f.beforeRow >= 0 && captions_.value(f.beforeRow)
                                       ? grid->indexOf(captions_.value(f.beforeRow))
                                       : -1;
                int line = grid->count() ? grid->rowCount() : 0;
                if (before >= 0) {
                    int column = 0, rows = 0, columns = 0;
                    grid->getItemPosition(before, &line, &column, &rows, &columns);
                    moveGridLinesDown(grid, line);
                }
                grid->addWidget(frame, line, 0, 1, 3);
            }
    // A frame that carries its row's caption: the row's own caption stays out of sight.
    for (auto it = captionedFrames_.constBegin(); it != captionedFrames_.constEnd(); ++it)
        if (QLabel *l = captions_.value(it.key()))
            l->hide();
    // A unit list stands beside the box of the row it names the unit of.
    for (const BoxSpec &b : spec_.boxes)
        if (b.unitOfRow >= 0 && list(b.index)) {
            captions_.value(b.index)->hide();
            placeBesideBox(b.unitOfRow, list(b.index), false, b.besideInFrame);
        }
    // Frames within the inputs frame stand below its rows as one column: every frame's list
    // or box column as wide as the widest, lists and boxes at its left edge, the spare width
    // between captions and boxes, so captions and boxes of all of them line up.
    QList<QGridLayout *> within;
    for (const FrameSpec &f : spec_.frames)
        if (f.place == FrameSpec::Place::WithinInputs) {
            inputGrid_->addWidget(frames.value(f.name), inputGrid_->count() ? inputGrid_->rowCount() : 0, 0, 1, 3);
            within << static_cast<QGridLayout *>(frames.value(f.name)->layout());
        }
    // A row across its frame (an option group) stands beside no caption: it widens no column.
    QSet<QWidget *> across;
    for (const BoxSpec &b : spec_.boxes)
        if (b.acrossFrame)
            across.insert(picks_.value(b.index));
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
    inputsColumn_ = new QVBoxLayout;
    if (!placesBlock(Placement::Kind::Frame, inputsFrame->objectName()))
        inputsColumn_->addWidget(inputsFrame);
    for (const FrameSpec &f : spec_.frames)
        if (f.place == FrameSpec::Place::Inputs && !placesBlock(Placement::Kind::Frame, f.name))
            inputsColumn_->addWidget(frames.value(f.name));
    body->addLayout(inputsColumn_);
    body->setAlignment(inputsColumn_, Qt::AlignTop);

    auto *right = new QVBoxLayout;
    side_ = new QVBoxLayout;
    for (const FrameSpec &f : spec_.frames)
        if (f.place == FrameSpec::Place::Side && !placesBlock(Placement::Kind::Frame, f.name))
            side_->addWidget(frames.value(f.name));
    right->addLayout(side_);
    if (!placesBlock(Placement::Kind::Frame, resultsFrame->objectName()))
        right->addWidget(resultsFrame);
    auto *buttons = new QHBoxLayout;
    for (const Reaction &r : spec_.reactions) {
        if (r.kind != Reaction::Kind::Clear && r.kind != Reaction::Kind::Close && r.kind != Reaction::Kind::ShowPage &&
            r.kind != Reaction::Kind::OpenDocument)
            continue;
        auto *button = new QPushButton(r.caption, this);
        button->setObjectName(r.button);
        buttons->addWidget(button);
        buttons_.insert(r.button, button);
        connect(button, &QPushButton::clicked, this, [this, &r] { buttonReaction(r); });
    }
    saveButton_ = new QPushButton(QStringLiteral("Save"), this);
    saveButton_->setObjectName(spec_.saveButton);
    reportButton_ = new QPushButton(QStringLiteral("Report"), this);
    reportButton_->setObjectName(spec_.reportButton);
    calculateButton_ = new QPushButton(spec_.calculateCaption, this);
    calculateButton_->setObjectName(spec_.calculateButton);
    buttons->addWidget(saveButton_);
    buttons->addWidget(reportButton_);
    buttons->addWidget(calculateButton_);
    for (QPushButton *b : {saveButton_, reportButton_, calculateButton_})
        buttons_.insert(b->objectName(), b);
    for (int c = 0; c < spec_.calculations.size(); ++c) {
        const Calculation &calc = spec_.calculations.at(c);
        if (calc.asTyped)
            continue;
        auto *b = new QPushButton(calc.caption, this);
        b->setObjectName(calc.button);
        buttons_.insert(calc.button, b);
        if (pages_ && !calc.page.isEmpty()) {
            QGridLayout *grid = pageGrid(calc.page);
            b->setParent(grid->parentWidget());
            grid->addWidget(b, grid->rowCount(), 1, Qt::AlignRight);
        } else {
            buttons->addWidget(b);
        }
        connect(b, &QPushButton::clicked, this, [this, c] { runCalculation(c); });
    }
    right->addLayout(buttons);
    if (!spec_.buttonsNote.name.isEmpty()) {
        buttonsNote_ = new QLabel(this);
        buttonsNote_->setObjectName(spec_.buttonsNote.name);
        buttonsNote_->setWordWrap(true);
        right->addWidget(buttonsNote_);
    }
    right->addStretch();
    body->addLayout(right);
    outer->addLayout(body);

    // Tab runs through the header as the engineer fills it, project name, location, notes;
    // the date, which only the opening and a restore write, waits until after "Calculate".
    // A description's own Tab order, set at the opening, comes over this.
    QWidget::setTabOrder(header_[1], notes_);
    QWidget::setTabOrder(calculateButton_, header_[2]);

    saveButton_->setVisible(spec_.hasSaveAndReport);
    reportButton_->setVisible(spec_.hasSaveAndReport);
    connect(calculateButton_, &QPushButton::clicked, this, &CalculatorWindow::calculate);
    connect(reportButton_, &QPushButton::clicked, this, &CalculatorWindow::showReport);
    connect(saveButton_, &QPushButton::clicked, this, &CalculatorWindow::save);
}

QGridLayout *CalculatorWindow::pageGrid(const QString &page)
{
    const qsizetype i = spec_.pages.indexOf(page);
    return pageGrids_.value(i < 0 ? 0 : i);
}

namespace {

QString controlBase(const BoxSpec &b)
{
    if (!b.control.isEmpty())
        return b.control;
    switch (b.rowKind) {
    case RowKind::Value: return indexed("Text1", b.index);
    case RowKind::List:
    case RowKind::PickOrTypeList: return indexed("Combo1", b.index);
    case RowKind::OptionGroup: return indexed("Option1", b.index);
    case RowKind::CheckBox: return indexed("Check1", b.index);
    case RowKind::Label: return indexed("Label2", b.index);
    }
    return {};
}

} // namespace

// An option group's options: "Option1(0)", "Option1(1)"..., or numbered from 1 by a
// control name with a place for the number ("Option%1": "Option1", "Option2").
QString optionName(const BoxSpec &b, int option)
{
    const QString base = controlBase(b);
    return base.contains(QLatin1String("%1")) ? base.arg(option + b.firstOptionNumber) : QStringLiteral("%1(%2)").arg(base).arg(option);
}

QString rowControlName(const BoxSpec &b)
{
    return b.rowKind == RowKind::OptionGroup ? optionName(b, 0) : controlBase(b);
}

QString rowCaptionName(const BoxSpec &b)
{
    return b.captionControl.isEmpty() ? indexed("Label1", b.index) : b.captionControl;
}

QWidget *CalculatorWindow::buildRow(const BoxSpec &b, QWidget *frame, QGridLayout *grid, int gridRow)
{
    const auto named = [&b](const char *) { return controlBase(b); };
    auto *label = new QLabel(b.englishCaption, frame);
    label->setObjectName(rowCaptionName(b));
    if (b.boldCaption)
        setBold(label);
    captions_.insert(b.index, label);
    // A symbol, or the words before a fraction, in a label of its own at the caption's left.
    if (!b.captionSymbol.isEmpty() || !b.captionFraction.isEmpty()) {
        auto *inner = new QLabel(b.captionFraction.isEmpty() ? b.captionSymbol : b.englishCaption, label);
        inner->setObjectName(b.captionSymbolName);
        inner->setTextFormat(b.captionFraction.isEmpty() ? Qt::RichText : Qt::PlainText);
        auto *room = new QHBoxLayout(label);
        room->setContentsMargins(0, 0, 0, 0);
        room->addWidget(inner, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    QWidget *control = nullptr;
    switch (b.rowKind) {
    case RowKind::Value: {
        auto *edit = new QLineEdit(frame);
        edit->setObjectName(named("Text1"));
        edit->setReadOnly(b.readOnly);
        edit->setFixedWidth(b.width);
        if (b.selectsAll)
            selectAllOnFocus(edit);
        // A box out of the engineer's reach (its frame disabled) takes no edit.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            if (!ProgramWrite::active(this) && edit->isEnabled())
                userEdited(edit);
        });
        boxes_.insert(b.index, edit);
        control = edit;
        break;
    }
    case RowKind::List:
    case RowKind::PickOrTypeList: {
        const int index = b.index;
        QComboBox *list = makePickList(frame, named("Combo1"),
                                       b.rowKind == RowKind::List ? ListKind::PickOnly : ListKind::PickOrType,
                                       [this, index](int) {
                                           userEdited(picks_.value(index));
                                           picked(index);
                                       });
        if (list->lineEdit())
            connect(list->lineEdit(), &QLineEdit::textChanged, this, [this, list] {
                if (!ProgramWrite::active(this))
                    userEdited(list);
            });
        {
            const QSignalBlocker quiet(list);
            list->addItems(b.items);
        }
        if (b.takesTyping && b.rowKind == RowKind::List) {
            list->setEditable(true);
            list->setInsertPolicy(QComboBox::NoInsert);
            // Typed text leaves the entry picked before: the list shows it and picks none.
            connect(list->lineEdit(), &QLineEdit::textEdited, list, [list](const QString &text) {
                if (list->currentIndex() < 0 || list->itemText(list->currentIndex()) == text)
                    return;
                const int cursor = list->lineEdit()->cursorPosition();
                {
                    const QSignalBlocker quiet(list);
                    list->setCurrentIndex(-1);
                }
                list->setEditText(text);
                list->lineEdit()->setCursorPosition(cursor);
            });
        }
        picks_.insert(b.index, list);
        control = list;
        break;
    }
    case RowKind::OptionGroup: {
        auto *group = new QGroupBox(frame);
        // A second pair numbered on from 3 gets a frame of its own name ("Option3Frame").
        const QString numbered = b.firstOptionNumber == 1 ? QString() : QString::number(b.firstOptionNumber);
        group->setObjectName(QString(named("Option1")).remove(QLatin1String("%1")) + numbered + QStringLiteral("Frame"));
        QBoxLayout *column = b.optionsSideBySide ? static_cast<QBoxLayout *>(new QHBoxLayout(group))
                                                 : new QVBoxLayout(group);
        auto *buttons = new QButtonGroup(group);
        for (int i = 0; i < b.items.size(); ++i) {
            auto *option = new QRadioButton(b.items[i], group);
            option->setObjectName(optionName(b, i));
            buttons->addButton(option, i);
            column->addWidget(option);
            if (b.chosenOptionTabs)
                chosenOptionTakesTab({option});
        }
        const int index = b.index;
        bool whenSet = false;
        for (const Reaction &r : spec_.reactions)
            whenSet = whenSet || (r.trigger == index && r.whenSetInCode);
        // An option set by any path but the program's is the user's pick; a click on the
        // option already set changes nothing and is an edit only where it reacts to changes.
        auto toggledNow = std::make_shared<bool>(false);
        connect(buttons, &QButtonGroup::idClicked, this, [this, index, whenSet, toggledNow](int) {
            if (!whenSet && std::exchange(*toggledNow, false))
                return;
            userEdited(picks_.value(index));
            if (!whenSet)
                picked(index);
        });
        if (!whenSet)
            connect(buttons, &QButtonGroup::idToggled, this, [this, index, buttons, toggledNow](int, bool on) {
                if (!on || ProgramWrite::active(this))
                    return;
                *toggledNow = true;
                QTimer::singleShot(0, buttons, [toggledNow] { *toggledNow = false; });
                userEdited(picks_.value(index));
                picked(index);
            });
        // toggled, not clicked: an option set in code reacts as a click does, and the
        // option already set, clicked again, changes nothing.
        if (whenSet)
            connect(buttons, &QButtonGroup::idToggled, this, [this, index](int, bool on) {
                if (!on)
                    return;
                userEdited(picks_.value(index));
                picked(index);
            });
        optionGroups_.insert(b.index, buttons);
        picks_.insert(b.index, group);
        control = group;
        break;
    }
    case RowKind::CheckBox: {
        auto *check = new QCheckBox(b.englishCaption, frame);
        check->setObjectName(named("Check1"));
        const int index = b.index;
        connect(check, &QCheckBox::toggled, this, [this, index] {
            if (ProgramWrite::active(this))
                return;
            userEdited(picks_.value(index));
            picked(index);
        });
        picks_.insert(b.index, check);
        label->hide(); // a check box carries its caption itself
        control = check;
        break;
    }
    case RowKind::Label: {
        auto *text = new QLabel(frame);
        text->setObjectName(named("Label2"));
        if (b.boldText)
            setBold(text);
        if (b.highlighted) {
            text->setAutoFillBackground(true);
            text->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 128);"));
            text->setAccessibleName(b.englishCaption);
        }
        int widest = 0;
        for (const QString &t : b.shownTexts)
            widest = std::max(widest, text->fontMetrics().horizontalAdvance(t));
        if (widest > 0)
            text->setMinimumWidth(widest + 2 * text->margin());
        picks_.insert(b.index, text);
        control = text;
        break;
    }
    }
    label->setBuddy(control);
    const int column = 3 * b.rowColumn;
    grid->addWidget(label, gridRow, column);
    grid->addWidget(control, gridRow, column + 2);
    if (b.hiddenWhileEmpty)
        control->hide();
    if (b.hidden) {
        label->hide();
        control->hide();
        if (b.outOfReach)
            control->setFocusPolicy(Qt::NoFocus);
    }
    return control;
}

void CalculatorWindow::leaveRoomForSymbols()
{
    // Room for a symbol the width of a letter with its subscript, in every caption beside it.
    constexpr int symbolWidth = 30;
    for (const BoxSpec &b : spec_.boxes) {
        const QWidget *frame = b.captionSymbol.isEmpty() || !caption(b.index) ? nullptr : caption(b.index)->parentWidget();
        for (const BoxSpec &other : spec_.boxes)
            if (QLabel *c = caption(other.index); frame && c && other.captionFraction.isEmpty() && c->parentWidget() == frame)
                c->setIndent(symbolWidth);
    }
}

QGridLayout *CalculatorWindow::pageGridAt(int page) const { return pageGrids_.value(page); }

QGroupBox *CalculatorWindow::frameOfRows(int page, const QString &name, const QString &caption, const QList<int> &rows,
                                         int controlColumn)
{
    QGridLayout *rowsGrid = pageGridAt(page);
    auto *frame = new QGroupBox(caption, pages_->widget(page));
    frame->setObjectName(name);
    auto *grid = new QGridLayout(frame);
    for (int row : rows) {
        QWidget *control = box(row) ? static_cast<QWidget *>(box(row)) : picks_.value(row);
        rowsGrid->removeWidget(this->caption(row));
        rowsGrid->removeWidget(control);
        const int r = grid->rowCount();
        grid->addWidget(this->caption(row), r, 0);
        grid->addWidget(control, r, controlColumn);
    }
    return frame;
}
