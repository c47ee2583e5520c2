#pragma once
// A test hook for the font dialog. While a script exists, every font dialog
// takes the next queued answer (a font record, or Cancel) instead of waiting
// for a user, and records what it was opened with. A dialog that finds no
// answer queued ends the program with a message instead of blocking.

#include "platform/system/WinTypes.h"

#include <deque>
#include <optional>
#include <vector>

class CFontDialogScript {
public:
    struct Shown {
        DWORD dwFlags = 0;
        bool bInitial = false; // opened with a starting record
        LOGFONT lfInitial;
        int nPrinterDpiY = 0; // the printer context's resolution, 0 without one
    };

    CFontDialogScript();
    ~CFontDialogScript();
    CFontDialogScript(const CFontDialogScript&) = delete;
    CFontDialogScript& operator=(const CFontDialogScript&) = delete;

    static CFontDialogScript* GetActive();

    void AnswerFont(const LOGFONT& lf);
    void AnswerCancel();
    const std::vector<Shown>& GetShown() const { return m_shown; }
    BOOL HasUnusedAnswers() const { return m_answers.empty() ? FALSE : TRUE; }

    // Used by the dialog: the next answer (std::nullopt for Cancel).
    std::optional<LOGFONT> TakeAnswer(const Shown& shown);

private:
    std::deque<std::optional<LOGFONT>> m_answers;
    std::vector<Shown> m_shown;
    CFontDialogScript* m_pPrevious;
};
