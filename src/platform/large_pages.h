// The heap on the processor's large pages. A logic frame that follows a drawn one finds the room's data out of the
// caches, and with 4 KB pages it also waits for the translation of each page it touches, which the drawing has pushed
// out as well; on 2 MB pages a few entries cover the heap. glibc's allocator asks the kernel for them when its
// `glibc.malloc.hugetlb` setting is 1, and reads its settings only as a program starts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace coral {

// The value of GLIBC_TUNABLES that adds that setting to `tunables` (its value now, null when unset), given the
// kernel's modes for large pages as /sys/kernel/mm/transparent_hugepage/enabled lists them. None where it would change
// nothing (the kernel gives them to all memory, or to none) or where the environment names the setting already, which
// is how to keep the 4 KB pages: GLIBC_TUNABLES=glibc.malloc.hugetlb=0.
std::optional<std::string> TunablesForLargePages(const char* tunables, std::string_view kernel_modes);

// Starts the program again in its own process with the setting above, before it has done anything, where that setting
// is wanted and glibc reads it. Returns where it is not, or the start fails, and the program goes on as it is.
void RestartOnLargePages(char** argv);

}  // namespace coral
