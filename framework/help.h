#pragma once
// Help: topic numbers stay in the program as data; on this desktop every topic opens
// the PDF help, since there is no topic viewer.
#include <QString>

class ProgramState;

namespace ContextIDs {

void InitHelp(const ProgramState &program, quintptr windowHandle);
void CloseHelp();
void ShowHelpContext(const ProgramState &program, int context);
void OpenHelpPdf(const ProgramState &program);
// The topic the last request asked for (0: none yet): whatever the number, the PDF opens.
int lastHelpContext();

// The topic file InitHelp formed (kept for the topic numbers' sake).
QString helpFile();

} // namespace ContextIDs
