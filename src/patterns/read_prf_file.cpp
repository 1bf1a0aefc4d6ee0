// The entry point of the refinement profiles: line 1 is the title, and the first four
// characters of lines 1 and 2 choose the layout.
//
//   line 1 "IGOR..."   another program's profile: not read, no title
//   line 2 "3111..."   the older fixed-column layout
//   line 2 "Sint..."   a single-crystal profile: not read
//   otherwise          the column layout
#include <string>
#include <string_view>

#include "patterns/profile_readers.h"
#include "patterns/reader_frame.h"
#include "patterns/readers.h"

int read_igor_prf(PlotParametros&, TextInput&) { return 1; }
int read_monocrys_prf(PlotParametros&, TextInput&) { return 1; }

int read_prf_file(PlotParametros& state, TextInput& input) {
  pattern_profile* record = current_record(state);
  if (!record) return 1;
  reset_record(*record);

  std::string_view line;
  if (!input.read_line(line)) return 1;
  std::string line1(line.substr(0, std::min<std::size_t>(line.size(), 80)));
  line1.resize(80, ' ');
  if (line1.compare(0, 4, "IGOR") == 0) return read_igor_prf(state, input);
  record->title = line1;

  if (!input.read_line(line)) return 1;
  std::string line2(line.substr(0, std::min<std::size_t>(line.size(), 80)));
  line2.resize(80, ' ');
  if (line2.compare(0, 4, "3111") == 0) return read_quendrik_prf(state, input);
  if (line2.compare(0, 4, "Sint") == 0) return read_monocrys_prf(state, input);
  return read_special_prf(state, input, line2);
}
