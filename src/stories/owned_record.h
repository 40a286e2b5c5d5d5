#pragma once
// The fixed-schema record of a story store: a class of the given name with
// one int32 array member "items", the held indexes in arrival order, in the
// binary object serialization the save files use.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ns_story::owned_record {

inline constexpr const char* LIBRARY = "client, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// 1 and the stream; 0 when it cannot be written.
int to_bytes(std::string_view in_class_name, const std::vector<int32_t>& in_items, std::vector<uint8_t>& out_bytes);
// 1 when the bytes hold a whole record of that class; 0 otherwise (`out_why`
// says why, `out_items` unchanged). Negative numbers are refused.
int from_bytes(std::string_view in_class_name, const std::vector<uint8_t>& in_bytes, std::vector<int32_t>& out_items,
               std::string& out_why);

}  // namespace ns_story::owned_record
