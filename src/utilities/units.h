#pragma once
// The program's open files, on numbered units as its open and close statements name them
// (data files on unit 1, profile files on unit 2, the suite and control files on unit 99, the
// free units that get_logunit finds, text output files for the message echoes).
//
// An input file is read whole into memory when it is opened: lines are handed out as views into
// that text, so reading a line allocates nothing, and a rewind is a second walk over the same
// lines. Files written on Windows end their lines with CR LF; the CR belongs to no field and no
// word, so such a file reads exactly like its LF twin, also when its final LF was cut.
#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

// The text of an input file (or of a text variable read as a file) and the position of its
// next line.
// The readers get one of these from the caller (reader_registry.h).
class TextInput {
 public:
  TextInput() = default;
  // A UTF-8 byte-order mark at the start (files saved on Windows often carry one) is not
  // text: it is dropped, so the first line reads as it would without it.
  explicit TextInput(std::string text) : text_(std::move(text)) {
    if (text_.starts_with("\xEF\xBB\xBF")) text_.erase(0, 3);
  }
  // A text variable read as a file: one line, the whole text (line feeds included); a read
  // that needs a second line meets the end of the file.
  static TextInput text_variable(std::string_view text);

  // The next line without its line end (LF, CR LF, or a CR that ends the text); a last line
  // without a line end is a line. A CR anywhere else is a character of the line. False at the
  // end of the text, and on every later call until a rewind.
  bool read_line(std::string_view& line);
  // Steps back over the line last read, so that the next read gives it again; false at the
  // start of the text.
  bool backspace();
  // Back to the first line.
  void rewind() { pos_ = 0; lines_read_ = 0; }
  bool at_end() const { return pos_ >= text_.size(); }
  // How many lines read_line has handed out since the start or the last rewind.
  long lines_read() const { return lines_read_; }
  const std::string& text() const { return text_; }

  // Bytes of the whole text, bytes before the next line, bytes from it to the end, and the
  // lines from it to the end: what a count read from a header can be checked against.
  std::size_t size() const { return text_.size(); }
  std::size_t position() const { return pos_; }
  std::size_t bytes_left() const { return text_.size() - pos_; }
  long long lines_left() const;

 private:
  std::string text_;
  std::size_t pos_ = 0;
  long lines_read_ = 0;
  bool one_line_ = false;  // a text variable: its line feeds are characters, not line ends
};

// Files beyond this are refused at open: no data file comes near it, and holding one in
// memory would starve the machine.
inline constexpr std::size_t max_input_bytes = std::size_t{1} << 30;

// A text output file: each line written is followed by LF.
class TextOutput {
 public:
  bool open(const std::string& path, bool append);
  void write_line(std::string_view line);
  void flush() { file_.flush(); }
  bool good() const { return file_.good(); }

 private:
  std::ofstream file_;
};

// The highest unit number that get_logunit hands out.
inline constexpr int max_logical_unit = 499;

// The whole file as text, read without waiting and up to the size it had when it was opened
// (what a writer adds meanwhile is not read): false when the file does not exist, is not a
// regular file (a directory, a pipe, a device), cannot be read, is larger than max_input_bytes
// or does not fit in the memory there is.
bool read_whole_file(const std::string& path, std::string& text);

// Connects the file to the unit for reading: the whole file is read now. A unit that was
// connected is closed first. False (and the unit left unconnected) when the unit number is not
// positive or the file does not exist, is not a regular file (a directory, a pipe, a device:
// refused at once, without waiting on them), cannot be read or is larger than max_input_bytes.
bool open_input_unit(int unit, const std::string& path);
// Connects a text variable to the unit as a file of its own (tests and tools use it in place of
// a file on disk).
bool open_input_unit_text(int unit, std::string text);
// Connects the file to the unit for writing, replacing it or appending to it. False (and the
// unit left unconnected) when the file cannot be created.
bool open_output_unit(int unit, const std::string& path, bool append = false);
// Disconnects the unit; an output file is flushed and closed. Nothing happens to a unit that is
// not connected.
void close_unit(int unit);
// Disconnects every unit.
void close_all_units();

bool unit_connected(int unit);
// The unit's input or output, or nullptr when the unit is not connected that way. The pointer
// stays valid until the unit is closed or reopened.
TextInput* unit_input(int unit);
TextOutput* unit_output(int unit);
// The unit that the file (the same file on disk, whatever the path's spelling) is connected
// to, or 0 when none is.
int unit_of_file(const std::string& path);
// The path the unit was opened with ("" when not connected or connected to a text variable).
std::string unit_path(int unit);
