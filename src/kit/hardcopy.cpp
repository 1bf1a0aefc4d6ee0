#include "kit/hardcopy.h"

#include <cairo-ps.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kit/graphics_state.h"
#include "kit/message_box.h"
#include "kit/room_reset.h"
#include "kit/text.h"

namespace kit {

namespace {

int selected_driver = hc_driver_postscript;

// The file being written. The page goes into a temporary file beside the one asked for and
// takes its name only once the whole page is written, so a full disk or a failed write never
// leaves a cut-off file under the name, nor spoils a file of that name that was there before.
struct OpenFile {
  std::string name;       // as asked for
  std::string temporary;  // where the bytes go meanwhile
  int fd = -1;
  int write_errno = 0;    // the first failed write
};
OpenFile open_file;

void report(const std::string& file, const std::string& reason) {
  wmessagebox(mb_ok, mb_icon_warning, 1,
              "The PostScript file " + file + " could not be written: " + reason, "Error Message");
}

cairo_status_t write_bytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<OpenFile*>(closure);
  if (file->write_errno) return CAIRO_STATUS_WRITE_ERROR;
  while (length > 0) {
    const ssize_t written = ::write(file->fd, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      file->write_errno = written < 0 ? errno : ENOSPC;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += written;
    length -= static_cast<unsigned int>(written);
  }
  return CAIRO_STATUS_SUCCESS;
}

// A new file beside `file`, with the permissions a file created there would get.
bool create_temporary(OpenFile& out, const std::string& file) {
  const std::string::size_type slash = file.rfind('/');
  const std::string directory = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
  // Cut so that the temporary name stays within the file system's limit of 255 bytes.
  std::string pattern = directory + "." + base.substr(0, 200) + ".XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkstemp(buffer.data());
  if (fd < 0) return false;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  out.name = file;
  out.temporary = buffer.data();
  out.fd = fd;
  out.write_errno = 0;
  return true;
}

// A page given up: the temporary file goes, the name asked for stays as it was.
void abandon(OpenFile& file) {
  if (file.fd >= 0) ::close(file.fd);
  file.fd = -1;
  ::unlink(file.temporary.c_str());
}

void finish() {
  detail::GraphicsState& s = detail::state();
  if (!s.hardcopy) return;
  cairo_surface_t* surface = s.hardcopy;
  s.hardcopy = nullptr;
  s.exchange_black_white = false;
  // Write errors of a PostScript file show only when it is finished.
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  OpenFile& file = open_file;
  // The bytes must be on the disk before the name points at them.
  if (status == CAIRO_STATUS_SUCCESS && !file.write_errno && ::fsync(file.fd) != 0) file.write_errno = errno;
  if (::close(file.fd) != 0 && status == CAIRO_STATUS_SUCCESS && !file.write_errno) file.write_errno = errno;
  file.fd = -1;
  std::string reason;
  if (file.write_errno) reason = std::strerror(file.write_errno);
  else if (status != CAIRO_STATUS_SUCCESS) reason = cairo_status_to_string(status);
  else if (::rename(file.temporary.c_str(), file.name.c_str()) != 0) reason = std::strerror(errno);
  if (!reason.empty()) {
    abandon(file);
    report(file.name, reason);
  }
}

void start(const std::string& file) {
  finish();
  detail::GraphicsState& s = detail::state();
  if (selected_driver != hc_driver_postscript) {
    s.exchange_black_white = false;
    return;
  }
  if (!create_temporary(open_file, file)) {
    s.exchange_black_white = false;
    report(file, std::strerror(errno));
    return;
  }
  cairo_surface_t* surface = cairo_ps_surface_create_for_stream(write_bytes, &open_file,
                                                                s.hardcopy_width, s.hardcopy_height);
  const cairo_status_t status = cairo_surface_status(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    abandon(open_file);
    s.exchange_black_white = false;
    report(file, cairo_status_to_string(status));
    return;
  }
  cairo_ps_surface_dsc_comment(surface, "%%Title: Tarvenel plot");
  s.hardcopy = surface;
}

}  // namespace

void igrhardcopyselect(int item, int driver) {
  if (item != 1) return;
  selected_driver = driver;
  // A new choice of driver starts from the default options: an exchange asked for an export
  // that was then cancelled must not reach the next print.
  detail::state().exchange_black_white = false;
}

void igrhardcopyoptions(int option, int value) {
  if (option == hc_option_colour_mode) detail::state().exchange_black_white = value == 2;
}

void igrhardcopy(const std::string& name) {
  const std::string file = trimmed_blanks_and_nuls(name);
  if (file == "S" || file == "s") {
    finish();
  } else if (file.empty()) {
    start("zivoduda.za");
  } else {
    start(file);
  }
}

bool hardcopy_active() { return detail::state().hardcopy != nullptr; }

bool hardcopy_driver_offered(int driver) { return driver == hc_driver_postscript; }

void detail::reset_hardcopy() {
  detail::GraphicsState& s = detail::state();
  if (s.hardcopy) {
    cairo_surface_destroy(s.hardcopy);
    s.hardcopy = nullptr;
    abandon(open_file);
  }
  open_file = OpenFile{};
  selected_driver = hc_driver_postscript;
  s.exchange_black_white = false;
}

}  // namespace kit
