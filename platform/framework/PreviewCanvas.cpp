#include "platform/framework/PreviewCanvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The grey around and between the pages, in screen pixels.
constexpr int kGap = 16;
} // namespace

CPreviewCanvas::CPreviewCanvas(const Paper& paper, PagePainter paintPage, QWidget* pParent)
    : QWidget(pParent), m_paper(paper), m_paintPage(std::move(paintPage)) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(palette);
    Resize();
}

// Only the pictures of the pages shown are kept: at a large zoom each is
// megabytes, and a document in a large font has hundreds of pages.
void CPreviewCanvas::SetPages(unsigned nFirst, unsigned nCount, unsigned nLast) {
    m_nFirst = nFirst;
    m_nCount = nCount;
    m_nLast = nLast;
    std::erase_if(m_pageImages, [nFirst, nCount](const auto& entry) {
        return entry.first < nFirst || entry.first >= nFirst + nCount;
    });
    Resize();
    update();
}

void CPreviewCanvas::SetZoom(double dZoom) {
    if (dZoom != m_dZoom)
        m_pageImages.clear();
    m_dZoom = dZoom;
    Resize();
    update();
}

double CPreviewCanvas::ScaleX() const {
    return m_dZoom * logicalDpiX() / m_paper.nDpiX;
}

double CPreviewCanvas::ScaleY() const {
    return m_dZoom * logicalDpiY() / m_paper.nDpiY;
}

double CPreviewCanvas::FitZoom(QSize area) const {
    const double dWidth = double(m_paper.size.width()) / m_paper.nDpiX * logicalDpiX();
    const double dHeight = double(m_paper.size.height()) / m_paper.nDpiY * logicalDpiY();
    const double dAcross = (area.width() - kGap * (int(m_nCount) + 1)) / (dWidth * m_nCount);
    const double dDown = (area.height() - 2 * kGap) / dHeight;
    return std::max(0.05, std::min(dAcross, dDown));
}

QRect CPreviewCanvas::PageRect(int nSlot) const {
    const int nWidth = int(std::lround(m_paper.size.width() * ScaleX()));
    const int nHeight = int(std::lround(m_paper.size.height() * ScaleY()));
    const int nTotal = int(m_nCount) * nWidth + (int(m_nCount) - 1) * kGap;
    const int nLeft = std::max(kGap, (width() - nTotal) / 2);
    const int nTop = std::max(kGap, (height() - nHeight) / 2);
    return QRect(nLeft + nSlot * (nWidth + kGap), nTop, nWidth, nHeight);
}

void CPreviewCanvas::Resize() {
    const int nWidth = int(std::lround(m_paper.size.width() * ScaleX()));
    const int nHeight = int(std::lround(m_paper.size.height() * ScaleY()));
    setMinimumSize(int(m_nCount) * nWidth + (int(m_nCount) + 1) * kGap, nHeight + 2 * kGap);
}

// A page is drawn once per zoom into a picture of its size on the screen
// whose resolution is the printer's, so that fonts given in points are
// sized as the printer sizes them.
const QImage& CPreviewCanvas::PageImage(unsigned nPage) {
    auto it = m_pageImages.find(nPage);
    if (it != m_pageImages.end())
        return it->second;
    const QRect page = PageRect(0);
    QImage image(page.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(int(std::lround(m_paper.nDpiX / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(m_paper.nDpiY / 0.0254)));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(ScaleX(), ScaleY());
        painter.translate(m_paper.offset);
        painter.setClipRect(QRect(QPoint(0, 0), m_paper.printable));
        m_paintPage(painter, nPage, std::min(ScaleX(), ScaleY()));
    }
    return m_pageImages.emplace(nPage, std::move(image)).first->second;
}

void CPreviewCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (unsigned i = 0; i < m_nCount && m_nFirst + i <= m_nLast; ++i) {
        const QRect page = PageRect(int(i));
        painter.fillRect(page.translated(3, 3), Qt::black);
        painter.drawImage(page.topLeft(), PageImage(m_nFirst + i));
        painter.setPen(Qt::black);
        painter.drawRect(page.adjusted(0, 0, -1, -1));
    }
}
