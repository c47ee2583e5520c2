#pragma once
// The editor started in the test process with its own execute channel and a
// printer that writes PDF files into the test's folder.

#include "tests/app/AppTest.h"

#include "platform/dde/DdeClient.h"
#include "platform/system/ModuleFileName.h"
#include "platform/system/RegistrationDatabase.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <sys/stat.h>
#include <vector>

// The default value of a key of the registration database, or "<none>".
inline std::string Query(const char* pszKey) {
    char szValue[520];
    LONG cb = sizeof szValue;
    if (RegQueryValue(HKEY_CLASSES_ROOT, pszKey, szValue, &cb) != ERROR_SUCCESS)
        return "<none>";
    return szValue;
}

class ShellCommandTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        std::string runtime = m_root + "/run";
        ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        // Quick Print goes to the built-in printer, which writes PDF files here.
        m_pdfDir = m_root + "/pdf";
        ASSERT_EQ(::mkdir(m_pdfDir.c_str(), 0700), 0);
        ::setenv("VELLUM_PRINTER", "pdf", 1);
        ::setenv("VELLUM_PDF_DIR", m_pdfDir.c_str(), 1);
    }
    void TearDown() override {
        AppTest::TearDown();
        ::unsetenv("VELLUM_PRINTER");
        ::unsetenv("VELLUM_PDF_DIR");
    }

    // The names of the PDF files printed so far.
    std::vector<std::string> Printed() const {
        std::vector<std::string> names;
        if (std::filesystem::exists(m_pdfDir))
            for (const auto& entry : std::filesystem::directory_iterator(m_pdfDir))
                names.push_back(entry.path().filename().string());
        return names;
    }
    std::string PrintedText(const std::string& name) const {
        std::string command = "pdftotext '" + m_pdfDir + "/" + name + "' -";
        std::string text;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
                text.append(buffer, n);
            ::pclose(pipe);
        }
        return text;
    }

    std::string m_pdfDir;

    // Sends the command over the channel as the shell would, and lets the
    // editor carry it out.
    void Send(const std::string& strCommand) {
        auto result = std::async(std::launch::async, [strCommand] {
            return AfxDdeExecute("VELLUM", "system", strCommand.c_str(), 5000);
        });
        while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            ProcessEvents();
        ASSERT_TRUE(result.get()) << strCommand;
        ProcessEvents();
        ProcessEvents();
    }

    static std::string Open(const std::string& path) { return "[open(\"" + path + "\")]"; }
    static std::string Print(const std::string& path) { return "[print(\"" + path + "\")]"; }
    static std::string ProgramPath() {
        char szPath[260];
        GetModuleFileName(nullptr, szPath, sizeof szPath);
        return szPath;
    }
};
