// Message maps as ordered tables, and the route a command takes from the
// active view to the application.

#include "FrameworkFixture.h"

#include "platform/framework/CmdUI.h"
#include "platform/framework/MenuBar.h"

#include <QAction>

#include <string>
#include <vector>

namespace {
// Handlers append here in the order they run, so comparing the whole vector checks the order and
// the absence of extra calls at once. It is shared by the tests in this file, so a test that
// compares it clears it just before the commands it is about.
std::vector<std::string> g_visits;

constexpr UINT ID_FIRST_WINS = 40001;
constexpr UINT ID_BASE_ONLY = 40002;
constexpr UINT ID_ROUTED = 40010;
constexpr UINT ID_ONLY_APP = 40011;
constexpr UINT ID_NOBODY = 40012;
// First id of a block of four, 40020 to 40023.
constexpr UINT ID_RANGE_FIRST = 40020;

class CBaseTarget : public CCmdTarget {
public:
    void OnFirst() { g_visits.push_back("base first"); }
    void OnBaseOnly() { g_visits.push_back("base only"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
ON_COMMAND(ID_FIRST_WINS, OnFirst)
ON_COMMAND(ID_BASE_ONLY, OnBaseOnly)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
public:
    void OnNew1() { g_visits.push_back("derived first entry"); }
    void OnNew2() { g_visits.push_back("derived second entry"); }
    // The handler receives the command id itself, and the offset is recorded: 40022 - 40020 gives
    // "range 2".
    void OnRange(UINT nID) { g_visits.push_back("range " + std::to_string(nID - ID_RANGE_FIRST)); }
    DECLARE_MESSAGE_MAP()
};

// Entry order decides here. Three entries match ID_FIRST_WINS and the search stops at the first,
// so OnNew2 and the inherited OnFirst never run for it. Moving an entry changes which handler is
// called. The range includes both ends, so 40023 still matches and 40024 does not.
BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
ON_COMMAND(ID_FIRST_WINS, OnNew1)
ON_COMMAND(ID_FIRST_WINS, OnNew2)
ON_COMMAND(ID_FIRST_WINS, CBaseTarget::OnFirst)
ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_FIRST + 3, OnRange)
END_MESSAGE_MAP()
} // namespace

TEST(MessageMap, firstEntryOfTheMostDerivedClassWins) {
    g_visits.clear();
    CDerivedTarget target;
    EXPECT_TRUE(target.OnCmdMsg(ID_FIRST_WINS, CN_COMMAND, nullptr, nullptr));
    // The derived map has no entry for this id, so the search goes on to the map of CBaseTarget.
    EXPECT_TRUE(target.OnCmdMsg(ID_BASE_ONLY, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(ID_RANGE_FIRST + 2, CN_COMMAND, nullptr, nullptr));
    // 40024 lies one past the range and no base map takes it, so the call reports FALSE and
    // records nothing.
    EXPECT_FALSE(target.OnCmdMsg(ID_RANGE_FIRST + 4, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(g_visits, (std::vector<std::string>{"derived first entry", "base only", "range 2"}));
}

TEST(MessageMap, handlerProbeFindsWithoutCalling) {
    g_visits.clear();
    CDerivedTarget target;
    AFX_CMDHANDLERINFO info;
    // Passing an info record turns the call into a question: it returns TRUE and fills in the
    // target, but the handler is not run. The target is the derived object even though the entry
    // stands in the map of its base class.
    EXPECT_TRUE(target.OnCmdMsg(ID_BASE_ONLY, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &target);
    EXPECT_TRUE(g_visits.empty());
}

namespace {
// Each stop of the route records itself and lets the command go on, except
// the application, which handles it.
class CRouteView : public CEditView {
    // The template creates view, document and child frame from their runtime classes, hence the
    // dynamic creation macros. An ON_COMMAND_EX handler returns whether it has finished the
    // command. The comma expression records the visit and then yields FALSE, which sends the
    // command to the next stop.
    DECLARE_DYNCREATE(CRouteView)
    BOOL OnRouted(UINT) { return g_visits.push_back("view"), FALSE; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteView, CEditView)
BEGIN_MESSAGE_MAP(CRouteView, CEditView)
ON_COMMAND_EX(ID_ROUTED, OnRouted)
END_MESSAGE_MAP()

class CRouteDoc : public CTestDoc {
    DECLARE_DYNCREATE(CRouteDoc)
    BOOL OnRouted(UINT) { return g_visits.push_back("document"), FALSE; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteDoc, CTestDoc)
BEGIN_MESSAGE_MAP(CRouteDoc, CTestDoc)
ON_COMMAND_EX(ID_ROUTED, OnRouted)
END_MESSAGE_MAP()

class CRouteFrame : public CTestFrame {
    DECLARE_DYNCREATE(CRouteFrame)
    BOOL OnRouted(UINT) { return g_visits.push_back("child frame"), FALSE; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteFrame, CTestFrame)
BEGIN_MESSAGE_MAP(CRouteFrame, CTestFrame)
ON_COMMAND_EX(ID_ROUTED, OnRouted)
END_MESSAGE_MAP()

class CRouteMainFrame : public CTestMainFrame {
    DECLARE_DYNCREATE(CRouteMainFrame)
    BOOL OnRouted(UINT) { return g_visits.push_back("main frame"), FALSE; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteMainFrame, CTestMainFrame)
BEGIN_MESSAGE_MAP(CRouteMainFrame, CTestMainFrame)
ON_COMMAND_EX(ID_ROUTED, OnRouted)
END_MESSAGE_MAP()

class CRouteApp : public CTestApp {
public:
    // The template ties the three recording classes together under resource number 2, which is
    // also the menu number the popup test expects. The pointer is kept so that tests can open a
    // document from exactly this template.
    CRouteApp() {
        m_pRouteTemplate = new CMultiDocTemplate(
            2, RUNTIME_CLASS(CRouteDoc), RUNTIME_CLASS(CRouteFrame), RUNTIME_CLASS(CRouteView));
        AddDocTemplate(m_pRouteTemplate);
    }
    // A plain ON_COMMAND handler returns nothing and counts as having handled the command, so the
    // route ends here.
    void OnRouted() { g_visits.push_back("application"); }
    void OnOnlyApp() { g_visits.push_back("application only"); }
    // Sets the check mark only. The item still comes out enabled, because an update handler was
    // found for it.
    void OnUpdateOnlyApp(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    CMultiDocTemplate* m_pRouteTemplate;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRouteApp, CTestApp)
ON_COMMAND(ID_ROUTED, OnRouted)
ON_COMMAND(ID_ONLY_APP, OnOnlyApp)
ON_UPDATE_COMMAND_UI(ID_ONLY_APP, OnUpdateOnlyApp)
END_MESSAGE_MAP()

class CommandRouteTest : public FrameworkTest {
protected:
    // Replaces the application and main frame of the base fixture with the recording ones. The
    // application drops its main window pointer before that window is destroyed, and the old
    // application is gone before the new one is constructed, so two never exist together.
    void SetUp() override {
        FrameworkTest::SetUp();
        m_pApp->m_pMainWnd = nullptr;
        m_pMainFrame->DestroyWindow();
        m_pApp.reset();
        auto pApp = std::make_unique<CRouteApp>();
        // Taken before the move, which empties pApp. m_pApp owns the application and this pointer
        // only borrows it under its own type.
        m_pRouteApp = pApp.get();
        m_pApp = std::move(pApp);
        m_pMainFrame = new CRouteMainFrame;
        ASSERT_TRUE(m_pMainFrame->LoadFrame(1));
        m_pApp->m_pMainWnd = m_pMainFrame;
        m_pMainFrame->ShowWindow(SW_SHOWNORMAL);
    }
    CRouteApp* m_pRouteApp = nullptr;
};
} // namespace

TEST_F(CommandRouteTest, commandVisitsViewDocumentChildFrameMainFrameThenApplication) {
    ASSERT_NE(m_pRouteApp->m_pRouteTemplate->OpenDocumentFile(nullptr), nullptr);
    // Cleared after opening the document, so only the visits of the command itself are compared.
    g_visits.clear();
    // The message goes to the main frame, yet its own handler is recorded fourth: it offers the
    // command to the active child window before it looks at its own map.
    m_pMainFrame->SendMessage(WM_COMMAND, ID_ROUTED, 0);
    EXPECT_EQ(g_visits, (std::vector<std::string>{"view", "document", "child frame", "main frame",
                                                  "application"}));
}

// Without an open document there is no view, document or child frame to ask, so the first three
// stops drop out and the order of the rest stays.
TEST_F(CommandRouteTest, withoutDocumentWindowTheMainFrameAndApplicationRemain) {
    g_visits.clear();
    m_pMainFrame->SendMessage(WM_COMMAND, ID_ROUTED, 0);
    EXPECT_EQ(g_visits, (std::vector<std::string>{"main frame", "application"}));
}

TEST_F(CommandRouteTest, updateHandlersDecideAndCommandsWithoutHandlerAreDisabled) {
    ASSERT_NE(m_pRouteApp->m_pRouteTemplate->OpenDocumentFile(nullptr), nullptr);
    struct Case {
        UINT nID;
        BOOL bEnabled;
        int nCheck;
    } cases[] = {
        {ID_ONLY_APP, TRUE, 1},  // its update handler ran
        {ID_ROUTED, TRUE, 0},    // handlers, no update handler: enabled
        {ID_NOBODY, FALSE, 0},   // no handler anywhere: disabled
        {ID_EDIT_CUT, FALSE, 0}, // the edit view's handler: no selection yet
    };
    for (const Case& c : cases) {
        // A fresh state for each case, so the check mark set for ID_ONLY_APP cannot carry over to
        // the next id.
        CCmdUI state;
        state.m_nID = c.nID;
        // TRUE asks for items without any handler to be disabled, which is what the ID_NOBODY case
        // relies on.
        state.DoUpdate(m_pMainFrame, TRUE);
        EXPECT_EQ(state.m_bEnabled, c.bEnabled) << c.nID;
        EXPECT_EQ(state.m_nCheck, c.nCheck) << c.nID;
    }
}

TEST_F(CommandRouteTest, popupUpdateGraysMenuItemsWithoutHandler) {
    ASSERT_NE(m_pRouteApp->m_pRouteTemplate->OpenDocumentFile(nullptr), nullptr);
    CMenuBar* pBar = m_pMainFrame->GetMenuBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetResourceID(), 2u); // the document type's menu
    // The items get their enabled state in this call, so it has to come before they are read.
    m_pMainFrame->UpdateMenuState();
    QAction* pCopy = pBar->FindAction(ID_EDIT_COPY);
    QAction* pNew = pBar->FindAction(ID_FILE_NEW);
    ASSERT_NE(pCopy, nullptr);
    ASSERT_NE(pNew, nullptr);
    EXPECT_FALSE(pCopy->isEnabled()); // nothing selected
    EXPECT_TRUE(pNew->isEnabled());
    // The key name after the tab is only a label. If the action also had a Qt shortcut, Ctrl+N
    // would have a second route beside the accelerator table.
    EXPECT_EQ(pNew->text(), QString("&New\tCtrl+N"));
    EXPECT_TRUE(pNew->shortcut().isEmpty()); // keys come from the accelerator table only
}

TEST_F(CommandRouteTest, highlightedItemShowsItsPromptAndReadyAfterwards) {
    // The prompt is looked up under the command's own id, so the menu item and its text share one
    // number.
    m_pMainFrame->SetMessageText(ID_EDIT_COPY);
    EXPECT_EQ(m_pMainFrame->GetMessageText(), "Copy the selection and puts it on the Clipboard");
    m_pMainFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(m_pMainFrame->GetMessageText(), "Ready");
}
