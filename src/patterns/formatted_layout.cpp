/*
 * Compiles a fixed-column layout text into the flat LayoutItem list that read_fixed steps through.
 * LayoutParser first drops blanks and tabs and upper-cases the text, so error columns count
 * positions in that stripped text. It then parses recursively: parse_list takes items separated by
 * commas or slashes, and parse_item reads an optional repeat count and one item. A group recurses
 * into parse_list up to its matching parenthesis and is added as linked open and close items.
 * After a successful parse the constructor finds where reversion starts and whether data items
 * follow that point.
 */
#include "patterns/formatted_layout.h"

#include <cctype>

namespace {

class LayoutParser {
 public:
  LayoutParser(std::string_view text, std::vector<LayoutItem>& items) : items_(items) {
    // Blanks are insignificant inside a layout, and case does not matter.
    for (char c : text)
      if (c != ' ' && c != '\t') text_.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }

  bool parse(std::string& error) {
    // Outer parentheses that enclose the whole layout are left off.
    std::size_t end = text_.size();
    // The parentheses are stripped only when the first one closes at the last character.
    // "(I5),(I3)" keeps both groups, because its first parenthesis closes at index 3.
    if (!text_.empty() && text_.front() == '(' && matching(0) == text_.size() - 1) {
      position_ = 1;
      end = text_.size() - 1;
    }
    if (!parse_list(end, 0)) {
      error = message_ + " at column " + std::to_string(position_ + 1);
      return false;
    }
    // Text left after the list, such as the ')' in "I5)", is reported as unexpected.
    if (position_ != end) {
      error = "unexpected '" + std::string(1, text_[position_]) + "' at column " + std::to_string(position_ + 1);
      return false;
    }
    return true;
  }

 private:
  // Index of the parenthesis closing the one at open, or npos.
  std::size_t matching(std::size_t open) const {
    // Counts nesting from the '(' at open, so the first ')' that brings the depth back to 0 is its
    // partner.
    int depth = 0;
    for (std::size_t i = open; i < text_.size(); ++i) {
      if (text_[i] == '(') ++depth;
      if (text_[i] == ')' && --depth == 0) return i;
    }
    return std::string::npos;
  }

  bool fail(const char* message) {
    message_ = message;
    return false;
  }

  bool at(char c) const { return position_ < text_.size() && text_[position_] == c; }

