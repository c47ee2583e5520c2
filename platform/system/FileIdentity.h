#pragma once
// Which file a name led to when it was opened: its device and inode. A
// name can later lead elsewhere (the file renamed, a link put in its
// place); the identity tells the two apart.

#include <sys/types.h>

struct CFileIdentity {
    dev_t dev = 0;
    ino_t ino = 0;

    bool IsKnown() const { return ino != 0; }
    friend bool operator==(const CFileIdentity&, const CFileIdentity&) = default;
};
