#pragma once
// How the bytes of an edit control meet Qt's Unicode: on the screen, where
// every byte is one character and a line break is a block separator, and on
// the clipboard, where other programs expect UTF-8 text with LF line ends.

#include <QString>

#include <string>
#include <string_view>

class QMimeData;

// The clipboard format that carries the bytes exactly, CR LF included, for
// programs (this one among them) that read the ANSI code page.
inline constexpr char kAnsiTextMimeType[] = "text/plain;charset=windows-1252";

// One character per byte, a CR LF pair as '\n'. Control bytes other than the
// tab show as the control pictures U+2400 to U+241F (a lone CR as U+240D, a
// lone LF as U+240A, NUL as U+2400) and DEL as U+2421, so that each stays
// visible and the caret steps over it like any character.
QString DisplayFromAnsi(std::string_view bytes);

// The text for other programs: CR LF pairs become LF, bytes their characters.
QString ClipboardTextFromAnsi(std::string_view bytes);

// Text from other programs: every line end (CR LF, LF or CR) becomes CR LF
// and every character the code page cannot hold becomes '?'.
std::string AnsiFromClipboardText(const QString& text);

// Both forms in one clipboard record, and the bytes back from a record:
// exact when it carries our format, converted from its plain text otherwise.
QMimeData* CreateAnsiMimeData(std::string_view bytes);
bool MimeDataHasText(const QMimeData* pData);
std::string AnsiFromMimeData(const QMimeData* pData);
