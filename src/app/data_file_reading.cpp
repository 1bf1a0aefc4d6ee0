#include "app/data_file_reading.h"

#include <array>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "patterns/reader_frame.h"
#include "utilities/io_messages.h"
#include "utilities/units.h"

namespace {

std::string in_format(std::string_view format) {
  return format.empty() ? std::string() : " in the format \"" + std::string(format) + "\"";
}

// What the user sees when the file was there but gave no point: without it the plot would
// only come up empty, or still show what was there before. A count beyond what the program
// holds, or memory that ran out, is said as such: the file may be sound.
std::string no_points_message(const std::string& path, std::string_view format) {
  const std::string_view cause = room_shortfall_cause(room_shortfall());
  if (!cause.empty())
    return "The file \"" + path + "\" could not be read" + in_format(format) + ": " + std::string(cause) + ".";
  return "No points could be read from the file \"" + path + "\"" + in_format(format) + ".";
}

// A read that stopped half way leaves its points with extents of 0: drawn, they would stretch
// the view to 0 and join the last real point to (0,0). The record keeps its title, so the
// legend still lists it, and holds no points.
void drop_points(pattern_profile& record) {
  const std::string title = record.title;
  reset_record(record);
  record.title = title;
}

// What a profile reader writes beside the record: the reflections and their phases, the
// excluded regions, the difference curve's offset and the kind of x axis. A read that fails
// gives the picture nothing, so all of it goes back to what it was before the read; else the
// profile on show would lose its ticks, or get a time-of-flight axis, from a file not shown.
class ProfileSide {
 public:
  explicit ProfileSide(const PlotParametros& state)
      : nphase_(state.nphase), nrefl_(state.nrefl), tof_axis_(state.tof_axis), diff_offset_(state.diff_offset),
        excl_min_(state.excl_min), excl_max_(state.excl_max), refl_(state.refl) {}
  void put_back(PlotParametros& state) {
    state.nphase = nphase_;
    state.nrefl = nrefl_;
    state.tof_axis = tof_axis_;
    state.diff_offset = diff_offset_;
    state.excl_min = excl_min_;
    state.excl_max = excl_max_;
    state.refl = std::move(refl_);
  }

 private:
  int nphase_, nrefl_, tof_axis_;
  float diff_offset_;
  std::array<float, 11> excl_min_, excl_max_;
  std::vector<reflection> refl_;
};

}  // namespace

bool read_file_on_unit(PlotParametros& state, const std::string& path, bool name_fits, int unit,
                       ReaderFunction reader, std::string_view open_failure, std::string_view format) {
  // Opening only reads: a name that names no file is an error, never a new empty file.
  if (!name_fits || !open_input_unit(unit, path)) {
    error_message(open_failure);
    return false;
  }
  if (!reader) {
    close_unit(unit);
    return true;
  }
  pattern_profile* record = current_record(state);
  // A box shown while the reader runs is the reader telling this read's failure in its own
  // words; the loading's box would tell the same failure a second time.
  const long long boxes_before = message_boxes_shown();
  ProfileSide before(state);
  int status = 1;
  try {
    status = reader(state, *unit_input(unit));
  } catch (const std::bad_alloc&) {
    // A file too big for the memory there is: told as a file that cannot be opened, and the
    // record keeps nothing of a read that stopped half way.
    close_unit(unit);
    if (record) reset_record(*record);
    before.put_back(state);
    error_message(open_failure);
    return false;
  }
  close_unit(unit);
  if (!record) return true;
  const bool told = message_boxes_shown() != boxes_before;
  if (record->npts <= 0) {
    before.put_back(state);
    if (!told) error_message(no_points_message(path, format));
  } else if (status != 0) {
    drop_points(*record);
    before.put_back(state);
    if (!told) error_message("The file \"" + path + "\" could not be read to its end" + in_format(format) + ".");
  }
  return true;
}
