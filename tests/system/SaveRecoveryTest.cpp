// What a kill during a save leaves, and what the next start does with it:
// the file is the old or the new contents, whole; a temporary file is
// removed; the old contents of a file rewritten in place are offered back.

#include "platform/system/ReplaceFile.h"
#include "platform/system/SaveJournal.h"

#include "TempDirs.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <poll.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void SaveOrExit(const std::string& path, const std::string& text) {
    try {
        CReplaceFile file;
        if (!file.Open(path.c_str()))
            ::_exit(2);
        file.Write(text.data(), text.size());
        file.Commit();
    } catch (CFileException* e) {
        delete e;
        ::_exit(3);
    }
}

// Runs the steps in a child process that then dies without any clean-up,
// as a killed one does.
void RunAndDie(const std::function<void()>& steps) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        steps();
        ::raise(SIGKILL);
    }
    ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
}

ino_t InodeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_ino;
}

} // namespace

class SaveRecoveryTest : public TempDirTest {
protected:
    std::vector<std::string> Entries(const std::string& dir) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    bool NotesRemain() const {
        if (!fs::exists(m_windir + "/.saving"))
            return false;
        for (const auto& entry : fs::recursive_directory_iterator(m_windir + "/.saving"))
            std::cerr << "left: " << entry.path() << "\n";
        return true;
    }

    // Saves the two texts in turn in a child and kills it at a random moment
    // once it has saved once. The caller checks what the kill left.
    void KillWhileSaving(const std::string& path, const std::string& a, const std::string& b,
                         std::mt19937& random) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            for (bool bFirst = true;; bFirst = false) {
                SaveOrExit(path, b);
                if (bFirst && ::write(ready[1], "x", 1) != 1)
                    ::_exit(4);
                SaveOrExit(path, a);
            }
        }
        ::close(ready[1]);
        pollfd pfd{ready[0], POLLIN, 0};
        bool bStarted = ::poll(&pfd, 1, 30000) == 1;
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(bStarted) << "the child did not save";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
    }
};

TEST_F(SaveRecoveryTest, aKillDuringReplacementLeavesTheOldOrTheNewFileAndNothingAfterTheStart) {
    std::string folder = m_root + "/docs";
    fs::create_directory(folder);
    std::string path = folder + "/doc.txt";
    std::string a(150000, 'a'), b(100000, 'b');
    WriteFile(path, a);
    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int round = 0; round < 40; ++round) {
        KillWhileSaving(path, a, b, random);
        CSaveJournal::Recover();
        std::string text = ReadFile(path);
        ASSERT_TRUE(text == a || text == b) << "round " << round << ": " << text.size() << " bytes";
        ASSERT_EQ(Entries(folder), std::vector<std::string>{"doc.txt"}) << "round " << round;
        ASSERT_FALSE(NotesRemain()) << "round " << round;
    }
}

// With a second hard link the file is rewritten in place: a kill can leave
// it half written, and then its old contents are there to be put back.
TEST_F(SaveRecoveryTest, aKillDuringARewriteInPlaceLeavesTheOldContentsToPutBack) {
    std::string folder = m_root + "/docs";
    fs::create_directory(folder);
    std::string path = folder + "/doc.txt";
    std::string a(150000, 'a'), b(100000, 'b');
    WriteFile(path, a);
    fs::create_hard_link(path, folder + "/second-name.txt");
    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int round = 0; round < 40; ++round) {
        KillWhileSaving(path, a, b, random);
        std::vector<CInterruptedSave> saves = CSaveJournal::Recover();
        ASSERT_LE(saves.size(), 1u);
        if (!saves.empty()) {
            EXPECT_EQ(saves[0].strFileName, path.c_str());
            ASSERT_TRUE(CSaveJournal::PutBack(saves[0]));
        }
        std::string text = ReadFile(path);
        ASSERT_TRUE(text == a || text == b) << "round " << round << ": " << text.size() << " bytes";
        ASSERT_EQ(Entries(folder), (std::vector<std::string>{"doc.txt", "second-name.txt"}));
        ASSERT_FALSE(NotesRemain()) << "round " << round;
    }
}

TEST_F(SaveRecoveryTest, theStartRemovesATemporaryFileAndNothingElse) {
    std::string path = m_root + "/doc.txt";
    WriteFile(path, "the document");
    std::string temp = m_root + "/" + CSaveJournal::TemporaryNameFor(path);
    RunAndDie([&] {
        CSaveJournal::BeginTemporary(temp);
        std::ofstream(temp) << "the new text";
        // A note can name only a temporary file to be removed.
        CSaveJournal::BeginTemporary(path);
    });
    ASSERT_TRUE(fs::exists(temp));
    EXPECT_TRUE(CSaveJournal::Recover().empty());
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_EQ(ReadFile(path), "the document");
    EXPECT_FALSE(NotesRemain());
}

TEST_F(SaveRecoveryTest, theKeptContentsGoBackOnlyIntoTheFileTheyCameFrom) {
    std::string path = m_root + "/doc.txt";
    struct Case {
        const char* name;
        bool bReplaceFile;
        bool bPutBack;
        const char* after;
    } cases[] = {
        {"put back", false, true, "old contents"},
        {"declined", false, false, "half wri"},
        {"another file now", true, true, "another file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(path, "old contents");
        CFileIdentity identity{0, InodeOf(path)};
        struct stat st {};
        ::stat(path.c_str(), &st);
        identity.dev = st.st_dev;
        RunAndDie([&] {
            std::string note;
            if (CSaveJournal::BeginInPlace(path, identity, "old contents", &note) != 0)
                ::_exit(1);
            std::ofstream(path, std::ios::trunc) << "half wri";
        });
        if (c.bReplaceFile) {
            // Moved away rather than removed, so that its inode is not reused.
            fs::rename(path, m_root + "/moved.txt");
            WriteFile(m_root + "/other.txt", "another file");
            fs::rename(m_root + "/other.txt", path);
        }
        std::vector<CInterruptedSave> saves = CSaveJournal::Recover();
        ASSERT_EQ(saves.size(), 1u);
        EXPECT_EQ(saves[0].strFileName, path.c_str());
        if (c.bPutBack) {
            EXPECT_EQ(CSaveJournal::PutBack(saves[0]), c.bReplaceFile ? FALSE : TRUE);
        }
        if (!c.bPutBack || c.bReplaceFile)
            CSaveJournal::End(saves[0].strNote);
        EXPECT_EQ(ReadFile(path), c.after);
        EXPECT_FALSE(NotesRemain());
    }
}
