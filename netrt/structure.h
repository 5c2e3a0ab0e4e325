// Changes to the shape of a net that keep its numbers, counts and unit table in agreement. An operation
// that fails for want of memory, or at a limit, leaves the net as it was.
#pragma once

#include "netrt/net.h"

// The net of those operations that don't take one.
inline nn_net* nn_edit_net = nullptr;

// Walks the chains, so it needs no unit table. Null if there is no such unit.
nn_unit* nn_unit_by_number(nn_net& net, int number);

// Replaces the net's unit table, and makes the new one current. The net has none if this fails.
[[nodiscard]] bool nn_build_unit_table(nn_net& net);

// The first connection from one unit to another, or null.
nn_connection* nn_find_connection(int source_number, int target_number);

// The unit must have such a connection. Its last connection takes the place.
void nn_remove_connection(nn_unit& unit, int source_number);

// Appends zeroed connections and gives the first of them, or null.
[[nodiscard]] nn_connection* nn_grow_connections(nn_unit& unit, int count);

// Removes all connections of the net, and tells how many there were.
int nn_clear_connections();

// Zeroed units that are linked by `next`, or null.
[[nodiscard]] nn_unit* nn_alloc_unit_chain(int count);

// Appends zeroed units to a layer. The count's sign is ignored.
[[nodiscard]] bool nn_add_units(int count, nn_layer& layer);

// Deletes a unit of the layer and all connections from it. This needs no memory, so it can undo an
// addition when there is none left.
void nn_delete_unit(nn_layer& layer, int number);

// Numbers the units afresh and lets the connections follow. The unit table must still be in the old
// order, and have room for all units.
void nn_renumber_units();

// Frees the current net, even one that is only partly loaded.
void nn_free_net();
