// Any answer text, split by the transport's own split and walked through the
// 71 basic-info steps twice:
// - with every list step plugged with the shared row reader: the walk never
//   reads outside the fields, a walk that succeeds leaves every step on an
//   "end", and a failed walk runs no plugged call;
// - with the readers the composed client plugs in (settings row, tutorials,
//   goods, reward boxes, tactics, the guild team, the region card sets, seen comics, owned notes, the
//   advertisement table, missions, mail, owned trophies and attendance days):
//   an answer that measures well is walked whole by them (a real reader that
//   stops off its list's "end" is a reader's fault), a damaged one leaves the settings
//   state exactly as it was, the box inventory keeps its size range and the
//   story sets hold only indexes of 0 or more either way;
// - then, with the packaged tables, what entering the game computes from it:
//   every owned hero's stats (its growth levels walk the growth table) and
//   every stage's enemy level and count at the level it is played next, each
//   level held to its range. scripts/fuzz seeds every number of the
//   devserver's answer alone at both ends of 32 bits.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "composed_app.h"
#include "frame/battle_enums.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/table_load_order.h"
#include "fuzz_support.h"
#include "goods/reward_box_info_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "guild/defence/guild_card_equip_info_mgr.h"
#include "network/basic_info_walk.h"
#include "network/game_connect_mgr.h"
#include "services/ad_reward_data_mgr.h"
#include "services/attendance_info_mgr.h"
#include "services/mission_daily_info_mgr.h"
#include "services/mission_info_mgr.h"
#include "services/trophy_info.h"
#include "network/http_connect.h"
#include "network/util_network.h"
#include "parties/party_info_mgr.h"
#include "stories/comics/story_info_mgr.h"
#include "stories/notes/story_note_info_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/util_enemy.h"
#include "world_map/util_save.h"

namespace {

struct plugged {
  ns_game::basic_info_registry registry;
  int calls = 0;
  bool off_end = false;

