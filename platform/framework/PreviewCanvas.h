#pragma once
// The pages of print preview: one page, or two side by side, each drawn on
// white paper at the zoom's scale from the printer's units. The zoom is the
// size on the screen against the paper's real size (1.0 shows an inch of
// paper as an inch of screen).

#include <QImage>
#include <QWidget>

#include <functional>
#include <map>

class CPreviewCanvas : public QWidget {
public:
    // Draws one page; the painter's units are printer pixels from the
    // printable area's corner, clipped to it.
    using PagePainter = std::function<void(QPainter& painter, unsigned nPage, double dScale)>;

    struct Paper {
        QSize size;    // the physical page, in printer pixels
        QPoint offset; // the printable area's corner on it
        QSize printable;
        int nDpiX = 600;
        int nDpiY = 600;
    };

    CPreviewCanvas(const Paper& paper, PagePainter paintPage, QWidget* pParent);

    // The pages shown from nFirst on (nCount 1 or 2; a page past the last
    // of the document is left out).
    void SetPages(unsigned nFirst, unsigned nCount, unsigned nLast);
    void SetZoom(double dZoom);
    double GetZoom() const { return m_dZoom; }
    // The zoom at which the pages shown fit the size given.
    double FitZoom(QSize area) const;
    // Screen pixels per printer pixel across and down at the current zoom.
    double ScaleX() const;
    double ScaleY() const;
    // Where page i (0 or 1) of those shown lies on the canvas.
    QRect PageRect(int nSlot) const;
    // How many pages' pictures are held.
    size_t GetPicturesKept() const { return m_pageImages.size(); }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void Resize();
    const QImage& PageImage(unsigned nPage);

    Paper m_paper;
    PagePainter m_paintPage;
    unsigned m_nFirst = 1;
    unsigned m_nCount = 1;
    unsigned m_nLast = 1;
    double m_dZoom = 1.0;
    std::map<unsigned, QImage> m_pageImages; // at the current zoom
};
