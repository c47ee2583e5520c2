#pragma once
// A window. It wraps a Qt widget and delivers what happens to the widget
// (creation, size, close, timers, mouse, dropped files) as window messages
// through the message maps, so that window classes bind messages to On...
// handlers as they always did.

#include "platform/framework/CmdTarget.h"
#include "platform/framework/Point.h"
#include "platform/framework/Rect.h"
#include "platform/system/CString.h"

#include <map>
#include <memory>

class QWidget;
class CFont;
class CFrameWnd;
struct CCreateContext;
class CWndBridge;

using LPRECT = RECT*;
using LPCRECT = const RECT*;

// A top-level window's placement in the 16-bit layout: eleven words. The
// normal position is the window's rectangle when it is neither minimized nor
// maximized, in screen coordinates, up to but not including right and bottom.
struct WINDOWPLACEMENT {
    UINT length = 0;
    UINT flags = 0;
    UINT showCmd = 0;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};
static_assert(sizeof(WINDOWPLACEMENT) == 22);
using LPWINDOWPLACEMENT = WINDOWPLACEMENT*;

constexpr UINT WPF_SETMINPOSITION = 0x0001;
constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hWnd);
    // TRUE while a window's message handler runs, even when it lets the
    // window system's events through (as UpdateWindow does for a dialog).
    static BOOL IsInMessageHandler();

    // Creation in the old order: PreCreateWindow may change the record, the
    // widget is made, and WM_CREATE reaches OnCreate (-1 from it fails Create).
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    virtual BOOL DestroyWindow();

    BOOL ShowWindow(int nCmdShow);
    void UpdateWindow();
    void Invalidate(BOOL bErase = TRUE);
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    void SetWindowText(LPCSTR lpszString);
    // The font the window draws its text in, as the screen realises it; the
    // window does not own it.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const { return m_pFont; }
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    CWnd* GetParent() const;
    CFrameWnd* GetParentFrame() const;
    // The window that gets the window's notices and commands: the owner when
    // one was set (a bar placed in another program's window), else the parent.
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetOwner() const;
    CWnd* GetDescendantWindow(UINT nID) const;
    void BringWindowToTop();
    void SetFocus();
    void DragAcceptFiles(BOOL bAccept = TRUE);
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    // The placement of a top-level window; FALSE for a window that is gone.
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    // Moves the window to the record's normal position and shows it with its
    // show command; a minimized window with WPF_RESTORETOMAXIMIZED restores maximized.
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    // Centres a window over its owner (the screen when it has none), then
    // moves it back inside the screen where it would stick out.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    // Moves, sizes and orders the window as the SWP_ flags allow.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    UINT GetDlgCtrlID() const { return m_nID; }

    // The child control of that id, or nullptr.
    CWnd* GetDlgItem(int nID) const;
    void SetDlgItemText(int nID, LPCSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    // Makes this object the window object of an existing window (a dialog's
    // control), which from then on delivers its messages here.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // The window that has the keyboard focus, or nullptr.
    static CWnd* GetFocus();
    DWORD GetStyle() const { return m_dwStyle; }

    // A timer delivering WM_TIMER with nIDEvent every nElapse milliseconds;
    // setting an id again restarts it.
    UINT SetTimer(UINT nIDEvent, UINT nElapse, void (*lpfnTimer)() = nullptr);
    BOOL KillTimer(UINT nIDEvent);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Sends the message to every window below this one, parents before children.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // WM_COMMAND: a control's notification goes to the map; a command is routed.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default();
    // Called after the window is gone; frames and views delete themselves here.
    virtual void PostNcDestroy();

    // The widget behind the window, for the platform's own classes.
    QWidget* GetWidget() const { return m_pWidget; }
    // The widget that child windows are placed in (the client area).
    virtual QWidget* GetClientWidget() const;

protected:
    // Makes the widget for the creation record; the default is a plain widget.
    virtual QWidget* CreateWidget(QWidget* pParentWidget, const CREATESTRUCT& cs);
    // Makes the window from an existing widget (controls and dialogs that wrap one).
    void AttachWidget(QWidget* pWidget, UINT nID, DWORD dwStyle);
    void DetachWidget();
    // The notification a control sends its parent window.
    void NotifyParent(UINT nCode);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    void OnDestroy();
    void OnTimer(UINT nIDEvent);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnDropFiles(HDROP hDropInfo);
    void OnSysColorChange();
    void OnPaint();

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    QWidget* m_pWidget = nullptr;
    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
    CFont* m_pFont = nullptr;
    HWND m_hWndOwner = nullptr;

private:
    friend class CWndBridge;
    friend class CDialogBuilder;
    void InstallBridge();
    std::unique_ptr<CWndBridge> m_pBridge;
    BOOL m_bCreateFailed = FALSE;
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
    // The message being handled, for Default().
    struct CurrentMsg {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    } m_currentMsg;
};
