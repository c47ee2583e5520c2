#pragma once
// A logical font. It is only a description until a device context realises
// it: the face is matched to an installed font and the height taken in the
// units of that device (negative the character height, positive the cell
// height, 0 a default size).

#include "platform/gdi/GdiObject.h"

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                    BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                    BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                    LPCSTR lpszFacename);
    // Copies the description; FALSE when the object holds no font.
    BOOL GetLogFont(LOGFONT* pLogFont) const;

    static CFont* FromHandle(HFONT hFont);
};
