/*
 * Runs the font dialog in two ways. Most tests queue an answer in a CFontDialogScript, which
 * replies in place of a user and records what the dialog was opened with. The script must exist
 * and hold its answer before DoModal is called, since a scripted dialog without an answer ends the
 * process. The last test uses no script: a timer finds the real Qt dialog, reads it and closes it.
 */
#include "platform/gdi/FontDialog.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/FontDialogScript.h"
#include "platform/gdi/FontRealizer.h"
#include "platform/gdi/PrinterSettings.h"
#include "platform/gdi/StockObjects.h"

#include <QApplication>
#include <QFontDialog>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// A negative height asks for the character height without internal leading. At most LF_FACESIZE -
// 1 characters are copied, so the last byte of the face name is left for the terminator.
LOGFONT Record(int nHeight, const char* pszFace) {
    LOGFONT lf;
    lf.lfHeight = static_cast<INT16>(nHeight);
    lf.lfWeight = FW_NORMAL;
    std::strncpy(lf.lfFaceName, pszFace, LF_FACESIZE - 1);
    return lf;
}

} // namespace

TEST(FontDialogTest, displayFontDialogOpensWithTheRecordAndReturnsTheChoice) {
    CFontDialogScript script;
    const LOGFONT chosen = Record(-16, "Courier New");
    script.AnswerFont(chosen);
    // Differs from the chosen record in height and face, so a dialog that merely returned its
    // input would fail.
    LOGFONT initial = Record(-13, "MS Sans Serif");
    CFontDialog dialog(&initial, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT);
    ASSERT_EQ(dialog.DoModal(), 1); // IDOK
    EXPECT_EQ(dialog.m_lf, chosen);
    LOGFONT current;
    dialog.GetCurrentFont(&current);
    EXPECT_EQ(current, chosen);
    // The size is in tenths of a point: 16 * 72 / 96 is 12 points, hence 120.
    EXPECT_EQ(dialog.GetSize(), 120) << "16 screen pixels are 12 points";
    ASSERT_EQ(script.GetShown().size(), 1u);
    // 0x41 is CF_SCREENFONTS (0x01) together with CF_INITTOLOGFONTSTRUCT (0x40).
    EXPECT_EQ(script.GetShown()[0].dwFlags, 0x41u);
    EXPECT_TRUE(script.GetShown()[0].bInitial);
    EXPECT_EQ(script.GetShown()[0].lfInitial, initial);
    EXPECT_EQ(script.GetShown()[0].nPrinterDpiY, 0);
    EXPECT_FALSE(script.HasUnusedAnswers());
}

TEST(FontDialogTest, printerFontDialogKnowsItsPrinterAndCanBeCancelled) {
    ::setenv("VELLUM_PRINTER", "pdf", 1);
    DEVNAMES names;
    DEVMODE mode;
    // Reads the printer choice from the environment, so the variable has to be set before this
    // call.
    ASSERT_TRUE(AfxGetPrinterDeviceDefaults(&names, &mode));
    CDC printer;
    ASSERT_TRUE(printer.CreateDC(names.strDriver, names.strDevice, names.strOutput, &mode));
    CFontDialogScript script;
    script.AnswerCancel();
    // Without a record the initialise flag stays off, and the 600 dpi checked below can only come
    // from the printer context.
    CFontDialog dialog(nullptr, CF_PRINTERFONTS, &printer);
    EXPECT_EQ(dialog.DoModal(), 2); // IDCANCEL
    ASSERT_EQ(script.GetShown().size(), 1u);
    EXPECT_EQ(script.GetShown()[0].dwFlags, 0x02u);
    EXPECT_FALSE(script.GetShown()[0].bInitial);
    EXPECT_EQ(script.GetShown()[0].nPrinterDpiY, 600);
    ::unsetenv("VELLUM_PRINTER");
}

TEST(FontDialogDeathTest, dialogWithoutAnAnswerEndsTheProgramInsteadOfWaiting) {
    // The threadsafe style starts the test program afresh for the child process instead of only
    // forking it, which matters once other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            CFontDialogScript script;
            CFontDialog dialog;
            dialog.DoModal();
        },
        "no answer queued");
}

// The dialog itself, as the user sees it: it opens on the record's font and
// shows a sample of it.
TEST(FontDialogTest, theDialogShowsASampleOfTheFont) {
    QString strSample;
    QString strFamily;
    int nDark = 0;
    QTimer watcher;
    // DoModal does not return while the dialog is open, so the inspection runs from a timer inside
    // its event loop and leaves its findings in the captured variables. A tick that comes before
    // the dialog is visible finds nothing, and the next one tries again.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            auto* pDialog = qobject_cast<QFontDialog*>(pWidget);
            if (!pDialog || !pDialog->isVisible())
                continue;
            strFamily = pDialog->currentFont().family();
            // The sample is looked for among line edits inside a group box, which passes over
            // edits placed directly in the dialog.
            for (QGroupBox* pGroup : pDialog->findChildren<QGroupBox*>())
                for (QLineEdit* pEdit : pGroup->findChildren<QLineEdit*>()) {
                    strSample = pEdit->text();
                    QImage image = pEdit->grab().toImage();
                    for (int y = 0; y < image.height(); ++y)
                        for (int x = 0; x < image.width(); ++x)
                            nDark += qGray(image.pixel(x, y)) < 100;
                }
            // Closes the dialog only after it has been read. This is also what lets DoModal
            // return, with the cancel result.
            pDialog->reject();
        }
    });
    watcher.start(20);
    LOGFONT initial = AfxSystemLogFont();
    CFontDialog dialog(&initial, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT);
    EXPECT_EQ(dialog.DoModal(), 2); // IDCANCEL
    EXPECT_EQ(strFamily, AfxScreenFont(initial).family());
    EXPECT_EQ(strSample, "AaBbYyZz");
    EXPECT_GT(nDark, 20) << "the sample is drawn";
}
