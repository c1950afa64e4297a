#include "shell/dialogs/registered_links.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/window_host.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/shell_open.h"
#include "framework/shared_procedures.h"
#include "platform/file_picker.h"
#include "store/link_rows.h"
#include "framework/program_state.h"
#include "description/project_storage.h"
#include "framework/store_messages.h"

namespace {

const QString kTitle = QStringLiteral("Vuzarizo Plexor");
const QString kRevision = QStringLiteral(" (Revision: 10.0.0)");

LinkKind makeApplications()
{
    LinkKind k;
    k.application = true;
    k.listClass = QStringLiteral("frmAppDatabase");
    k.editClass = QStringLiteral("frmApplication");
    k.table = QStringLiteral("Applications");
    k.nameColumn = QStringLiteral("App_Name");
    k.pathColumn = QStringLiteral("App_Path");
    k.listCaption = QStringLiteral("External Applications Integration");
    k.editCaption = QStringLiteral("Find Application");
    k.editCaptionHasRevision = true;
    k.gridCaption = QStringLiteral("APPLICATION NAME");
    k.nameHeading = QStringLiteral("Application Name");
    k.pathHeading = QStringLiteral("App_Path");
    k.addCaption = QStringLiteral("Add Application");
    k.openCaption = QStringLiteral("Run");
    k.deleteCaption = QStringLiteral("Delete ");
    k.openFailure = QStringLiteral("Error Loading Application. Application link could be changed. Please, retrieve application again! ");
    k.closeAfterOpen = true;
    k.deleteQuestionStart = QStringLiteral("Are you sure you want to delete link ");
    k.deleteQuestionEnd = QStringLiteral(" from My Application? ");
    k.nameCaption = QStringLiteral("Application Name:");
    k.findCaption = QStringLiteral("Find Application");
    k.filter = QStringLiteral("Executables Files(*.exe)|*.exe|Excel(*.xls)|*.xls|");
    return k;
}

LinkKind makeDocuments()
{
    LinkKind k;
    k.listClass = QStringLiteral("frmDocumentDatabase");
    k.editClass = QStringLiteral("frmDocument");
    k.table = QStringLiteral("Documents");
    k.nameColumn = QStringLiteral("Document_Name");
    k.pathColumn = QStringLiteral("Document_Path");
    k.listCaption = QStringLiteral("Document Management System");
    k.editCaption = QStringLiteral("Find Document");
    k.gridCaption = QStringLiteral("DOCUMENT NAME");
    k.nameHeading = QStringLiteral("Document_Name");
    k.pathHeading = QStringLiteral("Document_Path");
    k.addCaption = QStringLiteral("Add Document");
    k.openCaption = QStringLiteral("Open Document");
    k.deleteCaption = QStringLiteral("Delete Document");
    k.openFailure = QStringLiteral("Error Loading Document. Document link is altered!");
    k.deleteQuestionStart = QStringLiteral("Are you sure you want to delete ");
    k.deleteQuestionEnd = QStringLiteral(" from the Document Managament Database? ");
    k.nameCaption = QStringLiteral("Document Name:");
    k.findCaption = QStringLiteral("Find Document");
    k.filter = QStringLiteral("Word Files(*.doc,*.docx)|*.doc;*.docx|Adobe(*.pdf)|*.pdf|HTML Files(*.htm)|*.htm|");
    return k;
}

struct PickedFile {
    QString path;
    QString fileName;
};

QHash<QString, PickedFile> &pickedFiles()
{
    static QHash<QString, PickedFile> picks;
    return picks;
}

LinkTable linksOf(const LinkKind &kind) { return {kind.table, kind.nameColumn, kind.pathColumn}; }

QPushButton *addButton(QWidget *parent, QHBoxLayout *row, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    row->addWidget(b);
    return b;
}

} // namespace

const LinkKind &applicationLinks()
{
    static const LinkKind kind = makeApplications();
    return kind;
}

const LinkKind &documentLinks()
{
    static const LinkKind kind = makeDocuments();
    return kind;
}

bool openRegisteredPath(const LinkKind &kind, const QString &path)
{
    const QFileInfo info(path);
    if (kind.application && info.isFile() && info.isExecutable())
        return platform::startProgram(path);
    return platform::openDocument(path);
}

void forgetPickedFiles() { pickedFiles().clear(); }

