#pragma once
// The base of the drawing objects (fonts, pens, brushes, bitmaps). An object
// owns the handle it created and deletes it with itself; stock objects are
// never deleted.

#include "platform/gdi/WinGdi.h"

class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }

    // Takes over a handle; FALSE when this object already holds one.
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    // Deletes the handle (a stock object is only let go); FALSE when there is none.
    BOOL DeleteObject();
    BOOL CreateStockObject(int nIndex);
    // Copies the object's description (LOGFONT, LOGPEN, LOGBRUSH or BITMAP)
    // into the buffer; the number of bytes copied, 0 when it does not fit.
    int GetObject(int nCount, void* lpObject) const;

    // The object that holds a live handle: its owner, or a wrapper that the
    // handle keeps for itself; nullptr for a deleted or unknown handle.
    static CGdiObject* FromHandle(HGDIOBJ hObject);
};

// Deletes a handle made by one of the Create calls; stock objects stay.
BOOL DeleteObject(HGDIOBJ hObject);
