#include "shell/toolbars.h"

#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QToolBar>
#include <QWidgetAction>
#include <cstring>
#include <optional>

#include "platform/worker.h"
#include "shell/start_workers.h"

namespace {

// A layout's text with "&&" read as one literal ampersand.
QString literal(const QString &stored)
{
    QString s = stored;
    return s.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// A layout's caption as a menu shows it: "&" before a letter or digit marks the access key,
// "&&" is one ampersand, and an "&" before anything else ("Training & Workshops") can mark
// no key, so it is an ampersand too.
QString menuCaption(const QString &stored)
{
    QString shown;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored[i];
        if (c != QLatin1Char('&')) {
            shown += c;
            continue;
        }
        const QChar next = i + 1 < stored.size() ? stored[i + 1] : QChar();
        if (next == QLatin1Char('&')) {
            shown += QStringLiteral("&&");
            ++i;
        } else if (next.isLetterOrNumber()) {
            shown += c;
        } else {
            shown += QStringLiteral("&&");
        }
    }
    return shown;
}

// The font of a tool button's picture of these letters.
QFont toolPictureFont(const QString &letters = {})
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(letters.size() > 2 ? 10 : 13);
    return f;
}

constexpr int kPictureSide = 32;
constexpr qsizetype kPictureBytes = kPictureSide * kPictureSide * 4;

// The plate every button picture is drawn on.
QImage toolPlate()
{
    QImage plate(kPictureSide, kPictureSide, QImage::Format_ARGB32_Premultiplied);
    plate.fill(Qt::transparent);
    QPainter p(&plate);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(70, 120, 175));
    g.setColorAt(1, QColor(20, 45, 80));
    p.fillPath(outline, g);
    return plate;
}

// The button picture: the tool's letters on a pipe-blue plate. Drawn on an image, which a
// worker thread may paint.
QImage toolPicture(const QImage &plate, const QString &letters)
{
    QImage picture = plate.copy();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(toolPictureFont(letters));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, letters);
    return picture;
}

// The pictures as last drawn are kept in a file beside the layouts: drawing them needs the
// font system, whose first start is the longest step before the window shows, and reading
// them does not. The key holds all a picture is drawn from, the drawing itself by its number
// (a change to the plate or the letters' placing takes the next); any other file is drawn anew.
QByteArray picturesKey(const QStringList &letters)
{
    QByteArray key = "PlexorToolPictures 1 Qt " + QByteArray(qVersion()) + " " + toolPictureFont().key().toUtf8();
    for (const QString &l : letters)
        key += '\n' + l.toUtf8();
    return key;
}

std::optional<QList<QImage>> keptPictures(const QString &file, const QByteArray &key, qsizetype count)
{
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&f);
    QByteArray keptKey;
    in >> keptKey;
    if (keptKey != key)
        return std::nullopt;
    QList<QImage> pictures;
    pictures.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        QByteArray bits;
        in >> bits;
        if (in.status() != QDataStream::Ok || bits.size() != kPictureBytes)
            return std::nullopt;
        QImage picture(kPictureSide, kPictureSide, QImage::Format_ARGB32_Premultiplied);
        std::memcpy(picture.bits(), bits.constData(), kPictureBytes);
        pictures << picture;
    }
    return pictures;
}

// A folder that cannot be written to only means the pictures are drawn at every start.
void keepPictures(const QString &file, const QByteArray &key, const QList<QImage> &pictures)
{
    QSaveFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&f);
    out << key;
    for (const QImage &p : pictures)
        out << QByteArray(reinterpret_cast<const char *>(p.constBits()), kPictureBytes);
    f.commit();
}

QList<QImage> toolPictures(const QStringList &letters, const QString &keptIn)
{
    const QByteArray key = picturesKey(letters);
    if (std::optional<QList<QImage>> kept = keptPictures(keptIn, key, letters.size()))
        return *kept;
    waitForFontConfiguration();
    const QImage plate = toolPlate();
    QList<QImage> pictures;
    pictures.reserve(letters.size());
    for (const QString &l : letters)
        pictures << toolPicture(plate, l);
    keepPictures(keptIn, key, pictures);
    return pictures;
}

} // namespace

SSActiveToolBars::SSActiveToolBars(QMainWindow *window) : QObject(window), window_(window)
{
    setObjectName(QStringLiteral("SSActiveToolBars1"));
}

SSActiveToolBars::~SSActiveToolBars()
{
    // The bars and menus go before the tools they show: a tool that goes first is taken out
    // of each of its bars and menus one by one. Only bars the window still holds.
    for (QToolBar *bar : window_->findChildren<QToolBar *>(Qt::FindDirectChildrenOnly))
        if (toolBars_.contains(bar))
            delete bar;
    for (const QPointer<QMenu> &m : std::as_const(menus_))
        delete m.data();
}

QAction *SSActiveToolBars::tool(const QString &id) const { return actions_.value(id); }

QComboBox *SSActiveToolBars::combo(const QString &id) const
{
    auto *a = qobject_cast<QWidgetAction *>(tool(id));
    return a ? qobject_cast<QComboBox *>(a->defaultWidget()) : nullptr;
}

