#pragma once
// An archive: a document's way to its file. Loading reads a CFile; storing
// writes a CReplaceFile, which takes the place of the old file only when the
// whole document was written.

#include "platform/system/File.h"

class CDocument;

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* pFile, UINT nMode);        // load
    CArchive(CReplaceFile* pFile, UINT nMode); // store
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_nMode == load; }
    BOOL IsStoring() const { return m_nMode == store; }

    // The file being read (nullptr while storing).
    CFile* GetFile() const { return m_pFile; }
    // Read and Write throw CFileException* on failure; Read returns the bytes read.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    void Flush() {}
    void Close() {}

    CDocument* m_pDocument = nullptr;

private:
    UINT m_nMode;
    CFile* m_pFile = nullptr;
    CReplaceFile* m_pReplaceFile = nullptr;
};
