#pragma once
// A static control of a dialog: a text, an icon, or a black frame or
// rectangle (the rules between parts of a dialog).

#include "platform/framework/Wnd.h"
#include "platform/gdi/WinGdi.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic();
    ~CStatic() override;

    // The icon an SS_ICON control shows; returns the one shown before.
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const { return m_hIcon; }

private:
    HICON m_hIcon = nullptr;
};
