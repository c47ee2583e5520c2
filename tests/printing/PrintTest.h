#pragma once
// The running editor printing on the printer that writes PDF files into a
// folder of the test's own, with page setup settings that every test
// starts from: the file name at the top, the page number at the bottom.

#include "tests/docview/ViewTest.h"

#include <string>
#include <vector>

class PrintTest : public ViewTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The files printed so far.
    std::vector<std::string> Pdfs() const;
    // A text of that many lines "line 1", "line 2", ...
    static std::string Lines(int nCount);
    // Runs the command with no dialog script, so that its dialogs are the
    // real ones; a test acts in them with WindowUser.
    void WithoutScript(UINT nID);

    std::string m_pdfDir;
};
