/*
 * Keeps the active script in one global pointer and serves its queued answers in first-in,
 * first-out order.
 */
#include "platform/gdi/FontDialogScript.h"

#include <cstdio>
#include <cstdlib>

namespace {
CFontDialogScript* g_pActive = nullptr;
}

CFontDialogScript::CFontDialogScript() : m_pPrevious(g_pActive) {
    g_pActive = this;
}

CFontDialogScript::~CFontDialogScript() {
    // Restores the script that was active before, so nested scripts must be destroyed in reverse
    // order of creation.
    g_pActive = m_pPrevious;
}

CFontDialogScript* CFontDialogScript::GetActive() {
    return g_pActive;
}

void CFontDialogScript::AnswerFont(const LOGFONT& lf) {
    m_answers.emplace_back(lf);
}

void CFontDialogScript::AnswerCancel() {
    m_answers.emplace_back(std::nullopt);
}

std::optional<LOGFONT> CFontDialogScript::TakeAnswer(const Shown& shown) {
    m_shown.push_back(shown);
    if (m_answers.empty()) {
        std::fprintf(stderr, "A font dialog (flags 0x%X) was shown with no answer queued.\n",
                     static_cast<unsigned>(shown.dwFlags));
        std::abort();
    }
    // Copied before pop_front, which destroys the element that front refers to.
    std::optional<LOGFONT> answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