RegisteredLinksWindow::RegisteredLinksWindow(const LinkKind &kind, const ProgramState &program, QWidget *parent)
    : QWidget(parent), kind_(kind), program_(program)
{
    setObjectName(kind.listClass);
    setWindowTitle(kind.listCaption + kRevision);

    auto *gridCaption = new QLabel(kind.gridCaption, this);
    gridCaption->setObjectName(QStringLiteral("DBGrid1Caption"));
    gridCaption->setAlignment(Qt::AlignCenter);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    model_ = new QStandardItemModel(0, 3, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("ID"), kind.nameHeading, kind.pathHeading});
    grid_->setModel(model_);
    grid_->horizontalHeader()->setStretchLastSection(true);

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *label = new QLabel(QStringLiteral("Selected Document: "), frame);
    label->setObjectName(QStringLiteral("Label1"));
    name_ = new QLineEdit(frame);
    SelectAllText(name_);
    name_->setObjectName(QStringLiteral("Text1"));
    label->setBuddy(name_);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(label);
    frameLayout->addWidget(name_, 1);
    path_ = new QLabel(this);
    path_->setObjectName(QStringLiteral("Label2"));

    auto *buttons = new QHBoxLayout;
    QPushButton *add = addButton(this, buttons, QStringLiteral("Command2"), kind.addCaption);
    QPushButton *open = addButton(this, buttons, QStringLiteral("Command3"), kind.openCaption);
    QPushButton *remove = addButton(this, buttons, QStringLiteral("Command4"), kind.deleteCaption);
    QPushButton *cancel = addButton(this, buttons, QStringLiteral("Command1"), QStringLiteral("Cancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gridCaption);
    layout->addWidget(grid_, 1);
    layout->addWidget(frame);
    layout->addWidget(path_);
    layout->addLayout(buttons);
    resize(640, 420);

    connect(add, &QPushButton::clicked, this, &RegisteredLinksWindow::addLink);
    connect(open, &QPushButton::clicked, this, &RegisteredLinksWindow::openCurrent);
    connect(remove, &QPushButton::clicked, this, &RegisteredLinksWindow::deleteCurrent);
    connect(cancel, &QPushButton::clicked, this, [this] { WindowHost::close(this); });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &index) {
        if (!showing_ && index.isValid())
            setCurrentRow(index.row());
    });

    name_->clear();
    read();
    show(rows_.isEmpty() ? -1 : 0);
}

void RegisteredLinksWindow::read()
{
    rows_.clear();
    model_->removeRows(0, model_->rowCount());
    try {
        for (const LinkRow &link : readLinkRows(program_.folder(), linksOf(kind_))) {
            rows_ << Row{link.rowId, link.name.toString(), link.path.toString()};
            QList<QStandardItem *> items;
            for (const QVariant &value : {link.id, link.name, link.path}) {
                auto *item = new QStandardItem;
                item->setData(value, Qt::DisplayRole);
                items << item;
            }
            model_->appendRow(items);
        }
        // Every heading and name whole ("Document_Name", "Application Name").
        grid_->resizeColumnsToContents();
    } catch (const StoreError &e) {
        reportStoreFailure(QStringLiteral("The registered links could not be read."), e);
    }
}

void RegisteredLinksWindow::show(int row)
{
    current_ = row;
    showing_ = true;
    if (row < 0) {
        name_->clear();
        path_->clear();
        grid_->selectionModel()->clearSelection();
    } else {
        name_->setText(rows_[row].name);
        path_->setText(rows_[row].path);
        selectInGrid(row);
    }
    showing_ = false;
}

