#include "netrt/reserve.h"

#include <algorithm>

namespace {

constexpr int least_reserve_kb = 1;
constexpr int most_reserve_kb = 60;
constexpr std::size_t kilobyte = 1024;

} // namespace

void* nn_alloc_reserved(std::size_t bytes, int reserve_kb) {
    // The heap has no empty block, but an empty vector is no lack of memory.
    void* memory = dos::alloc(std::max<std::size_t>(bytes, 1));
    if (!memory)
        return nullptr;

    const dos::block<std::byte> trial(std::clamp(reserve_kb, least_reserve_kb, most_reserve_kb) * kilobyte);
    if (!trial) {
        dos::free(memory);
        return nullptr;
    }
    return memory;
}
