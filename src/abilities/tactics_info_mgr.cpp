/*
 * Stores the tactics of both sides in two singletons that share one base, and turns them into flat
 * rows of integers for saving. Lookups walk from scene to hero to action and create a hero's
 * default rules on the way, so even a read can grow the store. Writes go through set_type, which
 * changes memory first and then optionally saves and notifies the server. The player's store also
 * keeps team-wide attack and move kinds per battle type. Those kinds are not part of the saved
 * rows and are cleared whenever the store is initialised.
 */
#include "abilities/tactics_info_mgr.h"

#include "abilities/tactics_connect_mgr.h"
#include "abilities/tactics_mgr.h"
#include "abilities/tactics_scenes.h"
#include "frame/save_data_enum.h"
#include "frame/scene_enum.h"
#include "frame/save_data_mgr.h"
#include "frame/le_int32.h"
#include "frame/serializer.h"
#include "ui/tutorial_mgr.h"

namespace ns_tactics {

namespace {

// Integers per row: scene, hero, action, order and type. At 4 bytes each a row takes 20 bytes, and
// the reading offsets 0, 4, 8, 12 and 16 must follow the same order as the writing.
constexpr size_t ROW_INTS = 5;

}  // namespace

// --- the serialised form --------------------------------------------------------

std::vector<uint8_t> tactics_info_mgr::saved_data::to_bytes() const {
  std::vector<uint8_t> out;
  out.reserve(items.size() * ROW_INTS * 4);
  for (const row& r : items)
    for (int32_t v : {r.scene, r.hero, r.action, r.order, r.type}) le_int32::put(out, v);
  return out;
}

int tactics_info_mgr::saved_data::from_bytes(const std::vector<uint8_t>& in_bytes, saved_data& out,
                                             std::string& out_why) {
  // Only whole rows are accepted: 40 bytes give two rows, while 45 leave a remainder of 5 and fail
  // before out is touched. Zero bytes pass and give an empty record.
  if (in_bytes.size() % (ROW_INTS * 4) != 0) {
    out_why = "tactics record of " + std::to_string(in_bytes.size()) + " bytes";
    return 0;
  }
  out.items.clear();
  for (size_t at = 0; at < in_bytes.size(); at += ROW_INTS * 4)
    out.items.push_back({le_int32::get(in_bytes, at), le_int32::get(in_bytes, at + 4), le_int32::get(in_bytes, at + 8),
                         le_int32::get(in_bytes, at + 12), le_int32::get(in_bytes, at + 16)});
  return 1;
}

std::vector<uint8_t> tactics_info_mgr::saved_data::serialize() const {
  return serializer::ObjectToByteArraySerialize(to_bytes()).value_or(std::vector<uint8_t>{});
}

std::optional<tactics_info_mgr::saved_data> tactics_info_mgr::saved_data::deserialize(
    const std::vector<uint8_t>& in_bytes) {
  // The bytes are unpacked in two steps: the outer form yields an inner byte array, which is then
  // read as a record. A failure of the outer step ends here with no value.
  if (in_bytes.empty()) return std::nullopt;
  const std::optional<std::vector<uint8_t>> inner = serializer::DeserializeByteArray(in_bytes);
  if (!inner) return std::nullopt;
  return serializer::Deserialize<saved_data>(*inner);
}

// --- both sides -----------------------------------------------------------------

tactics_info_mgr::tactics_info_mgr(ns_team::team_enum::team_type in_team) : team_(in_team) {
  // The call is qualified because a virtual call in a base constructor cannot reach the derived
  // init, whose maps do not exist yet at this point.
  tactics_info_mgr::init();
}

tactics_info_mgr& tactics_info_mgr::get_info_mgr(int in_team) {
  if (in_team == ns_team::team_enum::ENEMY_TEAM) return tactics_info_mgr_enemy::instance();
  return tactics_info_mgr_my::instance();
}

void tactics_info_mgr::init() {
  items_.reset();
  // Each scene gets a fresh object, so pointers obtained from the store before an init must not be
  // used after it.
  for (int scene : tactics_battle_scenes()) items_.add(scene, std::make_shared<tactics_dungeon_info>());
}

bool tactics_info_mgr::reset() {
  // This call is virtual, so resetting the player's store also clears its team-wide kinds before
  // the save is requested.
  init();
  save();
  return true;
}

bool tactics_info_mgr::save() {
  return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::TACTICS);
}

