#pragma once
// The real program, started as a user starts it: a command line, its own
// Windows directory and drive C:, on Qt's offscreen platform or on a private
// X server, and an ending asked for by the session.

#include "tests/system/TempDirs.h"

#include <csignal>
#include <string>
#include <sys/types.h>
#include <vector>

class ProgramFixture : public TempDirTest {
protected:
    void TearDown() override;

    // Starts the program; with a display it runs on that X server.
    void Launch(const std::vector<std::string>& args, const std::string& display = {});
    // The program has taken over the termination signal once its start-up
    // began; until then the signal would simply kill it.
    bool WaitUntilItHandlesTermination() const;
    // Sends the signal and waits; the exit status, or -1 when the program
    // died of a signal or had to be killed after the time given.
    int EndAndWait(int nSignal = SIGTERM, int nSeconds = 30);
    // Whether the program still runs.
    bool Running();

    pid_t m_pid = -1;
};
