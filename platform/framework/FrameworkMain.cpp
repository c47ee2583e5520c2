// The program's entry: the Qt application, the command line, and the
// application object's start-up, message loop and exit in the old order.

#include "platform/dde/DdeClient.h"
#include "platform/dde/ShellOpen.h"
#include "platform/framework/InterruptedSaves.h"
#include "platform/framework/TerminationSignal.h"
#include "platform/framework/WinApp.h"
#include "platform/system/DosPath.h"
#include "platform/system/RegistrationDatabase.h"

#include <QApplication>
#include <QFileInfo>

#include <cctype>
#include <string>

namespace {

constexpr char kShellTopic[] = "system";

// An option is a "/" or "-" and a word of letters ("/NB", "-Embedding"),
// unless a file of that name exists; everything else is a file name.
bool IsOption(const std::string& strCmdLine) {
    if (strCmdLine.empty() || (strCmdLine[0] != '/' && strCmdLine[0] != '-'))
        return false;
    std::size_t nEnd = strCmdLine.find(' ');
    std::string strWord = strCmdLine.substr(1, nEnd == std::string::npos ? nEnd : nEnd - 1);
    for (char ch : strWord)
        if (!std::isalpha(static_cast<unsigned char>(ch)))
            return false;
    return !QFileInfo::exists(QString::fromLocal8Bit(strCmdLine.c_str()));
}

// A second copy started with a file name gives the name, made whole, to the
// copy that runs and ends; it runs on its own when that copy does not
// answer or the name does not fit in one command.
bool HandOverToRunningCopy(CWinApp* pApp) {
    std::string strCmdLine = pApp->m_lpCmdLine;
    if (strCmdLine.empty() || IsOption(strCmdLine))
        return false;
    std::string strCommand = "[open(\"" + AfxFullPath(strCmdLine.c_str()).str() + "\")]";
    if (strCommand.size() > CDdeServer::kMaxCommand)
        return false;
    CString strError;
    if (AfxDdeExecute(pApp->m_pszExeName, kShellTopic, strCommand.c_str(), 10000, &strError))
        return true;
    qWarning("The running copy does not answer (%s); this copy runs on its own.", strError.c_str());
    return false;
}

} // namespace

// A second copy asks the running one before it sets up the Qt application
// and connects to the display: handing over a file needs neither.
int main(int argc, char* argv[]) {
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
    if (AfxDdeClaimShellOpen(pApp->m_pszExeName, kShellTopic) == CDdeLock::heldByOther &&
        HandOverToRunningCopy(pApp))
        return 0;
    QApplication application(argc, argv);
    // Installed first, so that a request during start-up waits for the loop.
    AfxEndSessionOnTermination();
    AfxRecoverInterruptedSaves();
    {
        // The start-up's registration reaches the database in one write.
        CRegistrationUpdate registration;
        if (!pApp->InitApplication())
            return 0;
    }
    int nExitCode = 0;
    if (pApp->InitInstance())
        nExitCode = pApp->Run();
    int nExitInstanceCode = pApp->ExitInstance();
    // The channel goes while the Qt application still exists.
    AfxDdeDisableShellOpen();
    return nExitCode != 0 ? nExitCode : nExitInstanceCode;
}