  plugged() {
    for (const auto& row : ns_game::BASIC_INFO_STEPS) {
      if (row.kind == ns_game::basic_info_kind::action) {
        registry.set_action(row.step, [this] { ++calls; });
        continue;
      }
      const int width = row.width;
      registry.set_reader(row.step, [this, width](const lib_network::packet* in_fields, int& in_index) {
        ++calls;
        util_network::instance().retrive_packet(in_fields, width, in_index);
        if (in_index < 0 || static_cast<size_t>(in_index) >= in_fields->size() || (*in_fields)[in_index] != "end")
          off_end = true;
        return 1;
      });
    }
  }
};

void walk_plugged(const lib_network::packet& in_fields) {
  plugged p;
  const auto result = ns_game::basic_info_walk::run(&in_fields, 1, p.registry);
  if (result.result == 1 && (p.calls != 71 || p.off_end)) std::abort();
  if (result.result != 1 && p.calls != 0) std::abort();
}

void walk_composed(const lib_network::packet& in_fields) {
  static const std::unique_ptr<engine::app> app = [] {
    auto composed = fuzz_support::make_composed_app();
    table_load_order::instance().load_all();
    map::util_save::load(false);
    return composed;
  }();
  game_connect_mgr::instance();  // plugs its steps into the client's registry
  game_info_mgr& info = game_info_mgr::instance();
  const game_info_mgr::saved_data before = info.make_saved_data();
  ns_game::basic_info_walk::positions ends{};
  const auto measured = ns_game::basic_info_walk::measure(in_fields, 1, ends);
  const auto result = ns_game::basic_info_walk::run(&in_fields, 1, ns_game::basic_info_registry::instance());
  if (measured.result == 1 && result.result != 1) std::abort();
  if (result.result != 1 && !(info.make_saved_data() == before)) std::abort();
}

// The party readers keep every set within its rules: at most seven party
// heroes, and no hero twice in one set.
void check_party_sets() {
  const ns_party::party_info_mgr& store = ns_party::party_info_mgr_my::instance();
  for (int32_t scene : store.index_list())
    for (int32_t set_index : store.get_item(scene)->index_list()) {
      const ns_party::party_info* set = store.get_party_info(scene, set_index);
      if (set->party_count() > set->max_party_count()) std::abort();
      for (int32_t slot : set->party_index_list())
        if (const int32_t hero = set->get_party_hero_index(slot);
            hero != -1 && (set->get_party_slot_index(hero) != slot || set->is_joker(hero)))
          std::abort();
      for (int32_t slot : set->joker_index_list())
        if (const int32_t hero = set->get_joker_hero_index(slot); hero != -1 && set->get_joker_slot_index(hero) != slot)
          std::abort();
    }
}

// The advertisement table keeps only watch numbers from 1 with valid rewards.
void check_ad_table() {
  const ns_ad::ad_reward_data_mgr& table = ns_ad::ad_reward_data_mgr::instance();
  for (int32_t count : table.index_list())
    if (const auto reward = table.get_item(count); count < 1 || !reward || !reward->is_valid()) std::abort();
}

// The mission readers keep no entry under -1, whatever the rows read.
void check_missions() {
  for (int32_t index : ns_mission::mission::mission_info_mgr::instance().index_list())
    if (index < 0) std::abort();
  for (int32_t index : ns_mission::daily::mission_daily_info_mgr::instance().index_list())
    if (index < 0) std::abort();
}

// The trophy and attendance readers keep no trophy below level 1 and no
// day reward the store's rule refuses.
void check_trophies_and_attendance() {
  const ns_trophy::trophy_info_mgr& trophies = ns_trophy::trophy_info_mgr_my::instance();
  for (int32_t index : trophies.index_list())
    if (index < 0 || trophies.get_level(index) < 1) std::abort();
  const ns_attendance::attendance_info_mgr& days = ns_attendance::attendance_info_mgr::instance();
  for (int32_t day : days.index_list()) {
    const auto info = days.get_item(day);
    if (day < 1 || !info || info->reward_value() < 1 || info->reward_index() < 0 || info->reward_type() == -1)
      std::abort();
  }
}

// The region card set rows (step 58) keep each card in one region and in
// one slot, and never a card below 0.
void check_region_card_sets() {
  const ns_guild_card_equip::guild_card_equip_info_mgr& sets = ns_guild_card_equip::guild_card_equip_info_mgr::instance();
  for (int32_t stage : sets.index_list())
    for (int32_t slot : sets.find(stage)->index_list())
      if (const int32_t card = sets.get_inventory_index(stage, slot);
          card != -1 && (card < 0 || sets.get_stage_index(card) != stage || sets.get_equipped_slot(stage, card) != slot))
        std::abort();
}

// Every owned hero's stats for the main stage, its growth levels in range;
// every stage's enemies at the level it is played next, that level in range.
void enter_the_game() {
  using ns_unit::hero::hero_enum;
  const ns_unit::hero::hero_info_mgr_my& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  for (const hero_enum::index index : heroes.index_list()) {
    const auto hero = heroes.get_item(index);
    if (hero->star() < 1 || hero->star() > hero_enum::STAR_MAX || hero->awakening() < 0 ||
        hero->awakening() > hero_enum::AWAKENING_MAX || hero->transcedence() < 0 ||
        hero->transcedence() > hero_enum::TRANSCEDENCE_MAX || hero->gold_awakening() < 0 ||
        hero->gold_awakening() > hero_enum::GOLD_AWAKENING_MAX || hero->exp() < 0)
      std::abort();
    hero->refresh_stat(true, ns_scene::scene_enum::GAME);
  }
  map::stage_info_mgr& stages = map::stage_info_mgr::instance();
  const map::util_enemy enemies;
  for (const int32_t index : stages.index_list()) {
    const auto stage = map::stage_data_mgr::instance().get_item(index);
    const int32_t lv = stages.get_lv(index, false, false);
    if (stage && (lv < 1 || lv > stage->max_lv() + 1)) std::abort();
    enemies.get_enemy_lv(stage.get(), lv);
    enemies.get_normal_enemy_count(stage.get(), lv);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto fields = lib_network::http_connect::retrieve_packet(fuzz_support::as_text(data, size));
  if (!fields) return 0;
  walk_plugged(*fields);
  walk_composed(*fields);
  enter_the_game();
  check_party_sets();
  // However the answer reads, the box inventory keeps its size range.
  const int32_t box_size = ns_reward_box::reward_box_info_mgr::instance().inventory_count();
  if (box_size < 12 || box_size > 120) std::abort();
  for (const auto comic : ns_story::story_info_mgr::instance().index_list())
    if (comic < 0) std::abort();
  for (const auto note : ns_story_note::story_note_info_mgr::instance().index_list())
    if (note < 0) std::abort();
  check_missions();
  check_ad_table();
  check_trophies_and_attendance();
  check_region_card_sets();
  return 0;
}
