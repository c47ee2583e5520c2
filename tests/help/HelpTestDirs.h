/*
 * Gives help tests a private set of directories and points the environment variables for them
 * there, so that no test touches the user's own files.
 */
#pragma once
// A fresh temporary root for each test, with the Windows directory, drive C:
// and a private runtime directory inside it, removed afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

class HelpTestDirs : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vellum-help-test-XXXXXX";
        // mkdtemp writes the final name into the array, which is why the pattern is not a string
        // literal.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_root = pattern;
        m_windir = m_root + "/windows";
        m_driveC = m_root + "/c";
        m_runtime = m_root + "/run";
        // The Windows directory is not created here; WriteFile or a derived SetUp makes it.
        std::filesystem::create_directory(m_driveC);
        ::mkdir(m_runtime.c_str(), 0700);
        ::setenv("VELLUM_WINDIR", m_windir.c_str(), 1);
        ::setenv("VELLUM_DRIVE_C", m_driveC.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
    }

    void TearDown() override {
        ::unsetenv("VELLUM_WINDIR");
        ::unsetenv("VELLUM_DRIVE_C");
        ::unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(m_root);
    }

    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on file when
        // this returns.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::string m_root;
    std::string m_windir;
    std::string m_driveC;
    std::string m_runtime;
};
