#include "shell/dialogs/project_dialogs.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/calculator_loader.h"
#include "framework/registry.h"
#include "framework/window_host.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "framework/program_state.h"
#include "store/store.h"
#include "framework/store_messages.h"
#include "shell/dialogs/text_widths.h"

namespace {

const QString kTitle = QStringLiteral("Vuzarizo Plexor");

void inform(const QString &text)
{
    platform::beep();
    platform::showMessage(text, platform::Icon::Information, kTitle);
}

} // namespace

int ProjectListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant ProjectListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= entries_.size() || role != Qt::DisplayRole)
        return {};
    return entries_.name(index.row()).toString();
}

void ProjectListModel::setEntries(ProjectList entries)
{
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

// The registered calculator that saved this list row, or nullptr: its form_id must be
// known and the row must lie in that calculator's store, list table and table.
static const CalculatorEntry *calculatorOf(const ProjectListEntry &entry)
{
    const CalculatorEntry *calculator = CalculatorRegistry::instance().find(entry.formId);
    return calculator && calculator->spec && savedBy(entry, *calculator->spec) ? calculator : nullptr;
}

void FillProjectList(const ProgramState &program, ProjectListModel &list)
{
    QList<ProjectListReadFailure> failures;
    ProjectList entries = readProjectList(program.folder(), program.units(), &failures);
    // A calculator that keeps its projects in the English store whatever the units, and
    // reopens them from there, has them listed under Metric too.
    if (program.units() != UnitSystem::English) {
        QList<const CalculatorSpec *> fromEnglish;
        // Asked of the entry first: only those calculators' descriptions are built for it.
        for (const CalculatorEntry &calculator : CalculatorRegistry::instance().entries())
            if (loaderStoreUnits(calculator, program.units()) == UnitSystem::English && calculator.spec)
                fromEnglish << calculator.spec;
        entries.append(readProjectList(program.folder(), UnitSystem::English, &failures, &fromEnglish));
    }
    list.setEntries(std::move(entries));
    for (const ProjectListReadFailure &f : failures)
        reportStoreFailure(QStringLiteral("The list of projects could not be read completely."), StoreError{f.file, f.what});
}

ProjectListDialog::ProjectListDialog(ProgramState &program, const QString &caption, const QString &actionCaption,
                                     QWidget *parent)
    : QWidget(parent), program_(program)
{
    setWindowTitle(caption);
    auto *frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    list_ = new QListView(frame1);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setModel(&model_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true); // a long project list lays out at once
    (new QVBoxLayout(frame1))->addWidget(list_);

    auto *frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto *label = new QLabel(QStringLiteral("Project:"), frame2);
    label->setObjectName(QStringLiteral("Label1"));
    nameBox_ = new QLineEdit(frame2);
    nameBox_->setObjectName(QStringLiteral("Text1"));
    nameBox_->setReadOnly(true);
    label->setBuddy(nameBox_);
    auto *nameRow = new QHBoxLayout(frame2);
    nameRow->addWidget(label);
    nameRow->addWidget(nameBox_, 1);

    action_ = new QPushButton(actionCaption, this);
    action_->setObjectName(QStringLiteral("Command1"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Command2"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(action_);
    buttons->addWidget(cancel_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1, 1);
    layout->addWidget(frame2);
    layout->addLayout(buttons);
    resize(420, 420);

    // A pick is a selection by mouse or keyboard; the focus alone picks nothing.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this](const QItemSelection &selected) {
        if (selected.indexes().isEmpty())
            return;
        picked_ = model_.entry(selected.indexes().first().row());
        nameBox_->setText(picked_.name);
        picked(picked_);
    });
    connect(cancel_, &QPushButton::clicked, this, [this] { WindowHost::close(this); });
}

bool ProjectListDialog::pickConfirmed(const QString &nothingPickedMessage)
{
    if (nameBox_->text().isEmpty()) {
        inform(nothingPickedMessage);
        return false;
    }
    if (nameBox_->text() != picked_.name) {
        inform(QStringLiteral("Selected project name can not be changed at this stage!     "));
        nameBox_->setText(picked_.name);
        return false;
    }
    return true;
}

void ProjectListDialog::refill()
{
    nameBox_->clear();
    FillProjectList(program_, model_);
    fitListToNames();
}

void ProjectListDialog::readAfresh()
{
    picked_ = {};
    refill();
    picked(picked_);
}

// The list is as wide as its longest name, so that no project name is cut; a name wider
// than the screen allows is reached by the scroll bar.
void ProjectListDialog::fitListToNames()
{
    QList<QStringView> names;
    names.reserve(model_.rowCount());
    for (int row = 0; row < model_.rowCount(); ++row)
        names << model_.entries().name(row);
    const int widest = widestAdvance(list_->font(), names);
    // The item's text margins, the list's frame and room for the vertical scroll bar.
    const int margins = 2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1);
    const int bar = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    const int screen = platform::twipsToPixels(platform::screenSizeTwips().width());
    list_->setMinimumWidth(qMin(widest + margins + 2 * list_->frameWidth() + bar + 4, screen * 9 / 10));
}

