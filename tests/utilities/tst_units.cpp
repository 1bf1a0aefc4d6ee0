// The unit registry: files read whole and handed out line by line, output files, lookup by file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <string>
#include <vector>

#include "support/address_space.h"
#include "support/test_files.h"
#include "utilities/units.h"

namespace {

// Growth of one file at its first read: a writer appends the bytes just before the read goes to
// the system. Every other read of the test passes straight through.
struct GrowthAtFirstRead {
  bool armed = false;
  dev_t device = 0;
  ino_t inode = 0;
  int writer = -1;
  std::string bytes;
};
GrowthAtFirstRead growth;

}  // namespace

extern "C" ssize_t read(int fd, void* into, std::size_t bytes) {
  struct stat info {};
  if (growth.armed && ::fstat(fd, &info) == 0 && info.st_dev == growth.device && info.st_ino == growth.inode) {
    growth.armed = false;
    for (std::size_t written = 0; written < growth.bytes.size();) {
      const ssize_t got = ::write(growth.writer, growth.bytes.data() + written, growth.bytes.size() - written);
      if (got <= 0) break;
      written += static_cast<std::size_t>(got);
    }
  }
  return ::syscall(SYS_read, fd, into, bytes);
}

namespace {

std::vector<std::string> all_lines(TextInput& input) {
  std::vector<std::string> lines;
  std::string_view line;
  while (input.read_line(line)) lines.emplace_back(line);
  return lines;
}

struct LineCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

class ReadLines : public ::testing::TestWithParam<LineCase> {};

// lines_left counts the lines the walk gives, and backspace at the end steps back over the last
// of them, so a count checked against the rest and a line read again agree with the walk.
TEST_P(ReadLines, SplitsAtLineEnds) {
  TextInput input(GetParam().text);
  EXPECT_EQ(input.lines_left(), static_cast<long long>(GetParam().lines.size()));
  EXPECT_EQ(all_lines(input), GetParam().lines);
  if (GetParam().lines.empty()) return;
  ASSERT_TRUE(input.backspace());
  EXPECT_EQ(input.lines_left(), 1);
  std::string_view line;
  ASSERT_TRUE(input.read_line(line));
  EXPECT_EQ(line, GetParam().lines.back());
  EXPECT_FALSE(input.read_line(line));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadLines,
    ::testing::Values(
        LineCase{"empty", "", {}},
        LineCase{"lf", "a b\n1 2\n", {"a b", "1 2"}},
        LineCase{"crlf", "a b\r\n1 2\r\n", {"a b", "1 2"}},
        LineCase{"last_line_without_end", "a\nb", {"a", "b"}},
        LineCase{"crlf_last_line_without_end", "a\r\nb", {"a", "b"}},
        LineCase{"blank_lines_kept", "\n\r\n\nx\n", {"", "", "", "x"}},
        LineCase{"lone_cr_is_a_character", "a\rb\n", {"a\rb"}},
        // A CR that ends the text ends the last line, as a CR before an LF does; a CR elsewhere
        // stays a character, so CR-only line ends still make one line.
        LineCase{"cr_ends_the_text", "a\r", {"a"}},
        LineCase{"cr_lf_ends_the_text", "a\r\n", {"a"}},
        LineCase{"cr_inside_the_last_line", "a\rb", {"a\rb"}},
        LineCase{"crlf_without_its_final_lf", "a\r\nb\r", {"a", "b"}},
        LineCase{"only_one_cr_is_the_line_end", "a\r\r", {"a\r"}},
        LineCase{"blank_last_line_of_a_cr", "a\n\r", {"a", ""}},
        LineCase{"cr_only_line_ends", "a\rb\r", {"a\rb"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextInput, EndOfTextStaysUntilRewind) {
  TextInput input("1\n2\n");
  std::string_view line;
  ASSERT_TRUE(input.read_line(line));
  ASSERT_TRUE(input.read_line(line));
  EXPECT_EQ(input.lines_read(), 2);
  EXPECT_FALSE(input.read_line(line));
  EXPECT_FALSE(input.read_line(line));
  EXPECT_TRUE(input.at_end());
  input.rewind();
  ASSERT_TRUE(input.read_line(line));
  EXPECT_EQ(line, "1");
}

class UnitsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (int unit : {1, 2, 7, 99}) close_unit(unit);
  }
  TempDir dir;
};

TEST_F(UnitsTest, InputFileIsReadWhole) {
  const std::string path = dir.write("data.dat", "10 0.05 120\r\n1 2 3\r\n");
  ASSERT_TRUE(open_input_unit(1, path));
  EXPECT_TRUE(unit_connected(1));
  ASSERT_NE(unit_input(1), nullptr);
  EXPECT_EQ(unit_output(1), nullptr);
  EXPECT_EQ(all_lines(*unit_input(1)), (std::vector<std::string>{"10 0.05 120", "1 2 3"}));
  EXPECT_EQ(unit_path(1), path);
  close_unit(1);
  EXPECT_FALSE(unit_connected(1));
  EXPECT_EQ(unit_input(1), nullptr);
}


// A file of several megabytes (read straight into a buffer backed by huge pages) comes back
// byte for byte, every line in place.
TEST_F(UnitsTest, BigFileIsReadByteForByte) {
  std::string bytes;
  for (int i = 0; i < 300000; ++i) bytes += std::to_string(i) + " " + std::to_string(7 * i) + "\n";
  ASSERT_GT(bytes.size(), 4u << 20);
  ASSERT_TRUE(open_input_unit(1, dir.write("big.dat", bytes)));
  EXPECT_EQ(unit_input(1)->text(), bytes);
  EXPECT_EQ(unit_input(1)->lines_left(), 300000);
}
// A file that another program writes on while it is read is read up to the size it had at the
// open: what the reader holds is the file's beginning, whole. The file grows at the one moment
// that tells that apart from reading on to its end: after the open has taken its size, before
// the first read (the read() wrapper above the tests doubles the file there, once).
TEST_F(UnitsTest, AGrowingFileIsReadUpToItsSizeAtTheOpen) {
  const std::string line = "1.0 2.0\n";
  std::string at_open;
  while (at_open.size() < (1u << 20)) at_open += line;
  const std::string path = dir.write("growing.xy", at_open);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  const int writer = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  growth = {true, info.st_dev, info.st_ino, writer, at_open};
  std::string text;
  const bool read = read_whole_file(path, text);
  const bool grew = !growth.armed;
  growth.armed = false;
  ::close(writer);

  ASSERT_TRUE(grew) << "the file was not read";
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  ASSERT_EQ(static_cast<std::size_t>(info.st_size), 2 * at_open.size()) << "the writer's lines were written";
  ASSERT_TRUE(read);
  EXPECT_EQ(text.size(), at_open.size());
  EXPECT_TRUE(text == at_open) << "the file as it was at the open";
}

// A file the memory cannot hold is a file that cannot be opened: false and the unit free,
// never an abort. Tried in a child process whose address space is limited below the file's size
// (a sparse file: no disk is used).
TEST_F(UnitsTest, AFileTheMemoryCannotHoldIsNotOpened) {
#ifdef TARVENEL_ADDRESS_SANITIZER
  GTEST_SKIP() << "the address sanitizer needs an unlimited address space";
#else
  const std::string path = dir.write("huge.xy", "");
  ASSERT_EQ(::truncate(path.c_str(), 900LL << 20), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The address space in use now, plus room for 256 MiB more.
    if (!limit_address_space(std::size_t{256} << 20)) ::_exit(3);
    // An exception that got out would end the program there: the child tells it by its status.
    try {
      const bool opened = open_input_unit(1, path);
      ::_exit(opened ? 1 : unit_connected(1) ? 2 : 0);
    } catch (...) {
      ::_exit(4);
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1 opened, 2 unit left connected, 3 no limit set, 4 an exception";
#endif
}

TEST_F(UnitsTest, MissingFileOrDirectoryLeavesTheUnitFree) {
  EXPECT_FALSE(open_input_unit(2, (dir.path() / "missing.dat").string()));
  EXPECT_FALSE(unit_connected(2));
  EXPECT_FALSE(open_input_unit(2, dir.path().string()));
  EXPECT_FALSE(unit_connected(2));
  EXPECT_FALSE(open_input_unit(0, dir.write("a.dat", "1\n")));
  EXPECT_FALSE(unit_connected(0));
}

// Only regular files are read: a FIFO's open would wait for a writer that never comes, an
// endless device would be read until the size limit, a socket cannot be read at all.
TEST_F(UnitsTest, OnlyRegularFilesAreOpened) {
  const std::string fifo = (dir.path() / "pipe.dat").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string socket_path = (dir.path() / "socket.dat").string();
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/null"), socket_path}) {
    EXPECT_FALSE(open_input_unit(1, path)) << path;
    EXPECT_FALSE(unit_connected(1)) << path;
  }
  ::close(listener);
}

TEST_F(UnitsTest, ReopeningAUnitReplacesItsFile) {
  ASSERT_TRUE(open_input_unit(1, dir.write("a.dat", "first\n")));
  ASSERT_TRUE(open_input_unit(1, dir.write("b.dat", "second\n")));
  std::string_view line;
  ASSERT_TRUE(unit_input(1)->read_line(line));
  EXPECT_EQ(line, "second");
}

TEST_F(UnitsTest, TextVariableAsAFile) {
  ASSERT_TRUE(open_input_unit_text(7, "1 2 3"));
  EXPECT_EQ(all_lines(*unit_input(7)), std::vector<std::string>{"1 2 3"});
  EXPECT_EQ(unit_path(7), "");
  EXPECT_EQ(unit_of_file(""), 0);
}

TEST_F(UnitsTest, OutputLinesReachTheFileWhenClosed) {
  const std::string path = (dir.path() / "out.txt").string();
  ASSERT_TRUE(open_output_unit(7, path));
  ASSERT_NE(unit_output(7), nullptr);
  unit_output(7)->write_line(" ****");
  unit_output(7)->write_line("");
  close_unit(7);
  EXPECT_EQ(read_file_bytes(path), " ****\n\n");
  ASSERT_TRUE(open_output_unit(7, path, /*append=*/true));
  unit_output(7)->write_line("more");
  close_unit(7);
  EXPECT_EQ(read_file_bytes(path), " ****\n\nmore\n");
  EXPECT_FALSE(open_output_unit(7, (dir.path() / "no_such_dir" / "x.txt").string()));
}

TEST_F(UnitsTest, FindsTheUnitOfAFileWhateverThePathSpelling) {
  const std::string path = dir.write("p.prf", "x\n");
  ASSERT_TRUE(open_input_unit(99, path));
  EXPECT_EQ(unit_of_file(path), 99);
  EXPECT_EQ(unit_of_file((dir.path() / "." / "p.prf").string()), 99);
  EXPECT_EQ(unit_of_file(dir.write("other.prf", "y\n")), 0);
  EXPECT_EQ(unit_of_file((dir.path() / "missing").string()), 0);
}

}  // namespace
