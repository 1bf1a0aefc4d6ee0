#include "kit/text.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace kit {

std::string trimmed_blanks_and_nuls(const std::string& text) {
  const auto end = text.find_last_not_of(std::string(" \0", 2));
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

namespace {

// The text as UTF-8, or false when its bytes are not valid UTF-8. A byte-order mark is kept
// as a character: the text is shown as given.
bool decode_utf8(std::string_view bytes, QString& text) {
  QStringDecoder decoder(QStringConverter::Utf8,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return !decoder.hasError();
}

}  // namespace

QString shown_text(std::string_view bytes) {
  QString text;
  if (decode_utf8(bytes, text)) return text;
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string shown_text_utf8(std::string_view bytes) {
  QString text;
  if (decode_utf8(bytes, text)) return std::string(bytes);
  return from_qt(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace kit
