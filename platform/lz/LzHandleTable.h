#pragma once
// The files the expansion library has open, by handle. Handles are small
// positive numbers, so that every negative result stays an error code.

#include "platform/lz/SzddHeader.h"

#include <vector>

struct LzFile {
    int fd = -1;
    bool bWrite = false;
    bool bCompressed = false;
    SzddHeader header;
};

class LzHandleTable {
public:
    static LzHandleTable& Instance();

    // Takes ownership of the file's descriptor and returns its handle.
    int Add(const LzFile& file);
    // The open file of the handle, or nullptr.
    LzFile* Find(int h);
    // Closes the file and frees its handle; an unknown handle is ignored.
    void Close(int h);

private:
    std::vector<LzFile> m_files; // by handle - 1; fd -1 marks a free slot
};
