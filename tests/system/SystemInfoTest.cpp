/*
 * Checks the free memory figure against the total in /proc/meminfo, and free disk space against a
 * tiny mounted disk and the test's own drive C:. The disk checks run inside RunOnTinyDisk, and
 * their result comes back as an exit code.
 */
#include "platform/system/SystemInfo.h"

#include "ChildProcess.h"
#include "TempDirs.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::uint64_t MemTotal() {
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    std::uint64_t kilobytes = 0;
    while (meminfo >> name >> kilobytes) {
        if (name == "MemTotal:")
            return kilobytes * 1024;
        // Drops the unit and the line end, so that the next read starts at a name; lines without a
        // unit work too.
        meminfo.ignore(64, '\n');
    }
    // Zero means the entry was not found, which the caller's ASSERT_GT turns into a failure.
    return 0;
}

} // namespace

TEST(SystemInfo, freeMemoryIsPartOfTheTotalInBytes) {
    std::uint64_t total = MemTotal();
    ASSERT_GT(total, 0u);
    std::uint64_t available = GetFreeMemory();
    EXPECT_GT(available, 0u);
    EXPECT_LE(available, total);
    EXPECT_EQ(available % 1024, 0u);
}

class SystemInfoTest : public TempDirTest {};

TEST_F(SystemInfoTest, freeDiskSpaceFollowsWhatIsWritten) {
    std::string disk = m_root + "/disk";
    fs::create_directory(disk);
    int code = RunOnTinyDisk(disk.c_str(), [&] {
        if (GetFreeDiskSpace(disk.c_str()) != 16384)
            return 1;
        { std::ofstream(disk + "/half", std::ios::binary) << std::string(8192, 'x'); }
        // The stream above is closed by its own block, so its 8192 bytes are written out before
        // this measurement: 16384 - 8192 = 8192.
        if (GetFreeDiskSpace((disk + "/half").c_str()) != 8192)
            return 2;
        // A file still to be made is measured on the disk it would go to.
        return GetFreeDiskSpace((disk + "/new/dir/file.txt").c_str()) == 8192 ? 0 : 3;
    });
    if (code == kChildSkipped)
        GTEST_SKIP() << "cannot mount a small file system here";
    EXPECT_EQ(code, 0);
}

TEST_F(SystemInfoTest, freeDiskSpaceTakesDosPaths) {
    // Other programs write to the same disk meanwhile: allow for that.
    double expected = static_cast<double>(fs::space(m_driveC).available);
    EXPECT_NEAR(static_cast<double>(GetFreeDiskSpace("C:\\")), expected, 64e6);
    EXPECT_NEAR(static_cast<double>(GetFreeDiskSpace("C:\\NO\\SUCH\\FILE.TXT")), expected, 64e6);
}
