#pragma once
// A document window inside the main window, on a QMdiSubWindow. Its changes
// of state (restored, minimized, maximized) arrive as WM_SIZE with the size
// type, as they did.

#include "platform/framework/FrameWnd.h"

class CMDIFrameWnd;
class QMdiSubWindow;

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    BOOL LoadFrame(UINT nIDResource,
                   DWORD dwDefaultStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();
    void MDIDestroy();

    // -1 is the default show command: shown normally unless a derived frame decides.
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    BOOL DestroyWindow() override;

    // The size type the window is in now (SIZE_RESTORED, SIZE_MINIMIZED, SIZE_MAXIMIZED).
    UINT GetSizeType() const;

    // The menu shown while this window is active (the document type's menu).
    UINT m_nIDMenuShared = 0;

protected:
    QWidget* CreateWidget(QWidget* pParentWidget, const CREATESTRUCT& cs) override;
    QWidget* GetClientWidget() const override;
    // The framework's size handling of a document window: lays out its view.
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    QMdiSubWindow* m_pSubWindow = nullptr;
};
