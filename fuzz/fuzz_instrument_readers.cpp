// One libFuzzer target for the fourteen instrument readers: the first byte picks the row of
// the data-format list, the rest is the file. Whatever the bytes, every reader must come back
// with a status and a record it can stand behind: no crash, no read or write outside an
// array, no allocation the file cannot back up, no hang; and status 0 only for a record the
// plot can use (usable_record.h).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "patterns/plot_parametros.h"
#include "patterns/readers.h"
#include "usable_record.h"
#include "utilities/io_messages.h"
#include "utilities/units.h"

// The (X,Y,Sigma) reader's information box: no window here, only a count.
static int boxes_shown = 0;
void info_message(std::string_view, std::optional<int>, std::optional<int>) { ++boxes_shown; }

namespace {

using Reader = int (*)(PlotParametros&, TextInput&);
constexpr Reader instrument_readers[] = {
    read_instrm_0_file,  read_instrm_1_file,  read_instrm_2_file,  read_instrm_3_file,
    read_instrm_4a_file, read_instrm_4b_file, read_instrm_5_file,  read_instrm_6_file,
    read_instrm_7_file,  read_instrm_8_file,  read_instrm_9_file,  read_instrm_10_file,
    read_instrm_11_file, read_instrm_12_file,
};
constexpr int rows = sizeof instrument_readers / sizeof instrument_readers[0];

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int row = data[0] % rows;
  TextInput input(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  PlotParametros state;
  state.npat = 1;
  state.cur_pattern = 1;
  boxes_shown = 0;
  const int status = instrument_readers[row](state, input);

  const pattern_profile& record = state.perfil[1];
  check(status == 0 || status == 1);
  check(record.title.size() == 80);
  check(record.npts >= 0);
  check(boxes_shown <= 1);
  if (record.npts > 0) {
    check(record.XPf.rows() == 1 && record.YPf.rows() == 2);
    check(record.npts <= record.XPf.points() && record.npts <= record.YPf.points());
  }
  if (status == 0) check(keeps_the_status_promise(record, 1));
  // Every point the record claims is there to read.
  volatile float sum = 0.0f;
  for (int i = 1; i <= record.npts; ++i) sum = sum + record.XPf(1, i) + record.YPf(1, i) + record.YPf(2, i);
  return 0;
}
