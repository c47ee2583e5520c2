#pragma once
// The end of the session (a logout, or SIGTERM, SIGHUP or SIGINT) ends the
// program within moments whatever is open, and loses no typed text:
//  1. every modified document is kept in a recovery file (CRecoveryFiles);
//  2. what holds the program in a loop of its own lets go: menus close,
//     modal dialogs and message boxes end as cancelled, print preview
//     closes, a print job stops at its next page; from now on message
//     boxes and dialogs answer as cancelled without showing;
//  3. once the program is back in its message loop, the main window is
//     closed without questions (the text is kept), so that its settings are
//     written, the loop ends and the application's exit steps run.

#include "platform/system/WinTypes.h"

class QTimer;

class CSessionEnd {
public:
    // Starts the ending; a second request while it runs changes nothing.
    static void Begin();
    // TRUE once the ending has begun.
    static BOOL IsEnding();
    // Called by the message loop as it starts: an ending asked for during
    // start-up closes the main window before the loop runs.
    static void CloseMainWindowIfEnding();

private:
    static void EndModalStates();
    static void TryToCloseMainWindow();
    static BOOL IsInMessageLoop();
};
