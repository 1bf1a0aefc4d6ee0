// The column layout of a refinement profile:
//
//   line 1    title
//   line 2    I3,I7,5F12.5[,I5]    phases, points n, lambda1, lambda2, zero, sycos, sysin
//                                  [, time-of-flight flag]; told apart by its field count
//   counts    free format          ic and nvk of each phase, then e (phases 9.. on a new list)
//   vectors   sum of nvk lines     propagation vectors, skipped
//   regions   e x 2F14.5           excluded regions, shifted like the x values
//   headings  one line             its trimmed length tells the layout: 46 is +3, 52 is -3
//   +3        n x F12.4,4(A,F8.0)                  x, observed, calculated, (2 not kept)
//             nrefl x F12.4,37X,I8,A,A,3I3,A,A,I3  position, phase mark, h, k, l
//   -3        F12.4,4(A,F8.0),A,F12.4,A,I8,A,A,3I3,A,A,I3: a point and a reflection a line
//             while reflections last, then points alone
//
// The single-character A fields take the separators (tabs, as a rule) whatever they are.
// Each failure is shown in an "Error Message" box and ends the reader with status 1, keeping
// what was stored up to there.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "patterns/ancla_angular.h"
#include "patterns/fixed_column_reader.h"
#include "patterns/free_format_reader.h"
#include "patterns/number_columns.h"
#include "patterns/profile_common.h"
#include "patterns/profile_readers.h"
#include "patterns/reader_frame.h"
#include "utilities/fixed_text.h"
#include "utilities/io_messages.h"

namespace {

constexpr const char* header7_error =
    "Error reading (col=7): nphases,npts,lambda1,lambda2, glb1, ...";
constexpr const char* header8_error =
    "Error reading (col=8): nphases,npts,lambda1,lambda2, glb1, ...";

struct Header {
  int phases = 0;
  int n = 0;
  float lambda1 = 0.0f, lambda2 = 0.0f;
  float zero = 0.0f, sycos = 0.0f, sysin = 0.0f;  // sycos, sysin: two other constants for TOF
  int flag = 0;
  bool tof = false;
};

struct Reflections {
  std::vector<int> iphas;  // phase mark of each reflection, as the file gives it
  std::vector<std::array<int, 3>> hkl;
};

// The targets of one profile or reflection line, reused line after line. The separators, the
// file's own difference, the column after it and a reflection's last integer are read and not
// kept: a last line that ends inside or before one of them has cut no value of the profile.
struct LineTargets {
  float x = 0.0f, observed = 0.0f, calculated = 0.0f, difference = 0.0f, extra = 0.0f;
  float position = 0.0f;
  int mark = 0, h = 0, k = 0, l = 0, last = 0;
  std::string separator = std::string(1, ' ');

  ReadList profile() {
    return ReadList() << x << discarded(separator) << observed << discarded(separator) << calculated
                      << discarded(separator) << discarded(difference) << discarded(separator)
                      << discarded(extra);
  }
  ReadList& reflection(ReadList& list) {
    return list << discarded(separator) << discarded(separator) << h << k << l << discarded(separator)
                << discarded(separator) << discarded(last);
  }
};

int fail(const char* text) {
  error_message(text);
  return 1;
}

}  // namespace

