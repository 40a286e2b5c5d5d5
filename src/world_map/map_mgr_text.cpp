// The map manager's texts and paths: stage names, battle types, filters, the
// guild region buff and the enemy icon of a stage.
#include <algorithm>
#include <array>
#include <string_view>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "ui/pic_enums.h"
#include "ui/picture_links.h"
#include "units/stat_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_mgr_links.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace map {
namespace {

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// Monster table types that carry the boss icons.
enum monster_kind : int32_t { BOSS = 1, BIG_BOSS = 2, SUPER_BIG_BOSS = 3, SPECIAL_BOSS = 4 };

// filled_text() puts "boss" or "big_boss" in place of {0}, which gives for example
// "prefab/map/icon/boss".
constexpr std::string_view ENEMY_ICON_PATH = "prefab/map/icon/{0}";

// The localised key of each filter; GOLD and the two test filters are built apart.
constexpr std::array<std::string_view, map_enum::filter_type::END> FILTER_KEYS = {
    "MAP_FILTER_DEFAULT",       "MAP_FILTER_STAGE_NAME",       "MAP_FILTER_STAGE_LV",   "MAP_FILTER_MONSTER_LV",
    "",                         "MAP_FILTER_EXP",              "STAGE_REWARD",          "GUILD_STAGE_REWARD_TITLE",
    "MAP_FILTER_GUILD_PARTY_INFO", "MAP_FILTER_GUILD_USER",    "MAP_FILTER_GUILD_BUFF", "",
    ""};

}  // namespace

// The pointer that get_item() returns lives until the end of the whole expression, so the raw
// pointer stays valid during the inner call. An unknown index, such as 99 with ten stages, ends as
// an empty string.
std::string map_mgr::str_stage_name(int32_t in_stage_index) const {
  return str_stage_name(stage_data_mgr::instance().get_item(in_stage_index).get());
}

std::string map_mgr::str_stage_name(const stage_data* in_stage) const {
  return in_stage ? in_stage->name() : std::string();
}

std::string map_mgr::str_stage_name_with_lv(int32_t in_stage_index, int32_t in_lv) const {
  return str_stage_name_with_lv(stage_data_mgr::instance().get_item(in_stage_index).get(), in_lv);
}

std::string map_mgr::str_stage_name_with_lv(const stage_data* in_stage, int32_t in_lv) const {
  if (!in_stage) return std::string();
  // A level below 1 asks for the player's progress level on this stage, which can itself be below
  // 1 when there is no record.
  const int32_t lv = in_lv < 1 ? stage_info_mgr::instance().get_lv(in_stage->index(), false, false) : in_lv;
  // With a top level of 15, a request for 40 shows 15 and a stage without progress shows 1. The
  // inner max keeps the upper bound at 1 or more, because std::clamp is undefined when the upper
  // bound is below the lower one.
  const int32_t shown = std::clamp(lv, 1, std::max(1, in_stage->max_lv()));
  const auto& str_lv = ns_ui::picture_links::instance().str_lv;
  return in_stage->name() + " " + (str_lv ? str_lv(shown) : std::string());
}

std::string map_mgr::str_battle_type(int32_t in_battle_type) const {
  static constexpr std::array<std::string_view, 3> KEYS = {"BATTLE_TYPE_DEFENSE", "BATTLE_TYPE_OFFENSE",
                                                           "BATTLE_TYPE_VS"};
  // The battle type is the position in KEYS, so the order of the keys must not change: 0 is
  // defense, 1 offense, 2 versus. Anything else, such as 3, gives an empty string.
  if (in_battle_type < 0 || in_battle_type >= static_cast<int32_t>(KEYS.size())) return std::string();
  return text_of(KEYS[static_cast<size_t>(in_battle_type)]);
}

std::string map_mgr::str_filter_name(map_enum::filter_type in_type) const {
  // These types have an empty entry in FILTER_KEYS and must be handled before the table lookup. A
  // new filter needs either a key at its own position there or a case here.
  switch (in_type) {
    case map_enum::GOLD:
      return ns_goods::filled_text(text_of("TAKE_OBJ"),
                                   ns_reward::util_str().str_reward(ns_reward::reward_enum::GOODS,
                                                                    ns_goods::goods_enum::GOLD, false));
    case map_enum::STAGE_INDEX:
      return "stage index(test)";
    case map_enum::STORY:
      return "스토리 위치";
    default:
      break;
  }
  // END is the size of the table and so the first invalid position. The check must precede the
  // cast, which would turn a negative type into a huge index.
  if (in_type < 0 || in_type >= map_enum::filter_type::END) return std::string();
  return text_of(FILTER_KEYS[static_cast<size_t>(in_type)]);
}

std::string map_mgr::str_guild_stage_buff(const stage_data* in_stage) const {
  // The checks run from the outside in, so guild data is touched only when the stage has it.
  if (!in_stage || !in_stage->guild_data() || !in_stage->guild_data()->is_buff_valid()) return std::string();
  const stage_guild_data& guild = *in_stage->guild_data();
  return str_guild_stage_buff(guild.buff_stat_index(), guild.buff_stat_value());
}

std::string map_mgr::str_guild_stage_buff(int32_t in_stat_index, float in_value) const {
  // Written as a negated comparison so that NaN is rejected too; a plain test for zero or less
  // would let it through.
  if (in_stat_index == -1 || !(in_value > 0.0f)) return std::string();
  const util_mgr& util = util_mgr::instance();
  // The value is a fraction: 0.025 appears as "+2.5%".
  return text_of("TARGET_TYPE_ALL") + " " + ns_unit::stat_mgr::instance().str_name(in_stat_index) + " +" +
         util.str_num(util.convert_percent(in_value)) + "%";
}

std::string map_mgr::get_path_enemy_icon(const stage_unit_data* in_entry) const {
  const map_mgr_links& links = map_mgr_links::instance();
  // The unit type is checked before the index is used, since a hero with the same index as a boss
  // must not get a boss icon.
  if (!in_entry || in_entry->data_.type_ != ns_unit::unit_enum::MONSTER || !links.monster_type) return std::string();
  // Types 1 and 4 share the small icon, 2 and 3 the big one; any other type, such as 0, 5 or -1,
  // has no icon.
  switch (links.monster_type(in_entry->data_.index_)) {
    case BOSS:
    case SPECIAL_BOSS:
      return ns_goods::filled_text(std::string(ENEMY_ICON_PATH), "boss");
    case BIG_BOSS:
    case SUPER_BIG_BOSS:
      return ns_goods::filled_text(std::string(ENEMY_ICON_PATH), "big_boss");
    default:
      return std::string();
  }
}

}  // namespace map
