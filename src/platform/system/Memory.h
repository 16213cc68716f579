// The process's heap as a whole. Any thread.
#pragma once

namespace qx {

// Gives the pages of freed memory back to the system. A busy day's rows are hundreds of thousands of small blocks;
// once they are freed, the allocator keeps their pages for the process, and the day's next large text would be
// added on top of them rather than take their place.
void ReleaseFreedMemory();

} // namespace qx
