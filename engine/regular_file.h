#pragma once
// Reading a whole file that the program itself is meant to read (settings,
// packaged resources). Only regular files are read: opening a FIFO would
// wait for a writer and hang the start-up, and a device or folder is never
// one of ours.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes; nothing when the path is empty or holds a NUL (the
// system would read a shorter path than the one checked), names no regular
// file, cannot be read, or is larger than `in_max_bytes`.
std::optional<std::string> read_regular_file(std::string_view in_path, size_t in_max_bytes = SIZE_MAX);

}  // namespace engine
