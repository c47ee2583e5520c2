/*
 * Collects a whole picture through one painter that stays open from the first drawing call until
 * Finish. Ending that painter makes the generator write the document into the buffer, from which
 * Finish returns it once. Measurements are passed on to a temporary screen device.
 */
#include "platform/gdi/MetaFileDevice.h"

#include "platform/gdi/ScreenDevice.h"

namespace {
// The generator's own canvas; the picture's real frame is written over it
// when the drawing ends, because it is known only then.
constexpr int nCanvas = 32767;
} // namespace

CMetaFileDevice::CMetaFileDevice() {
    // The buffer must be open and the generator set up before a painter begins on it.
    m_buffer.open(QIODevice::WriteOnly);
    m_generator.setOutputDevice(&m_buffer);
    m_generator.setSize(QSize(nCanvas, nCanvas));
    m_generator.setViewBox(QRect(0, 0, nCanvas, nCanvas));
    m_generator.setResolution(CScreenDevice().GetDeviceCaps(LOGPIXELSY));
}

CMetaFileDevice::~CMetaFileDevice() {
    Finish();
}

QPainter* CMetaFileDevice::AcquirePainter() {
    if (m_bFinished)
        return nullptr;
    if (!m_painter) {
        m_painter.emplace(&m_generator);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return &*m_painter;
}

QPaintDevice* CMetaFileDevice::GetMetricsDevice() {
    return CScreenDevice().GetMetricsDevice();
}

int CMetaFileDevice::GetDeviceCaps(int nIndex) const {
    return CScreenDevice().GetDeviceCaps(nIndex);
}

QByteArray CMetaFileDevice::Finish() {
    if (m_bFinished)
        return {};
    // An empty picture still needs a painter begun and ended, or the generator would write no
    // document.
    if (!m_painter)
        m_painter.emplace(&m_generator);
    m_painter->end();
    m_bFinished = true;
    return m_buffer.data();
}
