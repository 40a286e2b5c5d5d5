/*
 * Builds the rows from which a slot's hero is chosen, draws them and carries out the choice.
 * remake_items puts the slot's current hero first and the player's other heroes behind it in sort
 * order; every row also carries the current hero for comparison. An item draws the data bound to
 * it and reports its button to the list, which changes the party and hides the popup. A click acts
 * on the indexes saved by the last accepted remake_items, so rows and indexes have to change
 * together.
 */
#include "parties/party_replace_list.h"

#include "engine/game_object.h"
#include "frame/battle_enums.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/shared_enums.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"
#include "parties/party_set_widgets.h"
#include "parties/party_total_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_party::relace {

namespace {

using map::stage_select::party_set::bind_click;
using map::stage_select::party_set::find_obj;
using map::stage_select::party_set::find_ref;
using map::stage_select::party_set::play_click;
using map::stage_select::party_set::set_shown;
using ns_team::team_enum;
using ns_unit::hero::hero_mgr;
using stat_index = ns_unit::stat_enum::index;

// The order must match item::stat, where row 0 is attack, 1 defense and 2 HP; draw_stats uses one
// index for both.
constexpr stat_index ROW_STATS[] = {stat_index::ATTACK, stat_index::DEFENSE, stat_index::HP};

// Without a scene manager no scene counts as a guild scene.
bool is_guild_scene(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_guild_scene(in_scene);
}

// Null for an empty slot (-1) and for a hero that the player's store does not hold.
std::shared_ptr<ns_unit::hero::hero_info> my_hero(int32_t in_hero) {
  if (in_hero < 0) return nullptr;
  return ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero));
}

// A missing hero or missing stats count as 0, so callers can subtract without checking.
float viewed(const item_data::hero_ptr& in_hero, stat_index in_stat) {
  const ns_unit::unit_stat* stats = in_hero ? in_hero->stat() : nullptr;
  return stats ? stats->get_stat_value_for_viewing(in_stat) : 0.0f;
}

}  // namespace

int32_t item_data::hero_index() const { return hero_info_ ? static_cast<int32_t>(hero_info_->index()) : -1; }

// --- the row view ---------------------------------------------------------------

bool item::init() {
  if (!ListViewItem::init()) return false;
  pic_ = find_ref<ns_pic::pic_hero>(this, "pic");
  txt_name_ = find_ref<engine::text>(this, "txt_name");
  txt_info_ = find_ref<engine::text>(this, "txt_info");
  stat_atk_ = find_ref<ns_stat::stat_item_diff>(this, "stat_atk");
  stat_def_ = find_ref<ns_stat::stat_item_diff>(this, "stat_def");
  stat_hp_ = find_ref<ns_stat::stat_item_diff>(this, "stat_hp");
  txt_btn_replace_ = find_ref<engine::text>(this, "btn_replace/txt");
  btn_info_ = find_obj(this, "btn_info");
  txt_equipped_ = find_ref<engine::text>(this, "txt_equipped");
  bind_click<item>(this, "btn_replace", &item::onReplaceClick);
  bind_click<item>(this, "btn_info", &item::onInfoClick);
  return true;
}

ns_stat::stat_item_diff* item::stat(int32_t in_row) const {
  switch (in_row) {
    case 0: return stat_atk_.get();
    case 1: return stat_def_.get();
    case 2: return stat_hp_.get();
    default: return nullptr;
  }
}

// False only when no data is bound. A row whose hero is missing, or has no entry in the hero
// table, is blanked and still counts as drawn.
bool item::refresh() {
  const item_data* row = data().get();
  if (!row || !row->hero_info() || !hero_mgr::instance().get_data(row->hero_index())) {
    set_none();
    return row != nullptr;
  }
  draw_hero(*row);
  return true;
}

