#pragma once
// A stand-in for the running help viewer: it listens on the viewer's socket
// in a runtime directory of the test's own, answers every request "OK" and
// keeps it for the test to read.

#include "platform/help/HelpRequest.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FakeHelpViewer {
public:
    // Sets XDG_RUNTIME_DIR to runtimeDir (made with mode 0700) and listens there.
    explicit FakeHelpViewer(const std::string& runtimeDir);
    ~FakeHelpViewer();
    FakeHelpViewer(const FakeHelpViewer&) = delete;
    FakeHelpViewer& operator=(const FakeHelpViewer&) = delete;

    std::vector<HelpRequest> Requests();

private:
    void Serve();

    int m_nListen = -1;
    std::atomic<bool> m_bStop = false;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<HelpRequest> m_requests;
};
