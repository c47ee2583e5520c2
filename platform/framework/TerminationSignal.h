#pragma once
// A request from the session to end the program (SIGTERM, SIGHUP, SIGINT)
// closes the main window as the user's Exit would, so that settings are
// written and modified documents are offered for saving.

void AfxCloseMainWindowOnTermination();
