#pragma once
// The stage data file: one binary object stream ([MS-NRBF]) whose root is a
// `map.stage_data_mgr+save_data`. The C++ schema below decides every object
// made; names in the file are only compared with the expected ones. Layout:
// docs/stage_file.md.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/data_struct.h"
#include "world_map/stage_data.h"

namespace map::stage_file {

using table = data_struct<int32_t, stage_data_ptr>;

constexpr size_t MAX_STAGES = 10000;
constexpr size_t MAX_ENTRIES = 1000;  // enemy entries, reward entries, each per stage
constexpr size_t MAX_LINKS = 256;     // per link list

constexpr std::string_view LIBRARY = "client, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// The class library's own; its classes are written as system classes.
constexpr std::string_view SYSTEM_LIBRARY =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view SAVE_DATA_CLASS = "map.stage_data_mgr+save_data";
constexpr std::string_view STAGE_CLASS = "map.stage_data";
constexpr std::string_view UNIT_CLASS = "map.stage_unit_data";
constexpr std::string_view UNIT_INDEX_CLASS = "ns_unit.unit_index_data";
constexpr std::string_view REWARD_CLASS = "map.stage_reward_data";
constexpr std::string_view REWARD_DATA_CLASS = "ns_reward.reward_data";
constexpr std::string_view GUILD_CLASS = "map.stage_guild_data";
constexpr std::string_view INT_HOLDER_CLASS = "encrypt_obj_int";
constexpr std::string_view LONG_HOLDER_CLASS = "encrypt_obj_long";
constexpr std::string_view NUM_HOLDER_CLASS = "encrypt_obj_num";
constexpr std::string_view ENCRYPT_TYPE_CLASS = "encrypt_obj_enum+encrypt_type";
constexpr std::string_view STAGE_TYPE_CLASS = "map.map_enum+stage_type";
constexpr std::string_view BATTLE_TYPE_CLASS = "map.map_enum+battle_type";
constexpr std::string_view UNIT_TYPE_CLASS = "ns_unit.unit_enum+unit_type";
constexpr std::string_view TUTORIAL_INDEX_CLASS = "ns_tutorial.tutorial_enum+index";
constexpr std::string_view STORY_INDEX_CLASS = "ns_story.story_enum+index";
constexpr std::string_view ENUM_VALUE_MEMBER = "value__";
// The holders' two stored fields are declared on their generic base class,
// so the serializer names them after it.
constexpr std::string_view HOLDER_TEXT_MEMBER = "encrypt_obj_abstract`1+str_encrypt_";
constexpr std::string_view HOLDER_KIND_MEMBER = "encrypt_obj_abstract`1+helper_type_";

// The generic classes, with assembly-qualified type arguments: the map of a
// value class, the dictionary inside it, the dictionary's pairs (and their
// array), the key list and the dictionary's default key comparer.
std::string map_class(std::string_view in_value_class);
std::string dictionary_class(std::string_view in_value_class);
std::string pair_class(std::string_view in_value_class);
std::string pair_array_class(std::string_view in_value_class);
const std::string& int_list_class();
const std::string& int_comparer_class();

// The whole table as one stream. 1 when written; 0 otherwise (out empty).
int write(const table& in_table, std::vector<uint8_t>& out_bytes);

// 1 and the table when the bytes read whole; 0 and "reason at record path"
// in out_why otherwise (out_table untouched).
int read(const uint8_t* in_data, size_t in_size, table& out_table, std::string& out_why);

}  // namespace map::stage_file
