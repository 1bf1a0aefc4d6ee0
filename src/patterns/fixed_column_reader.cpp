/*
 * Reads one record from a TextInput under a compiled FormattedLayout by stepping through the
 * layout's items like a small program. The loop keeps an item index, a 0-based column in the
 * current line, and a stack of open groups with their remaining repeat counts. Each data item
 * takes the next target from a TargetCursor and parses the field through field_of, store_field and
 * store_text. When the items run out while targets remain, the loop reads a new line and jumps
 * back to the layout's reversion start. A counter of steps that store nothing stops layouts that
 * would otherwise loop forever.
 */
#include "patterns/fixed_column_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "patterns/number_fields.h"

namespace {

// The columns [column, column + width) of the line, cut where the line ends: what lies
// beyond reads as blanks.
std::string_view field_of(std::string_view line, std::int64_t column, int width) {
  // A column past the line's end gives an empty field, and substr cuts a field that runs past the
  // end. The field parsers read blanks as 0, so an empty field stores 0.
  if (column >= static_cast<std::int64_t>(line.size())) return {};
  return line.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(width));
}

// Aw into a text of length L: the rightmost L characters of a wider field, or the field
// padded with blanks on the right.
void store_text(std::string_view line, std::int64_t column, int width, std::string& target) {
  const std::int64_t length = static_cast<std::int64_t>(target.size());
  std::int64_t from = column;
  std::int64_t count = width;
  if (width >= length) {
    // For a field at least as wide as the text, the rightmost characters are taken. For example,
    // A10 into a text of length 4 at column 0 gives from = 6 and copies columns 6 to 9. A narrower
    // field, such as A3 into length 5, copies 3 characters and pads 2 blanks.
    from = column + width - length;
    count = length;
  }
  for (std::int64_t k = 0; k < length; ++k) {
    const std::int64_t source = from + k;
    // A source column past the line's end also stores a blank, so a short line reads as
    // blank-padded text.
    const bool inside = k < count && source < static_cast<std::int64_t>(line.size());
    target[static_cast<std::size_t>(k)] = inside ? line[static_cast<std::size_t>(source)] : ' ';
  }
}

// An integer field may fill an int, float or double target by conversion. A real field fills only
// float or double targets, and a text field fills only a text target. Any other pairing returns
// false, which read_fixed reports as bad_value.
bool store_field(const LayoutItem& item, std::string_view line, std::int64_t column, int width,
                 ReadList::Kind kind, void* target) {
  using Kind = ReadList::Kind;
  const std::string_view field = field_of(line, column, width);
  switch (item.kind) {
    case LayoutItem::Kind::integer: {
      int value = 0;
      if (!parse_integer_field(field, value)) return false;
      switch (kind) {
        case Kind::integer: *static_cast<int*>(target) = value; return true;
        case Kind::real: *static_cast<float*>(target) = static_cast<float>(value); return true;
        case Kind::real_double: *static_cast<double*>(target) = value; return true;
        case Kind::text: return false;
      }
      return false;
    }
    case LayoutItem::Kind::real:
      if (kind == Kind::real) return parse_real_field(field, item.decimals, *static_cast<float*>(target));
      if (kind == Kind::real_double) return parse_real_field(field, item.decimals, *static_cast<double*>(target));
      return false;  // a real field does not go into an integer or a text
    case LayoutItem::Kind::text:
      if (kind != Kind::text) return false;
      store_text(line, column, width, *static_cast<std::string*>(target));
      return true;
    // read_fixed calls this only for the integer, real and text kinds.
    default:
      return false;
  }
}

// Steps that move without storing anything; a layout that keeps moving without ever
// reaching a target (100000(100000(1X))) is cut off here rather than spinning.
constexpr std::int64_t max_idle_steps = 1 << 22;

}  // namespace

