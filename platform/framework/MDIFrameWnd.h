#pragma once
// The main window of a multiple-document program: document windows live in
// its client area, a real QMdiArea. The active document window's menu
// replaces the frame's own, and the Window popup lists the open windows.

#include "platform/framework/FrameWnd.h"

#include <vector>

class CMDIChildWnd;
class QMdiArea;
class QMdiSubWindow;

constexpr UINT MDITILE_VERTICAL = 0x0000;
constexpr UINT MDITILE_HORIZONTAL = 0x0001;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    void MDINext();
    void MDICascade();
    // MDITILE_HORIZONTAL: full-width windows one above the other; MDITILE_VERTICAL: side by side.
    void MDITile(int nType = MDITILE_HORIZONTAL);
    // Places the minimized document windows in a row along the bottom of the client area.
    void MDIIconArrange();
    // The document windows in the order they were opened.
    std::vector<CMDIChildWnd*> GetMDIChildren() const;

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // Shows the active document window's menu, or the frame's own when there is none.
    void OnUpdateFrameMenu();

    QMdiArea* GetMDIClient() const { return m_pMDIArea; }
    // Document windows are placed in the MDI area.
    QWidget* GetClientWidget() const override;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnMDIWindowCmd(UINT nID);
    void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
    void OnWindowList(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    friend class CMDIChildWnd;
    void OnChildActivated();
    // Moves a new document window, already of its size, to its default place.
    void PlaceNewChild(QMdiSubWindow* pNew);
    QMdiArea* m_pMDIArea = nullptr;
    int m_nNextChildOffset = 0;
};
