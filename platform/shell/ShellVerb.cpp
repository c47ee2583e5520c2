/*
 * Resolves a file's extension through the registration database to a command line and an execute
 * command, then carries the verb out. Find goes from extension to type name to the verb's key and
 * fills both strings. Run drives the rest: it tries a running copy first, starts the program when
 * none answers, and sends the command again with a longer wait. A flag in Run records whether the
 * program already has the file, so that it is started once at most.
 */
#include "platform/shell/ShellVerb.h"

#include "platform/dde/DdeClient.h"
#include "platform/system/RegistrationDatabase.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {

constexpr char kTopic[] = "system";
// How long a copy that is starting may take until it answers.
constexpr int kStartTimeout = 30000;
// How long a copy that runs may take to answer.
constexpr int kRunningTimeout = 1000;

// An absent key gives nothing, while a present but empty value gives an empty string, so Find
// tests for both.
std::optional<CString> QueryValue(const CString& strKey) {
    char szValue[520];
    // Goes in as the size of the buffer, which bounds what the call may write.
    LONG cb = sizeof szValue;
    if (RegQueryValue(HKEY_CLASSES_ROOT, strKey, szValue, &cb) != ERROR_SUCCESS)
        return std::nullopt;
    return CString(szValue);
}

// Replaces the first "%1" alone and returns text without one unchanged. For /a/b.txt,
// [print("%1")] becomes [print("/a/b.txt")].
CString WithFile(CString strText, const CString& strFile) {
    const int nIndex = strText.Find("%1");
    if (nIndex >= 0)
        strText = strText.Left(nIndex) + strFile + strText.Mid(nIndex + 2);
    return strText;
}

} // namespace

std::optional<CShellVerb> CShellVerb::Find(const CString& strFile, LPCSTR lpszVerb) {
    const QString suffix = QFileInfo(QString::fromLocal8Bit(strFile.c_str())).suffix();
    if (suffix.isEmpty())
        return std::nullopt;
    // The extension is lowered before the lookup, so A.TXT and a.txt both read the key ".txt".
    const auto type = QueryValue(CString("." + suffix.toLower().toStdString()));
    if (!type || type->IsEmpty())
        return std::nullopt;
    const CString strVerbKey = *type + "\\shell\\" + lpszVerb + "\\";
    const auto command = QueryValue(strVerbKey + "command");
    if (!command || command->IsEmpty())
        return std::nullopt;
    CShellVerb verb;
    verb.m_strCommand = *command;
    // A verb without an execute command is still valid: the empty string tells Run that starting
    // the program is all there is to do.
    verb.m_strDdeExec = QueryValue(strVerbKey + "ddeexec").value_or(CString());
    return verb;
}

// The program is the command line before "%1", so that a path with blanks
// in it stays whole, as the registered command writes it unquoted.
BOOL CShellVerb::StartProgram(const CString& strFile) const {
    const int nIndex = m_strCommand.Find("%1");
    const CString strProgram = nIndex >= 0 ? m_strCommand.Left(nIndex) : m_strCommand;
    // The file travels as an argument of its own, so blanks in its name need no quotes.
    return QProcess::startDetached(QString::fromLocal8Bit(strProgram.c_str()).trimmed(),
                                   {QString::fromLocal8Bit(strFile.c_str())});
}

// The program's base name in capitals, so "/opt/app.bin %1" gives APP.
CString CShellVerb::GetApplication() const {
    const int nIndex = m_strCommand.Find("%1");
    const CString strProgram = nIndex >= 0 ? m_strCommand.Left(nIndex) : m_strCommand;
    const QFileInfo program(QString::fromLocal8Bit(strProgram.c_str()).trimmed());
    return CString(program.completeBaseName().toUpper().toStdString());
}

BOOL CShellVerb::Execute(const CString& strFile, int nTimeout, CString* pError) const {
    return AfxDdeExecute(GetApplication(), kTopic, WithFile(m_strDdeExec, strFile), nTimeout,
                         pError);
}

BOOL CShellVerb::Run(const CString& strFile, LPCSTR lpszVerb, LPCSTR lpszProgram, CString* pError) {
    std::optional<CShellVerb> verb = Find(strFile, lpszVerb);
    BOOL bStarted = FALSE;
    if (!verb && lpszProgram != nullptr) {
        if (!QProcess::startDetached(QString::fromLocal8Bit(lpszProgram),
                                     {QString::fromLocal8Bit(strFile.c_str())})) {
            *pError = CString("cannot start ") + lpszProgram;
            return FALSE;
        }
        bStarted = TRUE;
        // Looks again every 50 ms until the started program has registered the verb or the time is
        // up; the calling thread blocks meanwhile.
        for (QDeadlineTimer deadline(kStartTimeout); !verb && !deadline.hasExpired();
             verb = Find(strFile, lpszVerb))
            QThread::msleep(50);
    }
    if (!verb) {
        *pError = CString("no program is registered to ") + lpszVerb + " " + strFile;
        return FALSE;
    }
    if (verb->m_strDdeExec.IsEmpty())
        return bStarted || verb->StartProgram(strFile);
    // A failure here only means that no copy answered in time, so its reason is not asked for.
    if (!bStarted && verb->Execute(strFile, kRunningTimeout, nullptr))
        return TRUE;
    if (!bStarted && !verb->StartProgram(strFile)) {
        *pError = "cannot start " + verb->m_strCommand;
        return FALSE;
    }
    return verb->Execute(strFile, kStartTimeout, pError);
}
