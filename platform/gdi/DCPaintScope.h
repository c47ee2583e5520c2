#pragma once
// The painter of one drawing call: taken from the device, set to draw in
// device pixels inside the context's clipping rectangle, and given back
// unchanged when the call ends.

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiDevice.h"

#include <QPainter>

class CDC::PaintScope {
public:
    PaintScope(CGdiDevice* pDevice, const Attributes& attr) : m_pDevice(pDevice) {
        // An empty clip lets nothing through: the call draws nothing at all,
        // which devices that cannot clip (the SVG picture) rely on.
        const bool bNothing = attr.bClip && (attr.nClipRight <= attr.nClipLeft ||
                                             attr.nClipBottom <= attr.nClipTop);
        m_pPainter = pDevice != nullptr && !bNothing ? pDevice->AcquirePainter() : nullptr;
        if (m_pPainter == nullptr)
            return;
        m_pPainter->save();
        m_base = m_pPainter->transform();
        m_pPainter->setRenderHint(QPainter::Antialiasing, false);
        if (attr.bClip)
            m_pPainter->setClipRect(QRect(QPoint(attr.nClipLeft, attr.nClipTop),
                                          QPoint(attr.nClipRight - 1, attr.nClipBottom - 1)),
                                    Qt::IntersectClip);
    }
    ~PaintScope() {
        if (m_pPainter == nullptr)
            return;
        m_pPainter->restore();
        m_pDevice->ReleasePainter();
    }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    QPainter* operator->() const { return m_pPainter; }
    explicit operator bool() const { return m_pPainter != nullptr; }
    // Draws from here on through an extra transform (text at a scale).
    void SetTransform(const QTransform& transform) { m_pPainter->setTransform(transform * m_base); }
    void ResetTransform() { m_pPainter->setTransform(m_base); }

private:
    CGdiDevice* m_pDevice;
    QPainter* m_pPainter = nullptr;
    QTransform m_base;
};
