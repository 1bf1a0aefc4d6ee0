#pragma once
// Text between the program's fixed-length byte strings and Qt.
#include <QString>
#include <string>

namespace kit {

// The text without its trailing blanks (and NULs, which a fixed field may hold).
std::string trimmed(const std::string& text);

// Program texts are UTF-8 where they are not plain ASCII; file names are passed as bytes.
inline QString to_qt(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string from_qt(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace kit
