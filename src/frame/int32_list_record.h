#pragma once
// A fixed-schema save record holding one list of numbers: a class of the
// given name with one int32 array member "items", in the binary object
// serialization the save files use. The stores that keep a set of indexes
// (finished tutorials, seen comics, owned notes) write theirs with it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ns_save_data::int32_list_record {

inline constexpr const char* LIBRARY = "client, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Whether a number read may stand in the list.
using number_check = bool (*)(int32_t in_number);

// 1 and the stream; 0 when it cannot be written.
int to_bytes(std::string_view in_class_name, const std::vector<int32_t>& in_items, std::vector<uint8_t>& out_bytes);
// 1 when the bytes hold a whole record of that class whose every number
// passes `in_is_valid`; 0 otherwise (`out_why` says why, `out_items`
// unchanged).
int from_bytes(std::string_view in_class_name, number_check in_is_valid, const std::vector<uint8_t>& in_bytes,
               std::vector<int32_t>& out_items, std::string& out_why);

}  // namespace ns_save_data::int32_list_record