void RegisteredLinksWindow::selectInGrid(int row)
{
    const bool wasShowing = showing_;
    showing_ = true;
    grid_->selectionModel()->setCurrentIndex(model_->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    showing_ = wasShowing;
}

bool RegisteredLinksWindow::storeNameEdit()
{
    if (current_ < 0 || name_->text() == rows_[current_].name)
        return true;
    try {
        renameLink(program_.folder(), linksOf(kind_), rows_[current_].id, name_->text());
    } catch (const StoreError &e) {
        reportStoreFailure(QStringLiteral("The name was not stored."), e);
        return false;
    }
    rows_[current_].name = name_->text();
    model_->setData(model_->index(current_, 1), name_->text());
    return true;
}

void RegisteredLinksWindow::setCurrentRow(int row)
{
    if (row == current_ || row < 0 || row >= rows_.size())
        return;
    if (!storeNameEdit()) {
        selectInGrid(current_); // the refused name stays in the box
        name_->setFocus();
        return;
    }
    show(row);
}

void RegisteredLinksWindow::reload()
{
    if (!storeNameEdit())
        return;
    read();
    show(rows_.isEmpty() ? -1 : 0);
}

void RegisteredLinksWindow::addLink()
{
    auto *editor = qobject_cast<RegisteredLinkEditor *>(WindowHost::show(kind_.editClass));
    if (!editor)
        return;
    editor->startNewRow();
    editor->setFocus();
}

void RegisteredLinksWindow::openCurrent()
{
    if (current_ < 0)
        return;
    if (!openRegisteredPath(kind_, path_->text()))
        platform::showMessage(kind_.openFailure, platform::Icon::Critical, QString());
    if (kind_.closeAfterOpen)
        WindowHost::close(this);
}

void RegisteredLinksWindow::deleteCurrent()
{
    if (current_ < 0)
        return;
    platform::beep();
    const QString question = kind_.deleteQuestionStart + QLatin1Char('"') + name_->text() + QLatin1Char('"') + kind_.deleteQuestionEnd;
    if (platform::showMessage(question, platform::Icon::Exclamation, kTitle, platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
    try {
        deleteLink(program_.folder(), linksOf(kind_), rows_[current_].id);
    } catch (const StoreError &e) {
        reportStoreFailure(QStringLiteral("The link was not deleted."), e);
        return;
    }
    read();
    show(rows_.isEmpty() ? -1 : 0);
}

void RegisteredLinksWindow::closeEvent(QCloseEvent *event)
{
    if (!storeNameEdit()) {
        event->ignore(); // the refused name stays on screen
        return;
    }
    QWidget::closeEvent(event);
}

RegisteredLinkEditor::RegisteredLinkEditor(const LinkKind &kind, const ProgramState &program, QWidget *parent)
    : QWidget(parent), kind_(kind), program_(program)
{
    setObjectName(kind.editClass);
    setWindowTitle(kind.editCaption + (kind.editCaptionHasRevision ? kRevision : QString()));

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *label = new QLabel(kind.nameCaption, frame);
    label->setObjectName(QStringLiteral("Label2"));
    name_ = new QLineEdit(frame);
    SelectAllText(name_);
    name_->setObjectName(QStringLiteral("Text1"));
    label->setBuddy(name_);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(label);
    frameLayout->addWidget(name_, 1);
    path_ = new QLabel(this);
    path_->setObjectName(QStringLiteral("Label1"));

    auto *buttons = new QHBoxLayout;
    QPushButton *find = addButton(this, buttons, QStringLiteral("Command1"), kind.findCaption);
    preview_ = addButton(this, buttons, QStringLiteral("Command4"), QStringLiteral("Preview"));
    QPushButton *saveButton = addButton(this, buttons, QStringLiteral("Command2"), QStringLiteral("Save"));
    QPushButton *cancel = addButton(this, buttons, QStringLiteral("Command3"), QStringLiteral("Cancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(path_);
    layout->addLayout(buttons);
    resize(520, 180);

    connect(find, &QPushButton::clicked, this, &RegisteredLinkEditor::find);
    connect(preview_, &QPushButton::clicked, this, &RegisteredLinkEditor::preview);
    connect(saveButton, &QPushButton::clicked, this, &RegisteredLinkEditor::save);
    connect(cancel, &QPushButton::clicked, this, [this] { WindowHost::close(this); });
    startNewRow();
}

void RegisteredLinkEditor::startNewRow()
{
    name_->clear();
    path_->clear();
}

void RegisteredLinkEditor::find()
{
    const QString path = FilePicker::pick(this, kind_.filter);
    if (!path.isEmpty()) {
        platform::BusyPointer busy;
        const QString fileName = QFileInfo(path).fileName();
        pickedFiles().insert(kind_.editClass, {path, fileName});
        setWindowTitle(platform::applicationTitle() + QStringLiteral(" - ") + fileName);
    }
    const PickedFile picked = pickedFiles().value(kind_.editClass);
    if (!picked.path.isEmpty()) {
        path_->setText(picked.path);
        name_->setText(picked.fileName);
        name_->setFocus();
        name_->selectAll();
    }
    preview_->setFocus();
}

void RegisteredLinkEditor::preview()
{
    if (path_->text().isEmpty()) {
        platform::beep();
        platform::showMessage(QStringLiteral("Please, first retrieve/find document for preview !"), platform::Icon::Critical, kTitle);
        return;
    }
    if (!openRegisteredPath(kind_, path_->text()))
        platform::showMessage(QStringLiteral("Error Loading Document. Document link clould be altered !"),
                              platform::Icon::Critical, QString());
}

void RegisteredLinkEditor::save()
{
    if (path_->text().isEmpty()) {
        platform::beep();
        platform::showMessage(QStringLiteral("Please first retrieve/select document you would like to add to Vuzarizo "
                                             "Plexor Document Managament System! "),
                              platform::Icon::Critical, kTitle);
        return;
    }
    if (name_->text().isEmpty()) {
        platform::beep();
        platform::showMessage(QStringLiteral("You must give the name for selected document ")
                                  + pickedFiles().value(kind_.editClass).fileName + QStringLiteral(" !"),
                              platform::Icon::Critical, kTitle);
        return;
    }
    try {
        insertLink(program_.folder(), linksOf(kind_), name_->text(), path_->text()); // numbered by the store
    } catch (const StoreError &e) {
        reportStoreFailure(QStringLiteral("The link was not saved."), e); // the window keeps name and path
        return;
    }
    if (auto *list = qobject_cast<RegisteredLinksWindow *>(WindowHost::find(kind_.listClass)))
        list->reload();
    WindowHost::close(this);
}
