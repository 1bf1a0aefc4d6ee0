#pragma once
// Reading a free-format number list: values separated by blanks (a tab is a blank), by a
// comma with any blanks around it, or by the end of a line; blank lines hold no values. The
// list runs over as many lines as the targets need; once the last target is filled the rest
// of that line is ignored and the next read starts on the next line.
//
//   1 2 /        a slash ends the list: targets not reached keep their values
//   3*0.5        r*v is r copies of v; r* alone is r empty values
//   1,,3         an empty value leaves its target unchanged
//   'two words'  a text between apostrophes or quotes is taken whole ('' inside is one ');
//                without them a text ends at the first blank, comma or slash
//
// A failed read (the end of the input, or a value that does not fit its target) stops
// where it failed: targets filled before it keep what was read.
#include <string_view>

#include "patterns/read_list.h"
#include "utilities/units.h"

ReadResult read_list(TextInput& input, const ReadList& targets);
// A text variable read as a file of one line: a list that needs more values than the text
// holds meets the end of the file.
ReadResult read_list_text(std::string_view text, const ReadList& targets);
