/*
 * Gives each printing test a running editor whose PDF output goes to a folder of the test's own,
 * and resets the page setup settings that the tests share. The folder and its environment variable
 * are ready before Start(). Print choices are cleared both before and after a test, so that none
 * carries over.
 */
#include "tests/printing/PrintTest.h"

#include "printing/PageSetupDlg.h"

#include "platform/framework/PrintDialog.h"
#include "platform/gdi/PrinterEnvironment.h"
#include "platform/gdi/PrinterSettings.h"

#include <cstdlib>
#include <filesystem>

void PrintTest::SetUp() {
    ViewTest::SetUp();
    AfxClearPrintSetupChoice();
    AfxSetPdfDirectory(CString());
    CPrintDialog::ClearScriptedChoices();
    m_pdfDir = m_root + "/pdf";
    std::filesystem::create_directories(m_pdfDir);
    ::setenv("VELLUM_PDF_DIR", m_pdfDir.c_str(), 1);
    Start();
    // The settings object lives for the whole test program: no header or
    // footer font until a test chooses one.
    g_dlgPageSetup.m_fontHeader.DeleteObject();
    g_dlgPageSetup.m_fontFooter.DeleteObject();
    g_dlgPageSetup.m_lfHeader = LOGFONT{};
    g_dlgPageSetup.m_lfFooter = LOGFONT{};
    g_dlgPageSetup.m_strHeader = "&f";
    g_dlgPageSetup.m_strFooter = "Page &p";
    g_dlgPageSetup.m_nHeaderTime = g_dlgPageSetup.m_nFooterTime = 1;
    // Margins are in hundredths of a millimetre: 1270 is 12.7 mm or half an inch, 2540 is one
    // inch.
    g_dlgPageSetup.m_nLeftMargin = 1270;
    g_dlgPageSetup.m_nRightMargin = 1270;
    g_dlgPageSetup.m_nTopMargin = 2540;
    g_dlgPageSetup.m_nBottomMargin = 2540;
}

void PrintTest::TearDown() {
    AfxClearPrintSetupChoice();
    AfxSetPdfDirectory(CString());
    CPrintDialog::ClearScriptedChoices();
    ViewTest::TearDown();
}

std::vector<std::string> PrintTest::Pdfs() const {
    std::vector<std::string> files;
    // The iterator's order is unspecified, so an index does not tell which job came first.
    for (const auto& entry : std::filesystem::directory_iterator(m_pdfDir))
        files.push_back(entry.path().string());
    return files;
}

std::string PrintTest::Lines(int nCount) {
    std::string text;
    for (int i = 1; i <= nCount; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    return text;
}

void PrintTest::WithoutScript(UINT nID) {
    // Answers queued before this call are lost with the old script.
    m_script.reset();
    Command(nID);
    m_script = std::make_unique<CDialogScript>();
}
