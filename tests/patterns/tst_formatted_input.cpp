// Fixed-column reads: fields, implied decimals, padding, reversion, failures, CR LF twins.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "patterns/fixed_column_reader.h"
#include "patterns/formatted_layout.h"
#include "patterns/number_fields.h"

namespace {

struct RealCase {
  const char* field;
  const char* layout;
  float expected;
};

TEST(FixedColumnFields, RealFieldsReadByTheRules) {
  const RealCase cases[] = {
      {"  12345", "F7.3", 12.345f},      // implied decimals
      {"  12.5 ", "F7.3", 12.5f},        // a written point overrides d
      {"       ", "F7.3", 0.0f},         // all blanks read as 0
      {"1234567", "F7.3", 1234.567f},
      {" 1 2.5 ", "F7.3", 12.5f},        // embedded blanks are ignored
      {"-1.5E3 ", "F7.3", -1500.0f},
      {"1.5D3  ", "F7.3", 1500.0f},
      {"1.5+3  ", "F7.3", 1500.0f},      // a sign alone opens the exponent
      {"1.5e-3 ", "E7.2", 0.0015f},
      {"  15E2 ", "F7.1", 150.0f},       // implied decimals apply before the exponent
      {"   -   ", "F7.3", 0.0f},         // a sign alone reads as 0
      {"  .5   ", "F7.3", 0.5f},
      {"1e-60  ", "F7.0", 0.0f},         // below single precision: 0
      {"  100", "F5.0", 100.0f},
  };
  for (const RealCase& c : cases) {
    float value = -99.0f;
    const ReadResult result = read_fixed_text(c.field, FormattedLayout(c.layout), ReadList() << value);
    EXPECT_TRUE(result.ok()) << c.field << " under " << c.layout;
    EXPECT_FLOAT_EQ(value, c.expected) << c.field << " under " << c.layout;
  }
}

TEST(FixedColumnFields, IntegerFieldsReadByTheRules) {
  const std::pair<const char*, int> cases[] = {
      {"   1 ", 1},
      {"1 2  ", 12},
      {"     ", 0},
      {"  -42", -42},
      {"+7   ", 7},
  };
  for (const auto& [field, expected] : cases) {
    int value = -99;
    EXPECT_TRUE(read_fixed_text(field, FormattedLayout("I5"), ReadList() << value).ok()) << field;
    EXPECT_EQ(value, expected) << field;
  }
}

TEST(FixedColumnFields, BadValuesFailAndLeaveTheTargetAlone) {
  const std::pair<const char*, const char*> cases[] = {
      {"12a45", "I5"},
      {"1.5  ", "I5"},          // a decimal point in an I field
      {"1E3  ", "I5"},          // an exponent in an I field
      {"1.2.3", "F5.0"},        // a second decimal point
      {"1.5E ", "F5.0"},        // an exponent without digits
      {"abc  ", "F5.0"},
      {"1.5x ", "F5.0"},
  };
  for (const auto& [field, layout] : cases) {
    float real = 7.0f;
    int integer = 7;
    const bool is_integer = layout[0] == 'I';
    ReadList list;
    if (is_integer) list << integer; else list << real;
    const ReadResult result = read_fixed_text(field, FormattedLayout(layout), list);
    EXPECT_EQ(result.status, ReadStatus::bad_value) << field << " under " << layout;
    EXPECT_EQ(real, 7.0f);
    EXPECT_EQ(integer, 7);
  }
}

// Values beyond 32 bits or single precision are bad values, never wrapped or undefined.
TEST(FixedColumnFields, OverflowIsABadValue) {
  int integer = 0;
  EXPECT_TRUE(read_fixed_text("2147483647", FormattedLayout("I10"), ReadList() << integer).ok());
  EXPECT_EQ(integer, INT_MAX);
  EXPECT_TRUE(read_fixed_text("-2147483648", FormattedLayout("I11"), ReadList() << integer).ok());
  EXPECT_EQ(integer, INT_MIN);
  integer = 5;
  EXPECT_FALSE(read_fixed_text("2147483648", FormattedLayout("I10"), ReadList() << integer).ok());
  EXPECT_FALSE(read_fixed_text("99999999999999999999", FormattedLayout("I20"), ReadList() << integer).ok());
  EXPECT_EQ(integer, 5);

  float real = 5.0f;
  EXPECT_FALSE(read_fixed_text("1E99999999999", FormattedLayout("F13.0"), ReadList() << real).ok());
  EXPECT_FALSE(read_fixed_text("1E-9999999999", FormattedLayout("F13.0"), ReadList() << real).ok());
  EXPECT_FALSE(read_fixed_text("1E39", FormattedLayout("F4.0"), ReadList() << real).ok());
  EXPECT_EQ(real, 5.0f);
  EXPECT_TRUE(read_fixed_text("3.4E38", FormattedLayout("F6.0"), ReadList() << real).ok());
  EXPECT_FLOAT_EQ(real, 3.4e38f);
}

TEST(FixedColumnFields, RealsAreRoundedExactly) {
  // Long digit strings go through the exact path: the nearest float, as from_chars gives it.
  const std::pair<const char*, float> cases[] = {
      {"0.1", 0.1f},
      {"16777217", 16777216.0f},   // halfway, rounds to even
      {"16777219", 16777220.0f},
      {"3.14159265358979323846", 3.14159265f},
      {"1.00000005960464477539062500000001", 1.00000012f},  // just above halfway
      {"0.000001", 1e-6f},
  };
  for (const auto& [text, expected] : cases) {
    float value = 0.0f;
    ASSERT_TRUE(parse_real_field(text, 0, value)) << text;
    EXPECT_EQ(value, expected) << text;
  }
}

TEST(FixedColumnLayout, ShortLinesPadAndTheRestIsIgnored) {
  // An empty line under 10F8.0 gives ten zeros and does not fail.
  std::vector<float> values(10, 9.0f);
  TextInput empty_line("\nnext\n");
  EXPECT_TRUE(read_fixed(empty_line, FormattedLayout("10F8.0"), ReadList().values(values.data(), 10)).ok());
  EXPECT_EQ(values, std::vector<float>(10, 0.0f));
  // The next read starts on the next line.
  std::string word(4, '?');
  EXPECT_TRUE(read_fixed(empty_line, FormattedLayout("A"), ReadList() << word).ok());
  EXPECT_EQ(word, "next");

  // Characters after the last field used are ignored.
  float a = 0, b = 0;
  TextInput input("   1.0   2.0 garbage here\n");
  EXPECT_TRUE(read_fixed(input, FormattedLayout("2F6.0"), ReadList() << a << b).ok());
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 2.0f);
}

