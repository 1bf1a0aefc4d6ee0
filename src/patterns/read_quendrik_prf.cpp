// The older fixed-column profile layout (line 2 begins with "3111"):
//
//   line 3    2F8.3,F8.5,I8        end x, start x, step, (unused)
//   line 4    I3,I7,5F10.5         phases, points n, (2 unused), zero, sycos, sysin
//   counts    8I5,8I3              per phase its reflection count, then a second integer;
//             mI5,mI5,I5           a second line for phases 9..8+m
//   observed  8(F7.0,1X)           n values, 8 a line
//   calc.     8(F7.0,1X)           n values
//   codes     8I10                 packed phase byte and h, k, l of each reflection
//   positions 10F8.3               x of each reflection, as written (never shifted)
//   regions   I8, then e x 2F8.2   excluded regions, shifted like the x values
//
// Every read is checked: a failure ends the reader with status 1, keeping what it stored.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "patterns/ancla_angular.h"
#include "patterns/fixed_column_reader.h"
#include "patterns/profile_common.h"
#include "patterns/profile_readers.h"
#include "patterns/reader_frame.h"

namespace {

struct Shift {
  float zero = 0.0f, sycos = 0.0f, sysin = 0.0f;
  float apply(float x) const { return x - ancla_angular(x, zero, sycos, sysin); }
};

// h, k, l and the phase from a packed code.
void decode(int code, reflection& r) {
  const std::int64_t a = std::llabs(static_cast<std::int64_t>(code));
  const int h = static_cast<int>((a / 65536) % 256) - 128;
  const int k = static_cast<int>((a / 256) % 256) - 128;
  const int l = static_cast<int>(a % 256) - 128;
  r.hkl_label = hkl_label(h, k, l);
  const int p = code / 134217728;  // 2^27, cut toward zero
  r.phase = p >= 0 ? p : 8 - p;
  r.hkl_code = code;
}

}  // namespace

int read_quendrik_prf(PlotParametros& state, TextInput& input) {
  pattern_profile* record = current_record(state);
  if (!record) return 1;

  float end_x = 0.0f, start_x = 0.0f, step = 0.0f;
  int unused = 0;
  if (!read_fixed(input, "2F8.3,F8.5,I8", ReadList() << end_x << start_x << step << unused)) {
    return 1;
  }
  record->xmax = end_x;
  record->xmin = start_x;
  // A step of 0 puts every point on one x, and a grid beyond the largest real has no x at
  // all: neither is a profile to draw.
  if (step == 0.0f) return 1;

  int n = 0;
  float spare1 = 0.0f, spare2 = 0.0f;
  Shift shift;
  if (!read_fixed(input, "I3,I7,5F10.5",
                  ReadList() << state.nphase << n << spare1 << spare2 << shift.zero
                             << shift.sycos << shift.sysin)) {
    return 1;
  }
  // The per-phase lists hold 16 phases; a negative count is no count at all.
  const int nphase = state.nphase;
  if (nphase < 0 || nphase > max_profile_phases || n < 0) return 1;
  // Observed and calculated intensities take 8 values a line each: a count the rest of the
  // file cannot hold is corrupt, and nothing is allocated for it.
  if (n >= 1) {
    if (!x_grid_fits(start_x, step, n)) return 1;
    if (!count_backed_by_lines(input, 2 * static_cast<long long>(n), 8) ||
        !allocate_record(*record, RecordShape::profile, n)) {
      return 1;
    }
    record->npts = n;
  }

  std::array<int, max_profile_phases> counts{};
  std::array<int, max_profile_phases> second{};
  const int first_line = nphase < 8 ? nphase : 8;
  if (!read_fixed(input, "8I5,8I3",
                  ReadList().values(counts.data(), first_line).values(second.data(), first_line))) {
    return 1;
  }
  if (nphase > 8) {
    const int m = nphase - 8;
    const std::string layout =
        std::to_string(m) + "I5," + std::to_string(m) + "I5,I5";
    if (!read_fixed(input, layout,
                    ReadList().values(counts.data() + 8, m).values(second.data() + 8, m)
                        << unused)) {
      return 1;
    }
  }

  long long total = 0;
  for (int j = 0; j < nphase; ++j) {
    if (counts[static_cast<std::size_t>(j)] < 0) return 1;
    total += counts[static_cast<std::size_t>(j)];
  }
  if (total > 2147483647) return 1;
  const int nrefl = static_cast<int>(total);
  // Codes (8 a line) and positions (10 a line) must be in the file before refl is replaced.
  if (nrefl >= 1 &&
      (!count_backed_by_lines(input, nrefl, 8) || !count_backed_by_lines(input, nrefl, 10))) {
    state.nrefl = 0;
    return 1;
  }
  state.nrefl = nrefl;
  if (nrefl >= 1) state.refl.assign(static_cast<std::size_t>(nrefl), reflection{});

  float* observed = record->npts >= 1 ? record->YPf.row_data(1) : nullptr;
  float* calculated = record->npts >= 1 ? record->YPf.row_data(2) : nullptr;
  // A group whose last line stops inside a value it still needs has ended early: the
  // padding would give a value the file does not hold.
  if (!read_fixed(input, "8(F7.0,1X)", ReadList().values(observed, record->npts)).complete()) return 1;
  if (!read_fixed(input, "8(F7.0,1X)", ReadList().values(calculated, record->npts)).complete()) return 1;

  std::vector<int> codes(static_cast<std::size_t>(nrefl > 0 ? nrefl : 0), 0);
  std::vector<float> positions(codes.size(), 0.0f);
  const bool codes_read = read_fixed(input, "8I10", ReadList().values(codes.data(), nrefl)).complete();
  for (std::size_t k = 0; k < codes.size(); ++k) state.refl[k].hkl_code = codes[k];
  if (!codes_read) return 1;
  const bool positions_read = read_fixed(input, "10F8.3", ReadList().values(positions.data(), nrefl)).complete();
  for (std::size_t k = 0; k < positions.size(); ++k) state.refl[k].position = positions[k];
  if (!positions_read) return 1;
  for (std::size_t k = 0; k < codes.size(); ++k) decode(codes[k], state.refl[k]);

  int regions = 0;
  if (!read_fixed(input, "I8", ReadList() << regions)) return 1;
  // The shared state has 10 region slots. A negative count reads no region: its read has no
  // targets and skips one line.
  if (regions > max_excluded_regions) return 1;
  if (regions != 0) {
    const ReadList limits = ReadList().interleaved(regions, {state.excl_min.data() + 1, state.excl_max.data() + 1});
    if (!read_fixed(input, "2F8.2", limits).complete()) return 1;
    for (int r = 1; r <= regions; ++r) {
      state.excl_min[r] = shift.apply(state.excl_min[r]);
      state.excl_max[r] = shift.apply(state.excl_max[r]);
    }
  }

  for (int i = 1; i <= record->npts; ++i) {
    const double x =
        static_cast<double>(start_x) + static_cast<double>(i - 1) * static_cast<double>(step);
    const float correction =
        ancla_angular(static_cast<float>(x), shift.zero, shift.sycos, shift.sysin);
    store_profile_x(*record, i, static_cast<float>(x - static_cast<double>(correction)));
  }
  fill_difference(state, *record, regions);
  if (record->npts < 1) return 1;
  set_profile_extents(state, *record, profile_ymax(*record));
  // The header's range stays the extents while it holds every point; a range written the
  // wrong way round, or one the shifted points fall outside of, gives way to the points'.
  int status = 1;
  finish_profile(*record, state.diff_offset, status);
  return status;
}
