// The program's entry: the Qt application, the command line, and the
// application object's start-up, message loop and exit in the old order.

#include "platform/framework/TerminationSignal.h"
#include "platform/framework/WinApp.h"

#include <QApplication>
#include <QFileInfo>

#include <string>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    // The arguments joined by single blanks: an unquoted path with a blank
    // in it is one name again, as it was on the old command line.
    std::string strCmdLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            strCmdLine += ' ';
        strCmdLine += argv[i];
    }
    pApp->SetCommandLine(strCmdLine.c_str());
    // The module name is the program file's base name in upper case, unless
    // the program has named itself.
    if (!pApp->m_pszExeName) {
        std::string strExe =
            QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName().toUpper().toStdString();
        pApp->SetExeName(strExe.c_str());
    }
    pApp->m_nCmdShow = SW_SHOWNORMAL;
    // Installed first, so that a request during start-up waits for the loop.
    AfxCloseMainWindowOnTermination();
    if (!pApp->InitApplication())
        return 0;
    int nExitCode = 0;
    if (pApp->InitInstance())
        nExitCode = pApp->Run();
    int nExitInstanceCode = pApp->ExitInstance();
    return nExitCode != 0 ? nExitCode : nExitInstanceCode;
}
