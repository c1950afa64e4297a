#include "shell/dialogs/store_windows.h"

#include "framework/window_host.h"
#include "shell/dialogs/custom_pipes_editor.h"
#include "shell/dialogs/project_dialogs.h"
#include "shell/dialogs/reference_viewers.h"
#include "shell/dialogs/registered_links.h"

void registerStoreWindows()
{
    forgetPickedFiles(); // the edit windows' picks live for one run
    // The project dialogs list the stores as they are when brought forward, not as they were.
    const auto readAfresh = [](QWidget *w) { static_cast<ProjectListDialog *>(w)->readAfresh(); };
    WindowHost::registerWindow({QStringLiteral("frmOpenProject"), [](ProgramState &p) { return new OpenProjectDialog(p); },
                                400, true, false, true, readAfresh});
    WindowHost::registerWindow({QStringLiteral("frmDeleteProject"), [](ProgramState &p) { return new DeleteProjectDialog(p); },
                                400, true, false, true, readAfresh});
    for (const ReferenceViewerSpec &viewer : referenceViewers())
        WindowHost::registerWindow({viewer.className, [&viewer](ProgramState &p) { return new ReferenceViewer(viewer, p); }, 800, true});
    WindowHost::registerWindow({QStringLiteral("frmCustom_Pipes"), [](ProgramState &p) { return new CustomPipesEditor(p); }, 400, true});
    for (const LinkKind *kind : {&applicationLinks(), &documentLinks()}) {
        WindowHost::registerWindow({kind->listClass, [kind](ProgramState &p) { return new RegisteredLinksWindow(*kind, p); }, 100, true});
        WindowHost::registerWindow({kind->editClass, [kind](ProgramState &p) { return new RegisteredLinkEditor(*kind, p); }, 1000, true});
    }
}
