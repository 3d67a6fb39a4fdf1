// Row 1 of the global table, as the hub keeps it: taken on the first read and kept for the life of the process, so
// that a table reload leaves what the screens read as it was. A screen that reads only the row includes this header
// and the table's; a new member of `GlobalHub` rebuilds none of them.
#pragma once

namespace coral {

struct TGlobal;

// The same row as `HallGlobal()`.
const TGlobal& HallGlobal();

}  // namespace coral