void item::draw_hero(const item_data& in_data) {
  const hero_mgr& heroes = hero_mgr::instance();
  const auto table_row = heroes.get_data(in_data.hero_index());
  if (ns_pic::pic_hero* pic = pic_.get()) {
    pic->set_info(static_cast<ns_unit::hero::hero_enum::index>(in_data.hero_index()), in_data.hero_info()->lv(),
                  team_enum::MY_TEAM);
    draw_guild_mark(in_data);
  }
  // Row views are used again for other data, and set_none may have hidden these texts before.
  for (engine::text* txt : {txt_name_.get(), txt_info_.get()}) set_shown(txt, true);
  ns_popup::set_text_if(txt_name_.get(), heroes.str_name_with_job(table_row.get()));
  ns_popup::set_text_if(txt_info_.get(), heroes.str_type_detail(table_row.get()));
  draw_stats(in_data);
  // The empty slot is tested first. With hero 4 in the slot, the row of hero 4 offers "UNEQUIP2"
  // and the others "REPLACE2"; with nobody in it, each row offers "DEPLOY2".
  const char* key = in_data.is_slot_empty() ? "DEPLOY2" : in_data.is_equipped_row() ? "UNEQUIP2" : "REPLACE2";
  ns_popup::set_text_if(txt_btn_replace_.get(), lang_mgr::instance().get_text(key));
  set_shown(btn_info_.get(), true);
  set_shown(txt_equipped_.get(), in_data.is_equipped_row());
}

// The difference to the slot's current hero; 0 for an empty slot.
void item::draw_stats(const item_data& in_data) {
  for (int32_t i = 0; i < 3; ++i) {
    ns_stat::stat_item_diff* widget = stat(i);
    if (!widget) continue;
    set_shown(widget, true);
    const float value = viewed(in_data.hero_info(), ROW_STATS[i]);
    // A row with attack 120 against a slot hero with 100 shows +20, and the slot hero's own row
    // shows 0. The empty slot needs its own case, or the whole value would appear as a gain.
    const float diff = in_data.is_slot_empty() ? 0.0f : value - viewed(in_data.equipped_hero_info(), ROW_STATS[i]);
    widget->set_info_using_diff(ROW_STATS[i], value, diff, true, true);
  }
}

// In a guild scene the mark also counts the player's region parties.
void item::draw_guild_mark(const item_data& in_data) {
  ns_pic::pic_hero* pic = pic_.get();
  // Outside guild scenes the picture keeps the mark that set_info gave it.
  if (!pic || !is_guild_scene(in_data.scene_index())) return;
  const party_total_mgr& parties = party_total_mgr::instance();
  // Asks about the scene without naming a set, unlike is_left_out. Party is tested before joker,
  // so a hero found as both gets the party mark.
  if (parties.is_party(in_data.scene_index(), in_data.hero_index())) {
    pic->set_equip_party();
  } else if (parties.is_joker(in_data.scene_index(), in_data.hero_index())) {
    pic->set_equip_joker();
  } else {
    pic->reset_equip();
  }
}

// The replace button itself stays and is labelled for unequipping; the rest of the row is hidden
// or reset.
void item::set_none() {
  if (ns_pic::pic_hero* pic = pic_.get()) pic->reset();
  for (engine::text* txt : {txt_name_.get(), txt_info_.get(), txt_equipped_.get()}) set_shown(txt, false);
  for (int32_t i = 0; i < 3; ++i) set_shown(stat(i), false);
  set_shown(btn_info_.get(), false);
  ns_popup::set_text_if(txt_btn_replace_.get(), lang_mgr::instance().get_text("UNEQUIP2"));
}

void item::onInfoClick() {
  // A press while the list is scrolling is not taken as a click, and a blank row has no hero to
  // show.
  if (game_info_mgr::instance().is_scrolling() || !data() || !data()->hero_info()) return;
  play_click();
  hero_mgr::instance().show_manage(data()->scene_index(), data()->hero_info().get());
}

// The row does not change the party itself. The click sound plays even if the list then ignores
// the event because it is scrolling.
void item::onReplaceClick() {
  play_click();
  event_replace_click.dispatch(this);
}

