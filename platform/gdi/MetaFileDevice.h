#pragma once
// The device of a metafile context: what is drawn goes into an SVG
// document, measured as on the screen (the resolution of the picture's
// units is the screen's), so that a picture lays text out exactly as the
// window showing it does.

#include "platform/gdi/GdiDevice.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <optional>
#include <string>

class CMetaFileDevice : public CGdiDevice {
public:
    CMetaFileDevice();
    ~CMetaFileDevice() override;

    QPainter* AcquirePainter() override;
    QPaintDevice* GetMetricsDevice() override;
    int GetDeviceCaps(int nIndex) const override;
    // The picture scales: its text is drawn a run at a time.
    BOOL PlacesEachCharacter() const override { return FALSE; }

    // Ends the drawing; the SVG document, or empty when already ended.
    QByteArray Finish();

private:
    QBuffer m_buffer;
    QSvgGenerator m_generator;
    std::optional<QPainter> m_painter;
    bool m_bFinished = false;
};
