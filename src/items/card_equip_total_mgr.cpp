/*
 * Checks a placement, asks the player first when it would take a card out of another guild deck,
 * and then carries it out. An unforced request has its stage resolved and its rule checked before
 * it goes to the popup or straight to run. The popup carries the placement as a list of values,
 * and confirming it leads through equip_set_internal to the same run. Region decks are reached
 * through functions in card_links, which are tested for being set before use, while scene decks
 * belong to the player's store.
 */
#include "items/card_equip_total_mgr.h"

#include <memory>
#include <string>

#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_links.h"
#include "items/card_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_card_equip {

namespace {

using ns_card::card_links;

bool is_guild_scene(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_guild_scene(in_scene);
}

// The stage when it is one of the player's regions in a guild scene, else -1.
int32_t my_region(int32_t in_scene, int32_t in_stage) {
  const auto& convert = card_links::instance().convert_stage_index_using_my_region;
  if (!is_guild_scene(in_scene) || !convert) return -1;
  return convert(in_scene, in_stage);
}

// -1 covers both a card that is in no region deck and a lookup function that is not set.
int32_t region_holding(int32_t in_inventory_index) {
  const auto& stage_of = card_links::instance().guild_stage_of;
  return stage_of ? stage_of(in_inventory_index) : -1;
}

// A placement into one of the guild's region decks rather than a scene's set.
bool is_region(const placement& p) { return (p.stage >= 0 && p.is_force) || my_region(p.scene, p.stage) >= 0; }

// Without the guild's owner the card's place there is unknown: nothing is
// taken off a deck nor sent.
bool has_guild_owner(const placement& p) {
  const card_links& links = card_links::instance();
  // A guild scene needs the function that takes cards off guild decks, and a region placement also
  // needs the one that fills them. A plain scene placement needs neither.
  if (is_guild_scene(p.scene) && !links.guild_reset_slot) return false;
  return !is_region(p) || links.guild_equip_set;
}

}  // namespace

// The order must match from_list: five int32_t values, then five bools.
std::vector<std::any> placement::to_list() const {
  return {scene, stage, set, slot, inventory_index, is_send_server, is_refresh, need_notice, need_fail_notice,
          is_force};
}

bool placement::from_list(const std::vector<std::any>* in_list, placement& out) {
  if (!in_list || in_list->size() < 10) return false;
  const auto& l = *in_list;
  // The pointer form of any_cast gives null for a wrong type, while the value form used below
  // throws. Testing all ten first means a bad list returns false and leaves out untouched.
  for (size_t i = 0; i < 5; ++i)
    if (!std::any_cast<int32_t>(&l[i])) return false;
  for (size_t i = 5; i < 10; ++i)
    if (!std::any_cast<bool>(&l[i])) return false;
  out = {std::any_cast<int32_t>(l[0]), std::any_cast<int32_t>(l[1]), std::any_cast<int32_t>(l[2]),
         std::any_cast<int32_t>(l[3]), std::any_cast<int32_t>(l[4]), std::any_cast<bool>(l[5]),
         std::any_cast<bool>(l[6]),    std::any_cast<bool>(l[7]),    std::any_cast<bool>(l[8]),
         std::any_cast<bool>(l[9])};
  return true;
}

// Only the player's team can place, and the guild monster battle has no decks here. Without force
// the given stage is replaced by my_region, so a stage that is not one of the player's regions
// becomes -1 and the card goes to the scene's set. With force the stage is kept and neither the
// check nor the popup of this method runs.
bool util_equip_set::equip_set(ns_team::team_enum::team_type in_team, const placement& in_placement) {
  if (in_team != ns_team::team_enum::MY_TEAM || in_placement.scene == ns_scene::scene_enum::GUILD_BATTLE_MONSTER) return false;
  placement p = in_placement;
  if (!p.is_force) {
    p.stage = my_region(p.scene, p.stage);
    if (!check_set_enable(p)) return false;
    if (is_guild_scene(p.scene)) {
      const int32_t held_in = region_holding(p.inventory_index);
      // A card held in region 3 and meant for region 5, or for the guild battle deck at stage -1,
      // needs confirmation. If it is already in region 3 and only changes slot there, no question
      // is asked.
      if (held_in >= 0 && held_in != p.stage) return show_set_confirm_popup(held_in, p);
      // The opposite move: the card sits in the guild battle deck, which has the single set 0, and
      // is going to a region. The -1 makes the popup name the guild battle instead of a region.
      if (p.stage >= 0 && card_equip_info_mgr_my::instance().is_equipped(p.scene, 0, p.inventory_index))
        return show_set_confirm_popup(-1, p);
    }
  }
  return run(p);
}

// A stage of 0 or more is judged by the guild's rule, -1 by the player's store, and lower values
// are refused. If the guild's rule is not set, the answer is no.
bool util_equip_set::check_set_enable(const placement& p) const {
  if (p.stage >= 0) {
    const auto& check = card_links::instance().guild_check_equip_set_enable;
    return check && check(p.stage, p.slot, p.inventory_index, p.need_fail_notice);
  }
  if (p.stage != -1) return false;
  return card_equip_info_mgr_my::instance().chekc_equip_set_enable(p.scene, p.set, p.slot, p.inventory_index,
                                                                   p.need_fail_notice);
}

