// Fuzzes the CSV, x-y and profile readers over arbitrary bytes. Besides no crash and no access
// outside an array, it checks what a reader leaves: a status of 0 or 1, a status of 0 only for
// a record the plot can use (usable_record.h: points, all finite, extents that hold them),
// never more points than the arrays hold, and never more reflections than refl holds.
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <string>

#include "patterns/plot_parametros.h"
#include "patterns/readers.h"
#include "usable_record.h"
#include "utilities/units.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

void check_record(const PlotParametros& state, int status, int drawn_rows) {
  const pattern_profile& record = state.perfil[1];
  check(status == 0 || status == 1);
  check(record.npts >= 0);
  if (status == 0) {
    check(keeps_the_status_promise(record, drawn_rows));
    if (drawn_rows == 3) check(std::isfinite(state.diff_offset));
  }
  if (record.npts > 0) {
    check(record.npts <= record.XPf.points());
    check(record.npts <= record.YPf.points());
  }
  check(state.nrefl >= 0);
  check(static_cast<std::size_t>(state.nrefl) <= state.refl.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  PlotParametros state;
  state.npat = 1;
  state.cur_pattern = 1;
  const struct {
    int (*read)(PlotParametros&, TextInput&);
    int drawn_rows;
  } readers[] = {{read_csv_file, 1}, {read_xy_file, 1}, {read_prf_file, 3}};
  for (const auto& reader : readers) {
    TextInput input(bytes);
    check_record(state, reader.read(state, input), reader.drawn_rows);
  }
  return 0;
}