TEST(FixedColumnLayout, PositioningItems) {
  int a = 0, b = 0, c = 0;
  // I3,1X,I6,1X,I4 and the same read with T and TR/TL.
  const std::string line = "  1 123456 7890";
  EXPECT_TRUE(read_fixed_text(line, FormattedLayout("I3,1X,I6,1X,I4"), ReadList() << a << b << c).ok());
  EXPECT_EQ(a, 1); EXPECT_EQ(b, 123456); EXPECT_EQ(c, 7890);
  EXPECT_TRUE(read_fixed_text(line, FormattedLayout("(T12,I4,T1,I3,TR1,I6)"), ReadList() << c << a << b).ok());
  EXPECT_EQ(a, 1); EXPECT_EQ(b, 123456); EXPECT_EQ(c, 7890);
  EXPECT_TRUE(read_fixed_text(line, FormattedLayout("t5,i3,tl3,i2"), ReadList() << a << b).ok());
  EXPECT_EQ(a, 123); EXPECT_EQ(b, 12);
}

TEST(FixedColumnLayout, TextFields) {
  // Aw wider than the target keeps its rightmost characters; narrower pads with blanks.
  std::string narrow(3, '?'), wide(8, '?'), whole(10, '?');
  EXPECT_TRUE(read_fixed_text("abcdefghij", FormattedLayout("A5,A3"), ReadList() << narrow << wide).ok());
  EXPECT_EQ(narrow, "cde");
  EXPECT_EQ(wide, "fgh     ");
  // A takes the target's own length; past the end of the line it reads blanks.
  EXPECT_TRUE(read_fixed_text("short", FormattedLayout("A"), ReadList() << whole).ok());
  EXPECT_EQ(whole, "short     ");
  // 1X,A,2X,A: texts of 18 and 10 characters from columns 2 and 22.
  std::string first(18, ' '), second(10, ' ');
  EXPECT_TRUE(read_fixed_text(" D1B instrument      2026-01-01", FormattedLayout("1X,A,2X,A"),
                              ReadList() << first << second).ok());
  EXPECT_EQ(first, "D1B instrument    ");
  EXPECT_EQ(second, "2026-01-01");
}

