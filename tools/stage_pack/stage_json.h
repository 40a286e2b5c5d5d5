#pragma once
// The stage table's source form (content/data_src/stage.json) and its pack
// into the stage data file, through the client's own writer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage_pack {

// The file bytes of the JSON's table; nullopt (with the reason) when the JSON
// does not describe one.
std::optional<std::vector<uint8_t>> pack(std::string_view in_json, std::string& out_why);

}  // namespace stage_pack
