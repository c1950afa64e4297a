#pragma once
// "Open Project" and "Delete Project": the saved projects of the current units system (and,
// under Metric, those a calculator keeps and reopens in the English store), one entry per
// list row, picked into a read-only name box.
#include <QAbstractListModel>
#include <QWidget>

#include "store/project_list.h"

class ProgramState;
class QLineEdit;
class QListView;
class QPushButton;

class ProjectListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void setEntries(ProjectList entries);
    const ProjectList &entries() const { return entries_; }
    ProjectListEntry entry(int row) const { return entries_.entry(row); }

private:
    ProjectList entries_;
};

// Fills the list with every list row of the stores of the current units system, then the
// English store's rows of calculators that reopen from it whatever the units; a store that
// cannot be read is reported and the others are listed.
void FillProjectList(const ProgramState &program, ProjectListModel &list);

// The common frame of both dialogs: List1, Label1 "Project:", Text1, Command1, Command2.
class ProjectListDialog : public QWidget {
    Q_OBJECT
public:
    ProjectListDialog(ProgramState &program, const QString &caption, const QString &actionCaption,
                      QWidget *parent = nullptr);

    QListView *list() const { return list_; }
    QLineEdit *nameBox() const { return nameBox_; }
    QPushButton *actionButton() const { return action_; }
    QPushButton *cancelButton() const { return cancel_; }

    // Lists the stores again; the pick, made in the old list, is dropped.
    void readAfresh();

protected:
    // The two checks before acting on the pick; false after showing their message.
    bool pickConfirmed(const QString &nothingPickedMessage);
    void refill();
    virtual void picked(const ProjectListEntry &) {}

    ProgramState &program_;
    ProjectListModel model_;
    ProjectListEntry picked_;

private:
    void fitListToNames();

    QListView *list_ = nullptr;
    QLineEdit *nameBox_ = nullptr;
    QPushButton *action_ = nullptr;
    QPushButton *cancel_ = nullptr;
};

class OpenProjectDialog : public ProjectListDialog {
    Q_OBJECT
public:
    explicit OpenProjectDialog(ProgramState &program, QWidget *parent = nullptr);

public slots:
    void OpenSelectedProject();

protected:
    void picked(const ProjectListEntry &entry) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void openEntry(const ProjectListEntry &entry);
};

class DeleteProjectDialog : public ProjectListDialog {
    Q_OBJECT
public:
    explicit DeleteProjectDialog(ProgramState &program, QWidget *parent = nullptr);

public slots:
    void DeleteSelectedProject();
};
