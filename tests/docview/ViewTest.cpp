/*
 * Drives the running editor for the view tests: commands go to the main frame as window messages,
 * and the results are read from the active child window's view, its edit control and its document.
 * The helpers go through the main frame or the application, so a test must start the program
 * before it uses them. Opening a file or a window also processes the pending events, so that later
 * calls find the new window active.
 */
#include "tests/docview/ViewTest.h"

#include "docview/PadView.h"

#include "platform/edit/EditControl.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/DocTemplate.h"
#include "platform/framework/Document.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/ole/OleServerDoc.h"

#include <cstdlib>

// The view defaults are the program's statics: each test starts from none.
void ViewTest::SetUp() {
    AppTest::SetUp();
    // Each value is cleared together with its loaded copy, so that a test does not begin with a
    // difference between them.
    CPadView::m_lfDefaultScreen = CPadView::m_lfDefaultScreenLoaded = LOGFONT{};
    CPadView::m_lfDefaultPrinter = CPadView::m_lfDefaultPrinterLoaded = LOGFONT{};
    CPadView::m_bDefaultWordWrap = CPadView::m_bDefaultWordWrapLoaded = FALSE;
    ::setenv("VELLUM_PRINTER", "pdf", 1);
    ::setenv("VELLUM_PDF_DIR", m_root.c_str(), 1);
}

// The tests' edits are not to be saved: no document asks at exit.
void ViewTest::TearDown() {
    // A test may have ended the program itself or never have opened a main window; then there are
    // no documents to clear.
    if (m_app && m_app->m_pMainWnd && !m_bExited)
        for (CDocument* pDoc : OpenDocuments())
            pDoc->SetModifiedFlag(FALSE);
    AppTest::TearDown();
    ::unsetenv("VELLUM_PRINTER");
    ::unsetenv("VELLUM_PDF_DIR");
}

CPadView* ViewTest::ActiveView() const {
    CMDIChildWnd* pChild = MainFrame()->MDIGetActive();
    // Null when no document window is open; ActiveWidget and UpdateCount use the result unchecked
    // and so need one.
    return pChild ? static_cast<CPadView*>(pChild->GetActiveView()) : nullptr;
}

EditWidget* ViewTest::ActiveWidget() const {
    return ActiveView()->GetEditCtrl().GetControl()->editWidget();
}

void ViewTest::Command(UINT nID) const {
    MainFrame()->SendMessage(WM_COMMAND, nID, 0);
}

int ViewTest::MenuCheck(UINT nID) const {
    CCmdUI state;
    state.m_nID = nID;
    state.DoUpdate(MainFrame(), TRUE);
    return state.m_nCheck;
}

CDocument* ViewTest::OpenFile(const std::string& name, const std::string& bytes) {
    WriteFile(DriveC(name), bytes);
    CDocument* pDoc = m_app->OpenDocumentFile(DriveC(name).c_str());
    ProcessEvents();
    return pDoc;
}

int ViewTest::UpdateCount() const {
    return static_cast<COleServerDoc*>(ActiveView()->GetDocument())->GetUpdateAllItemsCount();
}

void ViewTest::NewWindow() {
    ASSERT_NE(m_app->m_pTextTemplate->OpenDocumentFile(nullptr), nullptr);
    ProcessEvents();
}
