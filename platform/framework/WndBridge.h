#pragma once
// The link between a window and its Qt widget: it turns the widget's events
// into window messages and runs the window's timers.

#include "platform/framework/WinUser.h"

#include <QObject>

#include <map>

class CWnd;

class CWndBridge : public QObject {
public:
    explicit CWndBridge(CWnd* pWnd);
    ~CWndBridge() override;

    void Watch(QObject* pObject);
    void StartTimer(UINT nIDEvent, UINT nElapse);
    bool StopTimer(UINT nIDEvent);
    void StopAllTimers();

    // The text a widget converts a window's ANSI text to and from.
    static QString ToQt(LPCSTR lpsz);
    static std::string FromQt(const QString& str);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;

private:
    bool OnDropEvent(QEvent* pEvent);
    CWnd* m_pWnd;
    std::map<UINT, int> m_timers; // window timer id -> Qt timer id
};

// A dropped-files handle: the local paths of the dropped URLs, in order.
HDROP AfxMakeDropHandle(const std::vector<std::string>& names);
