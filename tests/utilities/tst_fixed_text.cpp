// The fixed-length text helpers: trimming, padding and cutting, and splitting a file name at
// its first or last dot without looking into the directories.
#include <gtest/gtest.h>

#include <string>

#include "utilities/fixed_text.h"

namespace {

// One row of the split table: the input path, the name and extension expected from a split at the
// first dot and from a split at the last dot, and the has_dot flag that both splits must report
// alike.
struct SplitCase {
  const char* label;
  std::string path;
  std::string first_name, first_extension;
  std::string last_name, last_extension;
  bool has_dot;
};

// gtest calls PrintTo to show a parameter in a failure message, so a failing row appears as its
// quoted path rather than as the raw bytes of every field.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class SplitName : public ::testing::TestWithParam<SplitCase> {};

// Both splits run on the same path, so each row checks that they agree when there is one dot and
// differ only when the file name has two or more.
TEST_P(SplitName, AtFirstAndLastDotOfTheFileName) {
  const SplitCase& c = GetParam();
  const NameAndExtension first = split_at_first_dot(c.path);
  EXPECT_EQ(first.name, c.first_name);
  EXPECT_EQ(first.extension, c.first_extension);
  EXPECT_EQ(first.has_dot, c.has_dot);
  const NameAndExtension last = split_at_last_dot(c.path);
  EXPECT_EQ(last.name, c.last_name);
  EXPECT_EQ(last.extension, c.last_extension);
  EXPECT_EQ(last.has_dot, c.has_dot);
}

// Examples: "a.b.c" gives a and b.c at the first dot, and a.b and c at the last. A dot that sits
// only in a directory, as in "/data/run.1/plot", counts as no dot. "plot." has a dot but an empty
// extension. Trailing blanks never reach the extension, so "    " gives empty parts and no dot.
// The lambda turns each label into the test's name, so labels must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Names, SplitName,
    ::testing::Values(
        SplitCase{"no_dot", "plot", "plot", "", "plot", "", false},
        SplitCase{"one_dot", "plot.eps", "plot", "eps", "plot", "eps", true},
        SplitCase{"two_dots", "a.b.c", "a", "b.c", "a.b", "c", true},
        SplitCase{"dotted_directory_only", "/data/run.1/plot", "/data/run.1/plot", "",
                  "/data/run.1/plot", "", false},
        SplitCase{"dotted_directory_and_name", "/data/run.1/a.b.xy", "/data/run.1/a", "b.xy",
                  "/data/run.1/a.b", "xy", true},
        SplitCase{"dot_at_end", "plot.", "plot", "", "plot", "", true},
        SplitCase{"trailing_blanks", "plot.eps   ", "plot", "eps", "plot", "eps", true},
        SplitCase{"blank", "    ", "", "", "", "", false}),
    [](const auto& info) { return std::string(info.param.label); });

// With '\\' given, the dot in "run.1" lies in a directory and is skipped, so "dat" becomes the
// extension.
TEST(SplitName, TheSeparatorIsAParameter) {
  const NameAndExtension split = split_at_first_dot("C:\\run.1\\si.dat", '\\');
  EXPECT_EQ(split.name, "C:\\run.1\\si");
  EXPECT_EQ(split.extension, "dat");
  // With the default '/' the backslashes are part of the name, so the first dot is the
  // directory's.
  EXPECT_EQ(split_at_first_dot("C:\\run.1\\si.dat").name, "C:\\run");
}

// Only trailing spaces go. Leading blanks, an embedded NUL and a tab all stay. len_trim is the
// length of the trimmed text, for example 2 for "ab  ".
TEST(Trimmed, DropsTrailingBlanksOnly) {
  EXPECT_EQ(trimmed("  a b  "), "  a b");
  EXPECT_EQ(trimmed("   "), "");
  EXPECT_EQ(trimmed(""), "");
  // The string is built with an explicit length of 4 so that its NUL is kept. trimmed removes the
  // final space but keeps the NUL.
  EXPECT_EQ(trimmed(std::string("ab\0 ", 4)), std::string("ab\0", 3));
  EXPECT_EQ(trimmed("tab\t "), "tab\t");
  EXPECT_EQ(len_trim("ab  "), 2);
  EXPECT_EQ(len_trim("    "), 0);
}

// Trailing blanks and NULs are removed in any mix, so "ab \0 \0\0" becomes "ab". A NUL that comes
// before the last other character stays.
TEST(Trimmed, TheNulVariantAlsoDropsTrailingNuls) {
  EXPECT_EQ(trimmed_blanks_and_nuls(std::string("ab \0 \0\0", 7)), "ab");
  EXPECT_EQ(trimmed_blanks_and_nuls(std::string("a\0b\0", 4)), std::string("a\0b", 3));
  EXPECT_EQ(trimmed_blanks_and_nuls(std::string("\0\0", 2)), "");
}

// fixed_text returns exactly n characters: short input is padded with blanks and long input is
// cut. assign_fixed keeps the target's own length, so an empty target stays empty whatever is
// assigned to it.
TEST(FixedText, PadsOrCutsToTheLength) {
  EXPECT_EQ(fixed_text("ab", 4), "ab  ");
  EXPECT_EQ(fixed_text("abcdef", 4), "abcd");
  EXPECT_EQ(fixed_text("", 2), "  ");
  std::string field(3, 'x');
  assign_fixed(field, "z");
  EXPECT_EQ(field, "z  ");
  assign_fixed(field, "wxyz");
  EXPECT_EQ(field, "wxy");
  std::string empty;
  assign_fixed(empty, "abc");
  EXPECT_EQ(empty, "");
}

// Unlike fixed_text, text longer than the width comes back whole, so a long path is never
// truncated.
TEST(FixedText, APathIsPaddedButNeverCut) {
  EXPECT_EQ(padded_not_cut("ab", 4), "ab  ");
  EXPECT_EQ(padded_not_cut("/a/long/path", 4), "/a/long/path");
}

// The result is the part after the last separator, and a path ending in a separator gives an empty
// name. The separator is '/' unless another one is passed.
TEST(FileNamePart, FollowsTheLastSeparator) {
  EXPECT_EQ(file_name_part("/data/run.1/plot.eps"), "plot.eps");
  EXPECT_EQ(file_name_part("plot"), "plot");
  EXPECT_EQ(file_name_part("/data/"), "");
  EXPECT_EQ(file_name_part("C:\\x\\y.dat", '\\'), "y.dat");
}

// Trailing blanks are dropped and the text is cut to three characters unless a width is given,
// then lower-cased. For example, "Data" becomes "dat" and "1.XY" becomes "1.x". A width of 10
// keeps all of "PostScript".
TEST(LowerCaseExtension, CutsAndLowerCases) {
  EXPECT_EQ(lower_case_extension("DAT"), "dat");
  EXPECT_EQ(lower_case_extension("Data"), "dat");
  EXPECT_EQ(lower_case_extension("1.XY"), "1.x");
  EXPECT_EQ(lower_case_extension("xy "), "xy");
  EXPECT_EQ(lower_case_extension(""), "");
  EXPECT_EQ(lower_case_extension("PostScript", 10), "postscript");
}

}  // namespace
