#pragma once
// The multi-line EDIT control as a window: the control itself (platform/edit)
// with the operations the framework and programs call on it. Offsets are
// byte offsets into the control's text (a CR LF counts two).
//
// A CEdit either owns its window (Create), or speaks for the EDIT window of
// another window object: an edit view is itself the control's window, and
// its GetEditCtrl() is a CEdit over that same window.

#include "platform/edit/TextKind.h"
#include "platform/framework/Wnd.h"

#include <memory>

struct HGDIOBJ__;

class EditControl;
class CEditView;
class CFont;

// Edit styles.
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_READONLY = 0x0800;

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit();
    ~CEdit() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The window of a CEdit that speaks for another window object is that
    // object's: destroying it destroys the owner's window.
    BOOL DestroyWindow() override;

    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const; // MAKELONG(start, end)
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo = TRUE);
    void ReplaceSel(const CString& strNewText, BOOL bCanUndo = TRUE);
    void LimitText(int nChars = 0);
    int GetLimitText() const;
    // One tab stop every nEachStop dialog units.
    BOOL SetTabStops(int nEachStop);
    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();
    void Cut();
    void Copy();
    void Paste();
    void Clear();
    void SelectAll();
    BOOL CanPaste() const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    void GetRect(LPRECT lpRect) const;

    // The control's font. The font object stays the caller's and must live
    // as long as the control uses it; nullptr goes back to the system font,
    // and GetFont is nullptr while the control shows the system font.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    // The control's text (every byte value, NUL included). SetText is an
    // edit and notifies EN_CHANGE; SetWindowText of a multi-line control
    // does not, as the old control's WM_SETTEXT did not.
    CString GetText() const;
    BOOL SetText(const CString& strText);
    int GetTextLength() const;
    void SetWindowText(LPCSTR lpszString);
    // Every byte of the text, NUL included.
    void SetWindowText(const CString& strText);
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;

    // How the text reads (line breaks, UTF-8 or the ANSI code page), as
    // SetText and SetWindowText decide it from the bytes; SetTextKind keeps
    // the kind of a text moved here from another control.
    TextKind GetTextKind() const;
    void SetTextKind(TextKind kind);

    // The bytes of the text, valid and unchanged until UnlockBuffer, NUL after them.
    LPCSTR LockBuffer();
    void UnlockBuffer();

    // The control behind the window, for the platform's classes.
    EditControl* GetControl() const { return m_pControl; }

private:
    friend class CEditView;
    // Sends the control's notifications as those of pWnd's window.
    void ConnectNotifications(CWnd* pWnd);
    // The control and its window leave this object, which is left without one.
    std::unique_ptr<EditControl> ReleaseControl();
    // From now on this object speaks for pOwner's window and its control.
    void SpeakFor(CWnd* pOwner, EditControl* pControl);
    static void DrawInSystemFontUntilSet(EditControl* pControl);

    std::unique_ptr<EditControl> m_pOwnedControl;
    EditControl* m_pControl = nullptr;
    CWnd* m_pOwner = nullptr;
    BOOL m_bSettingText = FALSE;
    HGDIOBJ__* m_hFont = nullptr;
};
