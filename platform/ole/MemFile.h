#pragma once
// A file in memory, as the data of a clipboard format or of an embedding
// travels: read and written with the file calls, its bytes taken out or put
// in whole.

#include "platform/system/File.h"

#include <string>

class CMemFile : public CFile {
public:
    // An empty file, or one holding the bytes, positioned at its start.
    explicit CMemFile(const std::string& strBytes = {});

    // All bytes of the file, whatever the position.
    std::string GetBytes() const;
    void SeekToBegin();
};