OpenProjectDialog::OpenProjectDialog(ProgramState &program, QWidget *parent)
    : ProjectListDialog(program, QStringLiteral("Open Project"), QStringLiteral("Continue"), parent)
{
    setObjectName(QStringLiteral("frmOpenProject"));
    program_.SelectedProjectName.clear();
    refill();
    connect(actionButton(), &QPushButton::clicked, this, &OpenProjectDialog::OpenSelectedProject);
}

void OpenProjectDialog::picked(const ProjectListEntry &entry) { program_.SelectedProjectName = entry.name; }

void OpenProjectDialog::OpenSelectedProject()
{
    if (!pickConfirmed(QStringLiteral("Please first select project from the list!      ")))
        return;
    {
        platform::BusyPointer busy;
        openEntry(picked_);
    }
    WindowHost::close(this);
}

void OpenProjectDialog::openEntry(const ProjectListEntry &entry)
{
    // The calculator of this very list row, and only one the program holds.
    const CalculatorEntry *calculator = calculatorOf(entry);
    if (!calculator) {
        program_.SelectedProjectName.clear();
        platform::showMessage(QStringLiteral("The calculation of project \"%1\" cannot be opened yet: "
                                             "its calculator is not part of this version of the program.")
                                  .arg(entry.name),
                              platform::Icon::Information, kTitle);
        return;
    }
    QList<StoredProject> rows;
    try {
        rows = projectStorage(program_).find(*calculator->spec, entry.units, entry.name);
    } catch (const StoreError &e) {
        program_.SelectedProjectName.clear();
        reportStoreFailure(QStringLiteral("The project could not be opened."), e);
        return;
    }
    if (rows.isEmpty()) {
        program_.SelectedProjectName.clear();
        platform::showMessage(QStringLiteral("Project \"%1\" could not be opened: its calculation is missing from %2.")
                                  .arg(entry.name, storeFileName(entry.store, entry.units)),
                              platform::Icon::Exclamation, kTitle);
        return;
    }
    program_.SelectedProjectName = entry.name;
    // The rows found are the loader's own unless it reads the store of other units.
    if (loaderStoreUnits(*calculator, program_.units()) == entry.units)
        LoadCalculatorProject(program_, entry.formId, rows);
    else
        LoadCalculatorProject(program_, entry.formId);
    program_.SelectedProjectName.clear();
}

void OpenProjectDialog::closeEvent(QCloseEvent *event)
{
    // Cancel or closing: no loader is coming, so calculator windows open with today's date again.
    program_.SelectedProjectName.clear();
    ProjectListDialog::closeEvent(event);
}

DeleteProjectDialog::DeleteProjectDialog(ProgramState &program, QWidget *parent)
    : ProjectListDialog(program, QStringLiteral("Delete Project"), QStringLiteral("Delete"), parent)
{
    setObjectName(QStringLiteral("frmDeleteProject"));
    refill();
    connect(actionButton(), &QPushButton::clicked, this, &DeleteProjectDialog::DeleteSelectedProject);
}

void DeleteProjectDialog::DeleteSelectedProject()
{
    if (!pickConfirmed(QStringLiteral("Please first select project you want to delete!      ")))
        return;
    platform::beep();
    const bool yes = platform::showMessage(QStringLiteral("Do you really want to delete project: \"%1\" from the database?")
                                               .arg(picked_.name),
                                           platform::Icon::Exclamation, kTitle, platform::Buttons::YesNo)
                     == platform::Answer::Yes;
    if (yes) {
        const CalculatorEntry *calculator = calculatorOf(picked_);
        if (!calculator) {
            platform::showMessage(QStringLiteral("Project \"%1\" cannot be deleted yet: "
                                                 "its calculator is not part of this version of the program.")
                                      .arg(picked_.name),
                                  platform::Icon::Information, kTitle);
        } else {
            try {
                deleteProjectEntry(program_.folder(), picked_, *calculator->spec, picked_.units);
            } catch (const StoreError &e) {
                reportStoreFailure(QStringLiteral("The project was not deleted."), e);
            }
        }
        refill();
    }
    nameBox()->clear();
}
