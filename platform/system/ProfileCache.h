#pragma once
// The parsed profile files of the program. A file is read again only when
// it has changed on disk since it was last read or written.

#include "platform/system/ProfileFile.h"

#include <map>
#include <memory>
#include <string>
#include <sys/types.h>

class CProfileCache {
public:
    // The file's contents (empty when it does not exist), or nullptr when it
    // exists but cannot be read.
    std::shared_ptr<const CProfileFile> Load(const std::string& path);
    // Records what was just written to the file.
    void Store(const std::string& path, const CProfileFile& profile);

private:
    struct Identity {
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = 0;
        long mtimeSec = 0;
        long mtimeNsec = 0;
        friend bool operator==(const Identity&, const Identity&) = default;
    };
    struct Entry {
        Identity identity;
        bool bSettled = false; // last changed well before it was read
        std::shared_ptr<const CProfileFile> profile;
    };

    static bool GetIdentity(const std::string& path, Identity* pIdentity, int* pError);
    static bool IsSettled(const Identity& identity);

    std::map<std::string, Entry> m_entries;
};

// The program's one cache.
CProfileCache& ProfileCache();
