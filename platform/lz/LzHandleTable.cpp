/*
 * Keeps the open files in slots that are used again: with handles 1 to 3 open, closing 2 makes the
 * next Add return 2. A pointer from Find may dangle after an Add, which can grow the vector.
 */
#include "platform/lz/LzHandleTable.h"

#include <unistd.h>

LzHandleTable& LzHandleTable::Instance() {
    static LzHandleTable table;
    return table;
}

int LzHandleTable::Add(const LzFile& file) {
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        if (m_files[i].fd < 0) {
            m_files[i] = file;
            return static_cast<int>(i) + 1;
        }
    }
    m_files.push_back(file);
    return static_cast<int>(m_files.size());
}

LzFile* LzHandleTable::Find(int h) {
    if (h < 1 || std::size_t(h) > m_files.size() || m_files[std::size_t(h) - 1].fd < 0)
        return nullptr;
    return &m_files[std::size_t(h) - 1];
}

void LzHandleTable::Close(int h) {
    if (LzFile* file = Find(h)) {
        ::close(file->fd);
        file->fd = -1;
    }
}
