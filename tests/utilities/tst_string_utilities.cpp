// The text library: getnum's number grammar, cutst, getnum_std, getword, case and packing,
// the keyword search and the line files.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "support/test_files.h"
#include "utilities/string_utilities.h"
#include "utilities/units.h"

namespace {

// These are the exact messages expected in err_string_text after trimming. A mismatch in wording
// fails the parameterised cases.
const std::string not_a_number = "The variable cannot be computed as a number in GETNUM";
const std::string digit_limits = "Limits of digit variable exceeded in GETNUM";

// ---- getnum -------------------------------------------------------------------------------

struct GetnumCase {
  // Each case gives the line, the expected count, the expected values and integer parts, and the
  // message expected. Array slots past the listed values are expected to be 0.
  const char* name;
  std::string line;
  int count;
  std::vector<float> values;
  std::vector<int> integers;
  std::string error;  // "" when the parse succeeds
};

// PrintTo lets gtest show the line itself, rather than raw bytes, when a case fails.
void PrintTo(const GetnumCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class Getnum : public ::testing::TestWithParam<GetnumCase> {};

TEST_P(Getnum, ParsesTheLine) {
  const GetnumCase& c = GetParam();
  std::array<float, 6> values;
  std::array<int, 6> integers;
  // The outputs are filled with -99 and the count with -1 beforehand. A 0 expected in every unused
  // slot therefore shows that getnum clears the whole array, not just the slots it parses.
  values.fill(-99.0f);
  integers.fill(-99);
  int count = -1;
  getnum(c.line, values, integers, count);
  EXPECT_EQ(count, c.count);
  // err_string is the failure flag, and err_string_text is a 150-character blank-padded buffer
  // holding the message.
  EXPECT_EQ(err_string, !c.error.empty());
  EXPECT_EQ(trimmed(err_string_text), c.error);
  EXPECT_EQ(err_string_text.size(), 150u);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float want = i < c.values.size() ? c.values[i] : 0.0f;
    const int want_integer = i < c.integers.size() ? c.integers[i] : 0;
    EXPECT_FLOAT_EQ(values[i], want) << "value " << i + 1;
    EXPECT_EQ(integers[i], want_integer) << "integer " << i + 1;
  }
}

// By these cases, blanks alone separate words. A minus is allowed only at the front of a word or
// right after E. A plus is allowed only right after the first E. A second point is skipped, so
// 1.2.3 reads as 1.23. The integer part is taken from the digits before the point or E, so 15E2
// gives 15. When a word fails, the count keeps the words before it. The lambda names each case by
// its name field.
INSTANTIATE_TEST_SUITE_P(
    Lines, Getnum,
    ::testing::Values(
        GetnumCase{"three_numbers", "10.0 0.05 120.0", 3, {10.0f, 0.05f, 120.0f}, {10, 0, 120}, ""},
        GetnumCase{"lower_case_exponent", "1.5e-3", 1, {0.0015f}, {1}, ""},
        GetnumCase{"plus_after_e", "1E+05", 1, {100000.0f}, {1}, ""},
        GetnumCase{"exponent_without_point", "15E2", 1, {1500.0f}, {15}, ""},
        GetnumCase{"integer_ignores_exponent", "1.5E3", 1, {1500.0f}, {1}, ""},
        GetnumCase{"negative", "-12.7", 1, {-12.7f}, {-12}, ""},
        GetnumCase{"leading_point", ".5", 1, {0.5f}, {0}, ""},
        GetnumCase{"second_point_ignored", "1.2.3", 1, {1.23f}, {1}, ""},
        GetnumCase{"empty_exponent", "1E", 1, {1.0f}, {1}, ""},
        GetnumCase{"minus_only_exponent", "1E-", 1, {1.0f}, {1}, ""},
        GetnumCase{"minus_alone", "-", 1, {0.0f}, {0}, ""},
        GetnumCase{"point_alone", ".", 1, {0.0f}, {0}, ""},
        GetnumCase{"e_alone", "E", 1, {0.0f}, {0}, ""},
        GetnumCase{"many_blanks", "   7     -3   ", 2, {7.0f, -3.0f}, {7, -3}, ""},
        GetnumCase{"blank_line", "      ", 0, {}, {}, ""},
        GetnumCase{"empty_line", "", 0, {}, {}, ""},
        GetnumCase{"leading_plus", "+1", 0, {}, {}, not_a_number},
        GetnumCase{"letter_stops_the_line", "1 2 x 4", 2, {1.0f, 2.0f}, {1, 2}, not_a_number},
        GetnumCase{"tab_is_no_separator", "1\t2", 0, {}, {}, not_a_number},
        GetnumCase{"comma_is_no_separator", "1,2", 0, {}, {}, not_a_number},
        GetnumCase{"d_exponent", "1.5D3", 0, {}, {}, not_a_number},
        GetnumCase{"plus_not_after_e", "1E5+", 0, {}, {}, not_a_number},
        GetnumCase{"plus_after_second_e", "1E5E+2", 0, {}, {}, not_a_number},
        GetnumCase{"inner_minus", "1-2", 0, {}, {}, digit_limits},
        GetnumCase{"point_in_exponent", "1E2.5", 0, {}, {}, digit_limits},
        GetnumCase{"minus_inside_exponent", "3 1E-2-", 1, {3.0f}, {3}, digit_limits},
        GetnumCase{"second_e", "1E2E3", 0, {}, {}, digit_limits},
        // Sums in wide precision, rounded once: 2^24 + 1 rounds to even, 0.1 to the nearest float.
        GetnumCase{"rounded_once", "16777217 0.1", 2, {16777216.0f, 0.1f}, {16777217, 0}, ""},
        GetnumCase{"many_leading_zeros",
                   "0.00000000000000000000000000000000000000000000000000000000000000000001E68", 1,
                   {1.0f}, {0}, ""},
        GetnumCase{"largest_single", "3.4028235E38", 1, {FLT_MAX}, {3}, ""},
        GetnumCase{"tiny_is_zero", "1E-60", 1, {0.0f}, {1}, ""},
        GetnumCase{"zero_with_huge_exponent", "0E99999999999999", 1, {0.0f}, {0}, ""},
        // Beyond single precision: no infinity in a pattern, the word is not a number here.
        GetnumCase{"beyond_single_precision", "1 1E39", 1, {1.0f}, {1}, digit_limits},
        GetnumCase{"huge_exponent", "2E99999999999999", 0, {}, {}, digit_limits},
        // The integer part is 32-bit: it stops at the largest integer, the value is unaffected.
        GetnumCase{"integer_part_beyond_32_bits", "12345678901 -98765432109", 2,
                   {12345678901.0f, -98765432109.0f}, {INT_MAX, -INT_MAX}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GetnumCapacity, CountsEveryNumberButStoresOnlyWhatTheArraysHold) {
  std::array<float, 5> values{};
  std::array<int, 5> integers{};
  values.fill(-1.0f);
  integers.fill(-1);
  int count = 0;
  // The count reports all five numbers even though each span holds three. Slots 4 and 5 stay at
  // -1, so nothing is written past the spans.
  getnum("1 2 3 4 5", std::span<float>(values).first(3), std::span<int>(integers).first(3),
         count);
  EXPECT_EQ(count, 5);
  EXPECT_FALSE(err_string);
  EXPECT_EQ(values, (std::array<float, 5>{1.0f, 2.0f, 3.0f, -1.0f, -1.0f}));
  EXPECT_EQ(integers, (std::array<int, 5>{1, 2, 3, -1, -1}));
}

// Each output array is filled up to its own length: two values but only one integer part.
TEST(GetnumCapacity, ArraysOfDifferentLengths) {
  std::array<float, 2> values{};
  std::array<int, 1> integers{};
  int count = 0;
  getnum("4.5 6.5", values, integers, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(values, (std::array<float, 2>{4.5f, 6.5f}));
  EXPECT_EQ(integers[0], 4);
}

// A successful parse after a failure must lower the flag and refill the message buffer with 150
// blanks.
TEST(GetnumCapacity, ClearsTheErrorOfAnEarlierFailure) {
  std::array<float, 3> values{};
  std::array<int, 3> integers{};
  int count = 0;
  getnum("x", values, integers, count);
  ASSERT_TRUE(err_string);
  getnum("1", values, integers, count);
  EXPECT_FALSE(err_string);
  EXPECT_EQ(err_string_text, std::string(150, ' '));
}

// A file written on Windows gives the same numbers as its LF twin.
TEST(GetnumLines, CrLfFileReadsLikeItsLfTwin) {
  // The three texts use LF endings, CRLF endings, and CRLF with no final newline. Each line read
  // must parse to exactly three numbers with no error.
  for (const std::string text : {"10.0 0.05 120.0\n1 2 3\n", "10.0 0.05 120.0\r\n1 2 3\r\n",
                                 "10.0 0.05 120.0\r\n1 2 3"}) {
    TextInput input(text);
    std::string_view line;
    std::array<float, 3> values{};
    std::array<int, 3> integers{};
    int count = 0;
    ASSERT_TRUE(input.read_line(line));
    getnum(line, values, integers, count);
    EXPECT_EQ(count, 3);
    EXPECT_FLOAT_EQ(values[2], 120.0f);
    ASSERT_TRUE(input.read_line(line));
    getnum(line, values, integers, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(integers[2], 3);
    EXPECT_FALSE(err_string);
  }
}

// Plain decimal words are read in one pass; at and past that pass's limits (8 significant
// digits, 2^24, 10 places after the point, a second point) each must still read as the same
// number written with an exponent, which the general path reads, rounded once.
TEST(GetnumPlainWords, ReadLikeTheSameNumberWithAnExponent) {
  // Each pair must give the identical float. For example, 16777217 and 16777217E0 both round once
  // to 16777216. 1.2.3 reads as 123E-2 because the second point is skipped.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"16777216", "16777216E0"},        {"16777217", "16777217E0"},
      {"1677.7217", "16777217E-4"},      {"123456789", "123456789E0"},
      {"0.1", "1E-1"},                   {"-0.3", "-3E-1"},
      {"0.0000000001", "1E-10"},         {"0.00000000001", "1E-11"},
      {"0.12345678", "12345678E-8"},     {"0.123456789", "123456789E-9"},
      {"00012.50", "1250E-2"},           {"1004.9990", "10049990E-4"},
      {"2219.750", "2219750E-3"},        {"-9999999.9", "-99999999E-1"},
      {"3.", "3E0"},                     {".5", "5E-1"},
      {"1.2.3", "123E-2"},               {"-0.0", "0E0"}};
  for (const auto& [plain, with_exponent] : cases) {
    std::array<float, 1> plain_value{}, general_value{};
    std::array<int, 1> plain_integer{}, general_integer{};
    int count = 0;
    getnum(plain, plain_value, plain_integer, count);
    EXPECT_EQ(count, 1) << plain;
    EXPECT_FALSE(err_string) << plain;
    getnum(with_exponent, general_value, general_integer, count);
    // The comparison is exact, with no tolerance, so a plain word rounded differently from its
    // exponent form fails.
    EXPECT_EQ(plain_value[0], general_value[0]) << plain;
  }
  // The integer part is the digits before the point, with the sign.
  std::array<float, 3> values{};
  std::array<int, 3> integers{};
  int count = 0;
  // The integer part keeps the sign and drops the fraction, so -12.75 gives -12, not -13.
  getnum("-12.75 0.5 1677.7217", values, integers, count);
  EXPECT_EQ(integers, (std::array<int, 3>{-12, 0, 1677}));
}

TEST(GetnumTabs, TabsSeparateOnlyInTheTabVariant) {
  std::array<float, 3> values{};
  std::array<int, 3> integers{};
  int count = 0;
  // In the tab variant, leading, trailing and doubled tabs, mixed with blanks, all act as
  // separators.
  getnum_tabs_as_blanks("\t10.5\t 2\t\t3.25\t", values, integers, count);
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(err_string);
  EXPECT_EQ(values, (std::array<float, 3>{10.5f, 2.0f, 3.25f}));
  // Plain getnum rejects the very first word, so the count is 0 and the error flag is raised.
  getnum("10.5\t2", values, integers, count);
  EXPECT_TRUE(err_string);
  EXPECT_EQ(count, 0);
}

// ---- getnum_std ---------------------------------------------------------------------------

struct StdCase {
  // Fields mirror GetnumCase, with a second float array for the uncertainties in place of the
  // integer parts.
  const char* name;
  std::string line;
  int count;
  std::vector<float> values;
  std::vector<float> uncertainties;
  std::string error;
};

void PrintTo(const StdCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class GetnumStd : public ::testing::TestWithParam<StdCase> {};

// As in the getnum cases, the outputs are filled with -99 so that the expected zeros prove the
// unused slots are cleared.
TEST_P(GetnumStd, ParsesValuesAndUncertainties) {
  const StdCase& c = GetParam();
  std::array<float, 4> values;
  std::array<float, 4> uncertainties;
  values.fill(-99.0f);
  uncertainties.fill(-99.0f);
  int count = -1;
  getnum_std(c.line, values, uncertainties, count);
  EXPECT_EQ(count, c.count);
  EXPECT_EQ(trimmed(err_string_text), c.error);
  EXPECT_EQ(err_string, !c.error.empty());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_FLOAT_EQ(values[i], i < c.values.size() ? c.values[i] : 0.0f) << "value " << i + 1;
    EXPECT_FLOAT_EQ(uncertainties[i], i < c.uncertainties.size() ? c.uncertainties[i] : 0.0f)
        << "uncertainty " << i + 1;
  }
}

// The digits in parentheses are read in units of the value's last written place: 1.234(5) gives
// 0.005 and 123(4) gives 4. For 1.5E3(2), the three characters after the point give 0.002. A word
// without parentheses gets uncertainty 0. A bad uncertainty still counts its word.
INSTANTIATE_TEST_SUITE_P(
    Lines, GetnumStd,
    ::testing::Values(
        StdCase{"mixed", "1.234(5) 2.0 10(2)", 3, {1.234f, 2.0f, 10.0f}, {0.005f, 0.0f, 2.0f}, ""},
        StdCase{"negative", "-1.25(3)", 1, {-1.25f}, {0.03f}, ""},
        StdCase{"exponent_counts_as_places", "1.5E3(2)", 1, {1500.0f}, {0.002f}, ""},
        StdCase{"no_point", "123(4)", 1, {123.0f}, {4.0f}, ""},
        StdCase{"blank", "    ", 0, {}, {}, "Blank line"},
        StdCase{"unclosed", "1.0 1.2(3", 1, {1.0f}, {}, "Wrong format using Standard values"},
        StdCase{"closed_before_open", "1)2(", 0, {}, {}, "Wrong format using Standard values"},
        StdCase{"bad_uncertainty_counts_the_word", "1.5(x)", 1, {1.5f}, {}, "Bad format"},
        StdCase{"bad_value", "abc", 0, {}, {}, "Bad format"},
        StdCase{"empty_value_part", "(5)", 0, {}, {}, "Bad format"}),
    [](const auto& info) { return std::string(info.param.name); });

// The count covers all three words even though each array holds only one.
TEST(GetnumStdCapacity, CountsBeyondTheArrays) {
  std::array<float, 1> values{};
  std::array<float, 1> uncertainties{};
  int count = 0;
  getnum_std("1.0(1) 2.0(2) 3", values, uncertainties, count);
  EXPECT_EQ(count, 3);
  EXPECT_FLOAT_EQ(values[0], 1.0f);
  EXPECT_FLOAT_EQ(uncertainties[0], 0.1f);
}

// ---- cutst, getword and the small text operations -----------------------------------------

TEST(Cutst, CutsTheFirstWordAndLeftAdjustsTheRest) {
  // cutst removes the first word and shifts the rest to the left. The word's output keeps its own
  // length of 10, padded with blanks. rest is the length of "beta   gamma", 12, and the line keeps
  // its original length.
  std::string line = "   alpha beta   gamma";
  const std::size_t length = line.size();
  std::string word(10, 'x');
  int rest = -1, word_length = -1;
  cutst(line, &rest, &word, &word_length);
  EXPECT_EQ(word, "alpha     ");
  EXPECT_EQ(word_length, 5);
  EXPECT_EQ(line, "beta   gamma" + std::string(length - 12, ' '));
  EXPECT_EQ(rest, 12);
}

// A blank line leaves the line blank, fills the word with blanks at its own length of 3, and
// reports lengths of 0.
TEST(Cutst, BlankLineGivesEmptyOutputs) {
  std::string line(8, ' ');
  std::string word = "old";
  int rest = -1, word_length = -1;
  cutst(line, &rest, &word, &word_length);
  EXPECT_EQ(line, std::string(8, ' '));
  EXPECT_EQ(word, "   ");
  EXPECT_EQ(rest, 0);
  EXPECT_EQ(word_length, 0);
}

// The word output holds only three characters, but word_length reports the full length of
// "counts:", which is 7. A null pointer for rest is accepted.
TEST(Cutst, ShortWordOutputKeepsTheFullLength) {
  std::string line = "counts: 1 2";
  std::string word(3, ' ');
  int word_length = 0;
  cutst(line, nullptr, &word, &word_length);
  EXPECT_EQ(word, "cou");
  EXPECT_EQ(word_length, 7);
}

// The line-only form drops the label and keeps the line's length of 19. A line holding a single
// word becomes all blanks.
TEST(Cutst, LineAloneDropsALabel) {
  std::string line = "Intensities 1.0 2.0";
  cutst(line);
  EXPECT_EQ(trimmed(line), "1.0 2.0");
  EXPECT_EQ(line.size(), 19u);
  std::string one_word = "  last";
  cutst(one_word);
  EXPECT_EQ(one_word, "      ");
}

// getword counts all three words but stores only two, raising the error with this message.
TEST(Getword, StopsWhenTheArrayIsFull) {
  std::vector<std::string> words(2, std::string(4, '?'));
  int count = 0;
  getword("a b c", words, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(words, (std::vector<std::string>{"a   ", "b   "}));
  EXPECT_TRUE(err_string);
  EXPECT_EQ(trimmed(err_string_text), "Dimension of DIRE exceeded");
}

// A tab does not split words here, so "alpha\tb" is one word, cut to "alp" at the element length.
// The unused third element is blanked.
TEST(Getword, WordsAreCutToTheElementLength) {
  std::vector<std::string> words(3, std::string(3, ' '));
  int count = 0;
  getword("  alpha\tb  c ", words, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(words, (std::vector<std::string>{"alp", "c  ", "   "}));
  EXPECT_FALSE(err_string);
}

// u_case and l_case return changed copies, while ucase and lcase change the string in place. Only
// ASCII letters change: the byte 0xE9 passes through untouched.
TEST(TextOperations, CaseConversionKeepsLengthAndNonLetters) {
  EXPECT_EQ(u_case("abc xyz-1.5e3 \xe9 "), "ABC XYZ-1.5E3 \xe9 ");
  EXPECT_EQ(l_case("ABC Xyz "), "abc xyz ");
  std::string text = "Mixed Case";
  ucase(text);
  EXPECT_EQ(text, "MIXED CASE");
  lcase(text);
  EXPECT_EQ(text, "mixed case");
}

// The result has the length of the input with its trailing blanks stripped. " a b  c" is 7
// characters, so the result is "abc" plus four blanks.
TEST(TextOperations, PackStringRemovesInnerBlanks) {
  EXPECT_EQ(pack_string(" a b  c   "), "abc    ");  // the trimmed length, 7
  EXPECT_EQ(pack_string("    "), "");
  EXPECT_EQ(pack_string("abc"), "abc");
}

// By these cases, the result is true when every text among the first n1 of the first list occurs
// among the first n2 of the second. The test does not ask whether the second list's texts all
// occur in the first.
TEST(TextOperations, EqualSetsText) {
  const std::vector<std::string> ab = {"a ", "b "};
  const std::vector<std::string> ba = {"b ", "a "};
  const std::vector<std::string> aa = {"a ", "a "};
  const std::vector<std::string> longer = {"a  ", "b  "};
  EXPECT_TRUE(equal_sets_text(ab, 2, ba, 2));
  EXPECT_TRUE(equal_sets_text(aa, 2, ab, 2));  // duplicates are not counted
  EXPECT_FALSE(equal_sets_text(ab, 2, aa, 2));
  EXPECT_FALSE(equal_sets_text(ab, 2, ba, 1));
  EXPECT_FALSE(equal_sets_text(ab, 2, longer, 2));  // element lengths differ
  // Counts of 0 or below compare nothing and give true.
  EXPECT_TRUE(equal_sets_text(ab, 0, ba, 0));
  EXPECT_TRUE(equal_sets_text(ab, -1, ba, -1));
  EXPECT_TRUE(equal_sets_text(ab, 5, ba, 5));  // counts beyond the lists see only their texts
}

// ---- keyword search -----------------------------------------------------------------------

class ReadKey : public ::testing::Test {
 protected:
  std::vector<std::string> lines = {"! cell 1 2 3", "Cell  5.1 5.2 5.3", "", "zero 0.25(3) 7"};
  // The text is filled with '?' so that each check shows the call rewrote all 20 characters.
  std::string text = std::string(20, '?');
};

// The search skips the '!' line, matches "Cell" regardless of case, returns what follows padded to
// 20 characters, and sets first to the 1-based line where the key was found.
TEST_F(ReadKey, StrSkipsCommentLines) {
  int first = 1;
  read_key_str(lines, first, 4, "cell", text);
  EXPECT_EQ(text, "5.1 5.2 5.3         ");
  EXPECT_EQ(first, 2);
}

TEST_F(ReadKey, StrvalReadsCommentLinesToo) {
  int first = 1;
  read_key_strval(lines, first, 4, "cell", text);
  EXPECT_EQ(trimmed(text), "1 2 3");
  EXPECT_EQ(first, 1);

  std::array<float, 3> values;
  std::array<int, 3> integers;
  values.fill(-1.0f);
  int count = -1;
  first = 1;
  // With numeric outputs, the first word after the key goes to the text and the remaining words
  // are parsed: 2 and 3, giving a count of 2 and a cleared third slot.
  read_key_strval(lines, first, 4, "cell", text, values, integers, count);
  EXPECT_EQ(trimmed(text), "1");
  EXPECT_EQ(count, 2);
  EXPECT_EQ(values, (std::array<float, 3>{2.0f, 3.0f, 0.0f}));
  EXPECT_EQ(integers, (std::array<int, 3>{2, 3, 0}));
}

TEST_F(ReadKey, ValueAndValuestParseWhatFollows) {
  std::array<float, 4> values{};
  std::array<int, 4> integers{};
  int count = 0;
  int first = 1;
  read_key_value(lines, first, 4, "  CELL", values, integers, count);
  EXPECT_EQ(count, 3);
  EXPECT_FLOAT_EQ(values[2], 5.3f);
  EXPECT_EQ(first, 2);

  std::array<float, 4> uncertainties{};
  first = 1;
  read_key_valuest(lines, first, 4, "zero", values, uncertainties, count);
  EXPECT_EQ(count, 2);
  EXPECT_FLOAT_EQ(values[0], 0.25f);
  EXPECT_FLOAT_EQ(uncertainties[0], 0.03f);
  EXPECT_FLOAT_EQ(values[1], 7.0f);
  EXPECT_EQ(first, 4);
}

// The key is found inside "unitcell=5", and that whole word is dropped, so the text starts at the
// next word, "6".
TEST_F(ReadKey, KeyInsideAWordDropsTheWholeWord) {
  std::vector<std::string> glued = {"unitcell=5 6"};
  int first = 1;
  read_key_str(glued, first, 1, "cell", text);
  EXPECT_EQ(trimmed(text), "6");
  EXPECT_EQ(first, 1);
}

// When the numbers fail, the error is raised and the count keeps the one word read. first stays at
// its input value instead of the line where the key was found.
TEST_F(ReadKey, ValueKeepsFirstWhenTheNumbersFail) {
  std::vector<std::string> bad = {"cell 1 x"};
  std::array<float, 3> values{};
  std::array<int, 3> integers{};
  int count = 0;
  int first = 1;
  read_key_value(bad, first, 1, "cell", values, integers, count);
  EXPECT_TRUE(err_string);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(first, 1);
  bad.insert(bad.begin(), "nothing here");
  first = 1;
  read_key_value(bad, first, 2, "cell", values, integers, count);
  EXPECT_EQ(first, 1);  // found on line 2, but the parse failed
}

TEST_F(ReadKey, MissingKeyAndRangeBeyondTheLines) {
  // The range is limited to the lines that exist. When there is no match, the text is blanked and
  // first is left as it was.
  int first = 3;
  read_key_str(lines, first, 100, "cell", text);  // lines 3..4 only, no cell there
  EXPECT_EQ(text, std::string(20, ' '));
  EXPECT_EQ(first, 3);
  first = 1;
  read_key_str(lines, first, 1, "cell", text);  // line 1 is a comment
  EXPECT_EQ(first, 1);
  EXPECT_EQ(text, std::string(20, ' '));
  first = 1;
  read_key_str(lines, first, 4, "cell ", text);  // trailing blank of the keyword counts
  EXPECT_EQ(first, 2);
}

// ---- units and line files -----------------------------------------------------------------

class LineFiles : public ::testing::Test {
 protected:
  // Units 1 to 5 are closed after each test, so a unit left open by a failing test cannot shift
  // the unit numbers get_logunit returns in the next test.
  void TearDown() override {
    for (int unit = 1; unit <= 5; ++unit) close_unit(unit);
  }
  TempDir dir;
};

// get_logunit returns the lowest free unit: 1 at first, 4 once 1 to 3 are taken, and 2 again after
// unit 2 is closed.
TEST_F(LineFiles, GetLogunitFindsTheLowestFreeUnit) {
  const std::string path = dir.write("a.txt", "x\n");
  int unit = 0;
  get_logunit(unit);
  EXPECT_EQ(unit, 1);
  for (int u = 1; u <= 3; ++u) ASSERT_TRUE(open_input_unit(u, path));
  get_logunit(unit);
  EXPECT_EQ(unit, 4);
  close_unit(2);
  get_logunit(unit);
  EXPECT_EQ(unit, 2);
}

TEST_F(LineFiles, GetLogunitWhenEveryUnitIsTaken) {
  // Every unit is taken with in-memory texts, so get_logunit reports -1.
  for (int u = 1; u <= max_logical_unit; ++u) ASSERT_TRUE(open_input_unit_text(u, ""));
  int unit = 0;
  get_logunit(unit);
  EXPECT_EQ(unit, -1);
  // number_lines still counts a file that is not connected: it needs a free unit, so gets 0.
  int count = -1;
  number_lines(dir.write("b.txt", "1\n2\n"), count);
  EXPECT_EQ(count, 0);
  // TearDown only closes units 1 to 5, so this test releases every unit it opened itself.
  for (int u = 1; u <= max_logical_unit; ++u) close_unit(u);
}

TEST_F(LineFiles, NumberLinesCountsLfAndCrLfAlike) {
  int count = -1;
  // A missing path and a directory both count as 0 lines.
  number_lines((dir.path() / "missing.txt").string(), count);
  EXPECT_EQ(count, 0);
  number_lines(dir.path().string(), count);
  EXPECT_EQ(count, 0);
  // The count is the same for LF endings, CRLF endings, and a last line with no newline.
  for (const char* text : {"a\nb\nc\n", "a\r\nb\r\nc\r\n", "a\nb\nc"}) {
    number_lines(dir.write("three.txt", text), count);
    EXPECT_EQ(count, 3) << text;
  }
  number_lines(dir.write("empty.txt", ""), count);
  EXPECT_EQ(count, 0);
  int unit = 0;
  // get_logunit returns 1 again, so number_lines released the unit it used.
  get_logunit(unit);
  EXPECT_EQ(unit, 1);  // the counting unit was closed again
}

TEST_F(LineFiles, NumberLinesLeavesAConnectedFileRewound) {
  const std::string path = dir.write("three.txt", "a\nb\nc\n");
  // Unit 2 has already read two lines. After number_lines counts the file, the unit reads "a"
  // again, so the connected file is left rewound to its first line.
  ASSERT_TRUE(open_input_unit(2, path));
  std::string_view line;
  ASSERT_TRUE(unit_input(2)->read_line(line));
  ASSERT_TRUE(unit_input(2)->read_line(line));
  int count = 0;
  number_lines(path, count);
  EXPECT_EQ(count, 3);
  ASSERT_TRUE(unit_input(2)->read_line(line));
  EXPECT_EQ(line, "a");
}

TEST_F(LineFiles, ReadingLinesCutsAndPadsEachLine) {
  // Each line is cut or padded to the element length of 6, and the CR of a CRLF ending is not
  // kept. Only two lines are asked for, so the third element keeps its '?' fill. The unit used is
  // released afterwards.
  const std::string path = dir.write("lines.txt", "first line\r\nsecond\r\nthird\r\n");
  std::vector<std::string> lines(3, std::string(6, '?'));
  reading_lines(path, 2, lines);
  EXPECT_FALSE(err_string);
  EXPECT_EQ(lines, (std::vector<std::string>{"first ", "second", "??????"}));
  int unit = 0;
  get_logunit(unit);
  EXPECT_EQ(unit, 1);
}

// Unit 1 has already read "one", yet reading_lines still starts at the top. Afterwards, unit 1
// reads "one" again, so the file is left rewound.
TEST_F(LineFiles, ReadingLinesOfAConnectedFileStartsAtTheTop) {
  const std::string path = dir.write("lines.txt", "one\ntwo\n");
  ASSERT_TRUE(open_input_unit(1, path));
  std::string_view line;
  ASSERT_TRUE(unit_input(1)->read_line(line));
  std::vector<std::string> lines(1, std::string(5, ' '));
  reading_lines(path, 1, lines);
  EXPECT_EQ(lines[0], "one  ");
  ASSERT_TRUE(unit_input(1)->read_line(line));
  EXPECT_EQ(line, "one");
}

TEST_F(LineFiles, ReadingLinesFailures) {
  std::vector<std::string> lines(4, std::string(3, '?'));
  // A missing file raises the error, with this message.
  reading_lines((dir.path() / "missing.txt").string(), 2, lines);
  EXPECT_TRUE(err_string);
  EXPECT_EQ(trimmed(err_string_text), "Not exist the file");

  // Fewer lines than asked for: the rest are blank and the error state says so.
  reading_lines(dir.write("two.txt", "a\nb\n"), 3, lines);
  // Asked for 3 lines from a 2-line file, the third element is blanked while the fourth, beyond
  // the request, keeps its '?' fill.
  EXPECT_EQ(lines, (std::vector<std::string>{"a  ", "b  ", "   ", "???"}));
  EXPECT_EQ(trimmed(err_string_text), "End of file reached in READING_LINES");

  // More lines than the array holds: only what it holds is read.
  std::vector<std::string> two(2, std::string(1, ' '));
  // Asking for 4 lines into a 2-element array reads only 2 and raises no error. Asking for 0 lines
  // also raises no error.
  reading_lines(dir.write("many.txt", "1\n2\n3\n4\n"), 4, two);
  EXPECT_EQ(two, (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(err_string);
  reading_lines(dir.write("any.txt", "1\n"), 0, two);
  EXPECT_FALSE(err_string);
}

}  // namespace
