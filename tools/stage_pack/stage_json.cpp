/*
 * Parses a JSON stage table and turns it into the bytes of the stage data file. pack() walks the
 * "stages" array, has read_stage() build one stage_data per entry, gathers them in a table keyed
 * by stage index and hands that to map::stage_file::write. read_stage() passes the half-built
 * stage to the enemy, reward and guild readers, which fill it in place. Optional members that are
 * missing or of the wrong type mostly fall back to defaults without a message; a missing "stages"
 * array, a stage without a usable index or a failed write ends the whole pack with a reason.
 */
#include "stage_json.h"

#include <rapidjson/document.h>

#include "engine/json_read.h"
#include "world_map/stage_file.h"

namespace stage_pack {
namespace {

using json = rapidjson::Value;

using engine::json_read::read_array;
using engine::json_read::read_int;

// A missing member and one that is not a string both give an empty string, so the caller cannot
// tell them apart.
std::string text_of(const json& in_obj, const char* in_name) {
  const auto it = in_obj.FindMember(in_name);
  return it != in_obj.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
}

// An array of ints; missing positions read as the default.
std::vector<int64_t> ints_of(const json& in_obj, const char* in_name, size_t in_size, int64_t in_default) {
  // The result has in_size elements whatever the JSON holds, which is why callers index it without
  // checking. With size 2 and default -1, [5] gives {5, -1}, and [5, "x", 9] gives {5, -1} too:
  // the bad entry keeps its default and the extra one is ignored.
  std::vector<int64_t> out(in_size, in_default);
  const auto it = in_obj.FindMember(in_name);
  if (it == in_obj.MemberEnd() || !it->value.IsArray()) return out;
  for (rapidjson::SizeType i = 0; i < it->value.Size() && i < in_size; ++i)
    if (it->value[i].IsInt64()) out[i] = it->value[i].GetInt64();
  return out;
}

// A list of stage indexes; empty when missing.
std::vector<int32_t> index_list_of(const json& in_obj, const char* in_name) {
  // Unlike ints_of, entries that are not ints are dropped and the later ones move up: [3, "x", 7]
  // gives {3, 7}.
  std::vector<int32_t> out;
  if (const json* list = read_array(in_obj, in_name))
    for (const json& n : list->GetArray())
      if (n.IsInt()) out.push_back(n.GetInt());
  return out;
}

void read_enemies(const json& in_stage, map::stage_data& io_stage) {
  const json* list = read_array(in_stage, "enemies");
  if (!list) return;
  for (const json& e : list->GetArray()) {
    // An entry that is not an object is skipped without failing the pack, whereas pack() rejects
    // such an entry among the stages.
    if (!e.IsObject()) continue;
    auto unit = std::make_shared<map::stage_unit_data>();
    const auto u = ints_of(e, "unit", 2, -1);
    unit->data_ = {static_cast<ns_unit::unit_enum::unit_type>(u[0]), static_cast<int32_t>(u[1])};
    unit->stage_lv_ = read_int(e, "stage_lv", -1);
    const auto count = ints_of(e, "count", 2, -1);
    unit->count_min_ = static_cast<int32_t>(count[0]);
    unit->count_max_ = static_cast<int32_t>(count[1]);
    const auto lv = ints_of(e, "lv", 2, -1);
    unit->lv_start_ = static_cast<int32_t>(lv[0]);
    unit->lv_add_ = static_cast<int32_t>(lv[1]);
    const auto tower = ints_of(e, "tower", 3, -1);
    unit->tower_unit_type_ = static_cast<ns_unit::unit_enum::unit_type>(tower[0]);
    unit->tower_unit_index_ = static_cast<int32_t>(tower[1]);
    unit->tower_floor_ = static_cast<int32_t>(tower[2]);
    io_stage.enemy_items().add(read_int(e, "key", 0), unit);
  }
}

void read_rewards(const json& in_stage, map::stage_data& io_stage) {
  const json* list = read_array(in_stage, "rewards");
  if (!list) return;
  for (const json& r : list->GetArray()) {
    if (!r.IsObject()) continue;
    const int32_t key = read_int(r, "key", 0);
    // The first two numbers are cast to 32 bits for the constructor; the third is handed over as
    // the 64-bit value it was read as.
    const auto reward = ints_of(r, "reward", 3, -1);
    io_stage.reward_items().add(
        key, std::make_shared<map::stage_reward_data>(
                 key, static_cast<int32_t>(reward[0]), static_cast<int32_t>(reward[1]), reward[2],
                 read_int(r, "stage_lv", -1), static_cast<map::map_enum::reward_appear_type>(read_int(r, "appear", 0))));
  }
}

// No "guild" member: the file stores none and the load gives 3000 gold.
void read_guild(const json& in_stage, map::stage_data& io_stage) {
  const auto it = in_stage.FindMember("guild");
  if (it == in_stage.MemberEnd() || !it->value.IsObject()) {
    io_stage.set_guild_data(nullptr);
    return;
  }
  // An empty "guild" object is not the same as none: it still stores guild data, with -1 in the
  // reward and mining slots.
  auto guild = std::make_shared<map::stage_guild_data>();
  const auto reward = ints_of(it->value, "reward", 3, -1);
  for (int i = 0; i < 3; ++i) guild->set(static_cast<map::stage_guild_data::slot>(i), static_cast<int32_t>(reward[i]));
  // The 15 numbers go to consecutive slots from MINING_TYPE on, so their order in the JSON must
  // match the order of the slot enum.
  const auto mining = ints_of(it->value, "mining", 15, -1);
  for (int i = 0; i < 15; ++i)
    guild->set(static_cast<map::stage_guild_data::slot>(map::stage_guild_data::MINING_TYPE + i),
               static_cast<int32_t>(mining[static_cast<size_t>(i)]));
  guild->set_buff_stat_index(read_int(it->value, "buff_stat_index", -1));
  const auto value = it->value.FindMember("buff_stat_value");
  if (value != it->value.MemberEnd() && value->value.IsNumber())
    guild->set_buff_stat_value(value->value.GetFloat());
  io_stage.set_guild_data(guild);
}

map::stage_data_ptr read_stage(const json& in_stage) {
  auto stage = std::make_shared<map::stage_data>(read_int(in_stage, "index", -1));
  stage->set_names(text_of(in_stage, "name_lang"), text_of(in_stage, "str_stage"));
  stage->set_stage_type(static_cast<map::map_enum::stage_type>(read_int(in_stage, "stage_type", 0)));
  stage->set_stage_sub_type(read_int(in_stage, "stage_sub_type", -1));
  stage->set_battle_type(static_cast<map::map_enum::battle_type>(read_int(in_stage, "battle_type", 0)));
  stage->set_max_lv(read_int(in_stage, "max_lv", 1));
  const auto count = ints_of(in_stage, "enemy_count", 3, 0);
  const auto lv = ints_of(in_stage, "enemy_lv", 4, 0);
  // Filled by position: three enemy counts, then four level numbers. Here a missing number is 0,
  // not the -1 used for units and rewards.
  stage->scaling() = {static_cast<int32_t>(count[0]), static_cast<int32_t>(count[1]), static_cast<int32_t>(count[2]),
                      static_cast<int32_t>(lv[0]),    static_cast<int32_t>(lv[1]),    static_cast<int32_t>(lv[2]),
                      static_cast<int32_t>(lv[3])};
  read_enemies(in_stage, *stage);
  read_rewards(in_stage, *stage);
  read_guild(in_stage, *stage);
  stage->set_stage_index_lists(index_list_of(in_stage, "prev"), index_list_of(in_stage, "next"));
  const auto pos = in_stage.FindMember("pos");
  // The position is set only from exactly two numbers; otherwise the stage keeps the one it was
  // constructed with.
  if (pos != in_stage.MemberEnd() && pos->value.IsArray() && pos->value.Size() == 2 && pos->value[0].IsNumber() &&
      pos->value[1].IsNumber())
    stage->set_pos({pos->value[0].GetFloat(), pos->value[1].GetFloat()});
  stage->set_story_event_index(read_int(in_stage, "story_event", -1));
  stage->set_story_toon_index(read_int(in_stage, "story_toon", -1));
  return stage;
}

}  // namespace

std::optional<std::vector<uint8_t>> pack(std::string_view in_json, std::string& out_why) {
  rapidjson::Document doc;
  doc.Parse(in_json.data(), in_json.size());
  // Text that fails to parse leaves the document null, so malformed JSON is reported with the same
  // message as a missing array.
  const json* stages = doc.IsObject() ? read_array(doc, "stages") : nullptr;
  if (!stages) {
    out_why = "no \"stages\" array";
    return std::nullopt;
  }
  map::stage_file::table table;
  for (const json& s : stages->GetArray()) {
    // The default of -1 lets one test reject both a missing index and a negative one. The first
    // such stage ends the pack, and no bytes are returned for the stages before it.
    if (!s.IsObject() || read_int(s, "index", -1) < 0) {
      out_why = "a stage without an index";
      return std::nullopt;
    }
    table.add(read_int(s, "index", -1), read_stage(s));
  }
  std::vector<uint8_t> bytes;
  if (map::stage_file::write(table, bytes) != 1) {
    out_why = "the table cannot be written";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace stage_pack