void item::dispose() { event_replace_click.clear(); }

// --- the list -------------------------------------------------------------------

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* row = ListViewControllerUI_V::MakeItem(in_template);
  if (!row) return nullptr;
  row->init();
  // Subscribed once, when the view is made. Doing this in remake_items would add a subscription
  // with each rebuild, and one click would then be handled several times.
  row->event_replace_click.subscribe(this, &list::onItemReplaceClick);
  return row;
}

bool list::remake_items(int32_t in_scene, int32_t in_stage, int32_t in_set, int32_t in_slot, int32_t in_sort_type,
                        bool in_is_empty_only) {
  // The data list is created on first use, so the panel may ask for rows before anything else has
  // called Init.
  if (!data_items_) Init();
  if (!data_items_) return false;
  // Comes before the argument check, so a refused call also takes down the rows of the previous
  // slot.
  RecycleAll();
  if (in_scene == -1 || in_set < 0 || in_slot < 0 || in_sort_type == -1) return false;
  scene_index_ = in_scene;
  stage_index_ = in_stage;
  set_index_ = in_set;
  slot_index_ = in_slot;
  const auto rows = hero_mgr::instance().make_hero_data_list(in_sort_type);
  if (!rows) return false;
  const int32_t current = party_total_mgr::instance().get_party_hero_index(team_enum::MY_TEAM, in_scene, in_stage,
                                                                           in_set, in_slot);
  const auto equipped = my_hero(current);
  // The first row carries the popup's scene too, so its info button and guild marks work.
  if (equipped) {
    // Stats are worked out for this scene before the row is made, because both the values and the
    // differences of all rows are read from them. This row is added without asking is_left_out, so
    // the slot's hero stays on view under "empty only".
    equipped->refresh_stat(false, in_scene);
    AddDataItem(std::make_shared<item_data>(in_scene, equipped, equipped));
  }
  for (const auto& row : *rows) {
    const int32_t hero = row ? static_cast<int32_t>(row->hero_index()) : -1;
    // The current hero already has the first row, and heroes not owned give null. With hero 4 in
    // the slot, a sorted list of 7, 4, 2 and hero 2 not owned, the rows are 4, 7.
    const auto info = hero == current ? nullptr : my_hero(hero);
    if (!info || is_left_out(hero, in_is_empty_only)) continue;
    info->refresh_stat(false, in_scene);
    AddDataItem(std::make_shared<item_data>(in_scene, info, equipped));
  }
  // One update after the last row draws the finished list.
  ViewUpdate(true);
  return true;
}

// Under "empty only" a hero is dropped when this set uses it as party member or joker. In a guild
// scene a hero stationed in a region is dropped too, provided region_of_hero is linked.
bool list::is_left_out(int32_t in_hero, bool in_is_empty_only) const {
  if (!in_is_empty_only) return false;
  const party_info_mgr& store = party_info_mgr_my::instance();
  if (store.is_party(scene_index_, set_index_, in_hero) || store.is_joker(scene_index_, set_index_, in_hero))
    return true;
  const auto& region_of = party_links::instance().region_of_hero;
  return is_guild_scene(scene_index_) && region_of && region_of(in_hero) != -1;
}

void list::onItemReplaceClick(item* in_item) {
  if (!in_item || !in_item->data() || game_info_mgr::instance().is_scrolling()) return;
  const item_data& row = *in_item->data();
  // Pressing the button on the slot's own hero sends -1, which empties the slot; another row sends
  // its hero to take the place.
  const int32_t hero = row.is_equipped_row() ? -1 : row.hero_index();
  party_total_mgr::instance().party_set(true, team_enum::MY_TEAM, scene_index_, stage_index_, set_index_, slot_index_,
                                        hero, true, true, true, true, false);
  // The popup closes whatever party_set did, as its result is not looked at here.
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::PARTY_REPLACE, true);
}

}  // namespace ns_party::relace
