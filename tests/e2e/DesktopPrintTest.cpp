// The desktop's Print of a file, end to end: the installed desktop file is
// valid, and its Print action, run as a file manager runs it, makes the
// editor print the file, whether a copy of the editor runs or not.

#include "tests/support/PdfPages.h"
#include "tests/system/TempDirs.h"

#include <dirent.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

int RunCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DesktopPrintTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        m_prefix = m_root + "/prefix";
        m_pdfDir = m_root + "/pdf";
        std::filesystem::create_directories(m_pdfDir);
        ASSERT_EQ(RunCommand("cmake --install '" VELLUM_BUILD_DIR "' --prefix '" + m_prefix +
                             "' >/dev/null"),
                  0);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("VELLUM_PRINTER", "pdf", 1);
        ::setenv("VELLUM_PDF_DIR", m_pdfDir.c_str(), 1);
        m_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin";
        ::setenv("PATH", (m_prefix + "/bin:" + m_path).c_str(), 1);
    }
    void TearDown() override {
        // Every editor of this test's own Windows directory ends with it.
        for (pid_t pid : Editors())
            ::kill(pid, SIGKILL);
        for (auto deadline = std::chrono::steady_clock::now() + 10s;
             !Editors().empty() && std::chrono::steady_clock::now() < deadline;
             std::this_thread::sleep_for(20ms))
            ::waitpid(-1, nullptr, WNOHANG);
        ::setenv("PATH", m_path.c_str(), 1);
        ::unsetenv("VELLUM_PRINTER");
        ::unsetenv("VELLUM_PDF_DIR");
        TempDirTest::TearDown();
    }

    std::string DesktopFile() const { return m_prefix + "/share/applications/vellum.desktop"; }

    // The Print action's command line with the file in place of %f, as a
    // file manager makes it.
    std::string PrintAction(const std::string& file) const {
        const std::string desktop = ReadFile(DesktopFile());
        std::smatch match;
        EXPECT_TRUE(std::regex_search(
            desktop, match, std::regex("\\[Desktop Action Print\\][^\\[]*\\nExec=([^\\n]*)")))
            << desktop;
        std::string exec = match[1];
        const size_t nField = exec.find("%f");
        EXPECT_NE(nField, std::string::npos) << exec;
        if (nField != std::string::npos)
            exec.replace(nField, 2, "'" + file + "'");
        return exec;
    }

    // The running editors whose Windows directory is this test's.
    std::vector<pid_t> Editors() const {
        std::vector<pid_t> pids;
        DIR* pProc = ::opendir("/proc");
        if (pProc == nullptr)
            return pids;
        const std::string wanted = "VELLUM_WINDIR=" + m_windir;
        while (dirent* pEntry = ::readdir(pProc)) {
            const pid_t pid = static_cast<pid_t>(std::atoi(pEntry->d_name));
            if (pid <= 0)
                continue;
            const std::string comm = ReadFile("/proc/" + std::to_string(pid) + "/comm");
            if (comm != "vellum\n")
                continue;
            std::istringstream environ(ReadFile("/proc/" + std::to_string(pid) + "/environ"));
            for (std::string entry; std::getline(environ, entry, '\0');)
                if (entry == wanted)
                    pids.push_back(pid);
        }
        ::closedir(pProc);
        return pids;
    }

    // The pages of the printed file once it is complete, or -1.
    int WaitForPdfPages(const std::string& pdf) const {
        for (auto deadline = std::chrono::steady_clock::now() + 30s;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms))
            if (int nPages = PdfPages::PageCount(pdf); nPages >= 0)
                return nPages;
        return -1;
    }

    std::string m_prefix;
    std::string m_pdfDir;
    std::string m_path;
};

TEST_F(DesktopPrintTest, theInstalledDesktopFileIsValidAndOffersPrint) {
    const std::string output =
        PdfPages::RunTool("desktop-file-validate '" + DesktopFile() + "' 2>&1");
    EXPECT_EQ(RunCommand("desktop-file-validate '" + DesktopFile() + "' >/dev/null 2>&1"), 0)
        << output;
    EXPECT_NE(ReadFile(DesktopFile()).find("Actions=Print;"), std::string::npos);
}

// With no copy running, the action starts the editor with the file and then
// has it print the file; the editor stays open with it.
TEST_F(DesktopPrintTest, printStartsTheEditorAndPrintsTheFile) {
    const std::string file = m_driveC + "/notes.txt";
    WriteFile(file, "printed from the desktop\r\n");
    EXPECT_EQ(RunCommand(PrintAction(file)), 0);
    EXPECT_EQ(WaitForPdfPages(m_pdfDir + "/notes.txt.pdf"), 1);
    EXPECT_NE(PdfPages::PageText(m_pdfDir + "/notes.txt.pdf", 1).find("printed from the desktop"),
              std::string::npos);
    EXPECT_EQ(Editors().size(), 1u);
}

// With a copy running, that copy prints; no second one stays.
TEST_F(DesktopPrintTest, printGoesToTheRunningEditor) {
    const std::string first = m_driveC + "/first.txt";
    const std::string second = m_driveC + "/second.txt";
    WriteFile(first, "first\r\n");
    WriteFile(second, "second\r\n");
    EXPECT_EQ(RunCommand(PrintAction(first)), 0);
    ASSERT_EQ(WaitForPdfPages(m_pdfDir + "/first.txt.pdf"), 1);
    const std::vector<pid_t> running = Editors();
    ASSERT_EQ(running.size(), 1u);

    EXPECT_EQ(RunCommand(PrintAction(second)), 0);
    EXPECT_EQ(WaitForPdfPages(m_pdfDir + "/second.txt.pdf"), 1);
    EXPECT_EQ(Editors(), running);
}

} // namespace
