#include "platform/edit/AnsiDisplay.h"

#include "platform/system/Codepage1252.h"

#include <QMimeData>

namespace {

constexpr char16_t kControlPictures = 0x2400;
constexpr char16_t kDeletePicture = 0x2421;

std::u16string_view Utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

} // namespace

QString DisplayFromAnsi(std::string_view bytes) {
    const std::u16string wide = AnsiToUnicode(bytes);
    QString shown;
    shown.reserve(static_cast<qsizetype>(wide.size()));
    for (size_t i = 0; i < wide.size(); ++i) {
        const char16_t ch = wide[i];
        if (ch == u'\r' && i + 1 < wide.size() && wide[i + 1] == u'\n') {
            shown += QChar(u'\n');
            ++i;
        } else if (ch < 0x20 && ch != u'\t') {
            shown += QChar(char16_t(kControlPictures + ch));
        } else if (ch == 0x7F) {
            shown += QChar(kDeletePicture);
        } else {
            shown += QChar(ch);
        }
    }
    return shown;
}

QString ClipboardTextFromAnsi(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text += bytes[i];
    }
    const std::u16string wide = AnsiToUnicode(text);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

std::string AnsiFromClipboardText(const QString& text) {
    const std::u16string_view wide = Utf16(text);
    std::u16string lines;
    lines.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i) {
        const char16_t ch = wide[i];
        if (ch == u'\r' || ch == u'\n') {
            lines += u"\r\n";
            if (ch == u'\r' && i + 1 < wide.size() && wide[i + 1] == u'\n')
                ++i;
        } else {
            lines += ch;
        }
    }
    return UnicodeToAnsi(lines, '?');
}

QMimeData* CreateAnsiMimeData(std::string_view bytes) {
    auto* pData = new QMimeData;
    pData->setText(ClipboardTextFromAnsi(bytes));
    pData->setData(kAnsiTextMimeType,
                   QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return pData;
}

bool MimeDataHasText(const QMimeData* pData) {
    return pData && (pData->hasFormat(kAnsiTextMimeType) || pData->hasText());
}

std::string AnsiFromMimeData(const QMimeData* pData) {
    if (!pData)
        return {};
    if (pData->hasFormat(kAnsiTextMimeType)) {
        const QByteArray bytes = pData->data(kAnsiTextMimeType);
        return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    return AnsiFromClipboardText(pData->text());
}
