#pragma once
// A frame window: the window with a caption, a menu bar, accelerators and a
// status-bar prompt, around a view or, for the main window of a multiple
// document program, around the document windows.

#include "platform/framework/CreateContext.h"
#include "platform/framework/Wnd.h"

class CView;
class CDocument;
class CMenuBar;
class CAccelTable;
class CControlBar;
class QMainWindow;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRect rectDefault;

    // Creates the frame with the menu and accelerator table of the resource id
    // and the caption from the string of that id (first field) or the application title.
    virtual BOOL LoadFrame(UINT nIDResource,
                           DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame whose view has the commands: a child frame for an MDI frame, else this.
    virtual CFrameWnd* GetActiveFrame();

    // Shows the frame (-1: the default show command) and brings it to the top.
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Places the view (child id AFX_IDW_PANE_FIRST) over the client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

    // The message pane of the status bar; SetMessageText(nID) shows the
    // prompt of a command (the string with its id up to a newline).
    virtual void SetMessageText(LPCSTR lpszText);
    void SetMessageText(UINT nID);
    const CString& GetMessageText() const { return m_strMessageText; }
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    // The bars along the frame's edges (toolbar, status bar) by their child-window id.
    CControlBar* GetControlBar(UINT nID) const;
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // Places a bar's widget in the frame's layout: top bars above the client
    // area in the order they were made, bottom bars below it.
    void DockBarWidget(QWidget* pBarWidget, BOOL bTop);

    // The command route from this frame; see the definition.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The menu resource shown in the menu bar, and its state update.
    UINT GetMenuResource() const { return m_nIDMenu; }
    virtual void SetMenuResource(UINT nIDMenu);
    // Runs the update handlers of every item of the menu bar's popups.
    void UpdateMenuState();
    // The item texts of the menu bar as shown (popups and items, for tests and the Window list).
    CMenuBar* GetMenuBar() const { return m_pMenuBar.get(); }

    CString m_strTitle;

protected:
    QWidget* CreateWidget(QWidget* pParentWidget, const CREATESTRUCT& cs) override;
    QWidget* GetClientWidget() const override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST_ID);
    void UpdateFrameTitleForDocument(LPCSTR lpszDocName);
    void LoadAccelTable(UINT nIDResource);
    void LoadFrameIcon(UINT nIDResource);

    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    void OnDestroy();
    void OnDropFiles(HDROP hDropInfo);
    void OnSysColorChange();
    void PostNcDestroy() override;
    // View, Toolbar and View, Status Bar: show or hide the bar, checked while it shows.
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    // The status bar's CAP, NUM and SCRL show while their keys are on.
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

    static constexpr UINT AFX_IDW_PANE_FIRST_ID = 0xE900;

    CView* m_pViewActive = nullptr;
    UINT m_nIDResource = 0;
    UINT m_nIDMenu = 0;
    CString m_strMessageText;
    std::unique_ptr<CMenuBar> m_pMenuBar;
    std::unique_ptr<CAccelTable> m_pAccelTable;
    QMainWindow* m_pMainWindow = nullptr;
    QWidget* m_pClientWidget = nullptr;
};