ReadResult read_fixed(TextInput& input, const FormattedLayout& layout, const ReadList& targets) {
  ReadResult result;
  // An invalid layout fails before any line is consumed.
  if (!layout.valid()) {
    result.status = ReadStatus::bad_value;
    return result;
  }
  std::string_view line;
  if (!input.read_line(line)) {
    result.status = ReadStatus::end_of_file;
    return result;
  }

  const std::vector<LayoutItem>& items = layout.items();
  const std::size_t item_count = items.size();
  TargetCursor cursor(targets);
  std::int64_t column = 0;
  // Counts loop steps since the last data item was stored. It is reset after each data item and
  // checked against max_idle_steps at the top of every step.
  std::int64_t idle = 0;

  struct Group {
    std::size_t open;
    int left;
  };
  // The parser refuses groups nested deeper than max_depth, so this holds every group the loop can
  // have open.
  Group stack[FormattedLayout::max_depth + 1];
  int depth = 0;

  std::size_t pc = 0;
  for (;;) {
    if (++idle > max_idle_steps) {
      result.status = ReadStatus::bad_value;
      return result;
    }
    if (pc == item_count) {
      if (cursor.done()) return result;
      // Targets remain: on to the next line, from the last group.
      if (!layout.reversion_has_data()) {
        result.status = ReadStatus::bad_value;
        return result;
      }
      if (!input.read_line(line)) {
        result.status = ReadStatus::end_of_file;
        return result;
      }
      column = 0;
      // Open groups from before reversion are dropped; the group at reversion_start is pushed
      // afresh.
      depth = 0;
      result.last_line_short = false;
      pc = static_cast<std::size_t>(layout.reversion_start());
      continue;
    }
    const LayoutItem& item = items[pc];
    switch (item.kind) {
      case LayoutItem::Kind::group_open:
        // A group's body runs repeat times. For 3(I2,I3), left goes 3→2 and 2→1 at the close, each
        // jumping back to just past the open, then 1→0 pops the group and moves on.
        stack[depth++] = {pc, item.repeat};
        ++pc;
        break;
      case LayoutItem::Kind::group_close: {
        Group& group = stack[depth - 1];
        if (--group.left > 0) {
          pc = group.open + 1;
        } else {
          --depth;
          ++pc;
        }
        break;
      }
      case LayoutItem::Kind::skip:
        column += item.width;
        ++pc;
        break;
      case LayoutItem::Kind::back:
        // TL stops at column 0 instead of going negative.
        column = std::max<std::int64_t>(0, column - item.width);
        ++pc;
        break;
      case LayoutItem::Kind::column:
        // Tn counts columns from 1, and column is 0-based.
        column = item.width - 1;
        ++pc;
        break;
      case LayoutItem::Kind::next_line:
        // A counted 3/ reads three lines, so the two between are skipped whole.
        for (int k = 0; k < item.repeat; ++k) {
          if (!input.read_line(line)) {
            result.status = ReadStatus::end_of_file;
            return result;
          }
        }
        column = 0;
        result.last_line_short = false;
        ++pc;
        break;
      case LayoutItem::Kind::integer:
      case LayoutItem::Kind::real:
      case LayoutItem::Kind::text:
        for (int k = 0; k < item.repeat; ++k) {
          // The cursor is checked before each repeated copy, so 5I3 with two targets left stores
          // two values and ends.
          if (cursor.done()) return result;  // the first data item without a target ends the read
          const ReadList::Kind kind = cursor.kind();
          int width = item.width;
          // Only a bare A has width 0. Into a non-text target store_field fails anyway, so the 0
          // only keeps the call defined.
          if (width == 0) {  // A: the target's own length
            width = kind == ReadList::Kind::text
                        ? static_cast<int>(std::min<std::size_t>(static_cast<std::string*>(cursor.target())->size(),
                                                                 FormattedLayout::max_count))
                        : 0;
          }
          if (!store_field(item, line, column, width, kind, cursor.target())) {
            result.status = ReadStatus::bad_value;
            return result;
          }
          // Set only when this field ran past the end of the line.
          if (cursor.kept() && column + width > static_cast<std::int64_t>(line.size())) {
            result.last_line_short = true;
          }
          column += width;
          cursor.advance();
          ++result.filled;
        }
        // A data item that stored something resets the idle count.
        idle = 0;
        ++pc;
        break;
    }
  }
}

ReadResult read_fixed(TextInput& input, std::string_view layout, const ReadList& targets) {
  // Each call parses the layout text again before reading.
  return read_fixed(input, FormattedLayout(layout), targets);
}

ReadResult read_fixed_text(std::string_view text, const FormattedLayout& layout, const ReadList& targets) {
  TextInput input = TextInput::text_variable(text);
  return read_fixed(input, layout, targets);
}