TEST(FixedColumnLayout, ReversionTakesTheLastGroupOverLines) {
  // 10(F2.0,F6.0) read for 25 pairs: ten pairs from each of two lines and five from a third,
  // the rest of the third line ignored; the next read starts after it.
  std::string text;
  for (int line = 0; line < 3; ++line) {
    for (int k = 1; k <= 10; ++k) {
      char pair[9];
      std::snprintf(pair, sizeof pair, "%2d%6d", k, 100 * line + k);
      text += pair;
    }
    text += "\n";
  }
  text += "after\n";
  std::vector<float> cells(25), counts(25);
  TextInput input(text);
  const ReadResult result =
      read_fixed(input, FormattedLayout("10(F2.0,F6.0)"), ReadList().interleaved(25, {cells.data(), counts.data()}));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.filled, 50);
  EXPECT_EQ(cells[0], 1.0f);
  EXPECT_EQ(counts[9], 10.0f);
  EXPECT_EQ(counts[10], 101.0f);
  EXPECT_EQ(counts[24], 205.0f);
  EXPECT_EQ(cells[24], 5.0f);
  std::string rest(5, ' ');
  EXPECT_TRUE(read_fixed(input, FormattedLayout("A"), ReadList() << rest).ok());
  EXPECT_EQ(rest, "after");

  // F7.3,10F6.0 read for 21 values: 1 + 10 from the first line, 1 + 9 from the second.
  std::vector<float> values(21);
  TextInput dec10(
      "  12345     1     2     3     4     5     6     7     8     9    10\n"
      "   1000    11    12    13    14    15    16    17    18    19    99\n");
  ASSERT_TRUE(read_fixed(dec10, FormattedLayout("F7.3,10F6.0"), ReadList().values(values.data(), 21)).ok());
  EXPECT_FLOAT_EQ(values[0], 12.345f);
  EXPECT_EQ(values[10], 10.0f);
  EXPECT_FLOAT_EQ(values[11], 1.0f);
  EXPECT_EQ(values[20], 19.0f);

  // A group in the middle: reversion goes to the last top-level group with its count.
  int header = 0;
  std::vector<int> ints(6);
  TextInput grouped("  7  1  2\n  3  4\n  5  6\n");
  ASSERT_TRUE(read_fixed(grouped, FormattedLayout("I3,2(I3)"), ReadList().values(&header, 1).values(ints.data(), 6)).ok());
  EXPECT_EQ(header, 7);
  EXPECT_EQ(ints, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(FixedColumnLayout, TellsALastLineThatEndsInsideAField) {
  // targets: one letter a target, in order: k a real kept, d a real discarded, s a discarded
  // one-character text (a separator).
  struct Cut {
    const char* text;
    const char* layout;
    const char* targets;
    bool short_line;
  };
  for (const Cut& c : {
           Cut{"   1.0   2.0\n", "2F6.0", "kk", false},
           Cut{"   1.0   2.0\r\n", "2F6.0", "kk", false},  // CR is the line end, not a column
           Cut{"   1.0   2.0", "2F6.0", "kk", false},      // a last line without its LF
           Cut{"   1.0   2\n", "2F6.0", "kk", true},       // the line ends inside the second field
           Cut{"   1.0\n", "2F6.0", "kk", true},           // ... or before it
           Cut{"   1.0   2\n", "2F6.0", "k", false},       // a field the read does not take
           Cut{"   1\n   2.0   3.0\n", "2F6.0", "kkk", false},  // only the last line read counts
           Cut{"    100     120\n", "8(F7.0,1X)", "kk", false},  // a skip after the last field
           // Fields read and not kept: a line that ends inside or before one has cut nothing;
           // one column less cuts the kept field beside it.
           Cut{"   1.0   2\n", "2F6.0", "kd", false},
           Cut{"   1.0\n", "2F6.0", "kd", false},
           Cut{"   1.\n", "2F6.0", "kd", true},
           Cut{"   1.0\n", "F6.0,A1,F6.0", "ksd", false},
           Cut{"   1.\n", "F6.0,A1,F6.0", "ksd", true},
           // ... but a kept field after them still needs its columns.
           Cut{"   1.0 \n", "F6.0,A1,F6.0", "ksk", true},
           Cut{"   1.0 \n   2.0\n", "F6.0,A1", "ksks", false},  // the next line's separator
           Cut{"   1.0 \n   2.\n", "F6.0,A1", "ksks", true},
       }) {
    SCOPED_TRACE(std::string(c.text) + " | " + c.layout + " | " + c.targets);
    std::vector<float> values(4);
    std::string separator(1, ' ');
    ReadList targets;
    for (std::size_t k = 0; c.targets[k] != '\0'; ++k) {
      switch (c.targets[k]) {
        case 'k': targets << values[k]; break;
        case 'd': targets << discarded(values[k]); break;
        default: targets << discarded(separator); break;
      }
    }
    TextInput input(c.text);
    const ReadResult result = read_fixed(input, FormattedLayout(c.layout), targets);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.last_line_short, c.short_line);
    EXPECT_EQ(result.complete(), !c.short_line);
  }
}

