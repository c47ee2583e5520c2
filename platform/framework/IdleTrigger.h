#pragma once
// The framework's idle processing: once the message queue has emptied after
// something the user or another program did (input, a window's timer, a
// request on a socket, a change of the clipboard or of the keyboard's
// lights), the idle work runs once, on the same turn of the loop. Paints and
// the toolkit's own timers do not count, so a program left alone sleeps.

#include <functional>
#include <memory>

class CIdleTrigger {
public:
    // Runs onIdle whenever the queue empties after something happened, from
    // now until the trigger goes. The first empty queue counts too.
    explicit CIdleTrigger(std::function<void()> onIdle);
    ~CIdleTrigger();
    CIdleTrigger(const CIdleTrigger&) = delete;
    CIdleTrigger& operator=(const CIdleTrigger&) = delete;

    class Filter;

private:
    std::unique_ptr<Filter> m_pFilter;
};

// Something outside the message stream changed what the idle work shows (the
// keyboard's lights, the clipboard): the idle work runs when the queue next
// empties. Nothing happens while no trigger exists.
void AfxRequestIdle();
