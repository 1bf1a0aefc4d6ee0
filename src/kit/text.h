#pragma once
// Text between the program's fixed-length byte strings and Qt.
#include <QString>
#include <string>
#include <string_view>

namespace kit {

// The text without its trailing blanks and NULs. The kit's one trim: every text the program
// hands over (titles, labels, field texts, names, commands) goes to Qt, cairo or the system
// through it, and a fixed field filled from a C buffer may be padded with NULs. The kit sits
// below the program's own fixed-length text helpers and cannot use them.
std::string trimmed_blanks_and_nuls(const std::string& text);

// Program texts are UTF-8 where they are not plain ASCII; file names are passed as bytes.
inline QString to_qt(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string from_qt(const QString& text) { return text.toUtf8().toStdString(); }

// A text as the user is to read it, wherever the kit shows or draws one (message boxes, the
// information window, the status bar, titles and labels of plots): UTF-8 when the bytes are
// valid UTF-8, or would be but for a character cut at the end (a text cut to its field's
// width) after a character of two or more bytes, whose cut bytes are then dropped; otherwise
// Latin-1. Old instrument files and file names are often Latin-1, and each byte of those
// stands for a character that should show, not a replacement mark.
QString shown_text(std::string_view bytes);
// The same characters as UTF-8, for pango.
std::string shown_text_utf8(std::string_view bytes);

}  // namespace kit
