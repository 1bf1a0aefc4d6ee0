#pragma once
// Tests of what happens when the memory runs out: they limit a child process's address space,
// which the address sanitizer cannot run under (it reserves terabytes of shadow memory).
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define TARVENEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVENEL_ADDRESS_SANITIZER 1
#endif
#endif

// Limits this process's address space to what it uses now plus `room` bytes; false when the
// space in use cannot be read or the limit cannot be set. Meant for a forked child.
bool limit_address_space(std::size_t room);
