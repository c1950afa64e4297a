#include "framework/help.h"

#include <QFileInfo>

#include "platform/messages.h"
#include "platform/shell_open.h"
#include "framework/program_state.h"

namespace ContextIDs {

namespace {
quintptr helpWindow = 0;
QString topicFile;
int lastContext = 0;
} // namespace

void InitHelp(const ProgramState &program, quintptr windowHandle)
{
    helpWindow = windowHandle;
    const QString f = program.folder();
    topicFile = f.trimmed().endsWith(QLatin1Char('/')) ? f + QStringLiteral("PlexorGas.HLP")
                                                       : f + QStringLiteral("/PlexorGas.HLP");
}

void CloseHelp()
{
    // The PDF viewer is a program of the desktop's own; it stays open with its document.
}

void ShowHelpContext(const ProgramState &program, int context)
{
    lastContext = context;
    OpenHelpPdf(program);
}

int lastHelpContext() { return lastContext; }

void OpenHelpPdf(const ProgramState &program)
{
    const QString pdf = program.file(QStringLiteral("QZMR_Gas_Help_2017.pdf"));
    if (!QFileInfo(pdf).isFile()) {
        platform::showMessage(QStringLiteral("Help file not found."), platform::Icon::Exclamation,
                              QStringLiteral("Vuzarizo Plexor"));
        return;
    }
    if (!platform::openDocument(pdf))
        platform::showMessage(QStringLiteral("Cannot open Pdf file. Please install Acrobat Reader."),
                              platform::Icon::Exclamation, QStringLiteral("Vuzarizo Plexor"));
}

QString helpFile() { return topicFile; }

} // namespace ContextIDs
