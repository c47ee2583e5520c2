#pragma once
// The frame that holds a document's view while the document is active in
// place in a container: a window without caption or menu bar, embedded in
// the container's document area at the object's rectangle (grown by the
// resize bar's border when there is one). Its tools go into the container's
// frame (OnCreateControlBars); its accelerators are those of its resource;
// Escape asks the container to end the activation.

#include "platform/framework/FrameWnd.h"

#include <memory>

class CDocTemplate;
class COleCntrFrameWnd;
class COleInPlaceSite;
class COleResizeBar;

class COleIPFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(COleIPFrameWnd)
public:
    COleIPFrameWnd();
    ~COleIPFrameWnd() override;

    // The in-place frame of the template's class, with the in-place
    // resources, holding the document's view (which it gives back to its
    // own frame when it goes) or, for a document without one, a new view of
    // the template's class; not yet shown anywhere. nullptr when the
    // template has no in-place frame class or the frame cannot be made.
    static COleIPFrameWnd* CreateForDocument(CDocTemplate* pTemplate, CDocument* pDoc);

    // Puts the frame into the site's document window, makes its tools in the
    // site's frame window when the site has one, and gives it the keyboard.
    // FALSE, with nothing left in the container, when any step fails.
    BOOL ActivateInPlace(COleInPlaceSite* pSite);
    // Takes the tools out of the container's frame and gives the room back;
    // the frame itself goes with DestroyWindow.
    void DeactivateUI();

    // The container moved or resized the object.
    void SetObjectRect(const CRect& rcPos);
    const CRect& GetObjectRect() const { return m_rectPos; }
    COleInPlaceSite* GetInPlaceSite() const { return m_pInPlaceSite; }
    // The container's frame as the tools see it, while there is one.
    COleCntrFrameWnd* GetContainerFrame() const { return m_pMainFrame.get(); }

    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    // Makes the tools in the container's frame window; the default makes none.
    virtual BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc);

    QWidget* CreateWidget(QWidget* pParentWidget, const CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    // WM_SIZECHILD from the resize bar: the object's new rectangle goes to the container.
    LRESULT OnResizeChild(WPARAM wParam, LPARAM lParam);
    void OnEscape();
    DECLARE_MESSAGE_MAP()

private:
    // Moves the view of another frame into this one, and back.
    void BorrowView(CView* pView);
    void ReturnView();
    COleResizeBar* GetResizeBar() const;
    int GetBorderWidth() const;
    // The frame window's rectangle in the document area for the object's.
    CRect FrameRectFor(const CRect& rcPos) const;

    COleInPlaceSite* m_pInPlaceSite = nullptr;
    CRect m_rectPos;
    std::unique_ptr<COleCntrFrameWnd> m_pMainFrame;
    CView* m_pBorrowedView = nullptr;
    HWND m_hWndViewOwner = nullptr; // by handle: that frame may go first
    int m_nViewIndex = 0;           // its place in its own frame's layout
};
