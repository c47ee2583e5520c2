// A print job as the user follows it: Quick Print's progress window and
// what it shows while each page prints, the printing window's Cancel, the
// preview's Print button, a job that cannot start and its retry, where the
// output went, Ctrl+Q and the keyboard focus afterwards.

#include "tests/support/PdfPages.h"
#include "tests/printing/PrintTest.h"
#include "tests/printing/WindowUser.h"

#include "docview/PadView.h"
#include "resources/ResourceIds.h"

#include "platform/edit/EditWidget.h"
#include "platform/framework/AfxRes.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/PreviewView.h"
#include "platform/framework/StatusBar.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace PdfPages;

// The texts of the progress window's lines each time one is painted.
class PaintedTexts : public QObject {
public:
    PaintedTexts() { qApp->installEventFilter(this); }
    ~PaintedTexts() override { qApp->removeEventFilter(this); }
    std::vector<std::string> m_texts;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override {
        auto* pLabel = qobject_cast<QLabel*>(pObject);
        if (pEvent->type() == QEvent::Paint && pLabel != nullptr &&
            pLabel->window()->windowTitle() == "Vellum" && pLabel->window() != pLabel)
            m_texts.push_back(pLabel->text().toStdString());
        return false;
    }
};

class PrintJobTest : public PrintTest {
protected:
    std::string StatusText() const {
        CString strText;
        static_cast<CStatusBar*>(MainFrame()->GetControlBar(AFX_IDW_STATUS_BAR))
            ->GetPaneText(0, strText);
        return strText.c_str();
    }
    static bool Painted(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static size_t FirstPaint(const std::vector<std::string>& texts, const std::string& text) {
        return static_cast<size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
    }
};

// The window is painted before the first page and again as each page
// begins, so its lines are on the screen while the job runs.
TEST_F(PrintJobTest, quickPrintsProgressWindowShowsTheDocumentPrinterPortAndEachPage) {
    ASSERT_NE(OpenFile("progress.txt", Lines(130)), nullptr);
    PaintedTexts painted;
    Command(ID_FILE_QUICKPRINT);
    const std::vector<std::string>& texts = painted.m_texts;
    for (const char* pszLine :
         {"Printing", "progress.txt", "on the", "PDF File", "on FILE:", "Page 1", "Page 3"})
        EXPECT_TRUE(Painted(texts, pszLine)) << pszLine;
    EXPECT_LT(FirstPaint(texts, "Page 1"), FirstPaint(texts, "Page 2"));
    EXPECT_LT(FirstPaint(texts, "Page 2"), FirstPaint(texts, "Page 3"));
    ASSERT_EQ(Pdfs().size(), 1u);
    EXPECT_EQ(PageCount(Pdfs()[0]), 3);
}

// Cancel in the printing window gives the job up at the next page: no
// file is left, and the editor is usable again.
TEST_F(PrintJobTest, printingWindowsCancelStopsThePrintCommandAndLeavesNoFile) {
    ASSERT_NE(OpenFile("cancel.txt", Lines(400)), nullptr);
    m_script->AnswerDialog(IDOK);
    bool bCancelled = false;
    WindowUser::ActWhenShown(WindowUser::Named("Printing"), [&](QWidget* pWindow) {
        bCancelled = true;
        WindowUser::ClickButton(pWindow, "Cancel");
    });
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(bCancelled);
    EXPECT_TRUE(Pdfs().empty());
    EXPECT_TRUE(m_script->GetMessages().empty());
    EXPECT_TRUE(MainFrame()->IsWindowEnabled());
}

TEST_F(PrintJobTest, previewsPrintButtonPrintsTheDocumentThroughThePrintDialog) {
    ASSERT_NE(OpenFile("preview.txt", Lines(130)), nullptr);
    Command(ID_FILE_PRINT_PREVIEW);
    ProcessEvents();
    CPreviewView* pPreview = CPreviewView::GetActive();
    ASSERT_NE(pPreview, nullptr);
    m_script->AnswerDialog(IDOK);
    WindowUser::ClickButton(pPreview->GetWindow(), "Print...");
    ProcessEvents();
    EXPECT_EQ(CPreviewView::GetActive(), nullptr);
    ASSERT_EQ(m_script->GetShown().size(), 1u);
    EXPECT_EQ(m_script->GetShown()[0].strKind, CString("Print"));
    ASSERT_EQ(Pdfs().size(), 1u);
    EXPECT_EQ(PageCount(Pdfs()[0]), 3);
}

// A folder that is not there keeps the job from starting; once it is, the
// same document prints again from its first page with the same breaks.
TEST_F(PrintJobTest, aJobThatCannotStartIsReportedAndTheRetryPrintsFromPageOne) {
    ASSERT_NE(OpenFile("retry.txt", Lines(130)), nullptr);
    const std::string missing = m_root + "/not-yet";
    ::setenv("VELLUM_PDF_DIR", missing.c_str(), 1);
    m_script->AnswerMessageBox(IDOK);
    Command(ID_FILE_QUICKPRINT);
    EXPECT_EQ(m_script->GetMessages(), std::vector<CString>{"Could not start print job."});
    EXPECT_TRUE(MainFrame()->IsWindowEnabled());

    std::filesystem::create_directories(missing);
    Command(ID_FILE_QUICKPRINT);
    const std::string pdf = missing + "/retry.txt.pdf";
    ASSERT_EQ(PageCount(pdf), 3);
    EXPECT_NE(PageText(pdf, 1).find("line 1\n"), std::string::npos);
    EXPECT_NE(PageText(pdf, 2).find("line 61"), std::string::npos);
    EXPECT_EQ(m_script->GetMessages().size(), 1u);
}

TEST_F(PrintJobTest, thePdfFilesPathShowsInTheStatusBarWhenTheJobEnds) {
    ASSERT_NE(OpenFile("where.txt", "x"), nullptr);
    Command(ID_FILE_QUICKPRINT);
    EXPECT_EQ(StatusText(), "Printed to " + m_pdfDir + "/where.txt.pdf");
    m_script->AnswerDialog(IDOK);
    Command(ID_FILE_PRINT);
    EXPECT_EQ(StatusText(), "Printed to " + m_pdfDir + "/where.txt (2).pdf");
}

// Ctrl+Q in the text prints it, and the text has the keyboard again.
TEST_F(PrintJobTest, controlQQuickPrintsAndTheFocusReturnsToTheText) {
    ASSERT_NE(OpenFile("keys.txt", "x"), nullptr);
    QWidget* pWindow = MainFrame()->GetWidget();
    pWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pWindow));
    QWidget* pText = ActiveWidget();
    pText->setFocus();
    ProcessEvents();
    ASSERT_EQ(QApplication::focusWidget(), pText);
    QTest::keyClick(pText, Qt::Key_Q, Qt::ControlModifier);
    ProcessEvents();
    ASSERT_EQ(Pdfs().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), pText);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z);
    EXPECT_EQ(ActiveView()->GetEditCtrl().GetText(), "zx");
}

} // namespace
