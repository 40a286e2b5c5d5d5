/*
 * Fills, shows and hides the panel for one picked hero of the player. A pick event stores the hero
 * index, shows the panel and reads name, level text, stats and equipment from the managers; a
 * cancel, or a party or region refresh, hides it and drops the index. The stat and equipment rows
 * are made from templates by start or by the first refresh, whichever runs first. The brief's
 * hero_index_ is -1 while nothing is picked, and its scene index has to be set before a pick,
 * because the equipment slots refuse scene -1.
 */
#include "parties/party_set_hero_brief.h"

#include <string>

#include "abilities/stat_item.h"
#include "engine/templates.h"
#include "frame/battle_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "parties/party_set_links.h"
#include "ui/popup_widgets.h"

namespace map::stage_select::party_set {

namespace {

using hero_id = ns_unit::hero::hero_enum::index;
using ns_unit::hero::hero_mgr;

// A negative index gives null before the cast to the hero enum, so callers test one pointer for
// both no pick and no record.
std::shared_ptr<ns_unit::hero::hero_info> my_hero(int32_t in_hero_index) {
  if (in_hero_index < 0) return nullptr;
  return ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<hero_id>(in_hero_index));
}

constexpr ns_unit::stat_enum::index BRIEF_STATS[] = {ns_unit::stat_enum::ATTACK, ns_unit::stat_enum::DEFENSE,
                                                     ns_unit::stat_enum::HP};

template <class T>
T* make_from(const std::string& in_template, engine::game_object* in_parent, const std::string& in_name) {
  if (in_template.empty() || !engine::has_template(in_template)) return nullptr;
  engine::game_object* obj = engine::instantiate(in_template, in_parent);
  T* made = obj ? obj->get_component<T>() : nullptr;
  // A template without the component T counts as a failure too; the new object is discarded so
  // that it does not stay under the parent.
  if (!made) {
    discard(obj);
    return nullptr;
  }
  obj->set_name(in_name);
  return made;
}

}  // namespace

// --- stats --------------------------------------------------------------------------

void stat_list::start() { make_items(); }

// Called from both start and refresh, so a list that already has rows is left alone. A row that
// cannot be made is skipped, not stored as null; if none could be made, the next call tries again.
void stat_list::make_items() {
  if (!items_.empty()) return;
  for (int i = 0; i < 3; ++i)
    if (auto* row = make_from<ns_stat::stat_item>(item_template_, owner(), "item" + std::to_string(i)))
      items_.emplace_back(row);
}

bool stat_list::refresh(int32_t in_scene, int32_t in_hero_index) {
  const auto info = my_hero(in_hero_index);
  if (!info) return false;
  make_items();
  // The stats are brought up to date for this scene before stat() is read below, as the same hero
  // is shown for different scenes.
  info->refresh_stat(false, in_scene);
  const ns_unit::unit_stat* stats = info->stat();
  size_t row = 0;
  for (ns_unit::stat_enum::index stat : BRIEF_STATS) {
    // Row 0 takes ATTACK, row 1 DEFENSE and row 2 HP; with fewer rows made, the remaining stats
    // are dropped.
    if (row >= items_.size()) break;
    ns_stat::stat_item* item = items_[row++].get();
    if (item) item->set_info(stat, stats ? stats->get_stat_value_for_viewing(stat) : 0.0f, true, true);
  }
  return true;
}

// --- equipment ----------------------------------------------------------------------

void equipment_item::awake() {
  img_symbol_ = find_ref<engine::image>(this, "img_symbol");
  pic_ = find_ref<ns_pic::pic_equipment>(this, "pic");
  bind_click<equipment_item>(this, "", &equipment_item::onClick);
}

// Works only after set_equipment_type, since the type starts at -1 and is refused. An empty slot
// still returns true; false means that the arguments or the type were unusable and nothing
// changed.
bool equipment_item::set_info(int32_t in_scene, int32_t in_hero_index) {
  if (in_scene == -1 || in_hero_index < 0 || equipment_type_ < 0) return false;
  inventory_index_ = ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_inventory_index(
      in_scene, in_hero_index, equipment_type_);
  if (inventory_index_ < 0) {
    set_shown(pic_.get(), false);
    const bool is_weapon = equipment_type_ == static_cast<int32_t>(ns_equipment::equipment_enum::type::WEAPON);
    // Only the weapon slot's symbol depends on the hero, through its weapon sub type; the other
    // slots pass -1.
    const int32_t kind = is_weapon ? ns_equipment::equipment_mgr::instance().get_weapon_sub_type(in_hero_index) : -1;
    if (engine::image* symbol = img_symbol_.get()) {
      symbol->set_sprite(ns_equipment::equipment_mgr::get_pic_slot_symbol(equipment_type_, kind));
      set_shown(symbol, true);
    }
    return true;
  }
  set_shown(img_symbol_.get(), false);
  if (ns_pic::pic_equipment* pic = pic_.get()) {
    set_shown(pic, true);
    pic->set_info(inventory_index_, ns_team::team_enum::MY_TEAM, in_scene);
  }
  return true;
}

void equipment_item::onClick() {
  // An empty slot ignores the tap before the click sound, so it stays silent.
  if (inventory_index_ < 0) return;
  play_click();
  ns_equipment::equipment_mgr::instance().show_overview_have(inventory_index_, ns_team::team_enum::MY_TEAM, false);
}

