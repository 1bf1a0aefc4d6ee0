#include "utilities/units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <system_error>

#include "utilities/large_memory.h"

TextInput TextInput::text_variable(std::string_view text) {
  TextInput input{std::string(text)};
  input.one_line_ = true;
  // An empty variable is still a line of its own (of no characters), not an empty file.
  if (input.text_.empty()) input.text_.push_back(' ');
  return input;
}

bool TextInput::read_line(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  const char* begin = text_.data() + pos_;
  const std::size_t left = text_.size() - pos_;
  if (one_line_) {
    line = std::string_view(begin, left);
    pos_ = text_.size();
    ++lines_read_;
    return true;
  }
  const void* lf = std::memchr(begin, '\n', left);
  std::size_t length = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : left;
  pos_ += lf ? length + 1 : length;
  // A CR just before the line's end is part of that end: before its LF, or ending the text (a
  // CR LF file whose final LF was cut, as shell command substitution leaves it).
  if (length > 0 && begin[length - 1] == '\r') --length;
  line = std::string_view(begin, length);
  ++lines_read_;
  return true;
}

bool TextInput::backspace() {
  if (pos_ == 0) return false;
  // The line last read ends just before pos_: at its LF, or at the end of the text.
  std::size_t end = pos_;
  if (!one_line_ && text_[end - 1] == '\n') --end;
  const std::size_t lf = one_line_ || end == 0 ? std::string::npos : text_.rfind('\n', end - 1);
  pos_ = lf == std::string::npos ? 0 : lf + 1;
  if (lines_read_ > 0) --lines_read_;
  return true;
}

long long TextInput::lines_left() const {
  if (at_end()) return 0;
  if (one_line_) return 1;
  const char* begin = text_.data() + pos_;
  const char* end = text_.data() + text_.size();
  long long lines = 0;
  while (const void* lf = std::memchr(begin, '\n', static_cast<std::size_t>(end - begin))) {
    ++lines;
    begin = static_cast<const char*>(lf) + 1;
  }
  if (text_.back() != '\n') ++lines;  // a last line without its LF (a CR or nothing) is a line
  return lines;
}

bool TextOutput::open(const std::string& path, bool append) {
  file_.open(path, append ? std::ios::out | std::ios::app : std::ios::out | std::ios::trunc);
  return file_.is_open();
}

void TextOutput::write_line(std::string_view line) {
  file_.write(line.data(), static_cast<std::streamsize>(line.size()));
  file_.put('\n');
}

namespace {

struct Unit {
  std::string path;
  std::unique_ptr<TextInput> input;
  std::unique_ptr<TextOutput> output;
};

std::map<int, Unit>& unit_table() {
  static std::map<int, Unit> table;
  return table;
}

// One read(), tried again when a signal interrupts it: what it got, or -1 on an error.
ssize_t read_some(int fd, char* into, std::size_t bytes) {
  for (;;) {
    const ssize_t got = ::read(fd, into, bytes);
    if (got >= 0 || errno != EINTR) return got;
  }
}

struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

// The whole file. Only a regular file is taken: a directory, a pipe with no writer or an endless
// device would otherwise hang the program or fill its memory. The open itself must not block
// either (a FIFO's open waits for a writer), so it is non-blocking; for a regular file that
// changes nothing. The file is read up to the size it had when it was opened: one that another
// program is still writing could otherwise be followed until the memory runs out.
bool read_whole_file(const std::string& path, std::string& text) {
  const OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) return false;
  struct stat info {};
  if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<unsigned long long>(info.st_size) > max_input_bytes)
    return false;
  // Straight into the text, at the size stat gave; cut to what the file held.
  const auto expected = static_cast<std::size_t>(info.st_size);
  try {
    text.clear();
    text.reserve(expected);
    advise_huge_pages(text.data(), expected);
    text.resize(expected);
  } catch (const std::bad_alloc&) {
    // No memory for the file: it cannot be opened, like one beyond max_input_bytes.
    std::string().swap(text);
    return false;
  }
  std::size_t filled = 0;
  while (filled < expected) {
    const ssize_t got = read_some(file.fd, text.data() + filled, expected - filled);
    if (got < 0) return false;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  text.resize(filled);
  return true;
}

bool open_input_unit(int unit, const std::string& path) {
  close_unit(unit);
  if (unit <= 0) return false;
  std::string text;
  if (!read_whole_file(path, text)) return false;
  Unit& entry = unit_table()[unit];
  entry.path = path;
  entry.input = std::make_unique<TextInput>(std::move(text));
  return true;
}

bool open_input_unit_text(int unit, std::string text) {
  close_unit(unit);
  if (unit <= 0) return false;
  Unit& entry = unit_table()[unit];
  entry.input = std::make_unique<TextInput>(std::move(text));
  return true;
}

bool open_output_unit(int unit, const std::string& path, bool append) {
  close_unit(unit);
  if (unit <= 0) return false;
  auto output = std::make_unique<TextOutput>();
  if (!output->open(path, append)) return false;
  Unit& entry = unit_table()[unit];
  entry.path = path;
  entry.output = std::move(output);
  return true;
}

void close_unit(int unit) {
  auto found = unit_table().find(unit);
  if (found == unit_table().end()) return;
  if (found->second.output) found->second.output->flush();
  unit_table().erase(found);
}

void close_all_units() {
  while (!unit_table().empty()) close_unit(unit_table().begin()->first);
}

bool unit_connected(int unit) { return unit_table().count(unit) != 0; }

TextInput* unit_input(int unit) {
  auto found = unit_table().find(unit);
  return found == unit_table().end() ? nullptr : found->second.input.get();
}

TextOutput* unit_output(int unit) {
  auto found = unit_table().find(unit);
  return found == unit_table().end() ? nullptr : found->second.output.get();
}

int unit_of_file(const std::string& path) {
  for (const auto& [unit, entry] : unit_table()) {
    if (entry.path.empty()) continue;
    std::error_code error;
    if (std::filesystem::equivalent(path, entry.path, error) && !error) return unit;
  }
  return 0;
}

std::string unit_path(int unit) {
  auto found = unit_table().find(unit);
  return found == unit_table().end() ? std::string() : found->second.path;
}
