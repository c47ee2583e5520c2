/*
 * Drives a program on a private X server from outside, through command-line tools. Start sets
 * m_display, and every later query puts it in front of a shell command run with popen and cut off
 * after 10 seconds. XDoTool carries the keys and the window queries, PixelOf takes its own picture
 * of a window, and the WaitFor functions repeat such queries until one fits or a deadline passes.
 * Windows are named by the ids that xdotool prints, kept as text.
 */
#include "XServer.h"

#include "tests/support/PrivateXServer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

} // namespace

// Defined here, where PrivateXServer is a complete type: the header only declares it, and a
// unique_ptr cannot delete an incomplete type.
XServer::XServer() = default;
XServer::~XServer() = default;

bool XServer::Start() {
    // The depth of 24 matters to PixelOf, which reads pictures of 32 bits a pixel and answers -1
    // for others.
    m_server = std::make_unique<PrivateXServer>("1024x768x24");
    if (!m_server->IsStarted())
        return false;
    m_display = m_server->Display();
    return true;
}

std::string XServer::XDoTool(const std::vector<std::string>& args) const {
    std::string command = "DISPLAY=" + m_display + " timeout 10 xdotool";
    // The quotes keep the shell from splitting or expanding an argument, so "typed " reaches
    // xdotool with its last space.
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    command += " 2>/dev/null";
    std::string output;
    if (FILE* pPipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pPipe))
            output += buffer;
        ::pclose(pPipe);
    }
    // Only the end is trimmed; line breaks between window ids stay, and WindowsOf splits at them.
    return Trimmed(output);
}

std::string XServer::WaitForWindowOf(pid_t pid) const {
    // The deadline is looked at between queries, so a slow last query can carry the wait some
    // seconds past it.
    for (auto deadline = Clock::now() + 60s; Clock::now() < deadline;
         std::this_thread::sleep_for(100ms)) {
        std::string windows =
            XDoTool({"search", "--onlyvisible", "--pid", std::to_string(pid), "--name", "."});
        if (!windows.empty())
            return windows.substr(0, windows.find('\n'));
    }
    return {};
}

std::vector<std::string> XServer::WindowsOf(pid_t pid) const {
    std::string windows =
        XDoTool({"search", "--onlyvisible", "--pid", std::to_string(pid), "--name", "."});
    std::vector<std::string> list;
    // "12\n34" gives "12", then starts again at 3 and takes "34" up to the end; empty output gives
    // an empty list.
    for (size_t nStart = 0; nStart < windows.size();) {
        size_t nEnd = windows.find('\n', nStart);
        if (nEnd == std::string::npos)
            nEnd = windows.size();
        list.push_back(windows.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return list;
}

bool XServer::WaitForWindowsOf(pid_t pid, size_t nCount) const {
    for (auto deadline = Clock::now() + 60s; Clock::now() < deadline;
         std::this_thread::sleep_for(100ms))
        if (WindowsOf(pid).size() >= nCount)
            return true;
    return false;
}

// The picture is xwd's dump: a header of big-endian 32-bit fields, the
// colour table, then rows of 32-bit pixels on a 24-bit screen.
long XServer::PixelOf(const std::string& window, int x, int y) const {
    std::string command =
        "DISPLAY=" + m_display + " timeout 10 xwd -silent -id '" + window + "' 2>/dev/null";
    std::string dump;
    if (FILE* pPipe = ::popen(command.c_str(), "r")) {
        char buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pPipe)) > 0)
            dump.append(buffer, n);
        ::pclose(pPipe);
    }
    // The bytes are read as unsigned, since a signed char from 0x80 up would spoil the sum.
    auto field = [&dump](size_t i) {
        const auto* p = reinterpret_cast<const unsigned char*>(dump.data()) + 4 * i;
        return (unsigned long)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3];
    };
    if (dump.size() < 100)
        return -1;
    const unsigned long nHeader = field(0), nWidth = field(4), nHeight = field(5);
    const unsigned long nBitsPerPixel = field(11), nBytesPerLine = field(12), nColours = field(19);
    if (nBitsPerPixel != 32 || x < 0 || y < 0 || unsigned(x) >= nWidth || unsigned(y) >= nHeight)
        return -1;
    // With a 104-byte header, 256 colours and rows of 4096 bytes, pixel (8, 240) begins at 104 +
    // 3072 + 983040 + 32 = 986248.
    const size_t nOffset = nHeader + nColours * 12 + y * nBytesPerLine + x * 4;
    if (nOffset + 4 > dump.size())
        return -1;
    const auto* p = reinterpret_cast<const unsigned char*>(dump.data()) + nOffset;
    // The pixel's bytes lie blue first: 33 22 11 gives 0x112233.
    return long(p[2]) << 16 | long(p[1]) << 8 | p[0];
}

bool XServer::WaitForPixel(const std::string& window, int x, int y, long color) const {
    for (auto deadline = Clock::now() + 30s; Clock::now() < deadline;
         std::this_thread::sleep_for(100ms))
        if (PixelOf(window, x, y) == color)
            return true;
    return false;
}

std::string XServer::TitleOf(const std::string& window) const {
    return XDoTool({"getwindowname", window});
}

bool XServer::WaitForTitle(const std::string& window, const std::string& text) const {
    for (auto deadline = Clock::now() + 30s; Clock::now() < deadline;
         std::this_thread::sleep_for(50ms))
        if (TitleOf(window).find(text) != std::string::npos)
            return true;
    return false;
}
