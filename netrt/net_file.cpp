#include "netrt/net_file.h"

#include "netrt/input_functions.h"
#include "netrt/net_check.h"
#include "netrt/net_records.h"
#include "netrt/output_functions.h"
#include "netrt/reserve.h"
#include "netrt/rule_table.h"
#include "netrt/structure.h"
#include "netrt/train_options.h"
#include "netrt/transfer_functions.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "platform/format.h"
#include "platform/random.h"

#include <utility>

namespace {

bool read_header(std::FILE* stream) {
    decltype(NN_NET_HEADER.characters) header{};
    return dos::read(stream, std::as_writable_bytes(std::span(header))) && header == NN_NET_HEADER.characters;
}

// A record hangs in its place before it is read, so nn_free_net finds it whatever happens next.
template <typename Record>
int read_new_record(std::FILE* stream, Record*& place) {
    place = nn_alloc_array<Record>(1, reserve::records);
    if (!place)
        return NN_ERR_MEMORY;
    return nn_read_record(stream, *place) ? NN_OK : NN_ERR_FILE;
}

int read_links(std::FILE* stream, nn_unit& unit) {
    if (unit.link_count < 0 || unit.link_count > NN_MAX_LINKS)
        return NN_ERR_NOT_NET_FILE;
    if (unit.link_count == 0)
        return NN_OK;

    unit.links = nn_alloc_array<nn_connection>(unit.link_count, reserve::records);
    if (!unit.links)
        return NN_ERR_MEMORY;
    for (nn_connection& link : links_of(unit))
        if (!nn_read_record(stream, link))
            return NN_ERR_FILE;
    return NN_OK;
}

// Reads `count` records into a chain, each followed by what belongs to it.
template <typename Record>
int read_chain(std::FILE* stream, Record*& first, int count, int (*read_contents)(std::FILE*, Record&)) {
    if (count < 0)
        return NN_ERR_NOT_NET_FILE;
    Record** place = &first;
    for (int i = 0; i < count; ++i) {
        if (const int error = read_new_record(stream, *place))
            return error;
        if (const int error = read_contents(stream, **place))
            return error;
        place = &(*place)->next;
    }
    return NN_OK;
}

int read_units(std::FILE* stream, nn_layer& layer) {
    return read_chain(stream, layer.first_unit, layer.unit_count, read_links);
}

void bind(const auto& row, auto& function, auto& second_function) {
    function = row.function;
    second_function = row.second_function;
}

void rebuild_pointers(nn_net& net) {
    for (nn_layer& layer : layers_of(net)) {
        layer.prev = std::exchange(net.last_layer, &layer);
        bind(row_of(nn_input_functions, layer.input_kind), layer.input_fn, layer.input_fn2);
        bind(row_of(nn_transfer_functions, layer.transfer_kind), layer.transfer_fn, layer.transfer_deriv);
        bind(row_of(nn_output_functions, layer.output_kind), layer.output_fn, layer.output_fn2);
    }
    net.learn = row_of(nn_rule_table, net.rule).learn;
}

int read_current_net(std::FILE* stream) {
    if (const int error = read_new_record(stream, nn_current_net))
        return error;
    nn_net& net = *nn_current_net;
    if (net.magic != NN_NET_MAGIC)
        return NN_ERR_BAD_MAGIC;
    if (const int error = read_chain(stream, net.first_layer, net.layer_count, read_units))
        return error;

    rebuild_pointers(net);
    if (!nn_is_sound(net))
        return NN_ERR_NOT_NET_FILE;
    return nn_build_unit_table(net) ? NN_OK : NN_ERR_MEMORY;
}

std::string image_of(const nn_net& net) {
    std::string image = nn_start_image(net);
    for (const nn_layer& layer : layers_of(net)) {
        nn_append_record(image, layer);
        for (const nn_unit& unit : units_of(layer)) {
            nn_append_record(image, unit);
            for (const nn_connection& link : links_of(unit))
                nn_append_record(image, link);
        }
    }
    return image;
}

struct draft {
    std::string name;
    dos::file stream;
};

// A new file in the same folder as `name`. It passes over names that are taken.
draft create_draft_beside(std::string_view name) {
    constexpr int most_tries = 1000;
    const std::string folder(name.substr(0, name.find_last_of("/\\") + 1));
    draft file;
    for (int number = 0; number < most_tries; ++number) {
        file.name = folder + dos::format("save%03d.tmp", number);
        file.stream = dos::create_new(file.name, dos::readers::anyone);
        if (file.stream || dos::last_error() != dos::error::file_exists)
            break;
    }
    return file;
}

} // namespace

int nn_load_net_file(std::string_view name) {
    if (name.empty())
        return NN_ERR_EMPTY_NAME;
    const dos::file stream = dos::fopen(name, "rb");
    if (!stream)
        return NN_ERR_FILE;
    if (!read_header(stream.get()))
        return NN_ERR_NOT_NET_FILE;

    if (const int error = read_current_net(stream.get())) {
        if (nn_current_net)
            nn_free_net();
        return error;
    }
    nn_reset_train_options();
    dos::srand(dos::time());
    return NN_OK;
}

int nn_save_net(std::string_view name) {
    if (name.empty())
        return NN_ERR_EMPTY_NAME;
    draft file = create_draft_beside(name);
    if (!file.stream)
        return NN_ERR_FILE;

    const bool written = dos::write(file.stream.get(), image_of(*nn_current_net));
    const bool closed = dos::close(std::move(file.stream));
    if (written && closed && dos::rename(file.name, name))
        return NN_OK;
    dos::remove(file.name);
    return NN_ERR_FILE;
}
