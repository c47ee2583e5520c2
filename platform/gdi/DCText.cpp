// The context's text: fonts realised for its device, measurement, and text
// drawn with its cell's top-left corner at the reference point.

#include "platform/gdi/DC.h"
#include "platform/gdi/DCPaintScope.h"
#include "platform/gdi/FontRealizer.h"
#include "platform/system/Codepage1252.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QRawFont>

#include <cmath>
#include <cstring>
#include <optional>

// One piece of a line. LayoutTabbed and ExtTextOut set the offsets, and DrawRuns scales them along
// with the glyphs, so they must stay in logical units.
struct CDC::TextRun {
    QString text;
    int x = 0; // logical offset from the reference point
};

namespace {

// The count is in bytes, and the result can have fewer characters: two bytes of UTF-8 may make
// one. A negative count gives an empty text here, so callers pass it through LengthOf first.
QString ToQt(LPCSTR lpsz, int nCount, bool bUtf8) {
    if (lpsz == nullptr || nCount <= 0)
        return QString();
    if (bUtf8)
        return QString::fromUtf8(lpsz, nCount);
    const std::u16string text = AnsiToUnicode(std::string_view(lpsz, static_cast<size_t>(nCount)));
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A negative count means that the text ends at its NUL. Any other count is taken as it is, without
// looking for a NUL.
int LengthOf(LPCSTR lpsz, int nCount) {
    if (lpsz == nullptr)
        return 0;
    return nCount < 0 ? static_cast<int>(std::strlen(lpsz)) : nCount;
}

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

SIZE MakeSize(int cx, int cy) {
    return {static_cast<INT16>(cx), static_cast<INT16>(cy)};
}

// A character's advance rounded to whole device units, as the text's
// measurement adds them up (AfxTextAdvance).
int WholeAdvance(const QFontMetricsF& metrics, QChar ch) {
    // Ten characters of 7.4 units take 70, not 74. Drawing must round each one as measuring does,
    // or the text would drift away from its measured width.
    return static_cast<int>(std::lround(metrics.horizontalAdvance(ch)));
}

// The font's glyphs at the size the painter's device draws the font.
QRawFont RawFontOn(const QFont& font, QPaintDevice* pTarget) {
    // A font sized in points has no pixel size, so its size comes from the resolution of the
    // device painted on: 12 points at 96 dpi are 16 pixels.
    QRawFont rawFont = QRawFont::fromFont(font);
    const qreal dPixels = font.pixelSize() > 0 ? font.pixelSize()
                                               : font.pointSizeF() * pTarget->logicalDpiY() / 72.0;
    rawFont.setPixelSize(dPixels);
    return rawFont;
}

// The glyphs of a text starting at x, one per character, each where the
// measurement puts it, so that the text is drawn in one call and lands
// exactly where drawing it a character at a time would. Nothing when the
// font lacks a character.
std::optional<QGlyphRun> PlacedGlyphs(const QRawFont& rawFont, const QFont& font,
                                      const QFontMetricsF& metrics, const QString& text, int x,
                                      int nAscent) {
    if (!rawFont.isValid())
        return std::nullopt;
    const QList<quint32> indexes = rawFont.glyphIndexesForString(text);
    // Glyph 0 stands for a character the font lacks. A count that differs from the text's would
    // pair glyphs with the wrong positions, so that case is left to the caller too.
    if (indexes.size() != text.size() || indexes.contains(0))
        return std::nullopt;
    QList<QPointF> positions;
    positions.reserve(text.size());
    // The y of each position is the baseline, nAscent below the top of the cell. From x = 0,
    // advances of 7.4 and 6.6 put the first three glyphs at 0, 7 and 14.
    for (QChar ch : text) {
        positions.append(QPointF(x, nAscent));
        x += WholeAdvance(metrics, ch);
    }
    QGlyphRun glyphs;
    glyphs.setRawFont(rawFont);
    glyphs.setGlyphIndexes(indexes);
    glyphs.setPositions(positions);
    // The raw font carries only the glyphs, so these lines have to be asked for separately.
    glyphs.setUnderline(font.underline());
    glyphs.setStrikeOut(font.strikeOut());
    return glyphs;
}

} // namespace

// Realises the selected font for the device's resolution and the mapping's scale. Measuring and
// drawing both start here, which keeps them in step. The scale is made positive because an axis
// may run backwards while a font's size may not.
QFont CDC::CurrentQFont() const {
    FontDevice device;
    device.nDpiX = GetDeviceCaps(LOGPIXELSX);
    device.nDpiY = GetDeviceCaps(LOGPIXELSY);
    device.dScaleX = std::abs(m_attr.mapping.ScaleX());
    device.dScaleY = std::abs(m_attr.mapping.ScaleY());
    return AfxRealizeFont(m_attr.lf, device, m_attr.bStockFont);
}

// Uses the device without a test, so callers must have checked m_pDevice.
int CDC::FontHeight() const {
    return AfxCellHeight(CurrentQFont(), m_pDevice->GetMetricsDevice());
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const {
    if (m_pDevice == nullptr || lpMetrics == nullptr)
        return FALSE;
    const QFont font = CurrentQFont();
    const QFontMetrics metrics(font, m_pDevice->GetMetricsDevice());
    // The em height in device units: 10 points at 96 dpi give 13.
    const int nEm =
        static_cast<int>(std::lround(font.pointSizeF() * GetDeviceCaps(LOGPIXELSY) / 72.0));
    TEXTMETRIC tm;
    tm.tmHeight = static_cast<INT16>(AfxCellHeight(font, m_pDevice->GetMetricsDevice()));
    tm.tmAscent = static_cast<INT16>(AfxAscent(font, m_pDevice->GetMetricsDevice()));
    // Taken as the remainder, so that ascent and descent add up to the height exactly.
    tm.tmDescent = static_cast<INT16>(tm.tmHeight - tm.tmAscent);
    // The part of the cell beyond the em: a height of 16 with an em of 13 leaves 3. It stops at 0
    // for a cell lower than the em.
    tm.tmInternalLeading = static_cast<INT16>(std::max(0, tm.tmHeight - nEm));
    tm.tmExternalLeading = static_cast<INT16>(std::max(0, metrics.leading()));
    tm.tmAveCharWidth = static_cast<INT16>(metrics.averageCharWidth());
    tm.tmMaxCharWidth = static_cast<INT16>(metrics.maxWidth());
    tm.tmWeight = static_cast<INT16>(font.weight());
    tm.tmItalic = font.italic() ? 1 : 0;
    tm.tmUnderlined = font.underline() ? 1 : 0;
    tm.tmStruckOut = font.strikeOut() ? 1 : 0;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x80;
    tm.tmBreakChar = 0x20;
    // The low bit is set for a variable-pitch font, as the old records had it.
    tm.tmPitchAndFamily = static_cast<BYTE>((m_attr.lf.lfPitchAndFamily & 0xF0) |
                                            (QFontInfo(font).fixedPitch() ? 0 : 1));
    tm.tmCharSet = m_attr.lf.lfCharSet;
    tm.tmDigitizedAspectX = static_cast<INT16>(GetDeviceCaps(LOGPIXELSX));
    tm.tmDigitizedAspectY = static_cast<INT16>(GetDeviceCaps(LOGPIXELSY));
    *lpMetrics = tm;
    return TRUE;
}

// The height is the font's cell height whatever the text, so an empty string still measures one
// line high.
SIZE CDC::GetTextExtent(LPCSTR lpszString, int nCount) const {
    if (m_pDevice == nullptr)
        return SIZE{};
    const QString text = ToQt(lpszString, LengthOf(lpszString, nCount), m_attr.bUtf8Text);
    return MakeSize(AfxTextAdvance(CurrentQFont(), m_pDevice->GetMetricsDevice(), text),
                    FontHeight());
}

SIZE CDC::GetTextExtent(const CString& str) const {
    return GetTextExtent(str.c_str(), str.GetLength());
}

// Splits the text at its tabs and places each piece at its tab stop.
std::vector<CDC::TextRun> CDC::LayoutTabbed(LPCSTR lpszString, int nCount, int nTabPositions,
                                            const int* lpnTabStopPositions, int nTabOrigin,
                                            int& nWidth) const {
    // Needs a device; the callers test for it. Offsets and nTabOrigin are both counted from the
    // start of the text, not from the context's origin.
    const QFont font = CurrentQFont();
    QPaintDevice* pMetrics = m_pDevice->GetMetricsDevice();
    const QFontMetrics metrics(font, pMetrics);
    // With an average width of 6 the default stops are 48 apart. A single position of 0 or less
    // keeps this default.
    int nInterval = 8 * metrics.averageCharWidth();
    if (nTabPositions == 1 && lpnTabStopPositions != nullptr && lpnTabStopPositions[0] > 0)
        nInterval = lpnTabStopPositions[0];
    const bool bList = nTabPositions > 1 && lpnTabStopPositions != nullptr;
    std::vector<TextRun> runs;
    const QString text = ToQt(lpszString, LengthOf(lpszString, nCount), m_attr.bUtf8Text);
    int x = 0;
    // Every tab starts a new piece, empty ones included, so two tabs in a row move two stops and a
    // tab at the end still widens the line. The first piece has no tab before it and stays at 0.
    for (const QString& piece : text.split(QLatin1Char('\t'))) {
        if (!runs.empty()) {
            // Stops are counted from the tab origin; past the last listed
            // stop a tab is as wide as a blank.
            const int nFromOrigin = x - nTabOrigin;
            int nStop = -1;
            if (bList) {
                // Takes the first listed stop beyond the text so far, so the stops are expected in
                // ascending order.
                for (int i = 0; i < nTabPositions && nStop < 0; ++i)
                    if (lpnTabStopPositions[i] > nFromOrigin)
                        nStop = lpnTabStopPositions[i];
                x = nStop >= 0 ? nStop + nTabOrigin
                               : x + AfxTextAdvance(font, pMetrics, QStringLiteral(" "));
            } else if (nInterval > 0) {
                // Goes to the next multiple of the interval, never staying put: with stops 48
                // apart and the origin at 0, an x of 50 goes to 96, and so does an x of exactly
                // 48.
                x = (nFromOrigin / nInterval + 1) * nInterval + nTabOrigin;
            }
        }
        runs.push_back({piece, x});
        x += AfxTextAdvance(font, pMetrics, piece);
    }
    // The end of the last piece, measured from the start of the text.
    nWidth = x;
    return runs;
}

SIZE CDC::GetTabbedTextExtent(LPCSTR lpszString, int nCount, int nTabPositions,
                              LPINT lpnTabStopPositions) const {
    if (m_pDevice == nullptr)
        return SIZE{};
    int nWidth = 0;
    // The tab origin is the start of the text, so the result matches TabbedTextOut when that is
    // called with nTabOrigin equal to x.
    LayoutTabbed(lpszString, nCount, nTabPositions, lpnTabStopPositions, 0, nWidth);
    return MakeSize(nWidth, FontHeight());
}

// Draws pieces of one line at their offsets from (x, y), over a background
// of nWidth when the background mode is opaque.
void CDC::DrawRuns(int x, int y, const std::vector<TextRun>& runs, int nWidth) const {
    // The scope also applies the clip and, for an empty one, gives no painter, so no text is laid
    // out at all.
    PaintScope painter(m_pDevice.get(), m_attr);
    if (!painter)
        return;
    const QFont font = CurrentQFont();
    QPaintDevice* pMetrics = m_pDevice->GetMetricsDevice();
    const int nAscent = AfxAscent(font, pMetrics);
    // From here on the painter works in logical units with (0, 0) at the reference point. The
    // scale is positive on both axes, so text reads upright and runs downwards even where the
    // mapping's axis is reversed.
    painter.SetTransform(QTransform(std::abs(m_attr.mapping.ScaleX()), 0, 0,
                                    std::abs(m_attr.mapping.ScaleY()), m_attr.mapping.ToDeviceX(x),
                                    m_attr.mapping.ToDeviceY(y)));
    if (m_attr.nBkMode == OPAQUE)
        painter->fillRect(QRect(0, 0, nWidth, AfxCellHeight(font, pMetrics)),
                          ToQColor(m_attr.crBk));
    painter->setFont(font);
    painter->setPen(ToQColor(m_attr.crText));
    // Comes from the metrics device, not from the one painted on, so that each advance equals the
    // one the extent was added up from.
    const QFontMetricsF metrics(font, pMetrics);
    // A picture (the preview's pages, an embedded item's scalable picture)
    // records placed glyphs as outlines, far more than the text itself: there
    // a run is recorded as its text, from its measured start, and its
    // characters follow the font's own advances.
    if (painter->paintEngine()->type() == QPaintEngine::Picture ||
        !m_pDevice->PlacesEachCharacter()) {
        for (const TextRun& run : runs)
            painter->drawText(QPoint(run.x, nAscent), run.text);
        return;
    }
    // Built once for all the runs, at the size of the device really painted on, which need not be
    // the metrics device.
    const QRawFont rawFont = RawFontOn(font, painter->device());
    for (const TextRun& run : runs) {
        const std::optional<QGlyphRun> glyphs =
            PlacedGlyphs(rawFont, font, metrics, run.text, run.x, nAscent);
        if (glyphs) {
            painter->drawGlyphRun(QPointF(0, 0), *glyphs);
            continue;
        }
        // A character the font lacks is drawn on its own, from a font that has it.
        int x = run.x;
        // Advances by the same whole widths as PlacedGlyphs, so a run keeps its measured width
        // when one of its characters comes from another font.
        for (QChar ch : run.text) {
            painter->drawText(QPoint(x, nAscent), QString(ch));
            x += WholeAdvance(metrics, ch);
        }
    }
}

BOOL CDC::TextOut(int x, int y, LPCSTR lpszString, int nCount) {
    if (m_pDevice == nullptr)
        return FALSE;
    // Settled once, because the record and the conversion below both need the real length and not
    // a negative one.
    nCount = LengthOf(lpszString, nCount);
    const SIZE extent = GetTextExtent(lpszString, nCount);
    Record(GdiRecord::Kind::Text,
           RECT{static_cast<INT16>(x), static_cast<INT16>(y), static_cast<INT16>(x + extent.cx),
                static_cast<INT16>(y + extent.cy)},
           CString(lpszString, nCount), m_attr.crText);
    // A plain text is one run at offset 0, with the measured width as its background.
    DrawRuns(x, y, {{ToQt(lpszString, nCount, m_attr.bUtf8Text), 0}}, extent.cx);
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& str) {
    return TextOut(x, y, str.c_str(), str.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, const RECT* lpRect, LPCSTR lpszString,
                     UINT nCount, LPINT lpDxWidths) {
    if (m_pDevice == nullptr)
        return FALSE;
    // A count of 0xFFFFFFFF turns into -1 here, so the length is then found from the NUL.
    const int nLength = LengthOf(lpszString, static_cast<int>(nCount));
    // Saved because ETO_CLIPPED narrows the clip below; RestoreDC at the end widens it again. An
    // early return between the two would leave the clip narrowed.
    const int nSaved = SaveDC();
    // Filled with the background colour whatever the background mode, and before the clip is
    // narrowed. The inner scope gives the painter back before DrawRuns takes it again.
    if (lpRect != nullptr && (nOptions & ETO_OPAQUE) != 0) {
        PaintScope painter(m_pDevice.get(), m_attr);
        if (painter) {
            const RECT r = ToDevice(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
            painter->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
                              ToQColor(m_attr.crBk));
        }
    }
    if (lpRect != nullptr && (nOptions & ETO_CLIPPED) != 0)
        IntersectClipRect(lpRect);
    // With the character advances given, each character goes to its own place.
    std::vector<TextRun> runs;
    int nWidth = 0;
    const QString text = ToQt(lpszString, nLength, m_attr.bUtf8Text);
    if (lpDxWidths != nullptr) {
        // Needs one advance for each character of the converted text. Advances of 5, 7 and 6 put
        // the characters at 0, 5 and 12 and make the width 18.
        for (int i = 0; i < text.size(); ++i) {
            runs.push_back({text.mid(i, 1), nWidth});
            nWidth += lpDxWidths[i];
        }
    } else {
        runs.push_back({text, 0});
        nWidth = GetTextExtent(lpszString, nLength).cx;
    }
    Record(GdiRecord::Kind::Text,
           RECT{static_cast<INT16>(x), static_cast<INT16>(y), static_cast<INT16>(x + nWidth),
                static_cast<INT16>(y + FontHeight())},
           CString(lpszString, nLength), m_attr.crText);
    DrawRuns(x, y, runs, nWidth);
    RestoreDC(nSaved);
    return TRUE;
}

SIZE CDC::TabbedTextOut(int x, int y, LPCSTR lpszString, int nCount, int nTabPositions,
                        LPINT lpnTabStopPositions, int nTabOrigin) {
    if (m_pDevice == nullptr)
        return SIZE{};
    nCount = LengthOf(lpszString, nCount);
    int nWidth = 0;
    // The caller's origin is in the context's units, while the layout counts from the text's
    // start, so x is taken off. With x = 10, an origin of 0 and stops 48 apart, a piece ending at
    // 50 is followed by one at 86, which is 96 in the context.
    const std::vector<TextRun> runs = LayoutTabbed(lpszString, nCount, nTabPositions,
                                                   lpnTabStopPositions, nTabOrigin - x, nWidth);
    const int nHeight = FontHeight();
    Record(GdiRecord::Kind::Text,
           RECT{static_cast<INT16>(x), static_cast<INT16>(y), static_cast<INT16>(x + nWidth),
                static_cast<INT16>(y + nHeight)},
           CString(lpszString, nCount), m_attr.crText);
    DrawRuns(x, y, runs, nWidth);
    return MakeSize(nWidth, nHeight);
}

namespace {

// The text without its mnemonic markers: "&&" stands for "&", and a lone
// "&" only underlined the next character.
CString WithoutPrefixes(const CString& str) {
    CString result;
    for (int i = 0; i < str.GetLength(); ++i) {
        // Steps over the marker and keeps what follows unread, so the second "&" of a pair is not
        // taken for a marker itself. A marker at the very end is dropped: "Save && E&xit&" gives
        // "Save & Exit".
        if (str[i] == '&' && i + 1 < str.GetLength())
            ++i;
        else if (str[i] == '&')
            continue;
        result += str[i];
    }
    return result;
}

std::vector<CString> SplitLines(const CString& str) {
    // Starts with one line, so an empty text still counts as a line high.
    std::vector<CString> lines(1);
    for (int i = 0; i < str.GetLength(); ++i) {
        // The "\r" of a pair is skipped and its "\n" makes the break, so the pair ends one line,
        // not two. "a\r\nb\n" gives "a", "b" and an empty last line, which adds to the height.
        if (str[i] == '\r' && i + 1 < str.GetLength() && str[i + 1] == '\n')
            continue;
        if (str[i] == '\n' || str[i] == '\r')
            lines.emplace_back();
        else
            lines.back() += str[i];
    }
    return lines;
}

} // namespace

int CDC::DrawText(LPCSTR lpszString, int nCount, RECT* lpRect, UINT nFormat) {
    if (m_pDevice == nullptr || lpRect == nullptr)
        return 0;
    CString strText(lpszString, LengthOf(lpszString, nCount));
    // Done before any measuring, so that markers take up no width in wrapping, centring or
    // DT_CALCRECT.
    if ((nFormat & DT_NOPREFIX) == 0)
        strText = WithoutPrefixes(strText);
    return DrawTextLines(strText, lpRect, nFormat);
}

int CDC::DrawTextLines(const CString& strText, RECT* lpRect, UINT nFormat) {
    // Must measure the way the loop at the end draws, with or without tabs, or centred and
    // right-aligned lines would be misplaced.
    const auto widthOf = [&](const CString& line) {
        return (nFormat & DT_EXPANDTABS) != 0
                   ? GetTabbedTextExtent(line.c_str(), line.GetLength(), 0, nullptr).cx
                   : GetTextExtent(line).cx;
    };
    std::vector<CString> lines =
        (nFormat & DT_SINGLELINE) != 0 ? std::vector<CString>{strText} : SplitLines(strText);
    const int nBoxWidth = lpRect->right - lpRect->left;
    if ((nFormat & DT_WORDBREAK) != 0 && (nFormat & DT_SINGLELINE) == 0) {
        std::vector<CString> wrapped;
        for (CString rest : lines) {
            // Break after the last blank that still fits; a word wider than
            // the box stays whole on its own line.
            while (widthOf(rest) > nBoxWidth && rest.Find(' ') >= 0) {
                // At 10 units a character in a box of 50, "one two three" breaks at its first
                // blank, as "one two" needs 70. Then "two" is split off, and "three" fits exactly.
                int nBreak = -1;
                for (int i = 0; i < rest.GetLength(); ++i)
                    if (rest[i] == ' ' && widthOf(rest.Left(i)) <= nBoxWidth)
                        nBreak = i;
                // Reached when no blank leaves a fitting piece before it; the break then goes to
                // the first blank.
                if (nBreak <= 0)
                    nBreak = rest.Find(' ');
                wrapped.push_back(rest.Left(nBreak));
                // Drops the blank at the break, so the rest gets shorter each time and the loop
                // ends.
                rest = rest.Mid(nBreak + 1);
            }
            wrapped.push_back(rest);
        }
        lines = std::move(wrapped);
    }
    const int nLineHeight = FontHeight();
    const int nHeight = nLineHeight * static_cast<int>(lines.size());
    // Measures only: left and top stay, right and bottom are moved to fit the text, and the call
    // returns before anything is drawn or saved. Wrapping has already used the width the rectangle
    // came with.
    if ((nFormat & DT_CALCRECT) != 0) {
        int nWidest = 0;
        for (const CString& line : lines)
            nWidest = std::max<int>(nWidest, widthOf(line));
        lpRect->right = static_cast<INT16>(lpRect->left + nWidest);
        lpRect->bottom = static_cast<INT16>(lpRect->top + nHeight);
        return nHeight;
    }
    // Keeps the caller's clip, which is narrowed to the rectangle unless DT_NOCLIP is given.
    const int nSaved = SaveDC();
    if ((nFormat & DT_NOCLIP) == 0)
        IntersectClipRect(lpRect);
    int y = lpRect->top;
    if ((nFormat & DT_SINGLELINE) != 0 && (nFormat & DT_VCENTER) != 0)
        y = lpRect->top + (lpRect->bottom - lpRect->top - nLineHeight) / 2;
    else if ((nFormat & DT_SINGLELINE) != 0 && (nFormat & DT_BOTTOM) != 0)
        y = lpRect->bottom - nLineHeight;
    for (const CString& line : lines) {
        int x = lpRect->left;
        if ((nFormat & DT_CENTER) != 0)
            x = lpRect->left + (nBoxWidth - widthOf(line)) / 2;
        else if ((nFormat & DT_RIGHT) != 0)
            x = lpRect->right - widthOf(line);
        // Passing x as the tab origin counts the stops from the line's own start, just as widthOf
        // measured them.
        if ((nFormat & DT_EXPANDTABS) != 0)
            TabbedTextOut(x, y, line.c_str(), line.GetLength(), 0, nullptr, x);
        else
            TextOut(x, y, line);
        y += nLineHeight;
    }
    RestoreDC(nSaved);
    // The height of all the lines, including those that fall below the rectangle and are clipped
    // away.
    return nHeight;
}
