/*
 * Records saves under way as small files, so that the next start can settle those whose process is
 * gone. WriteNote creates the note under a name that begins with the process id; a rewrite in
 * place also gets a copy of the old contents beside it, at the note's path plus a suffix. That
 * path is the handle the caller holds until it calls End, which removes note and copy. Recover
 * reads the same folder, passes over notes of running copies, clears leftover temporary files and
 * returns the interrupted rewrites, which PutBack can undo one by one.
 */
#include "platform/system/SaveJournal.h"

#include "platform/system/FileBytes.h"
#include "platform/system/WindowsDirectory.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kTemporary[] = "T";
constexpr char kInPlace[] = "P";
constexpr char kCopySuffix[] = ".old";

std::string BaseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ReadLink(const std::string& path) {
    char buf[PATH_MAX];
    ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
    // readlink adds no NUL and cuts a long target silently, so a result that fills the buffer
    // counts as a failure.
    return n > 0 && n < static_cast<ssize_t>(sizeof buf)
               ? std::string(buf, static_cast<std::size_t>(n))
               : std::string();
}

std::string ProgramName() {
    std::string name = BaseName(ReadLink("/proc/self/exe"));
    return name.empty() ? "program" : name;
}

std::string JournalRoot() {
    return GetWindowsDirectory().str() + "/.saving";
}

// The program's folder of notes. It exists only while a note is in it.
std::string JournalFolder() {
    return JournalRoot() + "/" + ProgramName();
}

// Each removal fails harmlessly while the folder holds another note.
void RemoveEmptyJournalFolder() {
    ::rmdir(JournalFolder().c_str());
    ::rmdir(JournalRoot().c_str());
}

void SyncPath(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A new note named after the process that keeps it, holding the text.
int WriteNote(const std::string& text, bool bSync, std::string* pNote,
              const std::string* pCopy = nullptr) {
    std::string folder = JournalFolder();
    std::string path;
    int fd = -1;
    // Another copy may remove the folder when it empties it, between the
    // folder's making and the note's.
    for (int i = 0; i < 3 && fd < 0; ++i) {
        ::mkdir(JournalRoot().c_str(), 0700);
        ::mkdir(folder.c_str(), 0700);
        // The name comes out like 1234-Ab3xYz: the process id lets Recover tell whose note it is,
        // and mkostemp fills in the rest.
        path = folder + "/" + std::to_string(::getpid()) + "-XXXXXX";
        fd = ::mkostemp(path.data(), O_CLOEXEC);
        if (fd < 0 && errno != ENOENT)
            break;
    }
    if (fd < 0)
        return errno;
    int osError = 0;
    // The copy is whole before the note says there is one.
    if (pCopy) {
        int fdCopy =
            ::open((path + kCopySuffix).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        osError = fdCopy < 0 ? errno : WriteAll(fdCopy, pCopy->data(), pCopy->size());
        if (osError == 0 && ::fsync(fdCopy) != 0)
            osError = errno;
        if (fdCopy >= 0)
            ::close(fdCopy);
    }
    if (osError == 0)
        osError = WriteAll(fd, text.data(), text.size());
    if (osError == 0 && bSync && ::fsync(fd) != 0)
        osError = errno;
    ::close(fd);
    if (osError != 0) {
        // End also removes a copy already written. *pNote stays untouched, so BeginTemporary then
        // returns an empty path.
        CSaveJournal::End(path);
        return osError;
    }
    // Syncing the folder makes the entries of note and copy last through a crash, not just their
    // contents.
    if (bSync)
        SyncPath(folder);
    *pNote = path;
    return 0;
}

// A note whose process still runs this program belongs to a save under way.
bool IsKeptByARunningCopy(const std::string& noteName) {
    // strtol stops at the dash, so 1234-Ab3xYz gives 1234. A name without a leading number gives 0
    // and counts as nobody's.
    long pid = std::strtol(noteName.c_str(), nullptr, 10);
    if (pid <= 0 || pid == ::getpid())
        return pid == ::getpid();
    // The process id may have been reused since, so the process must also run the same executable.
    // A link that cannot be read counts as not running.
    std::string exe = ReadLink("/proc/" + std::to_string(pid) + "/exe");
    return !exe.empty() && exe == ReadLink("/proc/self/exe");
}

struct Note {
    std::string kind, path;
    CFileIdentity identity;
};

bool ReadNote(const std::string& path, Note* pNote) {
    std::string text;
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int osError = ReadAllFromStart(fd, &text);
    ::close(fd);
    std::istringstream in(text);
    if (osError != 0 || !std::getline(in, pNote->kind) || !std::getline(in, pNote->path))
        return false;
    unsigned long long dev = 0, ino = 0;
    // Only a rewrite in place needs the third line, with device and inode; for a temporary file
    // both stay 0.
    if (pNote->kind == kInPlace && !(in >> dev >> ino))
        return false;
    pNote->identity = {static_cast<dev_t>(dev), static_cast<ino_t>(ino)};
    return pNote->kind == kTemporary || pNote->kind == kInPlace;
}

// Only a name this program gives its temporary files is removed, whatever
// a note says.
bool IsTemporaryName(const std::string& path) {
    std::string name = BaseName(path);
    std::string mark = "." + ProgramName() + "~";
    // With a program called edit, .a.txt.edit~Ab3xYz has the mark .edit~ at 6, and 6 + 6 + 6 is
    // its whole length, 18. Taking the last mark allows for a target whose own name contains one.
    auto at = name.rfind(mark);
    return name.size() > 1 && name[0] == '.' && at != std::string::npos && at > 0 &&
           name.size() == at + mark.size() + 6;
}

} // namespace

std::string CSaveJournal::TemporaryNameFor(const std::string& strTarget) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::string suffix;
    // sizeof counts the closing NUL, so taking 1 off keeps the index within 0 to 61.
    for (int i = 0; i < 6; ++i)
        suffix += kLetters[random() % (sizeof kLetters - 1)];
    return "." + BaseName(strTarget) + "." + ProgramName() + "~" + suffix;
}

