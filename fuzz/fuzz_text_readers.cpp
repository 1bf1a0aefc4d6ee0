// Fuzzes the CSV, x-y and profile readers over arbitrary bytes. Besides no crash and no access
// outside an array, it checks what a reader leaves: a status of 0 or 1, a status of 0 only with
// points, never more points than the arrays hold, and never more reflections than refl holds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "patterns/plot_parametros.h"
#include "patterns/readers.h"
#include "utilities/units.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

void check_record(const PlotParametros& state, int status) {
  const pattern_profile& record = state.perfil[1];
  check(status == 0 || status == 1);
  check(record.npts >= 0);
  if (status == 0) check(record.npts >= 1);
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
  for (auto reader : {read_csv_file, read_xy_file, read_prf_file}) {
    TextInput input(bytes);
    check_record(state, reader(state, input));
  }
  return 0;
}
