#include "kit/text.h"

namespace kit {

std::string trimmed_blanks_and_nuls(const std::string& text) {
  const auto end = text.find_last_not_of(std::string(" \0", 2));
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace kit