int read_special_prf(PlotParametros& state, TextInput& input, std::string_view line2) {
  pattern_profile* record = current_record(state);
  if (!record) return 1;

  Header head;
  const int columns = number_columns(line2);
  if (columns != 7 && columns != 8) return fail("Error in number of columns");
  const char* header_error = columns == 7 ? header7_error : header8_error;
  ReadList header_targets;
  header_targets << head.phases << head.n << head.lambda1 << head.lambda2 << head.zero
                 << head.sycos << head.sysin;
  if (columns == 8) header_targets << head.flag;
  if (!read_fixed_text(line2, FormattedLayout(columns == 7 ? "I3,I7,5F12.5" : "I3,I7,5F12.5,I5"),
                       header_targets)) {
    return fail(header_error);
  }
  // Counts the per-phase lists cannot take and negative counts are as unreadable as a bad
  // field.
  if (head.phases < 0 || head.phases > max_profile_phases || head.n < 0) return fail(header_error);
  // A point a line: nothing is allocated for a count the rest of the file cannot hold. Such a
  // file runs short in its profile lines (unless an earlier section does first), and fails
  // there with that section's message, as a smaller file cut at the same place does.
  const bool points_backed = count_backed_by_lines(input, head.n, 1);
  head.tof = columns == 7 ? head.sycos > 10.0f : head.flag == 1;

  state.tof_axis = head.tof ? 1 : 0;
  record->scale_tag = head.tof ? "TOF " : "ANGL";
  record->lambda = head.tof ? std::array<float, 2>{head.sycos, head.sysin}
                            : std::array<float, 2>{head.lambda1, head.lambda2};
  const int n = head.n;
  if (n >= 1 && points_backed) {
    if (!allocate_record(*record, RecordShape::profile, n)) return fail(header_error);
    record->npts = n;
  }
  auto corrected = [&head](float x) {
    return head.tof ? x - ancla_angular(x, head.zero, head.sycos, head.sysin, 1)
                    : x - ancla_angular(x, head.zero, head.sycos, head.sysin);
  };

  // Per-phase counts, in one list up to 8 phases; phases 9.. follow in a list of their own.
  std::array<int, max_profile_phases> ic{};
  std::array<int, max_profile_phases> nvk{};
  int regions = 0;
  const int first = std::min(head.phases, 8);
  ReadList counts = ReadList().values(ic.data(), first).values(nvk.data(), first);
  if (head.phases <= 8) counts << regions;
  if (!read_list(input, counts)) return fail("Error reading: ic, nvk");
  if (head.phases > 8) {
    const int rest = head.phases - 8;
    if (!read_list(input, ReadList().values(ic.data() + 8, rest).values(nvk.data() + 8, rest)
                              << regions)) {
      return fail("Error reading: ic, nvk");
    }
  }
  long long total = 0;
  long long vectors = 0;
  for (int j = 0; j < head.phases; ++j) {
    if (ic[static_cast<std::size_t>(j)] < 0 || nvk[static_cast<std::size_t>(j)] < 0) {
      return fail("Error reading: ic, nvk");
    }
    total += ic[static_cast<std::size_t>(j)];
    vectors += nvk[static_cast<std::size_t>(j)];
  }
  if (total > 2147483647) {
    state.nrefl = 0;
    return fail("Error reading: ic, nvk");
  }
  // Every reflection stands on a line of its own or beside a point: refl is not replaced for a
  // count beyond the lines left. The file then runs short in a later section, which tells it.
  int nrefl = static_cast<int>(total);
  const bool reflections_backed = count_backed_by_lines(input, total, 1);
  Reflections found;
  auto allocate_reflections = [&](int count) {
    nrefl = count;
    state.nrefl = count;
    if (count < 1) return;
    state.refl.assign(static_cast<std::size_t>(count), reflection{});
    found.iphas.assign(static_cast<std::size_t>(count), 0);
    found.hkl.assign(static_cast<std::size_t>(count), {0, 0, 0});
  };
  if (reflections_backed) {
    allocate_reflections(nrefl);
  } else {
    state.nrefl = 0;
  }

  std::string_view line;
  for (long long v = 0; v < vectors; ++v) {
    if (!input.read_line(line)) return fail("Error reading propagation vectors");
  }

  if (regions != 0) {
    // The shared state has 10 region slots. A negative count reads no region: its read has
    // no targets and skips one line.
    if (regions > max_excluded_regions) return fail("Error reading excluded regions");
    const ReadList limits = ReadList().interleaved(regions, {state.excl_min.data() + 1, state.excl_max.data() + 1});
    if (!read_fixed(input, "2F14.5", limits).complete()) return fail("Error reading excluded regions");
    for (int r = 1; r <= regions; ++r) {
      state.excl_min[r] = corrected(state.excl_min[r]);
      state.excl_max[r] = corrected(state.excl_max[r]);
    }
  }

  if (!input.read_line(line)) return fail("Error reading headings of columns");
  const std::string_view headings = line.substr(0, std::min<std::size_t>(line.size(), 132));
  const std::size_t length = trimmed_view(headings).size();
  if (length != 46 && length != 52) {
    error_message("Error! Prf is not => Prf=+3 or Prf=-3!");
    error_message("Line read: " + std::string(headings.substr(0, length)));
    return 1;
  }

  LineTargets t;
  auto store_point = [&](int i) {
    store_profile_x(*record, i, corrected(t.x));
    record->YPf(1, i) = t.observed;
    record->YPf(2, i) = t.calculated;
  };
  auto store_reflection = [&](int k) {
    const auto index = static_cast<std::size_t>(k - 1);
    state.refl[index].position = t.position;
    found.iphas[index] = t.mark;
    found.hkl[index] = {t.h, t.k, t.l};
  };

  // The last line of a section that stops inside a value still needed has ended early: the
  // padding would give a value the file does not hold.
  if (length == 46) {
    if (!points_backed) return fail("Error reading profile for Prf=+3");
    const FormattedLayout profile_layout("F12.4,4(A,F8.0)");
    const ReadList profile_targets = t.profile();
    for (int i = 1; i <= n; ++i) {
      const ReadResult read = read_fixed(input, profile_layout, profile_targets);
      if (!read || (i == n && read.last_line_short)) return fail("Error reading profile for Prf=+3");
      store_point(i);
    }
    if (!reflections_backed) return fail("Error reading reflections for Prf=+3");
    const FormattedLayout reflection_layout("F12.4,37X,I8,A,A,3I3,A,A,I3");
    ReadList reflection_targets;
    reflection_targets << t.position << t.mark;
    t.reflection(reflection_targets);
    for (int k = 1; k <= nrefl; ++k) {
      const ReadResult read = read_fixed(input, reflection_layout, reflection_targets);
      if (read.filled > 0) store_reflection(k);
      if (!read || (k == nrefl && read.last_line_short)) return fail("Error reading reflections for Prf=+3");
    }
  } else {
    if (!points_backed) return fail("Error reading profile for Prf=-3");
    // Reflections beyond the last point would stand on no line of the file: they are not
    // kept, so no reflection is shown that the file never gave. The points' lines hold those
    // that are, whatever lines the whole count would have needed.
    const int paired = std::min(nrefl, n);
    if (!reflections_backed) {
      allocate_reflections(paired);
    } else if (paired < nrefl) {
      nrefl = paired;
      state.nrefl = nrefl;
      state.refl.resize(static_cast<std::size_t>(nrefl));
    }
    const FormattedLayout both_layout("F12.4,4(A,F8.0),A,F12.4,A,I8,A,A,3I3,A,A,I3");
    ReadList both_targets = t.profile();
    both_targets << discarded(t.separator) << t.position << discarded(t.separator) << t.mark;
    t.reflection(both_targets);
    const FormattedLayout point_layout("F12.4,4(A,F8.0),A,F12.4");
    const ReadList point_targets = t.profile();
    for (int i = 1; i <= n; ++i) {
      const bool with_reflection = i <= paired;
      const ReadResult read = read_fixed(input, with_reflection ? both_layout : point_layout,
                                         with_reflection ? both_targets : point_targets);
      if (!read || (i == n && read.last_line_short)) return fail("Error reading profile for Prf=-3");
      store_point(i);
      if (with_reflection) store_reflection(i);
    }
  }

  // Phase of each reflection: the file marks phase j by -(j - 1) step, step a sixteenth of
  // the pattern's height.
  const float ymax = profile_ymax(*record);
  record->ymax = ymax;
  const float sixteenth = 0.0625f * ymax;
  const std::int64_t step =
      std::isfinite(sixteenth) ? static_cast<std::int64_t>(std::clamp(sixteenth, -1.0e15f, 1.0e15f)) : 0;
  for (int k = 1; k <= nrefl; ++k) {
    const auto index = static_cast<std::size_t>(k - 1);
    const auto& [h, kk, l] = found.hkl[index];
    reflection& r = state.refl[index];
    r.hkl_label = hkl_label(h, kk, l);
    for (int j = 1; j <= head.phases; ++j) {
      if (-static_cast<std::int64_t>(j - 1) * step == found.iphas[index]) {
        r.phase = j;
        r.hkl_code = hkl_code(j <= 8 ? j : 8 - j, h, kk, l);
        break;
      }
    }
  }

  fill_difference(state, *record, regions);
  if (record->npts < 1) return 1;
  set_profile_extents(state, *record, ymax);
  record->xmin = record->XPf(1, 1);
  record->xmax = record->XPf(1, n);
  // A file whose x runs downward: its first and last point are then not its extents.
  int status = 1;
  finish_profile(*record, state.diff_offset, status);
  return status;
}
