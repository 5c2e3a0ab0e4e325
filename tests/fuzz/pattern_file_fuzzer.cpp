// Converts any bytes as a text pattern file. The binary file must hold just what the conversion reports.
// Its files go into the current folder.

#include "netrt/netrt.h"
#include "platform/memory.h"
#include "tests/support/scratch_folder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    write_file("fuzz.lrn", {reinterpret_cast<const char*>(data), size});
    dos::remove("fuzz.pat");

    dos::file binary;
    std::int16_t inputs = -1;
    std::int16_t outputs = -1;
    std::int16_t count = -1;
    const int result = nn_convert(nullptr, "fuzz.lrn", "fuzz.pat", &binary, &inputs, &outputs, &count);

    const bool kept = std::filesystem::exists("fuzz.pat");
    const bool sound = count > 0
                           ? result == NN_OK && binary && kept &&
                                 read_file("fuzz.pat").size() == sizeof(double) * count * (inputs + outputs)
                           : count == 0 && (result == NN_OK || result >= NN_ERR_SYNTAX) && !binary && !kept;
    if (!sound || dos::heap_in_use().blocks != 0)
        std::abort();
    return 0;
}
