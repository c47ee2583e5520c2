/*
 * Builds logical fonts and hands their records back. Both creation calls end in
 * CreateFontIndirect, which copies the record into a new handle and attaches it, so the caller's
 * record need not outlive the call.
 */
#include "platform/gdi/Font.h"

#include "platform/gdi/GdiHandle.h"

#include <cstring>

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
    // An object that already holds a handle is refused, so the attached font is never replaced
    // here.
    if (lpLogFont == nullptr || m_hObject != nullptr)
        return FALSE;
    HGDIOBJ hFont = AfxNewGdiHandle(HGDIOBJ__::Kind::Font);
    hFont->logFont = *lpLogFont;
    // A face name that fills the whole field is cut so that it stays terminated.
    hFont->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return Attach(hFont);
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                       LPCSTR lpszFacename) {
    LOGFONT lf;
    lf.lfHeight = static_cast<INT16>(nHeight);
    lf.lfWidth = static_cast<INT16>(nWidth);
    lf.lfEscapement = static_cast<INT16>(nEscapement);
    lf.lfOrientation = static_cast<INT16>(nOrientation);
    lf.lfWeight = static_cast<INT16>(nWeight);
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    // strncpy fills the rest of the field with zeros, which matters because the realizer's cache
    // key is made of the record's raw bytes. CreateFontIndirect sets the last byte.
    if (lpszFacename != nullptr)
        std::strncpy(lf.lfFaceName, lpszFacename, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::GetLogFont(LOGFONT* pLogFont) const {
    return pLogFont != nullptr && GetObject(sizeof(LOGFONT), pLogFont) == sizeof(LOGFONT);
}

CFont* CFont::FromHandle(HFONT hFont) {
    // Liveness is checked first because the kind is read through the handle; the kind must match
    // before the downcast.
    if (!AfxIsLiveGdiHandle(hFont) || hFont->kind != HGDIOBJ__::Kind::Font)
        return nullptr;
    return static_cast<CFont*>(CGdiObject::FromHandle(hFont));
}
