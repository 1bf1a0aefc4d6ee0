#pragma once
// Big buffers (a whole data file, a million-point pattern) are touched page by page as they
// are first written, and on a 4 KiB page each touch is a trip into the kernel: for a file of
// tens of megabytes those trips cost more than reading the numbers. Asking for huge pages on
// such a buffer, before it is first written, makes them a few dozen.
#include <cstddef>

// Asks the kernel to back the whole 2 MiB pages inside [data, data + bytes) with huge pages
// where it offers them; nothing for smaller buffers or on systems without them. Only a
// request: the memory stays usable whatever the answer.
void advise_huge_pages(void* data, std::size_t bytes);
