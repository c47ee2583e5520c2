#pragma once
// The multi-line EDIT control as a window: the control itself (platform/edit)
// with the operations the framework and programs call on it. Offsets are
// byte offsets into the control's text (a CR LF counts two).

#include "platform/framework/Wnd.h"

#include <memory>

class EditControl;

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

    // The control's text (every byte value, NUL included).
    CString GetText() const;
    BOOL SetText(const CString& strText);
    int GetTextLength() const;
    void SetWindowText(LPCSTR lpszString);
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;

    // The bytes of the text, valid and unchanged until UnlockBuffer, NUL after them.
    LPCSTR LockBuffer();
    void UnlockBuffer();

    // The control behind the window, for the platform's classes.
    EditControl* GetControl() const { return m_pControl.get(); }

private:
    std::unique_ptr<EditControl> m_pControl;
};