// Writes one row per order for heroes that already have rules, including untouched defaults. A
// hero with seven actions of five orders gives 35 rows, or 700 bytes before the outer form is
// added. Scenes without heroes add nothing.
std::vector<uint8_t> tactics_info_mgr::save_to_data() {
  saved_data data;
  for (int scene : items_.index_list())
    for (int hero : hero_keys(scene))
      for (const auto action : get_tactics_all_info(scene, hero)->items().index_list()) {
        const tactics_info* info = get_tactics_info(scene, hero, action);
        for (int order = 0; order < info->count(); ++order)
          data.items.push_back({scene, hero, action, order, info->get_type(order)});
      }
  return data.serialize();
}

bool tactics_info_mgr::load_from_data(const std::vector<uint8_t>& in_bytes) {
  const std::optional<saved_data> data = saved_data::deserialize(in_bytes);
  // Unreadable bytes return before init, so a failed load leaves the current rules in place.
  if (!data) return false;
  init();
  // Saving and sending are both off, otherwise each loaded row would trigger a write and a server
  // call. Rows with an unknown scene, action or order are skipped, since set_type returns 0 and
  // its result is not needed. Orders absent from the record keep their defaults.
  for (const saved_data::row& r : data->items) set_type(r.scene, r.hero, r.action, r.order, r.type, false, false);
  return true;
}

tactics_dungeon_info* tactics_info_mgr::get_item(int in_scene) const {
  const auto* scene = items_.find_item(in_scene);
  return scene ? scene->get() : nullptr;
}

tactics_all_info* tactics_info_mgr::get_tactics_all_info(int in_scene, int in_hero) const {
  tactics_dungeon_info* scene = get_item(in_scene);
  // Passing true makes this const lookup insert default rules for a new hero, who then also
  // appears in the next save_to_data.
  return scene ? scene->get_item(in_hero, true) : nullptr;
}

tactics_info* tactics_info_mgr::get_tactics_info(int in_scene, int in_hero, int in_action) const {
  tactics_all_info* all = get_tactics_all_info(in_scene, in_hero);
  return all ? all->get_item(in_action) : nullptr;
}

int tactics_info_mgr::get_type(int in_scene, int in_hero, int in_action, int in_order) const {
  const tactics_info* info = get_tactics_info(in_scene, in_hero, in_action);
  return info ? info->get_type(in_order) : tactics_enum::type::NONE;
}

int tactics_info_mgr::set_type(int in_scene, int in_hero, int in_action, int in_order, int in_type,
                               bool in_is_send_server, bool in_is_save) {
  tactics_info* info = get_tactics_info(in_scene, in_hero, in_action);
  // The value is stored as part of this condition, so both the save and the send below happen
  // after memory holds the new type.
  if (!info || info->set_order(in_order, in_type) == 0) return 0;
  if (in_is_save) save();
  if (in_is_send_server) tactics_connect_mgr::instance().tactics_set(in_scene, in_hero, in_action, in_order, in_type);
  return 1;
}

int tactics_info_mgr::reset_item(int in_scene) {
  tactics_dungeon_info* scene = get_item(in_scene);
  if (!scene) return 0;
  // Nothing is saved here. The next lookup of a hero in this scene builds default rules again.
  scene->reset();
  return 1;
}

std::vector<int> tactics_info_mgr::hero_keys(int in_scene) const {
  const tactics_dungeon_info* scene = get_item(in_scene);
  return scene ? scene->hero_list() : std::vector<int>{};
}

tactics_info* tactics_info_mgr::get_battle_tactics_info(int in_team, int in_scene, int in_hero, int in_action) {
  using ns_scene::scene_enum;
  // Both guild scenes use the rules set up for GUILD_BATTLE, so a player's hero in
  // GUILD_BATTLE_MONSTER reads the GUILD_BATTLE entry.
  const int party_scene = in_scene == scene_enum::GUILD_BATTLE_MONSTER ? scene_enum::GUILD_BATTLE : in_scene;
  if (in_team == ns_team::team_enum::ENEMY_TEAM) {
    // The test uses the scene as passed in, not the mapped one, so the enemy side in
    // GUILD_BATTLE_MONSTER gets null instead of the guild opponent's rules.
    if (in_scene != scene_enum::PVP_BASIC && in_scene != scene_enum::GUILD_BATTLE) return nullptr;
    return tactics_info_mgr_enemy::instance().get_tactics_info(party_scene, in_hero, in_action);
  }
  return tactics_info_mgr_my::instance().get_tactics_info(party_scene, in_hero, in_action);
}

