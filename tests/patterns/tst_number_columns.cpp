/*
 * Checks number_columns against a table of lines and the field counts it must return. Only blanks
 * separate fields here: leading, trailing and repeated blanks add no field, a tab joins its
 * neighbours into one field, and an empty or all-blank line has none.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "patterns/number_columns.h"

struct ColumnsCase {
  const char* name;
  std::string line;
  int fields;
};
void PrintTo(const ColumnsCase& c, std::ostream* os) { *os << c.name; }

class NumberColumns : public testing::TestWithParam<ColumnsCase> {};

TEST_P(NumberColumns, CountsBlankSeparatedFields) {
  EXPECT_EQ(number_columns(GetParam().line), GetParam().fields);
}

// The last case has no blank inside "1.5000012345.12345", so those two numbers count as one field.
INSTANTIATE_TEST_SUITE_P(
    Lines, NumberColumns,
    testing::Values(
        ColumnsCase{"three_with_leading_and_runs_of_blanks", "  1   2.5 -3", 3},
        ColumnsCase{"empty", "", 0},
        ColumnsCase{"blank", std::string(80, ' '), 0},
        ColumnsCase{"one_word", "word", 1},
        ColumnsCase{"tab_is_not_a_separator", "1\t2", 1},
        ColumnsCase{"trailing_blanks_of_a_fixed_length_line", "  1   2" + std::string(73, ' '), 2},
        ColumnsCase{"profile_header_of_seven",
                    "  1   3400     1.54056     1.54439     0.00000     0.00000     0.00000", 7},
        ColumnsCase{"fields_glued_by_a_long_number", "  2 1000000   1.5000012345.12345", 3}),
    [](const testing::TestParamInfo<ColumnsCase>& info) { return info.param.name; });
