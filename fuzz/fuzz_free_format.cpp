// Fuzzes free-format number lists over arbitrary bytes, with targets of every kind and lists
// that run over lines. Besides no crash, no hang and no access outside a buffer, it checks that
// text targets keep their lengths and that a read never reports more targets filled than it
// was given.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "patterns/free_format_reader.h"
#include "utilities/units.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TextInput input{std::string(bytes)};
  std::array<int, 3> integers{};
  std::array<float, 20> reals{};
  std::array<float, 10> x{}, y{}, sigma{};
  double wide = 0.0;
  std::string empty, title(80, ' '), word(3, ' ');

  for (int read = 0; read < 24; ++read) {
    ReadList list;
    switch (read % 4) {
      case 0: list << reals[0] << reals[1] << reals[2] << title; break;
      case 1: list.values(reals.data(), static_cast<long long>(reals.size())); break;
      case 2: list.interleaved(10, {x.data(), y.data(), sigma.data()}) << wide; break;
      case 3: list << integers[0] << empty << word << integers[1]; break;
    }
    const ReadResult result = read_list(input, list);
    check(result.filled >= 0 && result.filled <= list.size());
    check(title.size() == 80 && word.size() == 3 && empty.empty());
    if (result.status == ReadStatus::end_of_file) break;
  }
  // The first line as a text variable, as the readers read a header's value text.
  float start = 0.0f, step = 0.0f, end = 0.0f;
  read_list_text(bytes.substr(0, bytes.find('\n')), ReadList() << start << step << end << title);
  check(title.size() == 80);
  return 0;
}