std::string CSaveJournal::BeginTemporary(const std::string& strTemp) {
    std::string note;
    // A leftover temporary file is untidy but loses nothing, so the note is
    // not synced: it only has to outlive the process.
    WriteNote(std::string(kTemporary) + "\n" + strTemp + "\n", false, &note);
    return note;
}

int CSaveJournal::BeginInPlace(const std::string& strTarget, const CFileIdentity& identity,
                               const std::string& oldContents, std::string* pNote) {
    std::ostringstream text;
    text << kInPlace << "\n"
         << strTarget << "\n"
         << static_cast<unsigned long long>(identity.dev) << " "
         << static_cast<unsigned long long>(identity.ino) << "\n";
    return WriteNote(text.str(), true, pNote, &oldContents);
}

// An empty path means no note was written, and callers may pass it freely; without this test the
// first unlink would hit a file called .old in the current directory.
void CSaveJournal::End(const std::string& strNote) {
    if (strNote.empty())
        return;
    ::unlink((strNote + kCopySuffix).c_str());
    ::unlink(strNote.c_str());
    RemoveEmptyJournalFolder();
}

std::vector<CInterruptedSave> CSaveJournal::Recover() {
    std::vector<CInterruptedSave> saves;
    std::string folder = JournalFolder();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        RemoveEmptyJournalFolder();
        return saves;
    }
    // The names are gathered first because the loop below deletes entries from this same folder.
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.')
            names.push_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : names) {
        std::string path = folder + "/" + name;
        // For 1234-Ab3xYz.old the note is 1234-Ab3xYz, so note and copy get the same answer about
        // their process.
        bool bCopy = name.size() > 4 && name.compare(name.size() - 4, 4, kCopySuffix) == 0;
        std::string noteName = bCopy ? name.substr(0, name.size() - 4) : name;
        if (IsKeptByARunningCopy(noteName))
            continue;
        if (bCopy) {
            // A copy whose note was never written: the rewrite never began.
            struct stat st;
            if (::lstat((folder + "/" + noteName).c_str(), &st) != 0)
                ::unlink(path.c_str());
            // While its note exists, a copy is left for the note's own turn.
            continue;
        }
        Note note;
        struct stat st;
        if (ReadNote(path, &note) && note.kind == kInPlace &&
            ::stat((path + kCopySuffix).c_str(), &st) == 0) {
            // Note and copy stay on disk, so a save that is not put back is listed again at the
            // next start.
            saves.push_back({CString(note.path), path});
            continue;
        }
        if (note.kind == kTemporary && IsTemporaryName(note.path))
            ::unlink(note.path.c_str());
        // Unreadable notes and rewrites without a copy also end here, as there is nothing to offer
        // back.
        End(path);
    }
    RemoveEmptyJournalFolder();
    return saves;
}

BOOL CSaveJournal::PutBack(const CInterruptedSave& save) {
    Note note;
    if (!ReadNote(save.strNote, &note) || note.kind != kInPlace)
        return FALSE;
    int fdCopy = ::open((save.strNote + kCopySuffix).c_str(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    std::string contents;
    int osError = fdCopy < 0 ? errno : ReadAllFromStart(fdCopy, &contents);
    if (fdCopy >= 0)
        ::close(fdCopy);
    if (osError != 0)
        return FALSE;
    int fd = ::open(note.path.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return FALSE;
    struct stat st;
    // Another file may have taken the name since the kill. Device and inode must match the note,
    // or the old contents would overwrite unrelated data.
    bool bSameFile = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                     CFileIdentity{st.st_dev, st.st_ino} == note.identity;
    osError = bSameFile ? RewriteInPlace(fd, contents) : EINVAL;
    ::close(fd);
    if (osError != 0)
        return FALSE;
    // The copy goes only once the old contents are back; each earlier return keeps it for another
    // try.
    End(save.strNote);
    return TRUE;
}
