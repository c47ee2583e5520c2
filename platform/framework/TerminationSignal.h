#pragma once
// A request from the session to end the program (SIGTERM, SIGHUP, SIGINT)
// ends the session in the program (CSessionEnd): the text of modified
// documents is kept, whatever is open lets go, and the main window closes
// so that the settings are written and the exit steps run.

void AfxEndSessionOnTermination();
