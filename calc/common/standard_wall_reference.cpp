#include "calc/common/standard_wall_reference.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "framework/calculator_window.h"
#include "framework/pick_list.h"
#include "framework/window_component.h"

StandardWallReference::StandardWallReference(const StandardWallReferenceConfig &config, const QString &sizeRow,
                                             CalculatorWindow *host)
    : QGroupBox(config.frameCaption, host), config_(config), sizeRow_(sizeRow), host_(host)
{
    setObjectName(config.frameName);
    auto *layout = new QHBoxLayout(this);
    caption_ = new QLabel(this);
    caption_->setObjectName(config.captionName);
    list_ = makePickList(this, config.listName, ListKind::PickOnly, [this](int i) {
        pick_->setText(list_->itemText(i));
        if (config_.pickShownOnlyAfterPick)
            pick_->show();
    });
    caption_->setBuddy(list_);
    pick_ = new QLineEdit(this);
    pick_->setObjectName(config.pickName);
    layout->addWidget(caption_);
    layout->addWidget(list_);
    layout->addWidget(pick_);
    // The window keeps room for the walls and the pick while they are out of sight, the
    // caption as wide as it reads with a size of fractional inches, the list as wide as a
    // wall of six characters and the pick as wide as the list: listed after Calculate, they
    // take that room and move nothing the engineer is reading.
    caption_->setMinimumWidth(caption_->fontMetrics().horizontalAdvance(config.captionText + QStringLiteral("00 0/0")));
    list_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list_->setMinimumContentsLength(6);
    pick_->setMaximumWidth(list_->sizeHint().width());
    for (QWidget *kept : {static_cast<QWidget *>(this), static_cast<QWidget *>(pick_)}) {
        QSizePolicy policy = kept->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        kept->setSizePolicy(policy);
    }
    hide();
    if (config.namedAtPress)
        connect(host, &CalculatorWindow::calculating, this, &StandardWallReference::nameSize);
    connect(host, config.listsBeforeFormula ? &CalculatorWindow::inputsAccepted : &CalculatorWindow::computed, this,
            &StandardWallReference::listWalls);
}

void StandardWallReference::open()
{
    if (config_.hiddenBy && !hiddenByConnected_) {
        hiddenByConnected_ = true;
        config_.hiddenBy(*host_, this);
    }
    empty();
}

void StandardWallReference::resetForRestore() { empty(); }

void StandardWallReference::empty()
{
    fillList(list_, {});
    caption_->clear();
    pick_->clear();
    if (config_.pickShownOnlyAfterPick)
        pick_->hide();
    hide();
}

// The caption quotes the size box, which a restore or the engineer may have written.
void StandardWallReference::nameSize()
{
    if (const QLineEdit *size = host_->rowBox(sizeRow_))
        caption_->setText(config_.captionText + size->text());
}

void StandardWallReference::listWalls()
{
    const QLineEdit *size = host_->rowBox(sizeRow_);
    const QStringList walls = config_.walls ? config_.walls(*host_, size ? size->text() : QString()) : QStringList();
    fillList(list_, walls);
    if (!walls.isEmpty())
        list_->setCurrentIndex(0);
    if (!config_.namedAtPress)
        nameSize();
    show();
    if (config_.pickShownOnlyAfterPick)
        pick_->hide();
}

namespace {

class StandardWallReferenceComponent : public WindowComponent {
public:
    StandardWallReferenceComponent(CalculatorWindow &window, const ComponentSpec &spec,
                                   const StandardWallReferenceConfig &config)
        : frame_(new StandardWallReference(config, spec.rowOf(QStringLiteral("size")), &window))
    {
    }
    QWidget *widget() const override { return frame_; }
    void open() override { frame_->open(); }
    void resetForRestore() override { frame_->resetForRestore(); }
    StandardWallReference *frame() const { return frame_; }

private:
    StandardWallReference *frame_;
};

} // namespace

std::unique_ptr<WindowComponent> makeStandardWallReference(CalculatorWindow &window, const ComponentSpec &spec,
                                                           const StandardWallReferenceConfig &config)
{
    return std::make_unique<StandardWallReferenceComponent>(window, spec, config);
}

StandardWallReference *standardWallReferenceOf(const CalculatorWindow &window)
{
    auto *c = componentOf<StandardWallReferenceComponent>(window);
    return c ? c->frame() : nullptr;
}
