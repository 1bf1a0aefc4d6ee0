/*
 * Takes the process's current size in pages from the first field of /proc/self/statm, turns it
 * into bytes with the page size, adds room, and sets both the soft and the hard RLIMIT_AS to that
 * total.
 */
#include "support/address_space.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

bool limit_address_space(std::size_t room) {
  long pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  if (pages <= 0) return false;
  const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + room;
  const rlimit space{limit, limit};
  return ::setrlimit(RLIMIT_AS, &space) == 0;
}
