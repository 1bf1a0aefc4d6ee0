#pragma once
// A fixed-column layout (I5, F8.3, E12.4, A80, A, 3X, T20, TR2, TL2, /, 10(F2.0,F6.0), ...)
// parsed once into a list of items that reads run through. Layouts are written with or
// without their outer parentheses, in upper or lower case; blanks between items mean nothing.
//
// Widths, repeat counts and columns are bounded (max_count) and groups nest at most
// max_depth deep: a layout beyond them is not valid, and every read under it fails.
#include <string>
#include <string_view>
#include <vector>

struct LayoutItem {
  enum class Kind : unsigned char {
    integer,      // Iw
    real,         // Fw.d, Ew.d
    text,         // Aw, or A (width 0: the target's own length)
    skip,         // nX, TRn: move n columns right
    back,         // TLn: move n columns left
    column,       // Tn: go to column n
    next_line,    // /
    group_open,   // n( : repeat = n, partner = index of the matching close
    group_close,  // )  : partner = index of the matching open
  };
  Kind kind;
  int repeat = 1;  // data items, slashes and groups
  int width = 0;   // I, F, A: w; X, TR, TL: n; T: the column
  int decimals = 0;
  int partner = -1;

  bool is_data() const { return kind == Kind::integer || kind == Kind::real || kind == Kind::text; }
};

class FormattedLayout {
 public:
  static constexpr int max_count = 100000;
  static constexpr int max_depth = 16;

  FormattedLayout() = default;
  explicit FormattedLayout(std::string_view text);

  bool valid() const { return valid_; }
  // Why the layout is not valid, with the column where parsing stopped.
  const std::string& error() const { return error_; }

  const std::vector<LayoutItem>& items() const { return items_; }
  // Where reading goes on when the items run out while targets remain: the group that opens
  // at the parenthesis matching the last closing one, or the start of a layout without groups.
  int reversion_start() const { return reversion_start_; }
  bool reversion_has_data() const { return reversion_has_data_; }

 private:
  std::vector<LayoutItem> items_;
  int reversion_start_ = 0;
  bool reversion_has_data_ = false;
  bool valid_ = false;
  std::string error_;
};
