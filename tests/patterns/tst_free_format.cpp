// Free-format number lists: separators, slash, r*v, empty values, texts, lists over lines.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "patterns/free_format_reader.h"

namespace {

struct ListCase {
  const char* name;
  const char* text;
  ReadStatus status;
  std::array<float, 3> expected;  // targets start at -1
};

TEST(FreeFormat, ThreeRealsFromOneLine) {
  const ListCase cases[] = {
      {"blanks", "1 2 3", ReadStatus::ok, {1, 2, 3}},
      {"tabs and commas", "1\t2 , 3", ReadStatus::ok, {1, 2, 3}},
      {"slash keeps the third", "1 2 /", ReadStatus::ok, {1, 2, -1}},
      {"two commas keep the second", "1,,3", ReadStatus::ok, {1, -1, 3}},
      {"leading comma is an empty value", ",2,3", ReadStatus::ok, {-1, 2, 3}},
      {"r*v", "3*0.5", ReadStatus::ok, {0.5f, 0.5f, 0.5f}},
      {"r* empty values", "2*,7", ReadStatus::ok, {-1, -1, 7}},
      {"r* then a value", "1 1* 9", ReadStatus::ok, {1, -1, 9}},
      {"repeat beyond the targets", "1000000*4", ReadStatus::ok, {4, 4, 4}},
      {"exponents", "1.5E3 1.5D3 .5", ReadStatus::ok, {1500, 1500, 0.5f}},
      {"slash without blank", "1 2/", ReadStatus::ok, {1, 2, -1}},
      {"rest of line ignored", "1 2 3 junk x", ReadStatus::ok, {1, 2, 3}},
      {"bad value keeps the filled", "1 x 3", ReadStatus::bad_value, {1, -1, -1}},
      {"quoted value into a real", "1 '2' 3", ReadStatus::bad_value, {1, -1, -1}},
      {"end of a text variable", "1 2", ReadStatus::end_of_file, {1, 2, -1}},
      {"zero repeat", "0*1", ReadStatus::bad_value, {-1, -1, -1}},
      {"repeat beyond 32 bits", "99999999999*1", ReadStatus::bad_value, {-1, -1, -1}},
      {"exponent beyond 32 bits", "1 1E99999999999", ReadStatus::bad_value, {1, -1, -1}},
      {"beyond single precision", "1E39", ReadStatus::bad_value, {-1, -1, -1}},
  };
  for (const ListCase& c : cases) {
    std::array<float, 3> values{-1, -1, -1};
    const ReadResult result = read_list_text(c.text, ReadList().values(values.data(), 3));
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(values, c.expected) << c.name;
  }
}

TEST(FreeFormat, IntegerTargetsTakeDigitsOnly) {
  int a = -1, b = -1;
  EXPECT_TRUE(read_list_text("-12 +7", ReadList() << a << b).ok());
  EXPECT_EQ(a, -12);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(read_list_text("1.0 2", ReadList() << a << b).status, ReadStatus::bad_value);
  EXPECT_EQ(read_list_text("2147483648", ReadList() << a).status, ReadStatus::bad_value);
  EXPECT_EQ(a, -12);
}

TEST(FreeFormat, ListsRunOverLinesAndBlankLines) {
  // 1 2 / 3 4: three reals take 1, 2, 3; the next read starts on the line after the second.
  TextInput input("1 2\n3 4\n5\n");
  std::array<float, 3> values{};
  ASSERT_TRUE(read_list(input, ReadList().values(values.data(), 3)).ok());
  EXPECT_EQ(values, (std::array<float, 3>{1, 2, 3}));
  float next = 0;
  ASSERT_TRUE(read_list(input, ReadList() << next).ok());
  EXPECT_EQ(next, 5.0f);

  // Blank lines hold no values; a comma closing a value at the end of a line is its
  // separator, and a comma opening the next line then stands for an empty value.
  TextInput spread("\n  \n1,\n\n2\n3\n");
  values = {-1, -1, -1};
  ASSERT_TRUE(read_list(spread, ReadList().values(values.data(), 3)).ok());
  EXPECT_EQ(values, (std::array<float, 3>{1, 2, 3}));
  TextInput empty_value("1,\n,2\n");
  values = {-1, -1, -1};
  ASSERT_TRUE(read_list(empty_value, ReadList().values(values.data(), 3)).ok());
  EXPECT_EQ(values, (std::array<float, 3>{1, -1, 2}));

  // End of the file part-way.
  TextInput short_file("1 2\n");
  values = {-1, -1, -1};
  const ReadResult result = read_list(short_file, ReadList().values(values.data(), 3));
  EXPECT_EQ(result.status, ReadStatus::end_of_file);
  EXPECT_EQ(result.filled, 2);
  EXPECT_EQ(values[2], -1.0f);
}

TEST(FreeFormat, TextTargets) {
  float start = 0, step = 0, end = 0;
  std::string title(80, '?');
  // Without quotes the text is the first word alone.
  ASSERT_TRUE(read_list_text("10.0 0.05 120.0 silicon standard", ReadList() << start << step << end << title).ok());
  EXPECT_EQ(title, std::string("silicon") + std::string(73, ' '));
  // Between apostrophes or quotes it is taken whole; a doubled quote is one.
  ASSERT_TRUE(read_list_text("10.0 0.05 120.0 'silicon standard'", ReadList() << start << step << end << title).ok());
  EXPECT_EQ(title.substr(0, 17), "silicon standard ");
  ASSERT_TRUE(read_list_text("1 2 3 \"it's \"\"here\"\"\"", ReadList() << start << step << end << title).ok());
  EXPECT_EQ(title.substr(0, 16), "it's \"here\"     ");
  // A text variable holding only the three numbers meets the end of the file.
  title.assign(80, '?');
  EXPECT_EQ(read_list_text("10.0 0.05 120.0", ReadList() << start << step << end << title).status,
            ReadStatus::end_of_file);
  EXPECT_EQ(end, 120.0f);
  EXPECT_EQ(title, std::string(80, '?'));
  // A longer value keeps its leftmost characters; r* repeats texts too.
  std::string a(3, ' '), b(3, ' ');
  ASSERT_TRUE(read_list_text("2*abcdef", ReadList() << a << b).ok());
  EXPECT_EQ(a, "abc");
  EXPECT_EQ(b, "abc");
  // The comma form of the free-format header: the text target meets the end of the line.
  EXPECT_EQ(read_list_text("10.0,0.05,120.0", ReadList() << start << step << end << title).status,
            ReadStatus::end_of_file);
}

TEST(FreeFormat, CrLfReadsLikeItsLfTwin) {
  for (const char* text : {"1 2\n3,4\n'ab'\n", "1 2\r\n3,4\r\n'ab'\r\n"}) {
    TextInput input(text);
    std::array<float, 4> values{};
    std::string word(3, '?');
    ASSERT_TRUE(read_list(input, ReadList().values(values.data(), 4)).ok()) << text;
    ASSERT_TRUE(read_list(input, ReadList() << word).ok());
    EXPECT_EQ(values, (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_EQ(word, "ab ");
  }
}

TEST(FreeFormat, ReadWithNoTargetsSkipsALine) {
  TextInput input("header\n5\n");
  ASSERT_TRUE(read_list(input, ReadList()).ok());
  float value = 0;
  ASSERT_TRUE(read_list(input, ReadList() << value).ok());
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(read_list(input, ReadList()).status, ReadStatus::end_of_file);
}

}  // namespace
