#pragma once
// What an object active in place asks of the container that activated it:
// the windows it goes into, the object's place, room in the container's
// frame for the object's toolbar, and the notices the container acts on.
// The bus carries these calls to a container; a caller that gives only a
// window (another program's embedder) has no frame and no menu.

#include "platform/framework/Rect.h"

#include <QtGui/qwindowdefs.h>

class COleInPlaceSite {
public:
    virtual ~COleInPlaceSite() = default;

    // The window of the container's document area the object shows in.
    virtual WId GetWindow() const = 0;
    // The container's frame window, 0 when the container gives none.
    virtual WId GetFrameWindow() const = 0;
    // The object's rectangle in the document area's coordinates.
    virtual CRect GetPosRect() const = 0;

    // The part of the frame window where tools may go, in the frame's
    // coordinates; FALSE when there is no frame.
    virtual BOOL GetBorder(CRect& rcBorder) = 0;
    // Asks for (and takes) room along the edges of that part: left, top,
    // right and bottom widths; nullptr gives the room back.
    virtual BOOL SetBorderSpace(const CRect* pWidths) = 0;

    // The user resized the object: its new rectangle in the document area.
    virtual void OnPosRectChange(const CRect& rcPos) = 0;
    // The object asks to end in-place activation (the user pressed Escape).
    virtual void OnDeactivateRequest() = 0;
};
