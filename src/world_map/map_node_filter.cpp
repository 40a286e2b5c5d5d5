/*
 * Turns a stage's data into the one label shown with its map node. Each writer builds a string and
 * hands it to write_label, which shows the label with its plate or, for an empty string, hides
 * both; the bool result passes straight back to the caller. The normal-mode writers work from the
 * stage's stored level, while the guild ones ignore it and use level 1 where a level is needed.
 * Names held by other parts of the game come through callbacks that may be unset, and an unset one
 * ends in a hidden label. Nothing is remembered between calls.
 */
#include "world_map/map_node_filter.h"

#include <algorithm>
#include <utility>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "ui/tutorial_info_mgr.h"
#include "world_map/holly_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_mgr_links.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_map::stage {

namespace {

constexpr engine::color WHITE{};
constexpr engine::color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr std::string_view COLOR_SEEN = "#FFFF00";
constexpr int32_t GOODS_TYPE = 0;  // reward type GOODS shows its value

// The raw stored level, which may lie above max_lv; is_max relies on that, so cap it in capped_lv
// and not here.
int32_t lv_of(const map::stage_data& in_stage) {
  return map::stage_info_mgr::instance().get_lv(in_stage.index(), false, false);
}
// For lookups that need a level within the stage's range: with max_lv 5, a stored 6 gives 5 and a
// stored 3 stays 3. It has no lower bound, so callers handle 0 themselves.
int32_t capped_lv(const map::stage_data& in_stage) { return std::min(lv_of(in_stage), in_stage.max_lv()); }
// Strictly greater: with max_lv 5, a stored level of 5 is not yet max, and only 6 turns the label
// to COLOR_MAX.
bool is_max(const map::stage_data& in_stage) { return lv_of(in_stage) > in_stage.max_lv(); }
const engine::color& max_or_white(const map::stage_data& in_stage) { return is_max(in_stage) ? COLOR_MAX : WHITE; }

std::string lv_text(const std::string& in_value) { return ns_goods::filled_text(lang_mgr::instance().get_text("LV"), in_value); }

// An empty name skips str_color so that the result is still empty, which write_label takes as the
// order to hide.
std::string mode_name(const std::string& in_name) {
  return in_name.empty() ? std::string() : util_mgr::instance().str_color(in_name, COLOR_MODE_NAME);
}

// Red marks monsters strictly above the party's level: against a party of 12, level 12 is white
// and 13 is red. A level of 0 or less means there is nothing to show.
bool write_monster_lv(engine::text* in_label, int32_t in_lv, int32_t in_party_lv) {
  if (in_lv <= 0) return hide_label(in_label);
  return write_label(in_label, lv_text(std::to_string(in_lv)), in_lv > in_party_lv ? RED : WHITE);
}

// Shared by both modes, which differ only in the level used to look up the amount.
bool write_exp(engine::text* in_label, int32_t in_exp) {
  if (in_exp <= 0) return hide_label(in_label);
  return write_label(in_label, ns_goods::filled_text(lang_mgr::instance().get_text("EXP_MAP"), util_mgr::instance().str_num(in_exp)),
                     WHITE);
}

// Only a seen story is coloured; an unseen or empty text comes back unchanged.
std::string seen_colored(std::string in_text, bool in_seen) {
  return in_seen && !in_text.empty() ? util_mgr::instance().str_color(in_text, COLOR_SEEN) : in_text;
}

// The label and its plate (a sibling) show together.
void show_label(engine::text& io_label, bool in_shown) {
  io_label.owner()->set_active(in_shown);
  // Either the parent or the plate may be absent, in which case the label is switched alone.
  engine::game_object* node = io_label.owner()->parent();
  if (engine::game_object* plate = node ? node->find_child(stage::LABEL_PLATE) : nullptr) plate->set_active(in_shown);
}

}  // namespace

// The null test must come first, since the label is dereferenced below. The text and colour are
// set before the label is switched on, and an empty text leaves the old ones in the hidden label.
bool write_label(engine::text* in_label, const std::string& in_text, const engine::color& in_color) {
  if (!in_label) return false;
  if (in_text.empty()) return hide_label(in_label);
  in_label->set_text(in_text);
  in_label->set_color(in_color);
  show_label(*in_label, true);
  return true;
}

// The result is false even when a label was hidden, so a writer can return this call directly as
// its "nothing written" answer. Callers that count hiding as success ignore it and return true.
bool hide_label(engine::text* in_label) {
  if (in_label) show_label(*in_label, false);
  return false;
}

// --- normal mode ---------------------------------------------------------------------

