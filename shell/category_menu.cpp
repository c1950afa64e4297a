#include "shell/category_menu.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <optional>

#include "framework/window_host.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/shell_open.h"
#include "framework/program_state.h"
#include "shell/show_window.h"

QModelIndex MenuList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QListWidget::moveCursor(action, modifiers);
    if (!target.isValid() || (target.flags() & Qt::ItemIsEnabled))
        return target;
    // The nearest offered entry onward in the direction of the move, else back the other way.
    const bool up = action == MoveHome || action == MovePageUp || action == MoveUp || action == MovePrevious;
    for (const int step : {up ? -1 : 1, up ? 1 : -1})
        for (int row = target.row() + step; row >= 0 && row < count(); row += step)
            if (item(row)->flags() & Qt::ItemIsEnabled)
                return indexFromItem(item(row));
    return currentIndex();
}

QLabel *menuHeading(const QString &name, const QString &stored, QWidget *parent)
{
    QString text = stored;
    auto *label = new QLabel(text.replace(QStringLiteral("&&"), QStringLiteral("&")), parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    label->setFont(f);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 0xC0));
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    label->setMinimumHeight(platform::twipsToPixels(375));
    return label;
}

void offerWhenAvailable(QListWidgetItem *item, bool available)
{
    // Neither enabled nor selectable: the arrow keys pass over it, and a screen reader
    // hears that it cannot be picked.
    const Qt::ItemFlags offered = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    item->setFlags(available ? item->flags() | offered : item->flags() & ~offered);
    const QString why = available ? QString() : QStringLiteral("Not available in this version.");
    item->setToolTip(why);
    item->setData(Qt::AccessibleDescriptionRole, why);
}

void pickOnClickOrEnter(QListWidget *list, const std::function<void(QListWidgetItem *)> &pick)
{
    // One pick per click, as a double click must not open a document twice; Enter picks too.
    QObject::connect(list, &QListWidget::itemClicked, list, pick);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *enter = new QShortcut(QKeySequence(key), list, nullptr, nullptr, Qt::WidgetShortcut);
        QObject::connect(enter, &QShortcut::activated, list, [list, pick] { pick(list->currentItem()); });
    }
}

CategoryMenu::CategoryMenu(ProgramState &program, const CategoryMenuSpec &spec, QWidget *parent)
    : QWidget(parent), program_(program), spec_(spec)
{
    setWindowTitle(QString());
    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(spec.plainBorder ? QFrame::Box : QFrame::Panel);
    frame->setFrameShadow(spec.plainBorder ? QFrame::Plain : QFrame::Sunken);
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    QLabel *heading = menuHeading(spec.headingControl, spec.heading, frame);
    inner->addWidget(heading);
    list_ = new MenuList(frame);
    list_->setObjectName(QStringLiteral("List1"));
    // The window has no title: its heading names it and its list.
    setAccessibleName(heading->text().trimmed());
    list_->setAccessibleName(accessibleName());
    inner->addWidget(list_);
    outer->addWidget(frame);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    // The entries of the units system in force; it cannot change while a menu is open.
    const bool english = program_.UnitsSystem == QLatin1String("English");
    for (const MenuEntry &e : spec.entries) {
        if (e.englishOnly && !english)
            continue;
        auto *item = new QListWidgetItem(e.text, list_);
        if (e.kind == MenuEntry::Kind::Window)
            offerWhenAvailable(item, windowAvailable(e.target));
    }
    list_->setCurrentRow(-1);
    const int rows = list_->count();
    list_->setFixedHeight(list_->sizeHintForRow(0) * qMax(rows, 1) + 2 * list_->frameWidth() + 4);
    list_->setMinimumWidth(qMin(list_->sizeHintForColumn(0) + 2 * list_->frameWidth() + 8, 900));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    pickOnClickOrEnter(list_, [this](QListWidgetItem *item) { pick(item); });
    connect(cancel, &QPushButton::clicked, this, [this] { WindowHost::close(this); });
}

void CategoryMenu::pick(QListWidgetItem *item)
{
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    const MenuEntry *entry = nullptr;
    for (const MenuEntry &e : spec_.entries)
        if (e.text == item->text())
            entry = &e;
    if (!entry)
        return;
    switch (entry->kind) {
    case MenuEntry::Kind::Window: {
        std::optional<platform::BusyPointer> busy;
        if (spec_.busy)
            busy.emplace();
        showWindow(entry->target);
        break;
    }
    case MenuEntry::Kind::Document:
        // Several regulations are read side by side: the menu stays for the next one.
        platform::openDocument(program_.file(entry->target));
        return;
    case MenuEntry::Kind::Workbook:
        if (!platform::openDocument(program_.file(entry->target))) {
            platform::showMessage(QStringLiteral("Error loading EXCEL - OLE Server!"), platform::Icon::Critical,
                                  platform::applicationTitle());
            return;
        }
        break;
    case MenuEntry::Kind::Close:
        break;
    }
    WindowHost::close(this);
}
