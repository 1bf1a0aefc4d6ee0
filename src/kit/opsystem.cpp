#include "kit/opsystem.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "kit/room_reset.h"
#include "kit/text.h"

extern char** environ;

namespace kit {
namespace {

std::vector<std::string>& arguments() {
  static std::vector<std::string> list;
  return list;
}

std::vector<pid_t>& running_children() {
  static std::vector<pid_t> pids;
  return pids;
}

int last_error = 0;
int start_status = ios_started;

// Commands left over by reap_when_finished are reaped here, at the next command.
void reap_finished_children() {
  auto& pids = running_children();
  for (auto it = pids.begin(); it != pids.end();) {
    int status = 0;
    const pid_t done = waitpid(*it, &status, WNOHANG);
    if (done == *it || (done < 0 && errno == ECHILD)) {
      it = pids.erase(it);
    } else {
      ++it;
    }
  }
}

// A command started without waiting gets a thread of its own that waits for it and reaps it the
// moment it ends, so it is never left a zombie while the program sits idle. The thread waits
// for that one child only: a command that is waited for keeps its own exit status.
void reap_when_finished(pid_t pid) {
  try {
    std::thread([pid] {
      int status = 0;
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    running_children().push_back(pid);  // no thread to be had: reaped at the next command
  }
}

}  // namespace

int infoopsystem(int item) {
  switch (item) {
    case os_type: return os_code_linux;
    case os_argument_count: return static_cast<int>(arguments().size());
    case os_separator: return '/';
    default: return 0;
  }
}

void set_program_arguments(int argc, char** argv) {
  arguments().clear();
  for (int i = 1; i < argc; ++i) arguments().emplace_back(argv[i] ? argv[i] : "");
}

void set_program_arguments(const std::vector<std::string>& list) { arguments() = list; }

void iosargument(int i, std::string& text) {
  const auto& list = arguments();
  text = i >= 1 && i <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i - 1)]
                                                      : std::string();
}

void iosvariable(const std::string& name, std::string& value) {
  const char* found = std::getenv(trimmed_blanks_and_nuls(name).c_str());
  value = found ? found : "";
}

void ioscommand(const std::vector<std::string>& words, int wait) {
  reap_finished_children();
  last_error = 0;
  start_status = ios_not_found;
  if (words.empty() || words.front().empty()) {
    last_error = start_status;
    return;
  }
  std::vector<std::string> copies = words;
  std::vector<char*> argv;
  for (std::string& word : copies) argv.push_back(word.data());
  argv.push_back(nullptr);
  // posix_spawnp reports a failed exec as its own result, so a program that is missing or
  // cannot be run is known at once, whether or not it is waited for.
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, argv.front(), nullptr, nullptr, argv.data(), environ);
  if (failed != 0) {
    start_status = failed == ENOENT || failed == ENOTDIR || failed == ENAMETOOLONG
                       ? ios_not_found
                       : ios_not_executable;
    last_error = start_status;
    return;
  }
  start_status = ios_started;
  if (wait != ios_wait) {
    reap_when_finished(pid);
    return;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      last_error = 1;
      return;
    }
  }
  if (WIFEXITED(status))
    last_error = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    last_error = 128 + WTERMSIG(status);
}

int ios_start_status() { return start_status; }

int ios_error_code() { return last_error; }

void detail::reset_opsystem() {
  arguments().clear();
  last_error = 0;
  start_status = ios_started;
}

}  // namespace kit
