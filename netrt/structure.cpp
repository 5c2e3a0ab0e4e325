/*
 * Changes a net's units and connections while keeping three views of it in step: the chain of
 * units in each layer, the connections, which name their source by number, and the table that
 * leads from a number to its unit. Each unit owns the array of its incoming connections. Additions
 * get all their memory before they touch the net, then link in the units, count them and renumber.
 * Most edits work on nn_edit_net, but nn_free_net takes nn_current_net.
 */
#include "netrt/structure.h"

#include "netrt/reserve.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

nn_connection* link_from(const nn_unit& unit, int source_number) {
    for (nn_connection& link : links_of(unit))
        if (link.source == source_number)
            return &link;
    return nullptr;
}

void free_links(nn_unit& unit) {
    dos::free(std::exchange(unit.links, nullptr));
    unit.link_count = 0;
}

void free_unit(nn_unit* unit) {
    free_links(*unit);
    dos::free(unit);
}

void free_unit_chain(nn_unit* unit) {
    // std::exchange reads `next` before the unit is freed.
    while (unit)
        free_unit(std::exchange(unit, unit->next));
}

// The pointer in the layer's chain that points to `unit`, or for null the one that ends the chain.
nn_unit*& pointer_to(nn_layer& layer, const nn_unit* unit) {
    nn_unit** pointer = &layer.first_unit;
    // The unit must be in this layer: the search stops nowhere else and would run past the null at
    // the chain's end.
    while (*pointer != unit)
        pointer = &(*pointer)->next;
    return *pointer;
}

// Moves the unit's connections to the front of a new array.
bool move_links(nn_unit& unit, int room, int reserve_kb) {
    auto* links = nn_alloc_array<nn_connection>(room, reserve_kb);
    if (!links)
        return false;
    // `room` must be at least link_count. The places beyond the copied connections stay zeroed
    // from the allocation.
    std::copy_n(unit.links, unit.link_count, links);
    dos::free(std::exchange(unit.links, links));
    return true;
}

void replace_table(nn_net& net, nn_unit** table) {
    dos::free(std::exchange(net.unit_table, table));
    // The old table is gone, so the shared pointer must move along with the net's own.
    nn_current_table = table;
}

void fill_table(nn_net& net) {
    net.unit_table[NN_BIAS_NUMBER] = &net.bias_unit;
    for (const nn_layer& layer : layers_of(net))
        for (nn_unit& unit : units_of(layer))
            net.unit_table[unit.number] = &unit;
}

bool enlarge_table(nn_net& net, int more_units) {
    // The extra place is for the bias unit, which is in no layer and not in unit_count.
    auto* table = nn_alloc_array<nn_unit*>(1 + net.unit_count + more_units, reserve::unit_table);
    if (!table)
        return false;
    replace_table(net, table);
    // Filled by the old numbers, which nn_renumber_units still needs. The added places stay null
    // until then.
    fill_table(net);
    return true;
}

void count_units(nn_layer& layer, int change) {
    layer.unit_count += change;
    nn_edit_net->unit_count += change;
}

// Numbers run through all layers from 1: layers of 3 and 2 units get 1 to 3 and 4 to 5. A hidden
// layer's ordinal is its place in the chain, others have 0, so input, hidden, hidden, output gives
// 0, 1, 2, 0.
void number_layers_and_units(nn_net& net) {
    int place = 0;
    int number = 1;
    for (nn_layer& layer : layers_of(net)) {
        layer.ordinal = layer.type == layer_type::hidden ? place : 0;
        ++place;
        layer.first_number = number;
        for (nn_unit& unit : units_of(layer))
            unit.number = number++;
    }
}

} // namespace

nn_unit* nn_unit_by_number(nn_net& net, int number) {
    if (number == NN_BIAS_NUMBER)
        return &net.bias_unit;
    for (const nn_layer& layer : layers_of(net))
        if (holds(layer, number))
            for (nn_unit& unit : units_of(layer))
                if (unit.number == number)
                    return &unit;
    return nullptr;
}

bool nn_build_unit_table(nn_net& net) {
    // The old table goes first, so that its memory is available for the new one.
    replace_table(net, nullptr);
    return enlarge_table(net, 0);
}

