/*
 * Draws one scene and set of the player's parties and keeps the picture in step with party_mgr.
 * party_set_load::refresh stores the scene and set, picks tabs and background, then dispatches an
 * item refresh, on which the grid, the joker row and the preview redraw themselves. Set changes
 * and party refreshes lead back to refresh, while item refreshes only update the count. Hero
 * clicks leave as party_mgr events, so the slot lists need not know who handles them.
 */
#include "parties/party_load_set.h"

#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"
#include "parties/party_load_control.h"
#include "parties/party_mgr.h"
#include "parties/party_set_hero_brief.h"
#include "parties/party_set_links.h"
#include "parties/party_set_widgets.h"
#include "ui/layout_refresh.h"
#include "ui/popup_mgr.h"

namespace ns_party::load {

namespace {

namespace ps = map::stage_select::party_set;
using S = ns_scene::scene_enum;
using ns_party::party_enum;

party_mgr& party() { return party_mgr::instance(); }

const ns_party::party_info* set_of(int32_t in_scene, int32_t in_set) {
  return party_info_mgr_my::instance().get_party_info(in_scene, in_set);
}

// A link nobody has set is skipped, so the ground then stays as it was.
template <class F, class... Args>
void call_link(const F& in_link, Args... in_args) {
  if (in_link) in_link(in_args...);
}

// Without a scene_mgr only PVP_BASIC and INFINITY_TOWER count here; a dungeon or dark eye scene
// then falls through to the checks in refresh_place.
bool is_drawn_by_scene(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const bool is_mode = scenes && (scenes->is_dungeon(in_scene) || scenes->is_dark_eye(in_scene));
  return is_mode || in_scene == S::PVP_BASIC || in_scene == S::INFINITY_TOWER;
}

}  // namespace

// --- the grid and the joker row ------------------------------------------------

bool party_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(party().event_party_item_refresh, this, &party_list::onRefresh);
  return true;
}

bool party_list::remove_event() { return ComponentCustomCallback::remove_event(); }

void party_list::hook(ps::party_item* in_item) { in_item->event_click.subscribe(this, &party_list::onItemClick); }

void party_list::onRefresh(int32_t in_scene, int32_t in_set, bool) {
  // A refresh that is turned down leaves is_full_ at its last value; one that goes through without
  // stored party info sets it to false.
  if (!refresh_from_store(in_scene, in_set, true)) return;
  const ns_party::party_info* info = set_of(in_scene, in_set);
  is_full_ = info && info->is_party_full();
}

void party_list::onItemClick(ps::party_item* in_item) {
  // Slots with hero index -1 do not react. The equip type tells the listeners where the hero was
  // picked; the joker row sends FROM_JOKER instead.
  if (in_item && in_item->hero_index() != -1)
    party().dispatch_party_equip_select(in_item->hero_index(), party_enum::equip_type::FROM_PARTY);
}

void joker_list::awake() {
  init();
  add_event();
}

bool joker_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(party().event_party_item_refresh, this, &joker_list::onRefresh);
  return true;
}

bool joker_list::remove_event() { return ComponentCustomCallback::remove_event(); }

void joker_list::hook(ps::joker_item* in_item) { in_item->event_click.subscribe(this, &joker_list::onItemClick); }

void joker_list::onRefresh(int32_t in_scene, int32_t in_set, bool) {
  if (!refresh_from_store(in_scene, in_set, false)) return;
  // Runs after each redraw, so the slots just drawn do not offer to unequip their joker here.
  for (const auto& item : items_)
    if (ps::joker_item* joker = item.get()) joker->set_visible_unequip(false);
}

void joker_list::onItemClick(ps::joker_item* in_item) {
  if (in_item && in_item->hero_index() != -1)
    party().dispatch_party_equip_select(in_item->hero_index(), party_enum::equip_type::FROM_JOKER);
}

bool overview::add_event() {
  if (!overview_abstract::add_event()) return false;
  // party_set_load::refresh dispatches with force false, and it is this listener that redraws the
  // preview then.
  listen(party().event_party_item_refresh, this, &overview::onLoadRefresh);
  return true;
}

void overview::onLoadRefresh(int32_t in_scene, int32_t in_set, bool in_is_force) {
  // A forced refresh was drawn by the base already.
  if (!in_is_force) refresh_unit(in_scene, in_set);
}

void tab_team_pvp_basic::init_tab() {
  const auto& name = party_links::instance().arena_set_name;
  // Sets count from 0 and node names from 1: set 0 is item_set1. Without the arena_set_name link
  // the captions are empty.
  for (int32_t set = 0; set < 2; ++set)
    init_tab_internal(set, owner(), "item_set" + std::to_string(set + 1), name ? name(set) : std::string());
}

// --- the view ------------------------------------------------------------------

