#pragma once
// The container's frame window as the in-place frame's tools see it: a
// frame whose bars are laid out in a strip of our own, which goes into the
// container's frame window at the top of the room the container gives for
// it. The strip is a window of this program; the container's frame is not.

#include "platform/framework/FrameWnd.h"

class COleInPlaceSite;

class COleCntrFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(COleCntrFrameWnd)
public:
    COleCntrFrameWnd();
    ~COleCntrFrameWnd() override;

    // Makes the strip (not yet in the container's window).
    BOOL CreateStrip();
    // The height the bars made in the strip need together.
    int GetStripHeight() const;
    // Asks the container for room at the top of its frame as high as the
    // bars, takes it, and places the strip there, shown. FALSE when the
    // container has no frame or refuses the room.
    BOOL PlaceInContainer(COleInPlaceSite* pSite);
    // Shows the bars, which were made hidden: they appear with the in-place
    // user interface.
    void ShowBars();
    // Takes the strip out of the container's frame and gives the room back.
    void RemoveFromContainer();

protected:
    // The strip belongs to the in-place frame, which deletes it.
    void PostNcDestroy() override {}

private:
    COleInPlaceSite* m_pPlacedSite = nullptr;
};
