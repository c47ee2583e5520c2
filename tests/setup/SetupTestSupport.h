#pragma once
// A temporary Windows directory and drive C: with a distribution disk as
// the current directory, and compressed files to put on it.

#include "tests/system/TempDirs.h"

#include <string>
#include <vector>

class SetupDiskTest : public TempDirTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts a file on the disk, compressed when bCompress is set, with the
    // execute permission when bExecutable is set.
    void PutOnDisk(const std::string& name, const std::string& bytes, bool bCompress = true,
                   bool bExecutable = false);
    static std::string Compressed(const std::string& bytes, char chMissing);
    // The names in a host directory, sorted; empty when it does not exist.
    static std::vector<std::string> ListDirectory(const std::string& dir);
    static bool IsExecutable(const std::string& path);

    std::string m_disk;
    std::string m_previousDir;
};
