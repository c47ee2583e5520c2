/*
 * Keeps queues of prepared answers that dialogs draw from, and a log of what was shown. The most
 * recently created script is the active one, which GetActive returns. A test fills the queues; a
 * Take method logs the dialog and hands out the oldest entry of its kind. The kinds have separate
 * queues, so order counts only within a kind.
 */
#include "platform/framework/DialogScript.h"

#include <cstdio>
#include <cstdlib>

namespace {
CDialogScript* g_pActive = nullptr;
}

// Scripts nest: each remembers the one before it and the destructor puts that one back, so they
// must be destroyed in reverse order of creation.
CDialogScript::CDialogScript() : m_pPrevious(g_pActive) {
    g_pActive = this;
}

CDialogScript::~CDialogScript() {
    g_pActive = m_pPrevious;
}

CDialogScript* CDialogScript::GetActive() {
    return g_pActive;
}

void CDialogScript::AnswerMessageBox(int nResult) {
    m_messageBoxAnswers.push_back(nResult);
}
void CDialogScript::AnswerFileDialog(std::optional<CString> path) {
    m_fileAnswers.push_back(std::move(path));
}
void CDialogScript::AnswerDialog(int nResult) {
    m_dialogAnswers.push_back(nResult);
}

void CDialogScript::ActInDialog(Step step) {
    m_steps.push_back(std::move(step));
}

std::vector<CString> CDialogScript::GetMessages() const {
    std::vector<CString> messages;
    for (const Shown& shown : m_shown)
        if (shown.strKind == "MessageBox")
            messages.push_back(shown.strText);
    return messages;
}

BOOL CDialogScript::HasUnusedAnswers() const {
    return !m_messageBoxAnswers.empty() || !m_fileAnswers.empty() || !m_dialogAnswers.empty() ||
           !m_steps.empty();
}

// A dialog nobody answers would wait forever in a test: the program ends
// at once and says which dialog it was.
void CDialogScript::FailUnanswered(const Shown& shown) {
    std::fprintf(stderr, "Unanswered %s in a scripted run: \"%s\" (%s)\n", shown.strKind.c_str(),
                 shown.strText.c_str(), shown.strTitle.c_str());
    std::abort();
}

int CDialogScript::TakeMessageBoxAnswer(const Shown& shown) {
    m_shown.push_back(shown);
    // FailUnanswered does not return, so front() below never meets an empty queue.
    if (m_messageBoxAnswers.empty())
        FailUnanswered(shown);
    int nResult = m_messageBoxAnswers.front();
    m_messageBoxAnswers.pop_front();
    return nResult;
}

std::optional<CString> CDialogScript::TakeFileDialogAnswer(const Shown& shown) {
    m_shown.push_back(shown);
    // A queued std::nullopt is an answer (Cancel); only an empty queue is a failure.
    if (m_fileAnswers.empty())
        FailUnanswered(shown);
    std::optional<CString> answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    return answer;
}

int CDialogScript::TakeDialogAnswer(const Shown& shown) {
    m_shown.push_back(shown);
    if (m_dialogAnswers.empty())
        FailUnanswered(shown);
    int nResult = m_dialogAnswers.front();
    m_dialogAnswers.pop_front();
    return nResult;
}

CDialogScript::Step CDialogScript::TakeDialogStep(const Shown& shown, BOOL bFirst) {
    // A dialog that takes three steps passes bFirst once and so is logged once.
    if (bFirst)
        m_shown.push_back(shown);
    if (m_steps.empty())
        FailUnanswered(shown);
    Step step = std::move(m_steps.front());
    // The step leaves the queue before the caller runs it, so a dialog opened from inside it gets
    // the following step.
    m_steps.pop_front();
    return step;
}
