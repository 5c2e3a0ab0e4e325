/*
 * Keeps the patterns of a run in a temporary file of equal records and copies one at a time into
 * the two vectors that the nn_ pointers show to the rest of the program. The calls build on each
 * other: opening sets the lengths, from which the vectors and the cache get their sizes, and only
 * then can patterns be loaded. Low pattern numbers come from the cache, the others from the file.
 */
#include "netrt/pattern_store.h"

#include "netrt/noise.h"
#include "netrt/pattern_file.h"
#include "netrt/recall_state.h"
#include "netrt/reserve.h"
#include "platform/process.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t largest_cache_bytes = 65535;

std::string train_file_name;
dos::file nn_train_file;
nn_pattern_lengths lengths;

dos::block<double> input_vector;
dos::block<double> target_vector;

// The first patterns, one after another as in the file.
dos::block<double> nn_pattern_cache;
// Patterns 1 to this number are in the cache.
int nn_cached_count = 0;

std::size_t record_length() { return lengths.input + lengths.output; }
std::size_t record_bytes() { return record_length() * sizeof(double); }

// The name is no secret and may be in a folder that others can write to. Whatever has it is put out of
// the way and never written through.
dos::file create_afresh(std::string_view name) {
    dos::remove(name);
    return dos::create_new(name, dos::readers::owner);
}

void load_from_cache(std::size_t index) {
    // A record is the input followed by the output. With lengths 3 and 2, index 4 starts at double
    // 20 and its output at 23.
    const double* record = nn_pattern_cache.data() + index * record_length();
    std::copy_n(record, lengths.input, input_vector.data());
    std::copy_n(record + lengths.input, lengths.output, target_vector.data());
}

bool load_from_file(std::size_t index) {
    // The vector of targets can be longer than the record's output, so only that many are read.
    // Anything more would run into the next record.
    std::FILE* stream = nn_train_file.get();
    return dos::seek(stream, index * record_bytes()) && dos::read_doubles(stream, input_vector.span()) &&
           dos::read_doubles(stream, target_vector.span().first(lengths.output));
}

} // namespace

int nn_open_patterns(std::string_view text_name, const nn_net& net) {
    // The folder's name is put in front as it is, so CRX_PATH must end with a separator.
    train_file_name = dos::getenv("CRX_PATH").value_or("") + "crx_patt.tmp";
    lengths = nn_expected_lengths(net);
    return nn_convert_pattern_file(text_name, train_file_name, create_afresh, nn_train_file, lengths);
}

bool nn_alloc_pattern_vectors(const nn_net& net) {
    // If the file has no outputs, the target vector still gets one place for each unit of the last
    // layer. Loading leaves these places untouched.
    const int target_length = lengths.output > 0 ? lengths.output : net.last_layer->unit_count;
    input_vector = nn_alloc_block<double>(lengths.input, reserve::vectors);
    target_vector = nn_alloc_block<double>(target_length, reserve::vectors);
    nn_input_vector = input_vector.data();
    nn_target_vector = target_vector.data();
    return input_vector && target_vector;
}

bool nn_cache_patterns(int pattern_count) {
    // Records of 40 bytes give at most 1638 patterns. Two empty vectors make a record of 0 bytes,
    // by which the division must not be done.
    const int most = largest_cache_bytes / std::max<std::size_t>(record_bytes(), 1);
    // Tries one pattern less after each failed allocation. At 0 everything is loaded from the
    // file.
    for (nn_cached_count = std::min(pattern_count, most); nn_cached_count > 0; --nn_cached_count) {
        nn_pattern_cache = nn_alloc_block<double>(nn_cached_count * record_length(), reserve::records);
        if (nn_pattern_cache)
            break;
    }
    return dos::seek(nn_train_file.get(), 0) &&
           dos::read_doubles(nn_train_file.get(), nn_pattern_cache.span());
}

bool nn_load_pattern(int number, input_noise noise) {
    if (number <= nn_cached_count)
        load_from_cache(number - 1);
    else if (!load_from_file(number - 1))
        return false;

    // The noise goes into the copy, so the cached pattern stays as it was and noise doesn't add up
    // from pass to pass.
    if (noise == input_noise::as_set)
        nn_add_noise(input_vector.span());
    return true;
}

void nn_close_patterns() {
    nn_pattern_cache = {};
    nn_cached_count = 0;
    input_vector = {};
    target_vector = {};
    nn_input_vector = nullptr;
    nn_target_vector = nullptr;
    // Only an open file is removed, so a second call does nothing further.
    if (nn_train_file) {
        nn_train_file.reset();
        dos::remove(train_file_name);
    }
}
