#include "platform/gdi/FontRealizer.h"

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/WinGdi.h"
#include "platform/system/MulDiv.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kDefaultPointSize = 10;

QFont::Weight WeightOf(INT16 nWeight) {
    if (nWeight <= 0)
        return QFont::Normal;
    return static_cast<QFont::Weight>(std::clamp<int>(nWeight, 100, 900));
}

QFont BaseFont(const LOGFONT& lf) {
    const FaceSubstitute face = AfxSubstituteFace(lf.lfFaceName, lf.lfPitchAndFamily);
    QFont font(face.family);
    font.setWeight(face.bForceBold ? QFont::Bold : WeightOf(lf.lfWeight));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    // Text extents must add up character by character, as the old devices'
    // did, so pairs are not kerned.
    font.setKerning(false);
    // Without hinting the engine keeps fractional sizes, so that any cell
    // height can be had.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleHint((lf.lfPitchAndFamily & 0x03) == FIXED_PITCH ? QFont::TypeWriter
                                                                  : QFont::AnyStyle);
    return font;
}

void SetEm(QFont& font, double dEmPixels, int nDpiY) {
    font.setPointSizeF(std::max(dEmPixels, 0.5) * 72.0 / nDpiY);
}

int CellHeight(const QFont& font, int nDpiX, int nDpiY) {
    return AfxCellHeight(font, AfxMetricsDevice(nDpiX, nDpiY));
}

// The em size whose cell height is nCell pixels: first in proportion, then
// moved in small steps until the rounded metrics agree.
double EmForCell(QFont font, int nCell, int nDpiX, int nDpiY) {
    SetEm(font, 100.0, nDpiY);
    const double dGuess = nCell * 100.0 / CellHeight(font, nDpiX, nDpiY);
    double dBest = dGuess;
    int nBestError = INT_MAX;
    for (int nStep = 0; nStep <= 16; ++nStep) {
        const double dOffset = (nStep % 2 == 0 ? 1 : -1) * ((nStep + 1) / 2) * 0.125;
        SetEm(font, dGuess + dOffset, nDpiY);
        const int nError = std::abs(CellHeight(font, nDpiX, nDpiY) - nCell);
        if (nError < nBestError) {
            nBestError = nError;
            dBest = dGuess + dOffset;
        }
        if (nError == 0)
            break;
    }
    return dBest;
}

void ApplyWidth(QFont& font, int nWidth, const FontDevice& device) {
    const QFontMetrics metrics(font, AfxMetricsDevice(device.nDpiX, device.nDpiY));
    const int nNatural = metrics.averageCharWidth();
    if (nNatural > 0)
        font.setStretch(std::clamp(MulDiv(100, nWidth, nNatural), 1, 4000));
}

QFont Realize(const LOGFONT& lf, const FontDevice& device, bool bStock) {
    QFont font = BaseFont(lf);
    const double dHeight =
        bStock ? lf.lfHeight * device.nDpiY / 96.0 : lf.lfHeight * device.dScaleY;
    const int nHeight = static_cast<int>(std::lround(dHeight));
    double dEm;
    if (nHeight == 0)
        dEm = kDefaultPointSize * device.nDpiY / 72.0;
    else if (nHeight < 0)
        dEm = -nHeight;
    else
        dEm = EmForCell(font, nHeight, device.nDpiX, device.nDpiY);
    SetEm(font, dEm, device.nDpiY);
    if (lf.lfWidth != 0) {
        const double dWidth =
            bStock ? lf.lfWidth * device.nDpiX / 96.0 : lf.lfWidth * device.dScaleX;
        ApplyWidth(font, static_cast<int>(std::lround(std::abs(dWidth))), device);
    }
    // The glyphs are drawn through the painter's scale, so the font itself
    // is sized in logical units.
    if (!bStock)
        SetEm(font, dEm / device.dScaleY, device.nDpiY);
    return font;
}

std::string CacheKey(const LOGFONT& lf, const FontDevice& device, bool bStock) {
    std::string key(reinterpret_cast<const char*>(&lf), sizeof(LOGFONT));
    key += std::to_string(device.nDpiX) + ',' + std::to_string(device.nDpiY) + ',' +
           std::to_string(device.dScaleX) + ',' + std::to_string(device.dScaleY) +
           (bStock ? "s" : "");
    return key;
}

bool SameDevice(const FontDevice& a, const FontDevice& b) {
    return a.nDpiX == b.nDpiX && a.nDpiY == b.nDpiY && a.dScaleX == b.dScaleX &&
           a.dScaleY == b.dScaleY;
}

