// Counts the calls of operator new.
#pragma once

#include <cstdint>

namespace Quorvale {

// On the calling thread, since it began.
std::uint64_t AllocationCount();

}  // namespace Quorvale