  // An unsigned number; -1 when there is none, fails when beyond max_count.
  bool number(int& value) {
    // The -1 lets callers tell a missing number from a written 0.
    value = -1;
    if (position_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[position_]))) return true;
    long long n = 0;
    while (position_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[position_]))) {
      n = n * 10 + (text_[position_++] - '0');
      // The check runs after every digit, so n stays within a few digits of max_count and cannot
      // overflow.
      if (n > FormattedLayout::max_count) return fail("count or width too large");
    }
    value = static_cast<int>(n);
    return true;
  }

  bool required_number(int& value, const char* message) {
    if (!number(value)) return false;
    if (value < 0) return fail(message);
    return true;
  }

  void add(LayoutItem item) { items_.push_back(item); }

  bool parse_list(std::size_t end, int depth) {
    // A trailing comma, as in "I5,", fails at the end of the list. A slash needs no comma around
    // it, so "I5/I3" and "I5//I3" are accepted.
    bool expect_item = false;  // after a comma an item must follow
    while (position_ < end && !at(')')) {
      if (at('/')) {
        // An uncounted slash is handled here with repeat 1. A counted one, such as 2/, goes
        // through parse_item.
        add({LayoutItem::Kind::next_line});
        ++position_;
        expect_item = false;
        if (at(',')) {
          ++position_;
          expect_item = true;
        }
        continue;
      }
      if (!parse_item(depth)) return false;
      expect_item = false;
      if (at(',')) {
        ++position_;
        expect_item = true;
      } else if (position_ < end && !at(')') && !at('/')) {
        return fail("expected ',' between items");
      }
    }
    if (expect_item) return fail("missing item after ','");
    return true;
  }

  bool parse_item(int depth) {
    // number returns -1 when no count is written. An explicit 0 is refused, a missing count
    // becomes 1, and counted records whether one was given, for T.
    int repeat = 0;
    if (!number(repeat)) return false;
    if (repeat == 0) return fail("a repeat count must be at least 1");
    const bool counted = repeat > 0;
    if (!counted) repeat = 1;
    if (position_ >= text_.size()) return fail("missing item");
    const char c = text_[position_++];
    LayoutItem item{LayoutItem::Kind::integer};
    item.repeat = repeat;
    switch (c) {
      case '(': {
        if (depth + 1 > FormattedLayout::max_depth) return fail("groups nested too deep");
        // position_ - 1 is the '(' just consumed, and the body is parsed only up to its partner.
        const std::size_t close = matching(position_ - 1);
        if (close == std::string::npos) return fail("unbalanced parenthesis");
        // The open's index is taken before its body adds items, so both partner links can be set
        // once the close is known.
        const int open_index = static_cast<int>(items_.size());
        add({LayoutItem::Kind::group_open, repeat});
        if (!parse_list(close, depth + 1)) return false;
        if (!at(')')) return fail("expected ')'");
        ++position_;
        const int close_index = static_cast<int>(items_.size());
        items_[static_cast<std::size_t>(open_index)].partner = close_index;
        LayoutItem closing{LayoutItem::Kind::group_close};
        closing.partner = open_index;
        add(closing);
        return true;
      }
      case 'I':
        if (!required_number(item.width, "I needs a width")) return false;
        if (item.width == 0) return fail("a width must be at least 1");
        if (at('.')) {  // Iw.m: the minimum digits mean nothing on input
          ++position_;
          int ignored = 0;
          if (!required_number(ignored, "I needs digits after '.'")) return false;
        }
        add(item);
        return true;
      case 'F':
      case 'E':
        item.kind = LayoutItem::Kind::real;
        if (!required_number(item.width, "a real item needs a width")) return false;
        if (item.width == 0) return fail("a width must be at least 1");
        // F8 or E12 without '.d' fails, but the decimals may be 0.
        if (!at('.')) return fail("a real item needs '.' and decimals");
        ++position_;
        if (!required_number(item.decimals, "a real item needs decimals after '.'")) return false;
        // Only E takes an exponent width. After F, a following E is left unread, and parse_list
        // then fails with "expected ','".
        if (c == 'E' && at('E')) {  // Ew.dEe: the exponent width means nothing on input
          ++position_;
          int ignored = 0;
          if (!required_number(ignored, "E needs an exponent width")) return false;
        }
        add(item);
        return true;
      case 'A':
        item.kind = LayoutItem::Kind::text;
        if (!number(item.width)) return false;
        if (item.width == 0) return fail("a width must be at least 1");
        // A bare A is stored with width 0, which read_fixed takes as the target text's own length.
        if (item.width < 0) item.width = 0;
        add(item);
        return true;
      case 'X':
        item.kind = LayoutItem::Kind::skip;
        // The count moves into the width. For example, 3X skips 3 columns once, and X alone skips
        // 1.
        item.width = repeat;
        item.repeat = 1;
        add(item);
        return true;
      case 'T': {
        if (counted) return fail("T takes no repeat count");
        item.kind = LayoutItem::Kind::column;
        // TL and TR become moves left and right, so TL0 and TR0 are accepted as no move, while T0
        // fails below.
        if (at('L') || at('R')) item.kind = text_[position_++] == 'L' ? LayoutItem::Kind::back : LayoutItem::Kind::skip;
        if (!required_number(item.width, "T needs a column")) return false;
        if (item.kind == LayoutItem::Kind::column && item.width == 0) return fail("columns count from 1");
        add(item);
        return true;
      }
      case '/':
        item.kind = LayoutItem::Kind::next_line;
        add(item);
        return true;
      default:
        // The position is stepped back so that the error column points at the unknown character.
        --position_;
        return fail("unknown item");
    }
  }

  std::string text_;
  std::size_t position_ = 0;
  std::vector<LayoutItem>& items_;
  std::string message_;
};

}  // namespace

FormattedLayout::FormattedLayout(std::string_view text) {
  LayoutParser parser(text, items_);
  if (!parser.parse(error_)) {
    // With no items and valid_ left false, every read under this layout fails.
    items_.clear();
    return;
  }
  // Reversion goes back to the last group of the outermost level.
  reversion_start_ = 0;
  // The start is the open of the last group at the outermost level. In "I5,2(I3),(F8.3,I2)" it is
  // the open of (F8.3,I2). Without groups it stays 0, the whole layout.
  int depth = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].kind == LayoutItem::Kind::group_open && depth++ == 0) reversion_start_ = static_cast<int>(i);
    if (items_[i].kind == LayoutItem::Kind::group_close) --depth;
  }
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // For example, "I5,(3X)" reverts to a group with no data item, so this stays false and
    // read_fixed fails when targets outlast the items.
    if (items_[i].is_data() && static_cast<int>(i) >= reversion_start_) reversion_has_data_ = true;
  }
  valid_ = true;
}
