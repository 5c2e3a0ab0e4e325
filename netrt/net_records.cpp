#include "netrt/net_records.h"

#include "platform/file.h"
#include "platform/little_endian.h"

namespace {

constexpr std::size_t stored_pointer_size = 4;
constexpr std::size_t stored_connection_size = 11;

// The limits come from the PC, whose blocks of memory hold no more than this.
constexpr std::size_t largest_block = 65535;
static_assert(NN_MAX_UNITS + 1 == largest_block / stored_pointer_size);
static_assert(NN_MAX_LINKS == largest_block / stored_connection_size);

// A reader or a writer is led through the fields of a record by one list, so the two can't disagree.
struct field_reader {
    std::FILE* stream;
    bool complete = true;

    void bytes(std::span<std::byte> field) { complete = complete && dos::read(stream, field); }

    template <typename Number>
    void number(Number& field) {
        std::array<std::byte, sizeof(Number)> stored{};
        bytes(stored);
        field = dos::from_little_endian<Number>(stored);
    }
};

struct field_writer {
    std::string& image;

    void bytes(std::span<const std::byte> field) {
        for (const std::byte byte : field)
            image += static_cast<char>(byte);
    }

    template <typename Number>
    void number(Number field) {
        bytes(dos::to_little_endian(field));
    }
};

void numbers(auto& file, auto&... fields) { (file.number(fields), ...); }

void pointers(auto& file, int count) {
    for (int i = 0; i < count; ++i) {
        std::array<std::byte, stored_pointer_size> zeros{};
        file.bytes(zeros);
    }
}

void fields(auto& file, nn_connection& link) {
    numbers(file, link.source, link.type, link.weight, link.last_change);
}

void fields(auto& file, nn_unit& unit) {
    numbers(file, unit.number, unit.net_input, unit.act, unit.out, unit.aux, unit.mode, unit.link_count);
    pointers(file, 2);
}

void function_fields(auto& file, auto& kind, float& p1, float& p2) {
    numbers(file, kind);
    pointers(file, 2);
    numbers(file, p1, p2);
}

void fields(auto& file, nn_layer& layer) {
    numbers(file, layer.ordinal, layer.type);
    function_fields(file, layer.input_kind, layer.input_p1, layer.input_p2);
    function_fields(file, layer.transfer_kind, layer.transfer_p1, layer.transfer_p2);
    function_fields(file, layer.output_kind, layer.output_p1, layer.output_p2);
    numbers(file, layer.work_input, layer.work_transfer, layer.work_output);
    numbers(file, layer.unit_count, layer.first_number);
    pointers(file, 3);
}

void fields(auto& file, nn_net& net) {
    numbers(file, net.magic);
    file.bytes(net.kept1);
    numbers(file, net.rule);
    file.bytes(net.kept2);
    pointers(file, 1);
    file.bytes(net.kept3);
    numbers(file, net.max_cycles, net.error_limit);
    numbers(file, net.sigma_start, net.sigma, net.sigma_rate, net.mu_start, net.mu, net.mu_rate);
    numbers(file, net.unit_count, net.layer_count);
    pointers(file, 2);
    fields(file, net.bias_unit);
    pointers(file, 1);
}

} // namespace

template <typename Record>
bool nn_read_record(std::FILE* stream, Record& record) {
    field_reader reader{stream};
    fields(reader, record);
    return reader.complete;
}

template bool nn_read_record(std::FILE*, nn_net&);
template bool nn_read_record(std::FILE*, nn_layer&);
template bool nn_read_record(std::FILE*, nn_unit&);
template bool nn_read_record(std::FILE*, nn_connection&);

template <typename Record>
void nn_append_record(std::string& image, Record record) {
    field_writer writer{image};
    fields(writer, record);
}

template void nn_append_record(std::string&, nn_layer);
template void nn_append_record(std::string&, nn_unit);
template void nn_append_record(std::string&, nn_connection);

std::string nn_start_image(const nn_net& net) {
    std::string image(NN_NET_HEADER.characters.begin(), NN_NET_HEADER.characters.end());
    nn_append_record(image, net);
    return image;
}
