#pragma once
// A fresh temporary Windows directory, drive C: and runtime directory for
// each test, removed afterwards, with small helpers to put files there and
// read them back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vellum-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_root = pattern;
        m_windir = m_root + "/windows";
        m_driveC = m_root + "/c";
        std::filesystem::create_directory(m_driveC);
        ::setenv("VELLUM_WINDIR", m_windir.c_str(), 1);
        ::setenv("VELLUM_DRIVE_C", m_driveC.c_str(), 1);
        // The session's runtime directory too, so that nothing a test starts
        // or asks (the help program, say) reaches the user's real session.
        char runtimePattern[] = "/tmp/vellum-run-XXXXXX";
        ASSERT_NE(::mkdtemp(runtimePattern), nullptr);
        m_runtimeDir = runtimePattern;
        ::setenv("XDG_RUNTIME_DIR", m_runtimeDir.c_str(), 1);
    }

    void TearDown() override {
        ::unsetenv("VELLUM_WINDIR");
        ::unsetenv("VELLUM_DRIVE_C");
        ::unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(m_runtimeDir);
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(m_root);
    }

    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::string m_root;
    std::string m_windir;
    std::string m_driveC;
    std::string m_runtimeDir;
};
