#pragma once
// The text library: text handling, number parsing, keyword search in lines, line counting and
// reading, and its error state.
#include "utilities/string_utilities_errors.h"
#include "utilities/string_utilities_files.h"
#include "utilities/string_utilities_keys.h"
#include "utilities/string_utilities_numbers.h"
#include "utilities/string_utilities_text.h"
