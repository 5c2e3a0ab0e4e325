// The records as a net file holds them: packed, little-endian, and with four meaningless bytes for each
// pointer. docs/file-formats.md has the offsets.
#pragma once

#include "netrt/fixed_text.h"
#include "netrt/net.h"

#include <cstdio>
#include <string>

constexpr nn_fixed_text<68> NN_NET_HEADER =
    U"»»» KORAX-Compiler V1.0 «««      (c) 2026 The Lernwerk Authors.\x1A /f";

// For nn_net, nn_layer, nn_unit and nn_connection. False if the file ends early. Pointers stay as they are.
template <typename Record>
[[nodiscard]] bool nn_read_record(std::FILE* stream, Record& record);

// The beginning of a file's image: the header and the net record.
std::string nn_start_image(const nn_net& net);

// Appends an nn_layer, an nn_unit or an nn_connection.
template <typename Record>
void nn_append_record(std::string& image, Record record);
