/*
 * Switches between hosts by address alone, so a table must outlive its use.
 */
#include "platform/host.h"

#include "platform/host/terminal.h"

namespace pc {
namespace {

const host* in_use = &terminal_host;

} // namespace

const host& current_host() { return *in_use; }

void use_host(const host& table) { in_use = &table; }

} // namespace pc