// The whole-unit advances of the characters below 256 in one font on one
// device, measured when first asked for: laying out a page measures the
// same few characters many thousands of times.
// The device is known by its resolution as well, since another device may
// later be made where a deleted one was.
struct AdvanceTable {
    QFont font;
    QPaintDevice* pDevice = nullptr;
    int nDpiX = 0;
    int nDpiY = 0;
    std::array<int, 256> advances;
};

AdvanceTable& AdvancesOf(const QFont& font, QPaintDevice* pDevice) {
    static std::array<AdvanceTable, 8> tables;
    static std::size_t nNext = 0;
    const int nDpiX = pDevice ? pDevice->logicalDpiX() : 0;
    const int nDpiY = pDevice ? pDevice->logicalDpiY() : 0;
    for (AdvanceTable& table : tables)
        if (table.pDevice == pDevice && table.nDpiX == nDpiX && table.nDpiY == nDpiY &&
            table.font == font)
            return table;
    AdvanceTable& table = tables[nNext];
    nNext = (nNext + 1) % tables.size();
    table.font = font;
    table.pDevice = pDevice;
    table.nDpiX = nDpiX;
    table.nDpiY = nDpiY;
    table.advances.fill(-1);
    return table;
}

} // namespace

// The same font is asked for again and again while a page is laid out, so
// the last answer is kept beside the cache of all of them.
QFont AfxRealizeFont(const LOGFONT& lf, const FontDevice& device, bool bStock) {
    struct Request {
        LOGFONT lf;
        FontDevice device;
        bool bStock;
    };
    static std::optional<Request> last;
    static QFont lastFont;
    if (last && last->lf == lf && SameDevice(last->device, device) && last->bStock == bStock)
        return lastFont;
    static std::map<std::string, QFont> cache;
    const std::string key = CacheKey(lf, device, bStock);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, Realize(lf, device, bStock)).first;
    last = Request{lf, device, bStock};
    lastFont = found->second;
    return lastFont;
}

int AfxCellHeight(const QFont& font, QPaintDevice* pDevice) {
    const QFontMetricsF metrics(font, pDevice);
    return static_cast<int>(std::lround(metrics.ascent() + metrics.descent()));
}

int AfxAscent(const QFont& font, QPaintDevice* pDevice) {
    return static_cast<int>(std::lround(QFontMetricsF(font, pDevice).ascent()));
}

int AfxTextAdvance(const QFont& font, QPaintDevice* pDevice, const QString& text) {
    AdvanceTable& table = AdvancesOf(font, pDevice);
    std::optional<QFontMetricsF> metrics;
    int nWidth = 0;
    for (QChar ch : text) {
        const char16_t code = ch.unicode();
        int* pKnown = code < table.advances.size() ? &table.advances[code] : nullptr;
        if (pKnown && *pKnown >= 0) {
            nWidth += *pKnown;
            continue;
        }
        if (!metrics)
            metrics.emplace(font, pDevice);
        const int nAdvance = static_cast<int>(std::lround(metrics->horizontalAdvance(ch)));
        if (pKnown)
            *pKnown = nAdvance;
        nWidth += nAdvance;
    }
    return nWidth;
}

QPaintDevice* AfxMetricsDevice(int nDpiX, int nDpiY) {
    static std::map<std::pair<int, int>, std::unique_ptr<QImage>> devices;
    auto& pDevice = devices[{nDpiX, nDpiY}];
    if (pDevice == nullptr) {
        pDevice = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
        pDevice->setDotsPerMeterX(static_cast<int>(std::lround(nDpiX / 0.0254)));
        pDevice->setDotsPerMeterY(static_cast<int>(std::lround(nDpiY / 0.0254)));
    }
    return pDevice.get();
}

QFont AfxScreenFont(const LOGFONT& lf) {
    FontDevice screen;
    screen.nDpiX = AfxScreenDpiX();
    screen.nDpiY = AfxScreenDpiY();
    QFont font = AfxRealizeFont(lf, screen);
    // The old raster faces had a smallest size, and the font mapper gave that
    // size for any smaller request (the status bar's 8-pixel "MS Sans Serif").
    const int nSmallest = AfxSubstituteFace(lf.lfFaceName, lf.lfPitchAndFamily).nSmallestScreenPoints;
    if (font.pointSizeF() < nSmallest)
        font.setPointSizeF(nSmallest);
    return font;
}

int AfxScreenDpiX() {
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    return pScreen != nullptr ? static_cast<int>(std::lround(pScreen->logicalDotsPerInchX())) : 96;
}

int AfxScreenDpiY() {
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    return pScreen != nullptr ? static_cast<int>(std::lround(pScreen->logicalDotsPerInchY())) : 96;
}
