#pragma once
// A private X server for one test program: Xvfb on a display number it
// picks itself, started again when a server started at the same moment
// won the race for that number.

#include <string>
#include <sys/types.h>

// The server's process, with its display (":N") in display; 0 when no
// server could be started.
pid_t StartAnsweringXvfb(std::string& display);
// Ends the server and waits for it.
void StopXvfb(pid_t pid);