// --- the player's side ----------------------------------------------------------

tactics_info_mgr_my::tactics_info_mgr_my() : tactics_info_mgr(ns_team::team_enum::MY_TEAM) {}

tactics_info_mgr_my& tactics_info_mgr_my::instance() {
  static tactics_info_mgr_my mgr;
  return mgr;
}

void tactics_info_mgr_my::init() {
  // The base version is named explicitly to rebuild the scene map. The team-wide kinds are emptied
  // afterwards, so a load or reset returns them to UNIT.
  tactics_info_mgr::init();
  all_attack_type_items_.reset();
  all_move_type_items_.reset();
}

int tactics_info_mgr_my::get_all_attack_type(int in_battle_type) const {
  return all_attack_type_items_.get_item(in_battle_type);
}
int tactics_info_mgr_my::get_all_move_type(int in_battle_type) const {
  return all_move_type_items_.get_item(in_battle_type);
}

int tactics_info_mgr_my::set_all_attack_type(int in_battle_type, int in_kind) {
  // An unset battle type reads as UNIT, so choosing UNIT there returns 0 and adds no entry.
  if (get_all_attack_type(in_battle_type) == in_kind) return 0;
  all_attack_type_items_.add(in_battle_type, in_kind);
  return 1;
}

int tactics_info_mgr_my::set_all_move_type(int in_battle_type, int in_kind) {
  if (get_all_move_type(in_battle_type) == in_kind) return 0;
  all_move_type_items_.add(in_battle_type, in_kind);
  return 1;
}

void tactics_info_mgr_my::set_tactics_all_attack_type(int in_kind) {
  // Choosing the current kind again stops here, so it neither raises the event nor arms the
  // tutorial reset. For a real change the kind is stored before the event, and a listener that
  // reads it back sees the new one.
  if (set_all_attack_type(current_battle_type_, in_kind) == 0) return;
  tactics_mgr::instance().dispatch_tactics_all_attack_select(in_kind, team());
  if (is_tutorial_playing(ns_tutorial::tutorial_enum::TACTICS_ALL_ATTACK)) need_reset_all_attack_type_ = true;
}

void tactics_info_mgr_my::set_tactics_all_move_type(int in_kind) {
  if (set_all_move_type(current_battle_type_, in_kind) == 0) return;
  tactics_mgr::instance().dispatch_tactics_all_move_select(in_kind, team());
  if (is_tutorial_playing(ns_tutorial::tutorial_enum::TACTICS_ALL_MOVE)) need_reset_all_move_type_ = true;
}

int tactics_info_mgr_my::reset_if_need() {
  // The flag is lowered first so the reset runs once per tutorial choice. The plain setter is used
  // because set_tactics_all_attack_type would write to the current battle type, raise the event
  // and could arm the flag again.
  if (need_reset_all_attack_type_) {
    need_reset_all_attack_type_ = false;
    set_all_attack_type(map::map_enum::OFFENSE, tactics_enum::all_attack_type::UNIT);
  }
  if (need_reset_all_move_type_) {
    need_reset_all_move_type_ = false;
    set_all_move_type(map::map_enum::DEFENSE, tactics_enum::all_move_type::UNIT);
  }
  return 1;
}

void tactics_info_mgr_my::set_tutorial_check(tutorial_check in_check) { tutorial_check_ = std::move(in_check); }

bool tactics_info_mgr_my::is_tutorial_playing(int in_tutorial) const {
  // An installed check replaces the tutorial manager completely; the two answers are not combined.
  if (tutorial_check_) return tutorial_check_(in_tutorial);
  return ns_tutorial::tutorial_mgr::instance().is_playing({static_cast<ns_tutorial::tutorial_enum::index>(in_tutorial)});
}

// Only the team-wide kinds are dropped; the rules of each hero stay, unlike with init.
int tactics_info_mgr_my::reset_tactics_all() {
  all_attack_type_items_.reset();
  all_move_type_items_.reset();
  return 1;
}

// --- the opponent's side --------------------------------------------------------

tactics_info_mgr_enemy::tactics_info_mgr_enemy() : tactics_info_mgr(ns_team::team_enum::ENEMY_TEAM) {}

tactics_info_mgr_enemy& tactics_info_mgr_enemy::instance() {
  static tactics_info_mgr_enemy mgr;
  return mgr;
}

}  // namespace ns_tactics