bool util_equip_set::show_set_confirm_popup(int32_t in_equipped_stage, const placement& in_placement) {
  std::string place;
  if (in_equipped_stage == -1) {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    place = scenes ? scenes->str_name(ns_scene::scene_enum::GUILD_BATTLE) : std::string();
  } else if (const auto& name = card_links::instance().str_stage_name) {
    place = name(in_equipped_stage);
  }
  const lang_mgr& lang = lang_mgr::instance();
  const std::string text =
      ns_goods::filled_text(lang.get_text("GUILD_CARD_EQUIP_CONFIRM"), util_mgr::instance().str_color(place, RED));
  logic::enums::callback_with_obj ok;
  // The callback is bound to this object, which must still exist when the player confirms. The one
  // inside card_equip_total_mgr is part of a static and meets this.
  ok.subscribe(this, &util_equip_set::onConfirm);
  auto params = std::make_shared<std::vector<std::any>>(in_placement.to_list());
  const std::string title = lang.get_text("EQUIP2");
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(title, text, ok, params, {}, nullptr, title, true);
}

// out_subject is the card the notice will name. When a slot is emptied the index is -1, so the
// card is looked up before the deck changes; afterwards the slot could no longer tell which card
// it held.
bool util_equip_set::place(const placement& p, int32_t& out_subject) const {
  const card_links& links = card_links::instance();
  card_equip_info_mgr_my& store = card_equip_info_mgr_my::instance();
  if (is_region(p)) {
    // A card bound for a region leaves the scene's own sets first. If that fails the region is not
    // filled, so the card cannot end up in both.
    if (!card_equip_mgr::is_reset_succ(store.reset_slot(p.scene, p.inventory_index, false))) return false;
    const auto& at = links.guild_inventory_at;
    out_subject = p.inventory_index >= 0 ? p.inventory_index : (at ? at(p.stage, p.slot) : -1);
    return links.guild_equip_set(p.stage, p.slot, p.inventory_index, p.is_send_server, p.need_fail_notice,
                                 p.is_refresh);
  }
  if (p.stage != -1) return false;
  out_subject = p.inventory_index >= 0 ? p.inventory_index : store.get_inventory_index(p.scene, p.set, p.slot);
  return store.equip_set(p.scene, p.set, p.slot, p.inventory_index, p.is_send_server, p.need_fail_notice);
}

bool util_equip_set::equip_set_internal(const std::vector<std::any>* in_list) {
  placement p;
  return placement::from_list(in_list, p) && run(p);
}

// Shared by the direct and the confirmed path. The order matters: the owner test and the rule come
// before the removal, and the removal before the placement.
bool util_equip_set::run(const placement& p) {
  const card_links& links = card_links::instance();
  if (!has_guild_owner(p)) {
    engine::report(TAG, "guild deck placement has no owner in this build; nothing placed");
    return false;
  }
  // In a guild scene the card leaves its other places before it is placed:
  // the placement's own rule decides first, so a refused one moves nothing.
  if (is_guild_scene(p.scene) && !check_set_enable(p)) return false;
  // A result of 0 means the card could not be taken off its other guild decks, and the placement
  // stops here.
  if (is_guild_scene(p.scene) && links.guild_reset_slot(p.inventory_index, p.stage, false) == 0) return false;
  int32_t subject = -1;
  if (!place(p, subject)) return false;
  // The sign of the placement's index chooses between the equip and unequip texts, while subject
  // names the card in both cases.
  if (p.need_notice) show_equip_notice(subject, p.inventory_index >= 0);
  return true;
}

bool util_equip_set::show_equip_notice(int32_t in_inventory_index, bool in_is_placing) const {
  auto card = ns_card::card_info_mgr_my::instance().get_item(in_inventory_index);
  if (!card) return false;
  std::string text = lang_mgr::instance().get_text(in_is_placing ? "EQUIP_NOTICE" : "UNEQUIP_NOTICE");
  ns_goods::fill_text(text, "{0}", ns_card::card_mgr::str_name_with_lv(card.get()));
  // Filling {1} with nothing keeps the marker itself out of the shown text.
  ns_goods::fill_text(text, "{1}", "");
  if (text.empty()) return false;
  return ns_notice::notice_mgr::instance().show_notice(text);
}

card_equip_total_mgr& card_equip_total_mgr::instance() {
  static card_equip_total_mgr mgr;
  return mgr;
}

bool card_equip_total_mgr::equip_set(ns_team::team_enum::team_type in_team, int32_t in_scene, int32_t in_stage,
                                     int32_t in_set, int32_t in_slot, int32_t in_inventory_index,
                                     bool in_is_send_server, bool in_is_refresh, bool in_need_notice,
                                     bool in_need_fail_notice, bool in_is_force) {
  // The values are matched to the fields of placement by position. Five of them are bools in a
  // row, so swapping two here or in the struct would still compile.
  return util_equip_set_.equip_set(in_team, {in_scene, in_stage, in_set, in_slot, in_inventory_index,
                                             in_is_send_server, in_is_refresh, in_need_notice, in_need_fail_notice,
                                             in_is_force});
}

// For a region deck the stage alone selects the deck, and team, scene and set are ignored. -1 is
// returned when the deck or the lookup function does not exist.
int32_t card_equip_total_mgr::get_slot_index(ns_team::team_enum::team_type in_team, int32_t in_scene,
                                             int32_t in_stage, int32_t in_set, int32_t in_inventory_index) const {
  if (in_stage >= 0) {
    const auto& slot_of = card_links::instance().guild_slot_of;
    return slot_of ? slot_of(in_stage, in_inventory_index) : -1;
  }
  const card_equip_info* deck = card_equip_info_mgr::get_info_mgr(in_team).get_equip_info(in_scene, in_set);
  return deck ? deck->get_slot_index(in_inventory_index) : -1;
}

}  // namespace ns_card_equip
