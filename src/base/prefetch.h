// Asking for memory before it is read. A walk that goes from each record of a list through a pointer to what it
// reads, and on through another, waits for each of those lines in turn when the caches are cold, as they are in a
// frame that follows a drawn one; asked for first for the whole list, a level at a time, the lines come side by
// side. Asking is no read: it is never a fault, whatever the address, and changes nothing but how soon a read comes.
#pragma once

namespace coral {

inline void Prefetch(const void* address) { __builtin_prefetch(address); }

}  // namespace coral