bool util_map_filter::set_filter_stage_name(engine::text* in_label, const map::stage_data& in_stage) const {
  // The name gets the raw level, not the capped one, so str_stage_name_with_lv can receive a level
  // above max_lv.
  return write_label(in_label, map::map_mgr::instance().str_stage_name_with_lv(&in_stage, lv_of(in_stage)),
                     max_or_white(in_stage));
}

// Shows "level/max". With max_lv 5, a stored 0 gives 1/5 when the stage can be played and 0/5 when
// it can't; a stored 6 gives 5/5 in COLOR_MAX.
bool util_map_filter::set_filter_stage_lv(engine::text* in_label, const map::stage_data& in_stage) const {
  if (!in_label || in_stage.max_lv() <= 0) return hide_label(in_label);
  int32_t shown = lv_of(in_stage);
  if (shown < 1 && map::map_mgr::instance().check_play_enable(&in_stage) == map::map_enum::start_result::OK)
    shown = 1;
  // The early return for max_lv of 0 or less also guards this call: std::clamp needs its lower
  // bound not to exceed the upper one.
  shown = std::clamp(shown, 0, in_stage.max_lv());
  return write_label(in_label, lv_text(std::to_string(shown) + "/" + std::to_string(in_stage.max_lv())),
                     max_or_white(in_stage));
}

bool util_map_filter::set_filter_monster_lv(engine::text* in_label, const map::stage_data& in_stage,
                                            int32_t in_party_lv) const {
  const int32_t lv = capped_lv(in_stage);
  // Below level 1 there is no played level to ask get_enemy_lv for, so the stage's starting
  // monster level stands in.
  const int32_t enemy_lv =
      lv < 1 ? in_stage.scaling().lv_start_ : map::map_mgr::instance().get_enemy_lv(&in_stage, lv);
  return write_monster_lv(in_label, enemy_lv, in_party_lv);
}

bool util_map_filter::set_filter_gold(engine::text* in_label, const map::stage_data& in_stage) const {
  // The lookup level is held between 1 and the stage's top: a stored 0 asks for the gold of level
  // 1, and a stored 6 with max_lv 5 asks for level 5.
  const int32_t gold = map::map_mgr::instance().get_gold(in_stage.index(), std::max(1, capped_lv(in_stage)));
  if (gold <= 0) return hide_label(in_label);
  return write_label(in_label, lang_mgr::instance().get_text("GOLD") + " " + util_mgr::instance().str_num(gold), WHITE);
}

// Uses the same level bounds as the gold, so both labels describe the same run of the stage.
bool util_map_filter::set_filter_exp(engine::text* in_label, const map::stage_data& in_stage) const {
  return write_exp(in_label, map::map_mgr::instance().get_exp(in_stage.index(), std::max(1, capped_lv(in_stage))));
}

// The entry may be null or carry no reward data, and both cases hide the label before anything is
// dereferenced.
bool util_map_filter::set_filter_reward(engine::text* in_label, const map::stage_reward_data* in_entry) const {
  if (!in_entry || !in_entry->reward_data()) return hide_label(in_label);
  const bool use_value = in_entry->type() == GOODS_TYPE;
  return write_label(in_label, ns_reward::util_str().str_reward(in_entry->reward_data().get(), use_value),
                     WHITE);
}

bool util_map_filter::set_filter_stage_index(engine::text* in_label, const map::stage_data& in_stage) const {
  return write_label(in_label, std::to_string(in_stage.index()), WHITE);
}

// Two lines, the event above the toon, each coloured on its own. The break is written even when a
// name is empty, so the toon keeps the second line.
bool util_map_filter::set_filter_story(engine::text* in_label, const map::stage_data& in_stage) const {
  const map::map_mgr& maps = map::map_mgr::instance();
  const int32_t event = in_stage.story_event_index();
  const int32_t toon = in_stage.story_toon_index();
  // A negative index means no event, and testing it first keeps it from being cast to the enum.
  const bool event_seen =
      event >= 0 && ns_tutorial::tutorial_info_mgr::instance().is_exist(static_cast<ns_tutorial::tutorial_enum::index>(event));
  // Bound by reference to the link itself; it may be unset, so it is tested before the call below.
  const auto& is_seen = map::map_mgr_links::instance().is_story_seen;
  const bool toon_seen = toon >= 0 && is_seen && is_seen(toon);
  return write_label(in_label,
                     seen_colored(maps.str_story_event(event), event_seen) + "\n" +
                         seen_colored(maps.str_story_toon(toon), toon_seen),
                     WHITE);
}

