/*
 * Polls the top-level windows from a timer, so that a test can act in a window whose command does
 * not return until it closes. ActWhenShown returns at once and must be called before that command,
 * whose event loop then runs the action.
 */
#include "tests/printing/WindowUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {
constexpr int kPollMilliseconds = 10;
// 500 polls of 10 ms make about five seconds.
constexpr int kMaxPolls = 500;
} // namespace

void WindowUser::ActWhenShown(Match match, Act act) {
    auto* pTimer = new QTimer(qApp);
    auto nPolls = std::make_shared<int>(0);
    QObject::connect(pTimer, &QTimer::timeout, pTimer, [pTimer, nPolls, match, act] {
        for (QWidget* pWindow : QApplication::topLevelWidgets()) {
            if (pWindow->isVisible() && match(pWindow)) {
                // Stopped first, because the action may spin an event loop of its own, where
                // another tick would act twice.
                pTimer->stop();
                pTimer->deleteLater();
                act(pWindow);
                return;
            }
        }
        if (++*nPolls < kMaxPolls)
            return;
        pTimer->stop();
        pTimer->deleteLater();
        ADD_FAILURE() << "no such window was shown";
        if (auto* pModal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            pModal->reject();
    });
    pTimer->start(kPollMilliseconds);
}

WindowUser::Match WindowUser::Named(const char* pszName) {
    const QString name = QString::fromLatin1(pszName);
    return [name](QWidget* pWindow) {
        return pWindow->objectName() == name || pWindow->windowTitle() == name;
    };
}

void WindowUser::ClickButton(QWidget* pWindow, const char* pszName) {
    const QString name = QString::fromLatin1(pszName);
    for (QAbstractButton* pButton : pWindow->findChildren<QAbstractButton*>()) {
        // text() returns a copy, so dropping the mnemonic's & leaves the label alone: "&Print"
        // matches "Print".
        if (pButton->objectName() == name || pButton->text().remove('&') == name) {
            QTest::mouseClick(pButton, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << pszName;
}
