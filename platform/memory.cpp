/*
 * Serves zeroed blocks from the C heap within a budget. A header in front of each block records
 * its size, so alloc and free keep the usage counts in step.
 */
#include "platform/memory.h"

#include <cstdlib>

namespace dos {
namespace {

// Lies in front of every block, so that free knows how much comes back.
struct alignas(std::max_align_t) block_header {
    std::size_t bytes;
};

heap_budget limits;
heap_usage usage;

bool within_budget(std::size_t bytes) {
    // With grants 2 and refusals 1, requests 0 and 1 pass, 2 is refused and 3 passes again.
    const bool refused_in_turn =
        usage.requests >= limits.grants && usage.requests - limits.grants < limits.refusals;
    return !refused_in_turn && usage.bytes <= limits.bytes && bytes <= limits.bytes - usage.bytes;
}

} // namespace

void* alloc(std::size_t bytes) {
    if (bytes == 0)
        return nullptr;
    // The PTRDIFF_MAX bound keeps header plus bytes from wrapping round.
    const bool allowed = bytes <= PTRDIFF_MAX && within_budget(bytes);
    ++usage.requests;
    auto* header =
        static_cast<block_header*>(allowed ? std::calloc(1, sizeof(block_header) + bytes) : nullptr);
    if (!header) {
        ++usage.refused;
        return nullptr;
    }
    header->bytes = bytes;
    ++usage.blocks;
    usage.bytes += bytes;
    return header + 1;
}

void free(void* memory) {
    if (!memory)
        return;
    block_header* header = static_cast<block_header*>(memory) - 1;
    --usage.blocks;
    usage.bytes -= header->bytes;
    std::free(header);
}

// Blocks and bytes in use carry over, as live blocks will still be freed.
void set_heap_budget(const heap_budget& budget) {
    limits = budget;
    usage.requests = 0;
    usage.refused = 0;
}

heap_usage heap_in_use() { return usage; }

} // namespace dos
