#pragma once
// Reading under a fixed-column layout. Every read starts on a new line; fields are the next
// w columns of the line, and a line shorter than the layout needs reads as padded with
// blanks (ReadResult::last_line_short tells when the last line read was so for a field whose
// value the read keeps). When the targets run out the read ends at the first data item left
// without one (the rest of the line is ignored); when the layout's items run out first,
// reading goes on at the start of the next line from the layout's last group. A read with no
// targets skips one line.
//
// A failed read (the end of the input, or a field that is not a number) stops where it
// failed: targets filled before it hold what was read, the others keep their values.
#include <string_view>

#include "patterns/formatted_layout.h"
#include "patterns/read_list.h"
#include "utilities/units.h"

ReadResult read_fixed(TextInput& input, const FormattedLayout& layout, const ReadList& targets);
// The same with a layout compiled for this one read (headers read once; data loops should
// keep a compiled FormattedLayout).
ReadResult read_fixed(TextInput& input, std::string_view layout, const ReadList& targets);
// A text variable read as a file of one line.
ReadResult read_fixed_text(std::string_view text, const FormattedLayout& layout, const ReadList& targets);