void equipment_list::start() { make_items(); }

void equipment_list::make_items() {
  if (!items_.empty()) return;
  for (int32_t type = 0; type < SLOT_COUNT; ++type)
    if (auto* item = make_from<equipment_item>(item_template_, owner(), "item" + std::to_string(type))) {
      // The loop number is both the name and the equipment type: 2 gives "item2" with type 2.
      // get_item and set_info rely on this type.
      item->set_equipment_type(type);
      items_.emplace_back(item);
    }
}

// Searches by type and not by position, because a slot that could not be made leaves no gap:
// without type 1, type 2 sits at position 1.
equipment_item* equipment_list::get_item(int32_t in_type) const {
  for (const auto& item : items_)
    if (item && item->equipment_type() == in_type) return item.get();
  return nullptr;
}

bool equipment_list::refresh(int32_t in_scene, int32_t in_hero_index) {
  if (in_scene == -1 || in_hero_index < 0) return false;
  make_items();
  for (const auto& item : items_)
    if (item) item->set_info(in_scene, in_hero_index);
  return true;
}

// --- the brief ------------------------------------------------------------------------

void hero_brief::awake() {
  txt_name_ = find_ref<engine::text>(this, "txt_name");
  txt_lv_info_ = find_ref<engine::text>(this, "txt_lv_info");
  stat_ = find_ref<stat_list>(this, "stat");
  equipment_ = find_ref<equipment_list>(this, "equipment");
  bind_click<hero_brief>(this, "btn_detail", &hero_brief::onDetailClick);
  bind_click<hero_brief>(this, "btn_equip_auto", &hero_brief::onEquipmentEquipAutoClick);
  add_event();
  // Hidden until a pick shows it; it wakes shown so that it hears the pick.
  owner()->set_active(false);
}

bool hero_brief::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_party::party_mgr& party = ns_party::party_mgr::instance();
  listen(party.event_party_equip_select, this, &hero_brief::onEquipSelect);
  listen(party.event_party_equip_cancel, this, &hero_brief::onEquipCancel);
  listen(party.event_party_item_refresh, this, &hero_brief::onItemRefresh);
  listen(region_party_events::instance().event_party_item_refresh, this, &hero_brief::onRegionRefresh);
  listen(ns_equipment::equipment_mgr::instance().event_refresh, this, &hero_brief::onEquipmentRefresh);
  return true;
}

bool hero_brief::remove_event() { return ComponentCustomCallback::remove_event(); }

// The index is stored before refresh, which reads it. Picking another hero while the panel is open
// simply runs this again, with no hide between.
void hero_brief::onEquipSelect(int32_t in_hero_index, ns_party::party_enum::equip_type) {
  if (in_hero_index == -1) return;
  hero_index_ = in_hero_index;
  show();
  refresh();
}

void hero_brief::show() {
  ns_party::party_mgr::instance().set_is_party_select_ing(true);
  battle_mgr::instance().dispatch_auto_select_visible(false);
  owner()->set_active(true);
}

// Undoes both switches that show set. The index goes first, so an equipment refresh raised during
// the calls below finds no pick.
void hero_brief::hide() {
  hero_index_ = -1;
  ns_party::party_mgr::instance().set_is_party_select_ing(false);
  battle_mgr::instance().dispatch_auto_select_visible(true);
  owner()->set_active(false);
}

bool hero_brief::refresh() {
  const auto info = my_hero(hero_index_);
  const hero_mgr& heroes = hero_mgr::instance();
  const auto row = heroes.get_data(hero_index_);
  // Both the player's record and the hero's data row are needed; without either, no text, slot or
  // new mark is touched.
  if (!info || !row) return false;
  ns_popup::set_text_if(txt_name_.get(), heroes.str_name_with_job(row.get()));
  ns_popup::set_text_if(txt_lv_info_.get(), heroes.str_type_detail(row.get()) + "\n" + heroes.str_lv_info(info.get()));
  if (stat_list* stats = stat_.get()) stats->refresh(scene_index_, hero_index_);
  if (equipment_list* slots = equipment_.get()) slots->refresh(scene_index_, hero_index_);
  // Showing the brief counts as having seen the hero, so its new mark is cleared here.
  hero_mgr::instance().set_new_false(info.get());
  return true;
}

void hero_brief::onEquipmentRefresh() {
  // Equipment can change while nothing is picked; the slots are then left to the next pick, which
  // fills them anyway.
  if (hero_index_ == -1) return;
  if (equipment_list* slots = equipment_.get()) slots->refresh(scene_index_, hero_index_);
}

void hero_brief::onDetailClick() {
  const auto info = my_hero(hero_index_);
  if (!info) return;
  play_click();
  // The pick is cancelled only when the manage screen reports that it opened. The cancel event
  // comes back through onEquipCancel and hides this panel.
  if (hero_mgr::instance().show_manage(scene_index_, info.get()))
    ns_party::party_mgr::instance().dispatch_party_equip_cancel();
}

void hero_brief::onEquipmentEquipAutoClick() {
  play_click();
  ns_equipment::equipment_mgr::instance().show_equip_auto_confirm(scene_index_, hero_index_);
}

}  // namespace map::stage_select::party_set
