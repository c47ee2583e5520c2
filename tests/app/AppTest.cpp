/*
 * Carries one application object through a whole run inside each test. SetUp makes the dialog
 * script and the application, Start runs the two initialization steps, and Exit closes the main
 * window and calls ExitInstance. TearDown calls Exit itself when the test has not, and the other
 * methods read the state of the running application.
 */
#include "tests/app/AppTest.h"

#include "docview/PadFrame.h"
#include "docview/PadView.h"

#include "platform/framework/DocTemplate.h"
#include "platform/framework/Document.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/View.h"

#include <QApplication>

void AppTest::SetUp() {
    TempDirTest::SetUp();
    // These are globals that outlive a test, so each test sets them afresh.
    g_nShowCmd = SW_SHOWMAXIMIZED;
    g_nShowCmdLoaded = SW_SHOWMAXIMIZED;
    m_script = std::make_unique<CDialogScript>();
    m_app = std::make_unique<CVellumApp>();
    m_app->SetExeName("VELLUM");
}

void AppTest::TearDown() {
    if (m_app && m_app->m_pMainWnd && !m_bExited)
        Exit();
    m_app.reset();
    m_script.reset();
    TempDirTest::TearDown();
}

void AppTest::Start(const char* pszCmdLine) {
    m_app->SetCommandLine(pszCmdLine);
    m_app->m_nCmdShow = SW_SHOWNORMAL;
    ASSERT_TRUE(m_app->InitApplication());
    ASSERT_TRUE(m_app->InitInstance());
    ProcessEvents();
}

void AppTest::Exit() {
    // Set before closing, so that TearDown does not run the exit a second time.
    m_bExited = true;
    if (m_app->m_pMainWnd)
        m_app->m_pMainWnd->SendMessage(WM_CLOSE);
    ProcessEvents();
    m_app->ExitInstance();
}

CMDIFrameWnd* AppTest::MainFrame() const { return static_cast<CMDIFrameWnd*>(m_app->m_pMainWnd); }

std::vector<CDocument*> AppTest::OpenDocuments() const {
    std::vector<CDocument*> documents;
    for (CDocTemplate* pTemplate : m_app->GetTemplates()) {
        POSITION pos = pTemplate->GetFirstDocPosition();
        while (pos)
            documents.push_back(pTemplate->GetNextDoc(pos));
    }
    return documents;
}

CDocument* AppTest::ActiveDocument() const { return MainFrame()->GetActiveDocument(); }

CString AppTest::ActiveText() const {
    CMDIChildWnd* pChild = MainFrame()->MDIGetActive();
    // Call this only while a document window is active and its view is a CPadView; the cast does
    // not check.
    auto* pView = static_cast<CPadView*>(pChild->GetActiveView());
    return pView->GetEditCtrl().GetText();
}

UINT AppTest::ActiveMenu() const {
    CMDIChildWnd* pChild = MainFrame()->MDIGetActive();
    // With no document window open, the menu is the frame's own.
    return pChild ? pChild->m_nIDMenuShared : MainFrame()->GetMenuResource();
}

void AppTest::ProcessEvents() const { QApplication::processEvents(); }