void party_set_load::init() {
  bg_ = owner()->find_child("bg");
  field_ = owner()->find_child("field");
  txt_count_ = ps::find_ref<engine::text>(this, "txt_count");
  hero_brief_ = ps::find_ref<ps::hero_brief>(this, "hero_brief");
  tab_team_normal_ = ps::find_ref<ps::tab_team>(this, "tab_team_normal");
  tab_team_pvp_basic_ = ps::find_ref<tab_team_pvp_basic>(this, "tab_team_pvp_basic");
  img_line_tab_normal_ = owner()->find_child("img_line_tab_normal");
  img_line_tab_pvp_basic_ = owner()->find_child("img_line_tab_pvp_basic");
  card_control_ = ps::find_ref<card_control>(this, "card_control");
  for (ps::tab_team_abstract* tabs :
       {static_cast<ps::tab_team_abstract*>(tab_team_normal_.get()), static_cast<ps::tab_team_abstract*>(tab_team_pvp_basic_.get())})
    if (tabs) tabs->set_is_in_party_load(true);
  ps::bind_click<party_set_load>(this, "btn_joker_help", &party_set_load::onJokerHelpClick);
  ps::bind_click<party_set_load>(this, "layer", &party_set_load::onLayerClick);
}

bool party_set_load::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(party().event_current_set_index_set, this, &party_set_load::onCurrentSetIndexSet);
  listen(party().event_party_refresh, this, &party_set_load::onPartyRefresh);
  listen(party().event_party_item_refresh, this, &party_set_load::onPartyItemRefresh);
  return true;
}

bool party_set_load::remove_event() { return ComponentCustomCallback::remove_event(); }

bool party_set_load::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  return refresh(util.convert_to_type<int32_t>(in_obj_list, 0, -1), util.convert_to_type<int32_t>(in_obj_list, 1, -1));
}

bool party_set_load::refresh(int32_t in_scene, int32_t in_set) {
  // Stored first because refresh_tabs, refresh_place and the filter in onPartyItemRefresh read
  // them.
  scene_index_ = in_scene;
  set_index_ = in_set;
  if (ps::hero_brief* brief = hero_brief_.get()) brief->set_scene_index(in_scene);
  refresh_tabs();
  // A scene that cannot be drawn ends here: the new scene, set and tabs are already in place, but
  // no item refresh goes out and the count and cards are not updated.
  if (!refresh_place()) return false;
  layout_refresh::dispatch_refresh();
  party().dispatch_party_item_refresh(in_scene, in_set, false);
  party().dispatch_tab_team_refresh(in_set);
  refresh_count();
  // The cards get 0 whichever party set is shown; in_set is not passed on.
  if (card_control* cards = card_control_.get()) cards->refresh(in_scene, 0);
  return true;
}

void party_set_load::refresh_tabs() {
  // PVP_BASIC shows the arena tabs, GUILD_BATTLE neither row, and every other scene the normal
  // tabs.
  const bool is_pvp = scene_index_ == S::PVP_BASIC;
  const bool is_normal = !is_pvp && scene_index_ != S::GUILD_BATTLE;
  ps::set_shown(tab_team_normal_.get(), is_normal);
  ps::set_shown(img_line_tab_normal_.get(), is_normal);
  ps::set_shown(tab_team_pvp_basic_.get(), is_pvp);
  ps::set_shown(img_line_tab_pvp_basic_.get(), is_pvp);
}

bool party_set_load::refresh_place() {
  const auto& links = ps::party_set_links::instance();
  if (is_drawn_by_scene(scene_index_)) {
    call_link(links.bg_set_scene, bg_.get(), scene_index_);
    call_link(links.field_set_scene, field_.get(), scene_index_);
    return true;
  }
  // GAME and GUILD_BATTLE are drawn with stage 0; a scene of no known kind leaves both grounds
  // alone and makes refresh return false.
  if (scene_index_ != S::GAME && scene_index_ != S::GUILD_BATTLE) return false;
  call_link(links.bg_set_stage, bg_.get(), 0);
  call_link(links.field_set_stage, field_.get(), 0);
  return true;
}

void party_set_load::refresh_count() {
  engine::text* txt = txt_count_.get();
  if (!txt) return;
  const ns_party::party_info* info = set_of(scene_index_, set_index_);
  // Hidden without party info; otherwise a count of 5 with a maximum of 9 reads 5/9.
  ps::set_shown(txt, info != nullptr);
  if (info)
    txt->set_text(std::to_string(info->party_count()) + "/" + std::to_string(info->max_party_count()));
}

void party_set_load::set_visible_card(bool in_is_visible) { ps::set_shown(card_control_.get(), in_is_visible); }

int32_t party_set_load::card_set_index() const {
  const card_control* cards = card_control_.get();
  return cards ? cards->card_set_index() : -1;
}

// The event names no scene, so the set is taken for the scene already shown; negative sets are
// ignored.
void party_set_load::onCurrentSetIndexSet(int32_t in_set) {
  if (in_set >= 0) refresh(scene_index_, in_set);
}

// Only the scene has to match: a refresh of another set in it switches the view to that set.
void party_set_load::onPartyRefresh(int32_t in_scene, int32_t in_set, bool) {
  if (in_scene == scene_index_ && in_set >= 0) refresh(in_scene, in_set);
}

// Updates the count alone: refresh dispatches this same event, so calling refresh from here would
// never end.
void party_set_load::onPartyItemRefresh(int32_t in_scene, int32_t in_set, bool) {
  if (in_scene == scene_index_ && in_set == set_index_) refresh_count();
}

void party_set_load::onJokerHelpClick() {
  ps::play_click();
  const lang_mgr& lang = lang_mgr::instance();
  ns_popup::popup_mgr::instance().show_common_big_popup(lang.get_text("JOKER"), lang.get_text("JOKER_HELP"));
}

void party_set_load::onLayerClick() { party().dispatch_party_equip_cancel(); }

}  // namespace ns_party::load
