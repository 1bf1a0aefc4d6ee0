#pragma once
// Reading one file into the current pattern record: the file is opened on its unit, the reader
// fills record cur_pattern from it, and the unit is closed.
#include <string>
#include <string_view>

#include "patterns/plot_parametros.h"
#include "patterns/reader_registry.h"

// The units files are read on: instrument and text data on 1, refinement profiles on 2.
inline constexpr int data_unit = 1;
inline constexpr int profile_unit = 2;

// When the name does not fit its slot, or the file cannot be opened (it does not exist, is not
// a regular file, cannot be read or is too large), the "Error Message" box shows open_failure
// and nothing is read: false; so does a read that runs out of memory. Otherwise the reader
// runs; when it leaves the record with no points, an "Error Message" box names the file, and
// the format when one is given (as the data-format list showed it), and the cause when the
// count was beyond what the program holds or the memory ran out. A read that fails with points
// stored is told the same way, and the record then keeps its title and no points. A reader
// that showed a box of its own during the read has told its failure: no box is added to it.
// After a failed read the reflections, excluded regions, difference offset and x-axis kind
// are those from before it.
bool read_file_on_unit(PlotParametros& state, const std::string& path, bool name_fits, int unit,
                       ReaderFunction reader, std::string_view open_failure,
                       std::string_view format = {});