QMenu *SSActiveToolBars::menu(const QString &id) const { return menus_.value(id); }

bool SSActiveToolBars::loadLayout(const QString &path)
{
    const std::optional<ToolbarLayout> l = readToolbarLayout(path);
    if (!l)
        return false;
    apply(*l);
    return true;
}

void SSActiveToolBars::clear()
{
    window_->menuBar()->clear();
    for (QToolBar *bar : std::as_const(toolBars_)) {
        window_->removeToolBar(bar);
        bar->deleteLater();
    }
    toolBars_.clear();
    for (const QPointer<QMenu> &m : std::as_const(menus_))
        if (m)
            m->deleteLater();
    for (const QPointer<QAction> &a : std::as_const(actions_))
        if (a)
            a->deleteLater();
    menus_.clear();
    actions_.clear();
}

QAction *SSActiveToolBars::makeAction(const ToolDefinition &d)
{
    QAction *a = nullptr;
    if (d.kind == ToolKind::Combo || d.kind == ToolKind::Label) {
        auto *wa = new QWidgetAction(this);
        if (d.kind == ToolKind::Combo) {
            auto *box = new QComboBox;
            box->setObjectName(d.id);
            box->addItems(d.items);
            box->setToolTip(literal(d.tooltip));
            const QString id = d.id;
            connect(box, &QComboBox::currentIndexChanged, this, [this, id](int index) { emit comboChange(id, index); });
            wa->setDefaultWidget(box);
        } else {
            auto *label = new QLabel(d.caption);
            label->setObjectName(d.id);
            label->setContentsMargins(6, 0, 4, 0);
            wa->setDefaultWidget(label);
        }
        a = wa;
    } else {
        a = new QAction(this);
        a->setIconVisibleInMenu(false);
        const QString id = d.id;
        connect(a, &QAction::triggered, this, [this, id] { emit toolClick(id); });
    }
    a->setObjectName(d.id);
    a->setText(menuCaption(d.caption));
    if (!d.tooltip.isEmpty())
        a->setToolTip(literal(d.tooltip));
    actions_.insert(d.id, a);
    return a;
}

QMenu *SSActiveToolBars::buildMenu(const ToolDefinition &d, QWidget *parent)
{
    if (QMenu *m = menus_.value(d.id))
        return m; // a menu placed twice is the same menu
    auto *m = new QMenu(menuCaption(d.caption), parent);
    m->setObjectName(d.id);
    m->menuAction()->setObjectName(d.id);
    menus_.insert(d.id, m);
    actions_.insert(d.id, m->menuAction());
    for (const QString &child : d.children) {
        if (child == LayoutSeparator) {
            m->addSeparator();
            continue;
        }
        const ToolDefinition *c = layout_.tool(child);
        if (c->kind == ToolKind::Menu)
            m->addMenu(buildMenu(*c, m));
        else
            m->addAction(actions_.value(child));
    }
    return m;
}

void SSActiveToolBars::apply(const ToolbarLayout &layout)
{
    clear();
    layout_ = layout;
    // The buttons' pictures are painted beside the building of menus and toolbars.
    const auto pictured = [](const ToolDefinition &d) { return d.kind == ToolKind::Button && !d.picture.isEmpty(); };
    QStringList letters;
    for (const ToolDefinition &d : layout_.tools)
        if (pictured(d))
            letters << d.picture;
    const Worker<QList<QImage>> pictures([letters, file = picturesFile_] { return toolPictures(letters, file); });
    QList<QAction *> picturedActions;
    for (const ToolDefinition &d : layout_.tools) {
        if (d.kind == ToolKind::Menu)
            continue;
        QAction *a = makeAction(d);
        if (pictured(d))
            picturedActions << a;
    }
    for (const QString &id : layout_.menuBar)
        window_->menuBar()->addMenu(buildMenu(*layout_.tool(id), window_->menuBar()));
    for (const ToolDefinition &d : layout_.tools)
        if (d.kind == ToolKind::Menu)
            buildMenu(d, window_); // menus placed nowhere still answer to their ID
    for (const ToolbarDefinition &b : layout_.toolbars) {
        auto *bar = new QToolBar(b.name, window_);
        bar->setObjectName(b.name);
        bar->setIconSize(QSize(32, 32));
        for (const QString &id : b.tools) {
            if (id == LayoutSeparator)
                bar->addSeparator();
            else
                bar->addAction(tool(id));
        }
        if (b.newRow)
            window_->addToolBarBreak(Qt::TopToolBarArea);
        window_->addToolBar(Qt::TopToolBarArea, bar);
        if (window_->isVisible())
            bar->show(); // a layout loaded into the open window shows at once
        toolBars_ << bar;
    }
    const QList<QImage> drawn = pictures.get();
    for (qsizetype i = 0; i < picturedActions.size(); ++i)
        picturedActions[i]->setIcon(QIcon(QPixmap::fromImage(drawn[i])));
}
