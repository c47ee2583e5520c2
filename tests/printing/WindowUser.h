#pragma once
// Acts in a window that a command opens and runs in its own loop (a modal
// dialog, a printing window), as a user would once it is on the screen.
// The wait is bounded: when no such window shows within a few seconds,
// the modal window is closed so that the command, and the test, end.

#include <functional>

class QWidget;

class WindowUser {
public:
    using Match = std::function<bool(QWidget* pWindow)>;
    using Act = std::function<void(QWidget* pWindow)>;

    // Looks for the window among the top-level windows from now on, each
    // time the event loop turns, and acts in it once.
    static void ActWhenShown(Match match, Act act);
    // A top-level window with this object name or title.
    static Match Named(const char* pszName);
    // Clicks the child button of this object name or text.
    static void ClickButton(QWidget* pWindow, const char* pszName);
};
