/*
 * Gives each installer test a scratch distribution disk that is also the process's current
 * directory, so that a bare source name such as VELLUM.EX_ is found there. SetUp builds the disk
 * inside the base fixture's root, and TearDown undoes this in reverse order. Tests fill the disk
 * with PutOnDisk and check the outcome with ListDirectory and IsExecutable.
 */
#include "tests/setup/SetupTestSupport.h"

#include "platform/lz/SzddCompressor.h"
#include "platform/system/StringTable.h"
#include "setup/SetupResources.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

void SetupDiskTest::SetUp() {
    TempDirTest::SetUp();
    AfxRegisterStringTable(SetupStrings());
    m_disk = m_root + "/disk";
    std::filesystem::create_directory(m_disk);
    m_previousDir = std::filesystem::current_path();
    std::filesystem::current_path(m_disk);
}

void SetupDiskTest::TearDown() {
    // The current directory lies inside m_root, so it is left before the base class takes its
    // turn.
    std::filesystem::current_path(m_previousDir);
    TempDirTest::TearDown();
}

std::string SetupDiskTest::Compressed(const std::string& bytes, char chMissing) {
    std::vector<BYTE> out;
    EXPECT_TRUE(SzddCompressor::Compress(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(),
                                         BYTE(chMissing), out));
    return std::string(out.begin(), out.end());
}

void SetupDiskTest::PutOnDisk(const std::string& name, const std::string& bytes, bool bCompress,
                              bool bExecutable) {
    const std::string path = m_disk + "/" + name;
    WriteFile(path, bCompress ? Compressed(bytes, 'E') : bytes);
    ::chmod(path.c_str(), bExecutable ? 0755 : 0644);
}

std::vector<std::string> SetupDiskTest::ListDirectory(const std::string& dir) {
    std::vector<std::string> names;
    // With an error code the iterator of a missing directory is simply the end iterator, where the
    // plain overload would throw.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        names.push_back(entry.path().filename());
    // The iterator's order is unspecified; sorting makes lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

bool SetupDiskTest::IsExecutable(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IXUSR) != 0;
}
