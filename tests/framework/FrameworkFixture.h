#pragma once
// Small document, view and frame classes of a three-type program, and a
// fixture that gives each test its own Windows directory, application
// object, main window and dialog script.

#include "platform/framework/AfxRes.h"
#include "platform/framework/DialogScript.h"
#include "platform/framework/Document.h"
#include "platform/framework/EditView.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/MultiDocTemplate.h"
#include "platform/framework/WinApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    CEditView* GetView() const;
    CString GetText() const;
    void SetText(const CString& strText);
};

class CTestFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CTestFrame)
};

class CTestMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CTestMainFrame)
};

class CTestApp : public CWinApp {
public:
    CTestApp();
    CMultiDocTemplate* m_pTextTemplate = nullptr;
    CMultiDocTemplate* m_pIniTemplate = nullptr;
    CMultiDocTemplate* m_pBatchTemplate = nullptr;
    DECLARE_MESSAGE_MAP()
};

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string WriteFile(const std::string& name, const std::string& bytes);
    static std::string ReadFile(const std::filesystem::path& path);
    std::string ProfileText() const;
    CTestMainFrame* MainFrame() const { return m_pMainFrame; }
    int CountDocuments() const;

    std::filesystem::path m_dir;
    std::unique_ptr<CTestApp> m_pApp;
    std::unique_ptr<CDialogScript> m_pScript;
    CTestMainFrame* m_pMainFrame = nullptr;
};

// Text of the framework strings as the test program's table holds them.
extern const char kAskToSave[];