TEST(FixedColumnLayout, SlashAndEmptyTargets) {
  TextInput input("   1\nskip\n   2\n   3\n   4\n");
  int a = 0, b = 0;
  ASSERT_TRUE(read_fixed(input, FormattedLayout("I4,/,/,I4"), ReadList() << a << b).ok());
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  // A read with no targets skips one line.
  ASSERT_TRUE(read_fixed(input, FormattedLayout("I4"), ReadList()).ok());
  ASSERT_TRUE(read_fixed(input, FormattedLayout("I4"), ReadList() << a).ok());
  EXPECT_EQ(a, 4);
}

TEST(FixedColumnLayout, EndOfFileKeepsWhatWasRead) {
  std::vector<float> values(15, -1.0f);
  TextInput input("1 2 3 4 5 6 7 8 9 10 \n");
  const ReadResult result = read_fixed(input, FormattedLayout("10F2.0"), ReadList().values(values.data(), 15));
  EXPECT_EQ(result.status, ReadStatus::end_of_file);
  EXPECT_EQ(result.filled, 10);
  EXPECT_EQ(values[9], 10.0f);
  EXPECT_EQ(values[10], -1.0f);
  // After the end of the file every further read fails as well.
  float x = 0;
  EXPECT_EQ(read_fixed(input, FormattedLayout("F8.0"), ReadList() << x).status, ReadStatus::end_of_file);
  // A text variable is a file of one line.
  int first = 0, second = 0;
  EXPECT_EQ(read_fixed_text("  1", FormattedLayout("I3,/,I3"), ReadList() << first << second).status,
            ReadStatus::end_of_file);
  EXPECT_EQ(first, 1);
}

TEST(FixedColumnLayout, CrLfReadsLikeItsLfTwin) {
  const std::string lf = "  12345     1\n  1.5 2\n";
  std::string crlf;
  for (char c : lf) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  for (const std::string& text : {lf, crlf}) {
    TextInput input(text);
    float a = 0, b = 0, c = 0;
    std::string tail(4, '?');
    ASSERT_TRUE(read_fixed(input, FormattedLayout("F7.3,F6.0"), ReadList() << a << b).ok());
    // The CR is part of no field: a field running over it reads as padded blanks.
    ASSERT_TRUE(read_fixed(input, FormattedLayout("F5.0,A4"), ReadList() << c << tail).ok());
    EXPECT_FLOAT_EQ(a, 12.345f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.5f);
    EXPECT_EQ(tail, " 2  ");
  }
}

TEST(LayoutParsing, AcceptsTheNotation) {
  for (const char* text : {"I5", "(I3,1X,I6)", "10F8.0", "10(F2.0,F6.0)", "F13.0,F9.0,1X,10(F8.3,1X)", "A", "A72",
                           "I6,1X,2F10.3,I5,2F10.1", "16X,F8.3", "(i4,f5.0,tr1,a3)", "8I5,8I3", "I4/F8.0", "E12.4",
                           "2(I2,3(F5.0))", "T20,A", "F8.3, 1X , I5", "//I3"}) {
    const FormattedLayout layout(text);
    EXPECT_TRUE(layout.valid()) << text << ": " << layout.error();
  }
}

TEST(LayoutParsing, RefusesWhatItCannotRead) {
  for (const char* text : {"Q5", "I", "F8", "(I5", "I5)", "10(F2.0,F6.0", "0I5", "I0", "F.3", "I5,,I3", "I5,",
                           "2T5", "T0", "I999999999", "100001X", "1(1(1(1(1(1(1(1(1(1(1(1(1(1(1(1(1(I1)))))))))))))))))"}) {
    const FormattedLayout layout(text);
    EXPECT_FALSE(layout.valid()) << text;
    if (layout.valid()) continue;
    int value = 3;
    EXPECT_EQ(read_fixed_text("12345", layout, ReadList() << value).status, ReadStatus::bad_value) << text;
    EXPECT_EQ(value, 3);
  }
}

TEST(LayoutParsing, LayoutsThatCannotFillTheirTargetsFail) {
  int value = 3;
  // No data item to revert to: reading would never end.
  EXPECT_EQ(read_fixed_text("12345", FormattedLayout("1X"), ReadList() << value).status, ReadStatus::bad_value);
  TextInput input("1\n2\n3\n");
  EXPECT_EQ(read_fixed(input, FormattedLayout("I1,(1X)"), ReadList() << value << value).status, ReadStatus::bad_value);
  // Endless moving without a field is cut off.
  EXPECT_EQ(read_fixed_text("1", FormattedLayout("99999(99999(99999(1X))),I1"), ReadList() << value).status,
            ReadStatus::bad_value);
  // A field of the wrong kind for its target.
  value = 3;
  EXPECT_EQ(read_fixed_text("1.5", FormattedLayout("F3.0"), ReadList() << value).status, ReadStatus::bad_value);
  EXPECT_EQ(value, 3);
}

}  // namespace
