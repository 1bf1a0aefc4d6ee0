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

// The bytes of a character cut off at the text's end (a title cut to its field, a line echoed
// to its width): the last lead byte and what follows it, when they begin a UTF-8 character and
// the text ends before it is complete. 0 when no character is cut.
std::size_t cut_character_bytes(std::string_view bytes) {
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto lead = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if (lead >= 0x80 && lead <= 0xBF) continue;  // a continuation byte: the lead is further back
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (back >= length) return 0;
    if (back == 1) return back;
    // The second byte's range: no overlong form, no surrogate, nothing beyond U+10FFFF.
    const auto second = static_cast<unsigned char>(bytes[bytes.size() - back + 1]);
    const bool fits = lead == 0xE0 ? second >= 0xA0 : lead == 0xED ? second <= 0x9F
                      : lead == 0xF0 ? second >= 0x90 : lead == 0xF4 ? second <= 0x8F : true;
    return fits ? back : 0;
  }
  return 0;
}

bool holds_non_ascii(std::string_view bytes) {
  for (const char byte : bytes)
    if (static_cast<unsigned char>(byte) >= 0x80) return true;
  return false;
}

// The text as UTF-8 when it is UTF-8 but for a character cut at its end, which is dropped.
// What comes before the cut must show itself as UTF-8 by a character of two or more bytes:
// every Latin-1 letter from \xC0 to \xF4 is also a UTF-8 lead byte, and a Latin-1 text whose
// only letter beyond ASCII is its last ("caf\xE9") would otherwise lose it.
bool decode_utf8_but_cut_end(std::string_view bytes, QString& text) {
  if (decode_utf8(bytes, text)) return true;
  const std::size_t cut = cut_character_bytes(bytes);
  if (cut == 0) return false;
  const std::string_view before_cut = bytes.substr(0, bytes.size() - cut);
  return holds_non_ascii(before_cut) && decode_utf8(before_cut, text);
}

}  // namespace

QString shown_text(std::string_view bytes) {
  QString text;
  if (decode_utf8_but_cut_end(bytes, text)) return text;
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string shown_text_utf8(std::string_view bytes) { return from_qt(shown_text(bytes)); }

}  // namespace kit
