#pragma once
// Notes kept while a save is under way, of what a kill at that moment would
// leave behind: a temporary file with a name beside the file being saved,
// or the copy of a file's old contents while the file is rewritten in
// place. The notes live in the Windows directory, one folder per program,
// so that the next start of the same program finds the saves that never
// ended: it removes their temporary files and offers the old contents back.

#include "platform/system/CString.h"
#include "platform/system/FileIdentity.h"

#include <string>
#include <vector>

// A rewrite in place that never ended, with the copy of what the file held
// before it began.
struct CInterruptedSave {
    CString strFileName; // host path
    std::string strNote; // the note's path
};

class CSaveJournal {
public:
    // The name a temporary file beside strTarget gets: hidden, and marked as
    // this program's.
    static std::string TemporaryNameFor(const std::string& strTarget);

    // Notes that the temporary file strTemp is about to have a name; returns
    // the note's path, or an empty one when no note could be written (the
    // save goes on: a leftover temporary file loses nothing).
    static std::string BeginTemporary(const std::string& strTemp);
    // Keeps a copy of a file's contents before it is rewritten in place.
    // Returns 0 and the note's path, or the errno value of the failure: a
    // rewrite without the copy must not begin.
    static int BeginInPlace(const std::string& strTarget, const CFileIdentity& identity,
                            const std::string& oldContents, std::string* pNote);
    // The save has ended, well or with its file as it was before.
    static void End(const std::string& strNote);

    // At the start: removes the temporary files of saves that never ended
    // and lists the rewrites in place that never ended.
    static std::vector<CInterruptedSave> Recover();
    // Writes the kept contents back into the file (when it is still the file
    // that was being rewritten) and ends the note. FALSE when the file is
    // another one now or cannot be written; the note then stays.
    static BOOL PutBack(const CInterruptedSave& save);
};
