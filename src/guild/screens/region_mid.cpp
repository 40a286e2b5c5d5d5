/*
 * Fills the middle of the panel for one region, working through child widgets that stage_mid finds
 * once in awake. stage_mid::refresh looks up the region's stage and guild records, then runs one
 * step per widget; a step whose widget is absent returns false and does not stop the others.
 * Ownership, asked of guild_stage_info_mgr, decides whether the start and give-up buttons show and
 * which cards fill the row. card_list keeps the scene and region of its last defence row, which
 * onRefresh compares and reuses.
 */
#include "guild/screens/region_mid.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/util_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/defence/guild_card_equip_info_mgr.h"
#include "guild/defence/guild_party_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/screens/region_preview.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"
#include "world_map/stage_data.h"
#include "world_map/stage_data_mgr.h"

namespace ns_guild::select::stage {

// --- start button -----------------------------------------------------------------------------

void btn_start::awake() { txt_ = ns_popup::find_widget<engine::text>(owner(), "txt", "ns_guild.select.stage.btn_start"); }

// A null stage still goes through set_text, which blanks the label, so no name from an earlier
// region stays on the button.
bool btn_start::refresh(const map::stage_data* in_stage) {
  set_text(in_stage);
  return in_stage != nullptr;
}

void btn_start::set_text(const map::stage_data* in_stage) { set_text(in_stage ? in_stage->name() : std::string()); }

void btn_start::set_text(const std::string& in_name) { ns_popup::set_text_if(txt_.get(), in_name); }

// --- card row ---------------------------------------------------------------------------------

bool card_item::set_info(int32_t in_slot, int32_t in_scene, int32_t in_stage, card_ptr in_card) {
  stage_index_ = in_stage;
  return card_item_abstract::set_info(in_slot, in_scene, std::move(in_card));
}

void card_item::onClick() {
  ns_popup::links::play_click_sound();
  ns_card::card_mgr::instance().show_manage_guild(stage_index_, ns_card::card_mgr::manage_tab::PARTY, -1);
}

// Rebuilds the row from the region's defence set. The old cards are disposed before the checks, so
// a false result leaves the row empty instead of showing another region's cards.
bool card_list::refresh_region(int32_t in_scene, int32_t in_stage) {
  init();
  dispose_items();
  if (prefab_item().empty() || in_stage < 0) return false;
  const auto* set = ns_guild_card_equip::guild_card_equip_info_mgr::instance().get_item(in_stage, true);
  if (!set) return false;
  // A negative inventory index marks a slot without a card. With slots 0, 1, 2 holding inventory
  // indexes 5, -1, 8, the row is built with cards for slots 0 and 2, each keeping its own slot
  // number; with -1 in all three, nothing is built.
  bool any = false;
  for (const int32_t slot : set->index_list()) any = any || set->get_inventory_index(slot) >= 0;
  if (!any) return false;
  // Both indexes must be set before the loop below, because make_item takes no region argument and
  // reads stage_index_ for the card it creates.
  scene_index_ = in_scene;
  stage_index_ = in_stage;
  const ns_card::card_info_mgr_my& owned = ns_card::card_info_mgr_my::instance();
  for (const int32_t slot : set->index_list()) {
    const int32_t inventory_index = set->get_inventory_index(slot);
    if (inventory_index >= 0) make_item(slot, in_scene, owned.get_item(inventory_index));
  }
  lay_out_items();
  return true;
}

// Refreshes for another scene are ignored. A negative stage_index_ means that no defence row has
// been built yet, so the call goes to the base refresh instead.
void card_list::onRefresh(int32_t in_scene) {
  if (in_scene != scene_index_) return;
  if (stage_index_ < 0) refresh(in_scene, -1);
  else refresh_region(in_scene, stage_index_);
}

bool card_list::make_item(int32_t in_slot, int32_t in_scene, const card_ptr& in_card) {
  engine::game_object* made = engine::instantiate(prefab_item(), owner());
  auto* item = made ? made->get_component<card_item>() : nullptr;
  if (!item) {
    // A prefab without a card_item component is destroyed at once, so no stray object is left
    // under the row.
    if (made) engine::destroy(made);
    return false;
  }
  item->set_info(in_slot, in_scene, stage_index_, in_card);
  add_item(item);
  return true;
}

// --- middle -----------------------------------------------------------------------------------

void stage_mid::awake() {
  overview_ = ns_popup::find_widget<overview>(owner(), "overview", TAG);
  card_ = ns_popup::find_widget<card_list>(owner(), "card", TAG);
  btn_start_ = ns_popup::find_widget<btn_start>(owner(), "btn_start", TAG);
  btn_give_up_ = owner()->find_child("btn_give_up");
  reward_take_ = ns_popup::find_widget<reward_take>(owner(), "btn_reward_take", TAG);
}

bool stage_mid::refresh(int32_t in_scene, int32_t in_stage) {
  if (in_scene == -1 || in_stage < 0) return false;
  const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(in_stage);
  if (!stage) return false;
  // Only the stage record is required. The step results are not combined, so true means that the
  // region was found, not that each widget was shown.
  const guild_stage_info_ptr item = guild_stage_info_mgr::instance().get_item(in_stage, true);
  refresh_overview(stage.get());
  refresh_start_btn(stage.get());
  refresh_give_up_btn(stage.get());
  refresh_reward(item.get());
  refresh_card(in_scene, in_stage);
  return true;
}

bool stage_mid::refresh_overview(const map::stage_data* in_stage) {
  return overview_ && overview_->refresh(in_stage);
}

// Returns whether the button is shown, not whether its label was set. It is hidden for a region of
// the player's team; a null stage shows it with an empty label.
bool stage_mid::refresh_start_btn(const map::stage_data* in_stage) {
  btn_start* start = btn_start_.get();
  if (!start) return false;
  const bool is_shown = !in_stage || !guild_stage_info_mgr::instance().is_guild_my_team_region(in_stage->index());
  start->owner()->set_active(is_shown);
  if (is_shown) start->refresh(in_stage);
  return is_shown;
}

bool stage_mid::refresh_give_up_btn(const map::stage_data* in_stage) {
  engine::game_object* give_up = btn_give_up_.get();
  if (!give_up) return false;
  // Unlike the start button, this one tests the player's own region rather than the team's, and a
  // null stage hides it.
  const bool is_shown = in_stage && guild_stage_info_mgr::instance().is_guild_my_region(in_stage->index());
  give_up->set_active(is_shown);
  return is_shown;
}

bool stage_mid::refresh_reward(const guild_stage_info* in_item) {
  reward_take* reward = reward_take_.get();
  if (!reward) return false;
  // set_info both fills the button and decides its visibility, so it has to run before set_active.
  const bool is_shown = reward->set_info(in_item);
  reward->owner()->set_active(is_shown);
  return is_shown;
}

bool stage_mid::refresh_card(int32_t in_scene, int32_t in_stage) {
  card_list* cards = card_.get();
  if (!cards) return false;
  if (guild_stage_info_mgr::instance().is_guild_my_region(in_stage)) return cards->refresh_region(in_scene, in_stage);
  return cards->refresh(in_scene, -1);
}

bool stage_mid::refresh_overview_enemy(const ns_party::party_list& in_list) {
  return overview_ && overview_->refresh_right_team(&in_list);
}

}  // namespace ns_guild::select::stage
