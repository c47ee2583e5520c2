/*
 * Passes reads and writes on to whichever file object the constructor was given; the other pointer
 * stays nullptr, so Read on a storing archive returns 0.
 */
#include "platform/framework/Archive.h"

CArchive::CArchive(CFile* pFile, UINT nMode) : m_nMode(nMode), m_pFile(pFile) {}

CArchive::CArchive(CReplaceFile* pFile, UINT nMode) : m_nMode(nMode), m_pReplaceFile(pFile) {}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
    return m_pFile ? m_pFile->Read(lpBuf, nMax) : 0;
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
    if (m_pReplaceFile)
        m_pReplaceFile->Write(lpBuf, nMax);
    else if (m_pFile)
        m_pFile->Write(lpBuf, nMax);
}
