#include "app/data_file_reading.h"

#include "utilities/io_messages.h"
#include "utilities/units.h"

bool read_file_on_unit(PlotParametros& state, const std::string& path, bool name_fits, int unit,
                       ReaderFunction reader, std::string_view open_failure) {
  // Opening only reads: a name that names no file is an error, never a new empty file.
  if (!name_fits || !open_input_unit(unit, path)) {
    error_message(open_failure);
    return false;
  }
  if (reader) reader(state, *unit_input(unit));
  close_unit(unit);
  return true;
}
