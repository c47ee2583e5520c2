#include "platform/edit/AnsiDisplay.h"

#include "platform/edit/Utf8.h"
#include "platform/system/Codepage1252.h"

#include <QMimeData>

namespace {

constexpr char32_t kControlPictures = 0x2400;
constexpr char32_t kDeletePicture = 0x2421;
constexpr char32_t kReplacement = 0xFFFD;

// The view borrows the string's storage, so the QString must outlive it and stay unchanged.
std::u16string_view Utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

// Calls fn(nLength, ch) for each character or line break of the bytes,
// a line break as kLineBreak.
constexpr char32_t kLineBreak = 0xFFFFFFFF;

// The character of each byte of the code page, made once.
char32_t AnsiChar(char ch) {
    static const std::u16string table = [] {
        std::string bytes(256, '\0');
        for (int i = 0; i < 256; ++i)
            bytes[i] = static_cast<char>(i);
        return AnsiToUnicode(bytes);
    }();
    return table[static_cast<unsigned char>(ch)];
}

template <typename Fn> void ForEachChar(std::string_view bytes, TextKind kind, Fn fn) {
    const std::string_view lineBreak = LineBreakOf(kind);
    for (size_t i = 0; i < bytes.size();) {
        // The break is looked for before any decoding. When the kind's break is CR LF, a lone CR
        // or LF does not match and goes on as an ordinary character; near the end substr is merely
        // shorter and cannot match.
        if (bytes.substr(i, lineBreak.size()) == lineBreak) {
            fn(lineBreak.size(), kLineBreak);
            i += lineBreak.size();
            continue;
        }
        const size_t nLength = kind.bUtf8 ? Utf8CharLength(bytes, i) : 1;
        const char32_t ch = kind.bUtf8 ? Utf8CharAt(bytes, i) : AnsiChar(bytes[i]);
        fn(nLength, ch);
        i += nLength;
    }
}

// kLineBreak lies outside Unicode, so it cannot be mistaken for a character of the text.
char32_t Shown(char32_t ch) {
    if (ch == kLineBreak)
        return U'\n';
    if (ch == U'\t')
        return ch;
    if (ch < 0x20)
        return kControlPictures + ch;
    if (ch == 0x7F)
        return kDeletePicture;
    if (ch == 0x2028 || ch == 0x2029 || ch == 0xFDD0 || ch == 0xFDD1)
        return kReplacement;
    return ch;
}

int Units(char32_t ch) {
    return ch > 0xFFFF ? 2 : 1;
}

} // namespace

QString ExactMimeType(TextKind kind) {
    if (kind == TextKind{})
        return kAnsiTextMimeType;
    return QString("application/x-edit-text;charset=%1;breaks=%2")
        .arg(kind.bUtf8 ? "utf-8" : "windows-1252", kind.bLfBreaks ? "lf" : "crlf");
}

QString DisplayFromBytes(std::string_view bytes, TextKind kind) {
    QString shown;
    shown.reserve(static_cast<qsizetype>(bytes.size()));
    ForEachChar(bytes, kind, [&](size_t, char32_t ch) {
        const char32_t picture = Shown(ch);
        // A character past U+FFFF is stored as a surrogate pair: U+1F600 becomes D83D DE00.
        if (Units(picture) == 2) {
            shown += QChar(QChar::highSurrogate(picture));
            shown += QChar(QChar::lowSurrogate(picture));
        } else {
            shown += QChar(static_cast<char16_t>(picture));
        }
    });
    return shown;
}

// Gives the size DisplayFromBytes would return, without building the string. For "a", CR, LF, "b"
// in the code page that is 4 bytes less one pair, 3 units; with LF breaks each byte already counts
// as one.
int DisplayLength(std::string_view bytes, TextKind kind) {
    // In the code page every byte is one unit, and so is each line break.
    if (!kind.bUtf8) {
        int nUnits = static_cast<int>(bytes.size());
        for (size_t i = 0; !kind.bLfBreaks && i + 1 < bytes.size(); ++i)
            if (bytes[i] == '\r' && bytes[i + 1] == '\n')
                --nUnits;
        return nUnits;
    }
    int nUnits = 0;
    ForEachChar(bytes, kind, [&](size_t, char32_t ch) { nUnits += Units(Shown(ch)); });
    return nUnits;
}

// A count that ends inside a surrogate pair takes the whole character: with nUnits 1 before a
// four-byte character, nUnits drops to -1 and nBytes becomes 4. The walk cannot be stopped early,
// so the remaining characters are passed over; zero or a negative count gives 0.
int BytesOfDisplayUnits(std::string_view bytes, TextKind kind, int nUnits) {
    int nBytes = 0;
    ForEachChar(bytes, kind, [&](size_t nLength, char32_t ch) {
        if (nUnits <= 0)
            return;
        nUnits -= Units(Shown(ch));
        nBytes += static_cast<int>(nLength);
    });
    return nBytes;
}

QString ClipboardTextFromBytes(std::string_view bytes, TextKind kind) {
    std::u32string text;
    text.reserve(bytes.size());
    ForEachChar(bytes, kind, [&](size_t, char32_t ch) { text += ch == kLineBreak ? U'\n' : ch; });
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::string BytesFromClipboardText(const QString& text, TextKind kind) {
    const std::u32string wide = text.toStdU32String();
    std::u32string lines;
    lines.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i) {
        const char32_t ch = wide[i];
        // The LF of a CR LF pair is skipped so that the pair makes one break; CR, LF, CR makes
        // two.
        if (ch == U'\r' || ch == U'\n') {
            lines += kind.bLfBreaks ? U"\n" : U"\r\n";
            if (ch == U'\r' && i + 1 < wide.size() && wide[i + 1] == U'\n')
                ++i;
        } else {
            lines += ch;
        }
    }
    if (!kind.bUtf8) {
        // The string is held in a variable because Utf16 only borrows it.
        const QString converted = QString::fromStdU32String(lines);
        return UnicodeToAnsi(Utf16(converted), '?');
    }
    std::string bytes;
    bytes.reserve(lines.size());
    for (const char32_t ch : lines)
        AppendUtf8(bytes, ch);
    return bytes;
}

// The caller owns the result until it hands it on, as to QClipboard::setMimeData, which takes it
// over.
QMimeData* CreateTextMimeData(std::string_view bytes, TextKind kind) {
    auto* pData = new QMimeData;
    pData->setText(ClipboardTextFromBytes(bytes, kind));
    pData->setData(ExactMimeType(kind),
                   QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return pData;
}

bool MimeDataHasText(const QMimeData* pData) {
    if (!pData)
        return false;
    // The exact form of any kind will do here, as CreateTextMimeData puts plain text beside it,
    // from which a text of another kind can be converted.
    for (const QString& format : pData->formats())
        if (format == kAnsiTextMimeType || format.startsWith("application/x-edit-text;"))
            return true;
    return pData->hasText();
}

std::string BytesFromMimeData(const QMimeData* pData, TextKind kind) {
    if (!pData)
        return {};
    // Only the format of this very kind is taken byte for byte. Bytes of another kind could have
    // other breaks or another encoding, so they come in by way of the plain text.
    if (pData->hasFormat(ExactMimeType(kind))) {
        const QByteArray bytes = pData->data(ExactMimeType(kind));
        return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    return BytesFromClipboardText(pData->text(), kind);
}
