#include "platform/system/ProfileCache.h"

#include "platform/system/SettingsFile.h"

#include <cerrno>
#include <ctime>
#include <sys/stat.h>

bool CProfileCache::GetIdentity(const std::string& path, Identity* pIdentity, int* pError) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        *pError = errno;
        return false;
    }
    *pIdentity = {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    return true;
}

// File times advance in ticks of a few milliseconds, so a file rewritten
// with the same size within one tick of being read looks unchanged. Only a
// file whose last change lies clearly before the moment it was read is
// trusted from the cache; a recent one is read again every time.
bool CProfileCache::IsSettled(const Identity& identity) {
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    return identity.mtimeSec + 2 < now.tv_sec;
}

std::shared_ptr<const CProfileFile> CProfileCache::Load(const std::string& path) {
    Identity identity;
    int osError = 0;
    if (!GetIdentity(path, &identity, &osError)) {
        m_entries.erase(path);
        if (osError == ENOENT)
            return std::make_shared<const CProfileFile>();
        return nullptr;
    }
    auto it = m_entries.find(path);
    if (it != m_entries.end() && it->second.bSettled && it->second.identity == identity)
        return it->second.profile;
    std::string text;
    if (ReadSettingsFile(path, &text) != 0) {
        m_entries.erase(path);
        return nullptr;
    }
    auto profile = std::make_shared<const CProfileFile>(text);
    m_entries[path] = {identity, IsSettled(identity), profile};
    return profile;
}

void CProfileCache::Store(const std::string& path, const CProfileFile& profile) {
    Identity identity;
    int osError = 0;
    if (GetIdentity(path, &identity, &osError))
        m_entries[path] = {identity, IsSettled(identity),
                           std::make_shared<const CProfileFile>(profile)};
    else
        m_entries.erase(path);
}

CProfileCache& ProfileCache() {
    static CProfileCache cache;
    return cache;
}
