#pragma once
// A test hook for modal dialogs. While a script exists, every message box
// and file dialog takes the next queued answer instead of waiting for a
// user, and is recorded. A dialog made from a template runs for real: once
// it is on the screen it is handed to the next queued step, which acts in
// it as a user would (CDialogUser), and to the steps after that for as long
// as it stays open. A dialog that finds no answer or step queued ends the
// program with a message instead of blocking the test.

#include "platform/system/CString.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class CDialog;

class CDialogScript {
public:
    struct Shown {
        // "MessageBox", "FileOpen", "FileSave", "Dialog" (a template
        // dialog) or the name of another of the framework's dialogs
        CString strKind;
        CString strText;  // the message, the file dialog's title or the dialog's caption
        CString strTitle; // the caption, or the filters of a file dialog joined by "|"
        UINT nType;       // message-box flags, the file dialog's flags or the template's id
    };

    CDialogScript();
    ~CDialogScript();
    CDialogScript(const CDialogScript&) = delete;
    CDialogScript& operator=(const CDialogScript&) = delete;

    static CDialogScript* GetActive();

    void AnswerMessageBox(int nResult);
    // A file dialog's answer: the chosen path, or std::nullopt for Cancel.
    void AnswerFileDialog(std::optional<CString> path);
    // A named dialog's answer (IDOK or IDCANCEL), for the framework's other dialogs.
    void AnswerDialog(int nResult);

    // A step inside the next dialog made from a template that is shown.
    using Step = std::function<void(CDialog* pDialog)>;
    void ActInDialog(Step step);

    const std::vector<Shown>& GetShown() const { return m_shown; }
    // The texts of the message boxes shown so far.
    std::vector<CString> GetMessages() const;
    BOOL HasUnusedAnswers() const;

    // Used by the dialogs: the next answer of the kind, recorded with what was shown.
    int TakeMessageBoxAnswer(const Shown& shown);
    std::optional<CString> TakeFileDialogAnswer(const Shown& shown);
    int TakeDialogAnswer(const Shown& shown);
    // The next step for a template dialog; recorded the first time a dialog shows.
    Step TakeDialogStep(const Shown& shown, BOOL bFirst);

private:
    [[noreturn]] static void FailUnanswered(const Shown& shown);
    std::deque<int> m_messageBoxAnswers;
    std::deque<std::optional<CString>> m_fileAnswers;
    std::deque<int> m_dialogAnswers;
    std::deque<Step> m_steps;
    std::vector<Shown> m_shown;
    CDialogScript* m_pPrevious;
};
