#include "platform/framework/DialogFont.h"

#include "platform/framework/WinUser.h"
#include "platform/gdi/FaceSubstitutes.h"
#include "platform/system/MulDiv.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QRadioButton>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

namespace {

bool IsStaticText(const DialogItemResource& item) {
    const DWORD dwType = item.dwStyle & SS_TYPEMASK;
    return std::string_view(item.pszClass) == "STATIC" && dwType != SS_ICON &&
           dwType != SS_BLACKRECT && dwType != SS_BLACKFRAME && item.pszText;
}

QString ShownText(const DialogItemResource& item) {
    return AfxShownText(QString::fromLatin1(item.pszText), (item.dwStyle & SS_NOPREFIX) != 0);
}

// The lines of the wrapped text, each of the font's exact height, with the
// font's leading between them, as the control lays them out.
bool TextFits(const QFont& font, const QString& text, int cx, int cy) {
    const QFontMetricsF metrics(font);
    const QRectF needed = metrics.boundingRect(QRectF(0, 0, cx, 0x7FFF), Qt::TextWordWrap, text);
    const double dLine = metrics.ascent() + metrics.descent();
    const int nLines =
        std::max(1, static_cast<int>(std::lround(needed.height() / metrics.lineSpacing())));
    return std::ceil(needed.width()) <= cx &&
           std::ceil(nLines * dLine + (nLines - 1) * metrics.leading()) <= cy;
}

// A check box's or radio button's label stands beside its indicator, on one line.
bool IsLabelledButton(const DialogItemResource& item) {
    const DWORD dwType = item.dwStyle & 0x0F;
    return std::string_view(item.pszClass) == "BUTTON" && item.pszText &&
           (dwType == BS_CHECKBOX || dwType == BS_AUTOCHECKBOX || dwType == BS_RADIOBUTTON ||
            dwType == BS_AUTORADIOBUTTON);
}

// The width the button needs, indicator and spacing included, as the style draws it.
bool ButtonLabelFits(const QFont& font, const DialogItemResource& item, int cx) {
    const DWORD dwType = item.dwStyle & 0x0F;
    const QString text = QString::fromLatin1(item.pszText);
    std::unique_ptr<QAbstractButton> pButton;
    if (dwType == BS_RADIOBUTTON || dwType == BS_AUTORADIOBUTTON)
        pButton = std::make_unique<QRadioButton>(text);
    else
        pButton = std::make_unique<QCheckBox>(text);
    pButton->setFont(font);
    return pButton->sizeHint().width() <= cx;
}

bool TextsFit(const DialogResource& dialog, const QFont& font, int nBaseX, int nBaseY) {
    for (const DialogItemResource& item : dialog.items) {
        const int cx = MulDiv(item.cx, nBaseX, 4);
        if (IsStaticText(item) && !TextFits(font, ShownText(item), cx, MulDiv(item.cy, nBaseY, 8)))
            return false;
        if (IsLabelledButton(item) && !ButtonLabelFits(font, item, cx))
            return false;
    }
    return true;
}

} // namespace

QString AfxShownText(const QString& text, BOOL bNoPrefix) {
    if (bNoPrefix)
        return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

DialogFont AfxDialogFont(const DialogResource& dialog) {
    const bool bOwnFont = (dialog.dwStyle & DS_SETFONT) && dialog.pszFaceName;
    const FaceSubstitute face = AfxSubstituteFace(bOwnFont ? dialog.pszFaceName : "System", 0);
    QFont font(face.family);
    const int nDpi = qRound(QApplication::primaryScreen()->logicalDotsPerInchY());
    const int nPixels = std::max(1, MulDiv(bOwnFont ? dialog.nPointSize : 10, nDpi, 72));
    font.setPixelSize(nPixels);
    font.setBold(face.bForceBold);
    // The dialog base units: the average width of the font's letters, rounded,
    // and the height of its characters, its ascent and descent each rounded
    // up as the system's metrics of a scalable face were.
    const QFontMetricsF metrics(font);
    const int nLetters = static_cast<int>(std::lround(
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
    const int nHeight =
        static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
    DialogFont result{font, (nLetters / 26 + 1) / 2, nHeight};
    for (int nSize = nPixels; nSize >= std::max(1, nPixels * 3 / 4); --nSize) {
        result.font.setPixelSize(nSize);
        if (TextsFit(dialog, result.font, result.nBaseUnitX, result.nBaseUnitY))
            return result;
    }
    result.font.setPixelSize(nPixels);
    return result;
}
