/*
 * Draws one chosen item and reports clicks on its place or take-out button. refresh stores the
 * indexes and finds the item, then show fills name, picture, level, stats, ability and button
 * label from it. It is called directly for the default item and through the equip-item refresh
 * event for later picks. The button changes nothing itself: it dispatches the stored inventory
 * index, and the popup decides what the click means.
 */
#include "parties/obj_make_equipment_select_detail.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/obj_make_mgr.h"
#include "parties/equipment_texts.h"
#include "parties/party_set_widgets.h"

namespace ns_obj_make::equipment_select {

namespace {

namespace ps = map::stage_select::party_set;
using ns_equipment::equipment_info;

// Both links are optional: an unset link or a missing object is skipped. The link gets a raw
// pointer, and nothing here keeps the item alive for it after the call.
template <class F>
void call_link(const F& in_link, engine::game_object* in_obj, const equipment_info& in_item, int32_t in_hero) {
  if (in_link && in_obj) in_link(in_obj, &in_item, in_hero);
}

}  // namespace

obj_make_select_links& obj_make_select_links::instance() {
  static obj_make_select_links links;
  return links;
}

// Looks up the widgets once and then registers the listener itself. The contents object matters
// most, as refresh does nothing without it; the other widgets may be missing and are skipped one
// by one.
void detail::awake() {
  obj_contents_ = owner()->find_child("contents");
  pic_equipment_ = ps::find_ref<ns_pic::pic_equipment>(this, "contents/pic");
  txt_name_ = ps::find_ref<engine::text>(this, "contents/txt_name");
  txt_ability_ = ps::find_ref<engine::text>(this, "contents/txt_ability");
  reinforcement_lv_ = owner()->find_child("contents/reinforcement_lv");
  stat_ = owner()->find_child("contents/stat");
  btn_batch_ = ps::find_ref<engine::button>(this, "contents/btn_batch");
  ps::bind_click<detail>(this, "contents/btn_batch", &detail::onBatchClick);
  add_event();
}

bool detail::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_equipment_equip::equipment_equip_mgr::instance().event_equip_item_refresh, this, &detail::onRefresh);
  return true;
}

bool detail::remove_event() { return ComponentCustomCallback::remove_event(); }

bool detail::refresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index,
                     bool in_is_batched) {
  if (!obj_contents_.get()) return false;
  // The indexes are stored before show because its helpers read them: set_pic uses the scene,
  // while level, stats and ability use the hero. They stay stored when no item is found, but the
  // button lies under contents and is hidden with it.
  scene_index_ = in_scene;
  hero_index_ = in_hero;
  equipment_type_ = in_type;
  inventory_index_ = in_inventory_index;
  const auto item = in_inventory_index >= 0
                        ? ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index)
                        : nullptr;
  if (!item || item->is_hidden() || !show(*item, in_is_batched)) {
    reset();
    return false;
  }
  return true;
}

// The event carries no placed flag. Rows picked in the list are not in the recipe, since
// make_items leaves placed items out, so false fits them.
void detail::onRefresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index) {
  refresh(in_scene, in_hero, in_type, in_inventory_index, false);
}

void detail::reset() { ps::set_shown(obj_contents_.get(), false); }

// Refuses an item without data before anything is drawn, and refresh then hides the view.
bool detail::show(const equipment_info& in_item, bool in_is_batched) {
  if (!in_item.data()) return false;
  ps::set_shown(obj_contents_.get(), true);
  set_name(in_item);
  set_pic(in_item);
  set_reinforcement_lv(in_item);
  set_stat(in_item);
  set_ability(in_item);
  refresh_btn_text(in_is_batched);
  return true;
}

// Joins the name with its reinforcement level and the grade in angle brackets, then colours the
// whole text by grade.
void detail::set_name(const equipment_info& in_item) {
  engine::text* txt = txt_name_.get();
  if (!txt) return;
  const ns_equipment::equipment_mgr& texts = ns_equipment::equipment_mgr::instance();
  const auto grade = static_cast<int32_t>(in_item.grade());
  const std::string name = texts.str_name_with_reinforcement_lv(in_item.name(), in_item.reinforcement_lv(), false) +
                           " <" + texts.str_grade(grade, true) + ">";
  txt->set_text(util_mgr::instance().str_color(name, ns_equipment::equipment_texts::get_grade_color_str(grade)));
}

void detail::set_pic(const equipment_info& in_item) {
  ns_pic::pic_equipment* pic = pic_equipment_.get();
  if (!pic) return;
  pic->set_info(in_item.inventory_index(), ns_team::team_enum::MY_TEAM, scene_index_);
  // The picture may carry its own button; here it only displays, so taps on it are switched off.
  if (auto* btn = pic->owner()->get_component<engine::button>()) btn->set_interactable(false);
}

void detail::set_reinforcement_lv(const equipment_info& in_item) {
  call_link(obj_make_select_links::instance().reinforcement_lv_refresh, reinforcement_lv_.get(), in_item, hero_index_);
}

void detail::set_stat(const equipment_info& in_item) {
  call_link(obj_make_select_links::instance().stat_refresh, stat_.get(), in_item, hero_index_);
}

void detail::set_ability(const equipment_info& in_item) {
  engine::text* txt = txt_ability_.get();
  if (!txt) return;
  const bool has_ability = in_item.get_ability(0) != nullptr;
  // Only ability 0 decides. Without one the text is hidden, as it would otherwise still show the
  // ability of the item drawn before.
  ps::set_shown(txt, has_ability);
  if (has_ability)
    txt->set_text(ns_equipment::equipment_mgr::instance().str_ability(&in_item, hero_index_, ns_team::team_enum::MY_TEAM));
}

void detail::refresh_btn_text(bool in_is_batched) {
  engine::game_object* btn = btn_batch_.get() ? btn_batch_->owner() : nullptr;
  engine::text* label = btn ? ps::find_ref<engine::text>(btn_batch_.get(), "txt") : nullptr;
  if (label) label->set_text(lang_mgr::instance().get_text(in_is_batched ? "UNEQUIP2" : "DEPLOY2"));
}

// The same index is sent under either label; onEquipClick compares it with the item in the slot to
// tell placing from taking out.
void detail::onBatchClick() {
  ps::play_click();
  obj_make_mgr::instance().dispatch_equip_click(inventory_index_);
}

}  // namespace ns_obj_make::equipment_select
