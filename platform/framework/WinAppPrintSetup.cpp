// The framework's Print Setup command: the system's printer dialog on the
// application's printer settings, which printing uses afterwards.

#include "platform/framework/DialogScript.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/Wnd.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
QPrinter& AppPrinter() {
    static QPrinter printer;
    return printer;
}
} // namespace

void CWinApp::OnFilePrintSetup() {
    if (CDialogScript* pScript = CDialogScript::GetActive()) {
        pScript->TakeDialogAnswer({"PrintSetup", "", AfxGetAppName(), 0});
        return;
    }
    QPrintDialog dialog(&AppPrinter(), m_pMainWnd ? m_pMainWnd->GetWidget() : nullptr);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.exec();
}
