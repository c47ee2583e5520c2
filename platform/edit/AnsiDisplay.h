#pragma once
// How the bytes of an edit control meet Qt's Unicode: on the screen, where
// every character is one character of the picture and a line break is a
// block separator, and on the clipboard, where other programs expect UTF-8
// text with LF line ends. The text's kind says which bytes end a line and
// whether they are UTF-8 or the ANSI code page.

#include "platform/edit/TextKind.h"

#include <QString>

#include <string>
#include <string_view>

class QMimeData;

// The clipboard format that carries the bytes of a text of the old kind
// exactly, CR LF included, for programs (this one among them) that read the
// ANSI code page. Each other kind has a format of its own (ExactMimeType),
// so that bytes go as they are only into a text that reads them alike.
inline constexpr char kAnsiTextMimeType[] = "text/plain;charset=windows-1252";
QString ExactMimeType(TextKind kind);

// One character of the picture per character, a line break as '\n'. Control
// characters other than the tab show as the control pictures U+2400 to
// U+241F (a lone CR as U+240D, a lone LF as U+240A, NUL as U+2400) and DEL as
// U+2421, so that each stays visible and the caret steps over it like any
// character. In UTF-8 a byte that begins no character shows as U+FFFD, and
// so do the characters that Qt's text document keeps for itself (the
// paragraph and line separators and its frame marks). A character past
// U+FFFF takes two units of the picture.
QString DisplayFromBytes(std::string_view bytes, TextKind kind = {});

// The units of the picture of the bytes, and the bytes that the first
// nUnits of them show (never ending inside a character).
int DisplayLength(std::string_view bytes, TextKind kind);
int BytesOfDisplayUnits(std::string_view bytes, TextKind kind, int nUnits);

// The text for other programs: line breaks become LF, characters are read
// as the kind reads them.
QString ClipboardTextFromBytes(std::string_view bytes, TextKind kind = {});

// Text from other programs: every line end (CR LF, LF or CR) becomes the
// kind's line break; in the ANSI code page every character it cannot hold
// becomes '?'.
std::string BytesFromClipboardText(const QString& text, TextKind kind = {});

// The kind's exact form and the plain text in one clipboard record, and the
// bytes back from a record: exact when it carries the kind's format,
// converted from its plain text otherwise.
QMimeData* CreateTextMimeData(std::string_view bytes, TextKind kind = {});
bool MimeDataHasText(const QMimeData* pData);
std::string BytesFromMimeData(const QMimeData* pData, TextKind kind = {});