bool util_map_filter::set_filter_dungeon_name(engine::text* in_label, const map::stage_data& in_stage) const {
  const scene_map_links& l = scene_map_links::instance();
  // A scene of -1 stands for both an unset link and no dungeon, while 0 is a valid scene.
  const int32_t scene = l.dungeon_scene_of_stage ? l.dungeon_scene_of_stage(in_stage.index()) : -1;
  return write_label(in_label, scene >= 0 && l.dungeon_name ? mode_name(l.dungeon_name(scene)) : std::string(), WHITE);
}

bool util_map_filter::set_filter_dark_eye_name(engine::text* in_label, const map::stage_data& in_stage) const {
  const scene_map_links& l = scene_map_links::instance();
  // Works like the dungeon name: an unset link or a negative scene leaves the text empty and hides
  // the label.
  const int32_t scene = l.dark_eye_scene_of_stage ? l.dark_eye_scene_of_stage(in_stage.index()) : -1;
  return write_label(in_label, scene >= 0 && l.dark_eye_name ? mode_name(l.dark_eye_name(scene)) : std::string(),
                     WHITE);
}

bool util_map_filter::set_filter_holly_name(engine::text* in_label, const map::stage_data& in_stage) const {
  // The lookup can come back empty, which leaves the name empty and the label hidden.
  const auto place = ns_holly::holly_mgr::instance().get_data_using_stage_index(in_stage.index());
  return write_label(in_label, place ? mode_name(place->name()) : std::string(), WHITE);
}

// Needs no stage, because the name is the same text for every tower node.
bool util_map_filter::set_filter_infinity_tower_name(engine::text* in_label) const {
  return write_label(in_label, mode_name(lang_mgr::instance().get_text("INFINITY_TOWER")), WHITE);
}

// --- guild mode ------------------------------------------------------------------------

bool util_map_filter_guild::set_filter_stage_name(engine::text* in_label, const map::stage_data& in_stage) const {
  // Guild names carry no level and therefore never take COLOR_MAX.
  return write_label(in_label, map::map_mgr::instance().str_stage_name(&in_stage), WHITE);
}

bool util_map_filter_guild::set_filter_monster_lv(engine::text* in_label, const map::stage_data& in_stage,
                                                  int32_t in_party_lv, int32_t in_owner) const {
  // Only owner -1 shows a monster level; a region with any other owner hides it. Nodes that aren't
  // guild items are passed as -1 too.
  if (in_owner != -1) return hide_label(in_label);
  return write_monster_lv(in_label, map::map_mgr::instance().get_enemy_lv(&in_stage, 1), in_party_lv);
}

bool util_map_filter_guild::set_filter_exp(engine::text* in_label, const map::stage_data& in_stage) const {
  return write_exp(in_label, map::map_mgr::instance().get_exp(in_stage.index(), 1));
}

bool util_map_filter_guild::set_filter_party_info(engine::text* in_label, const map::stage_data& in_stage) const {
  const auto& counts = scene_map_links::instance().guild_party_counts;
  // An unset link gives the same negative count as a missing party, so one test hides both. Zero
  // still shows: counts 0 and 0 read "P:0/J:0".
  const std::pair<int32_t, int32_t> party = counts ? counts(in_stage.index()) : std::pair{-1, -1};
  if (party.first < 0) return hide_label(in_label);
  return write_label(in_label, "P:" + std::to_string(party.first) + "/J:" + std::to_string(party.second), WHITE);
}

bool util_map_filter_guild::set_filter_user(engine::text* in_label, const map::stage_data& in_stage) const {
  const auto& user = scene_map_links::instance().guild_region_user_name;
  return write_label(in_label, user ? user(in_stage.index()) : std::string(), WHITE);
}

bool util_map_filter_guild::set_filter_buff(engine::text* in_label, const map::stage_data& in_stage) const {
  return write_label(in_label, map::map_mgr::instance().str_guild_stage_buff(&in_stage), WHITE);
}

bool util_map_filter_guild::set_filter_stage_reward(engine::text* in_label, const map::stage_data& in_stage) const {
  const auto& reward = scene_map_links::instance().guild_stage_reward_text;
  const std::string name = reward ? reward(in_stage.index()) : std::string();
  // Tested here and not left to write_label, because the filled sentence would be non-empty even
  // without a reward name.
  if (name.empty()) return hide_label(in_label);
  std::string text = lang_mgr::instance().get_text("GUILD_STAGE_REWARD");
  ns_goods::fill_text(text, "{0}", name);
  ns_goods::fill_text(text, "{1}", "30");
  return write_label(in_label, text, WHITE);
}

}  // namespace ns_scene_map::stage
