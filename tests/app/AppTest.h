#pragma once
// Runs the editor's application object in the test process: a fresh
// Windows directory and drive C:, scripted answers for every dialog, and
// the start-up, command line and exit of a real run.

#include "tests/system/TempDirs.h"

#include "app/VellumApp.h"
#include "platform/framework/DialogScript.h"

#include <memory>
#include <string>
#include <vector>

class CDocument;
class CMDIFrameWnd;

class AppTest : public TempDirTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // InitApplication and InitInstance with this command line.
    void Start(const char* pszCmdLine = "");
    // Closes the main window as the user would (no documents left modified
    // unless the test answers the prompts) and runs ExitInstance.
    void Exit();

    CMDIFrameWnd* MainFrame() const;
    std::vector<CDocument*> OpenDocuments() const;
    CDocument* ActiveDocument() const;
    CString ActiveText() const;
    UINT ActiveMenu() const;
    void ProcessEvents() const;

    std::string ProfilePath() const { return m_windir + "/VELLUM.INI"; }
    std::string DriveC(const std::string& name) const { return m_driveC + "/" + name; }

    std::unique_ptr<CDialogScript> m_script;
    std::unique_ptr<CVellumApp> m_app;
    bool m_bExited = false;
};
