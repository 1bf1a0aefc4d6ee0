// The CSV export of an X-ray diffractometer. Keyword lines sit among any number of other
// header lines; the data follow "Angle,Intensity", one point a line:
//
//   [Measurement conditions]
//   Title 1,Corundum standard              <- optional; the title is the text after the comma
//   Start Position [2Th.],10.0084
//   No. of points, 4786                    <- the count, allocated when it is read
//   [Scan points]
//   Angle,Intensity
//   10.0084,1234.00                        <- angle, intensity split at the line's first comma;
//                                             a data line without a comma, or whose angle or
//                                             intensity is empty or no number, is passed over
//
// Every line is read as 80 characters: anything beyond column 80 is not seen.
#include <string>
#include <string_view>

#include "kit/conversions.h"
#include "patterns/reader_frame.h"
#include "patterns/readers.h"
#include "patterns/text_lines.h"

namespace {

// The characters after the first comma up to the trimmed end, or the whole trimmed line when
// it has no comma.
std::string_view after_first_comma(std::string_view line) {
  const std::string_view significant = trimmed_view(line);
  const std::size_t comma = significant.find(',');
  return comma == std::string_view::npos ? significant : significant.substr(comma + 1);
}

bool contains(std::string_view line, std::string_view key) {
  return line.find(key) != std::string_view::npos;
}

}  // namespace

int read_csv_file(PlotParametros& state, TextInput& input) {
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  int count = 0;        // the declared count: only a "No. of points" line changes it
  int points_read = 0;  // the points the file supplied: only these are shown
  std::string_view raw;
  while (input.read_line(raw)) {
    const std::string_view line = cut_to(raw, 80);
    if (contains(line, "Title 1")) {
      record->title = fixed_text(after_first_comma(line), 80);
    } else if (contains(line, "No. of points")) {
      kit::istringtointeger(after_first_comma(line), count);
      if (count >= 1) {
        // A count the rest of the file cannot hold is corrupt: refuse it before allocating.
        // A second count line replaces the first: allocate releases the earlier arrays.
        if (!count_backed_by_lines(input, count, 1) ||
            !allocate_record(*record, RecordShape::csv, count)) {
          record->XPf.release();
          record->YPf.release();
          record->npts = 0;
          return status;
        }
        record->npts = count;
      }
    } else if (contains(line, "Angle,Intensity")) {
      if (count == 0) break;
      if (count < 0) continue;
      while (points_read < count && input.read_line(raw)) {
        const std::string_view data = trimmed_view(cut_to(raw, 80));
        const std::size_t comma = data.find(',');
        // A line without the comma between angle and intensity (a blank line, a line cut
        // before its comma) holds no point: read as one, it would put a point at 2θ = 0.
        if (comma == std::string_view::npos) continue;
        // Nor does a line whose angle or intensity is empty or no number (a spreadsheet's empty
        // row ",", a line cut after its comma): the conversion's 0 is a value the file does not
        // hold. Each field is its first word, as the conversion reads it.
        float x = 0.0f;
        float y = 0.0f;
        if (!kit::istringtoreal(data.substr(0, comma), x) ||
            !kit::istringtoreal(data.substr(comma + 1), y))
          continue;
        ++points_read;
        record->XPf(1, points_read) = x;
        record->YPf(1, points_read) = y;
      }
      break;
    }
  }
  // Points the file never supplied (a count beyond its data lines, or no data section) would
  // show as zeros that were never measured: keep only the points read.
  if (record->npts > points_read) record->npts = points_read;
  finish_record(*record, status);
  return status;
}