nn_connection* nn_find_connection(int source_number, int target_number) {
    const nn_net& net = *nn_edit_net;
    // Only the target is used as an index. An unknown source number simply matches no connection.
    if (target_number < 0 || target_number > net.unit_count || !net.unit_table)
        return nullptr;
    return link_from(*net.unit_table[target_number], source_number);
}

// The order of connections isn't kept: removing source 4 from 4, 7, 9 leaves 9, 7. The array keeps
// its size until the last connection goes.
void nn_remove_connection(nn_unit& unit, int source_number) {
    *link_from(unit, source_number) = links_of(unit).back();
    if (--unit.link_count == 0)
        free_links(unit);
}

nn_connection* nn_grow_connections(nn_unit& unit, int count) {
    const int old_count = unit.link_count;
    if (old_count + count > NN_MAX_LINKS)
        return nullptr;
    // The connections first step aside, so that the larger array can take their place in the heap.
    if (old_count > 0 && !move_links(unit, old_count, reserve::passing_copy))
        return nullptr;
    // If this fails, the connections are whole in their passing copy but at a new address, so
    // pointers into the old array are stale even after a failure.
    if (!move_links(unit, old_count + count, reserve::records))
        return nullptr;
    unit.link_count += count;
    return unit.links + old_count;
}

int nn_clear_connections() {
    int removed = 0;
    for (const nn_layer& layer : layers_of(*nn_edit_net)) {
        for (nn_unit& unit : units_of(layer)) {
            removed += unit.link_count;
            free_links(unit);
        }
    }
    return removed;
}

nn_unit* nn_alloc_unit_chain(int count) {
    nn_unit* first = nullptr;
    for (int i = 0; i < count; ++i) {
        auto* unit = nn_alloc_array<nn_unit>(1, reserve::records);
        if (!unit) {
            free_unit_chain(first);
            return nullptr;
        }
        // Each new unit goes in front, so the one allocated first ends the chain with its zeroed
        // `next`.
        unit->next = std::exchange(first, unit);
    }
    return first;
}

bool nn_add_units(int count, nn_layer& layer) {
    count = std::abs(count);
    if (count == 0)
        return true;
    // Subtracting from the limit avoids the overflow that adding a huge count to unit_count could
    // cause.
    if (count > NN_MAX_UNITS - nn_edit_net->unit_count)
        return false;

    nn_unit* chain = nn_alloc_unit_chain(count);
    // If only the table fails, the net still has its old one, and the chain isn't linked in yet,
    // so freeing it undoes everything.
    if (!chain || !enlarge_table(*nn_edit_net, count)) {
        free_unit_chain(chain);
        return false;
    }
    pointer_to(layer, nullptr) = chain;
    count_units(layer, count);
    nn_renumber_units();
    return true;
}

void nn_delete_unit(nn_layer& layer, int number) {
    for (const nn_layer& any_layer : layers_of(*nn_edit_net))
        for (nn_unit& unit : units_of(any_layer))
            while (link_from(unit, number))
                nn_remove_connection(unit, number);

    nn_unit* doomed = nn_edit_net->unit_table[number];
    pointer_to(layer, doomed) = doomed->next;
    free_unit(doomed);
    count_units(layer, -1);
    // The table isn't made smaller; its place after the new last number is no longer covered by
    // unit_count.
    nn_renumber_units();
}

void nn_renumber_units() {
    nn_net& net = *nn_edit_net;
    number_layers_and_units(net);
    // The units have their new numbers, but the table is still in the old order, so it translates:
    // after unit 2 of 4 is deleted, source 4 leads to the unit now numbered 3. Filling the table
    // before this loop would send connections to the wrong units.
    for (const nn_layer& layer : layers_of(net))
        for (const nn_unit& unit : units_of(layer))
            for (nn_connection& link : links_of(unit))
                link.source = net.unit_table[link.source]->number;
    fill_table(net);
    nn_current_table = net.unit_table;
}

// There must be a current net. The shared table pointer becomes null together with it.
void nn_free_net() {
    nn_net* net = std::exchange(nn_current_net, nullptr);
    replace_table(*net, nullptr);
    for (nn_layer* layer = net->first_layer; layer;) {
        free_unit_chain(layer->first_unit);
        dos::free(std::exchange(layer, layer->next));
    }
    dos::free(net);
}
