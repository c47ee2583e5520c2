#include "platform/framework/SessionEnd.h"

#include "platform/framework/Dialog.h"
#include "platform/framework/PreviewView.h"
#include "platform/framework/RecoveryFiles.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/Wnd.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {

BOOL g_bEnding = FALSE;
QTimer* g_pCloseTimer = nullptr;

// How often the program looks whether its loops have let go.
constexpr int kCloseCheckMs = 20;

} // namespace

BOOL CSessionEnd::IsEnding() {
    return g_bEnding;
}

void CSessionEnd::Begin() {
    if (g_bEnding)
        return;
    g_bEnding = TRUE;
    if (CWinApp* pApp = AfxGetApp())
        CRecoveryFiles(pApp).SaveModifiedDocuments();
    EndModalStates();
    // The loops end once this handler returns to them; the main window
    // closes when only the message loop is left.
    g_pCloseTimer = new QTimer(QCoreApplication::instance());
    QObject::connect(g_pCloseTimer, &QTimer::timeout, [] { TryToCloseMainWindow(); });
    g_pCloseTimer->start(kCloseCheckMs);
}

void CSessionEnd::EndModalStates() {
    if (CPreviewView* pPreview = CPreviewView::GetActive())
        pPreview->OnPreviewClose();
    for (int nMenus = 0; QApplication::activePopupWidget() && nMenus < 16; ++nMenus)
        QApplication::activePopupWidget()->close();
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (!pWidget->isVisible())
            continue;
        auto* pDialog = dynamic_cast<CDialog*>(CWnd::FromHandle(reinterpret_cast<HWND>(pWidget)));
        if (pDialog != nullptr) {
            if (pDialog->IsModalRunning())
                pDialog->EndDialog(IDCANCEL);
        } else if (auto* pQtDialog = qobject_cast<QDialog*>(pWidget);
                   pQtDialog && pQtDialog->isModal()) {
            pQtDialog->reject();
        }
    }
}

// Only the application's own loop may be running: a loop of a dialog or a
// message box still on the stack, or a handler that lets events through,
// would return into objects that the closing frees. A print job keeps the
// main window disabled until it ends.
BOOL CSessionEnd::IsInMessageLoop() {
    CWinApp* pApp = AfxGetApp();
    CWnd* pMainWnd = AfxGetMainWnd();
    return pApp && pApp->IsRunning() && QThread::currentThread()->loopLevel() == 1 &&
           !CWnd::IsInMessageHandler() && QApplication::activeModalWidget() == nullptr &&
           pMainWnd && pMainWnd->IsWindowEnabled();
}

void CSessionEnd::TryToCloseMainWindow() {
    if (AfxGetMainWnd() != nullptr) {
        if (!IsInMessageLoop()) {
            EndModalStates();
            return;
        }
        AfxGetMainWnd()->SendMessage(WM_CLOSE);
    }
    if (AfxGetMainWnd() == nullptr && g_pCloseTimer != nullptr) {
        g_pCloseTimer->deleteLater();
        g_pCloseTimer = nullptr;
    }
}

void CSessionEnd::CloseMainWindowIfEnding() {
    if (!g_bEnding)
        return;
    EndModalStates();
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->SendMessage(WM_CLOSE);
}
