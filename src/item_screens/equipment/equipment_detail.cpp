/*
 * Shows one item from the player's store and turns button clicks into calls on the equipment and
 * blacksmith managers. awake() finds the widgets, binds the buttons, subscribes to two events and
 * hides the contents. After that refresh() stores the scene, hero, type and inventory index, looks
 * the item up and draws it through refresh_normal() or refresh_hidden(). The click handlers read
 * the same stored fields, so they act on what refresh() was last given. An inventory index of -1
 * stands for no item, and a hero index of -1 for no wearer.
 */
#include "item_screens/equipment/equipment_detail.h"

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "item_screens/equipment/equipment_screen_texts.h"
#include "items/blacksmith_mgr.h"
#include "items/equipment_data.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/layout_refresh.h"
#include "ui/popup_links.h"

namespace ns_equipment::manage::manage::detail {
namespace {

constexpr std::string_view HELP_RED = "#FF0000";
constexpr std::string_view HELP_ANALYZE = "#B1A280";

void play_click() { ns_popup::links::play_click_sound(); }

// Gives null when the root, the child or the component is missing, so a lookup under absent
// contents is harmless and callers test the result.
template <class T>
T* widget(engine::game_object* in_root, const char* in_path) {
  engine::game_object* obj = in_root ? in_root->find_child(in_path) : nullptr;
  return obj ? obj->get_component<T>() : nullptr;
}

void show(const engine::component* in_widget, bool in_is_visible) {
  if (in_widget) in_widget->owner()->set_active(in_is_visible);
}

}  // namespace

// init() comes first because the event handlers and reset() work on the references it fills. The
// contents then stay hidden until a refresh finds an item.
void detail::awake() {
  init();
  add_event();
  reset();
}

void detail::init() {
  const util_mgr& util = util_mgr::instance();
  obj_contents_ = owner()->find_child("contents");
  engine::game_object* c = obj_contents_.get();
  util.check_null(TAG, c, "obj_contents");
  pic_equipment_ = widget<ns_pic::pic_equipment>(c, "pic");
  txt_name_ = widget<engine::text>(c, "txt_name");
  txt_help_ = widget<engine::text>(c, "txt_help");
  txt_ability_ = widget<engine::text>(c, "txt_ability");
  txt_lock_ = widget<engine::text>(c, "btn_lock/txt");
  reinforcement_lv_ = widget<reinforcement_lv>(c, "reinforcement_lv");
  btn_info_ = widget<engine::button>(c, "btn_info");
  btn_equip_ = widget<engine::button>(c, "btn_equip");
  btn_unequip_ = widget<engine::button>(c, "btn_unequip");
  btn_lock_ = widget<engine::button>(c, "btn_lock");
  btn_equip_state_ = widget<engine::button>(c, "btn_equip_state");
  btn_reinforcement_ = widget<engine::button>(c, "btn_reinforcement");
  btn_analyze_ = widget<engine::button>(c, "btn_analyze");
  btn_set_effect_ = widget<engine::button>(c, "btn_set_effect");
  stat_ = widget<stat::list>(c, "stat");
  obj_improper_type_ = c ? c->find_child("obj_improper_type") : nullptr;
  // The action buttons have no check here: show() skips a null one, and bind_buttons() passes over
  // a path it cannot find.
  util.check_null(TAG, pic_equipment_.get(), "pic_equipment");
  util.check_null(TAG, txt_name_.get(), "txt_name");
  util.check_null(TAG, txt_help_.get(), "txt_help");
  util.check_null(TAG, txt_ability_.get(), "txt_ability");
  util.check_null(TAG, txt_lock_.get(), "txt_lock");
  util.check_null(TAG, reinforcement_lv_.get(), "reinforcement_lv");
  util.check_null(TAG, stat_.get(), "stat");
  util.check_null(TAG, obj_improper_type_.get(), "obj_improper_type");
  bind_buttons();
}

// Looks each button up by path again rather than through the fields, which is how btn_sell and
// btn_disassemble get handlers without having a field.
void detail::bind_buttons() {
  struct binding {
    const char* path;
    void (detail::*handler)();
  };
  static constexpr binding BINDINGS[] = {
      {"btn_info", &detail::onInfoClick},
      {"btn_equip", &detail::onEquipClick},
      {"btn_unequip", &detail::onUnequipClick},
      {"btn_lock", &detail::onLockToggleClick},
      {"btn_reinforcement", &detail::onReinforcementClick},
      {"btn_sell", &detail::onSellClick},
      {"btn_disassemble", &detail::onDisassembleClick},
      {"btn_analyze", &detail::onAnalyzeClick},
      {"btn_equip_state", &detail::onEquipStateClick},
      {"btn_set_effect", &detail::onSetEffectClick},
  };
  for (const binding& b : BINDINGS)
    if (auto* btn = widget<engine::button>(obj_contents_.get(), b.path)) {
      // The closure holds an engine::ref instead of a bare this, and tests it at click time, so a
      // click that arrives after the panel is gone does nothing.
      const engine::ref<detail> self(this);
      auto handler = b.handler;
      btn->add_on_click([self, handler] {
        if (self) (self.get()->*handler)();
      });
    }
}

// Nothing is subscribed when the base class refuses. The equip event brings its own scene, hero,
// type and item, which replace the stored ones; the store event brings none, so onRefreshAll()
// redraws from the stored four.
bool detail::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_equipment_equip::equipment_equip_mgr::instance().event_equip_item_refresh, this, &detail::onRefresh);
  listen(equipment_mgr::instance().event_refresh, this, &detail::onRefreshAll);
  return true;
}

bool detail::remove_event() { return ComponentCustomCallback::remove_event(); }

void detail::onRefresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index) {
  refresh(in_scene, in_hero, in_type, in_inventory_index);
}

void detail::onRefreshAll() { refresh(scene_index_, hero_index_, equipment_type_, inventory_index_); }

// The pointer does not own the item. Handlers fetch it anew on each click instead of keeping it,
// since the item may have left the store since the last draw.
equipment_info* detail::shown_item() const {
  if (inventory_index_ < 0) return nullptr;
  return equipment_info_mgr_my::instance().get_info_using_inventory_index(inventory_index_).get();
}

int detail::refresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index) {
  if (!obj_contents_) return 0;
  // The four indices are stored before the lookup, even if it fails. The panel then hides, but a
  // later onRefreshAll() asks for the same item again.
  scene_index_ = in_scene;
  hero_index_ = in_hero;
  equipment_type_ = in_type;
  inventory_index_ = in_inventory_index;
  if (const equipment_info* item = shown_item()) return item->is_hidden() ? refresh_hidden(*item) : refresh_normal(*item);
  reset();
  return 0;
}

void detail::reset() {
  if (obj_contents_) obj_contents_->set_active(false);
}

// Draws an item whose data is known. Without data() it hides the panel and returns 0;
// refresh_help() relies on this check because it reads data() untested.
int detail::refresh_normal(const equipment_info& in_item) {
  if (!in_item.data()) {
    reset();
    return 0;
  }
  obj_contents_->set_active(true);
  show(btn_lock_.get(), true);
  set_name(in_item);
  set_pic(in_item, false);
  // Being worn is judged for this scene, hero and type, so an item worn elsewhere still offers
  // equip here. Exactly one of the two buttons is shown.
  const bool worn = ns_equipment_equip::equipment_equip_info_mgr_my::instance().is_equipped(
      scene_index_, hero_index_, equipment_type_, in_item.inventory_index());
  show(btn_unequip_.get(), worn);
  show(btn_equip_.get(), !worn);
  // The caption names what a click will do, not the present state: a locked item reads UNLOCK.
  if (txt_lock_) txt_lock_->set_text(lang_mgr::instance().get_text(in_item.is_lock() ? "UNLOCK" : "LOCK"));
  if (reinforcement_lv_) reinforcement_lv_->set_lv(in_item.reinforcement_lv());
  set_stat(in_item);
  if (txt_ability_) {
    // Slot 0 alone decides whether the ability text appears. The text is left unchanged when
    // hidden.
    const bool has = in_item.get_ability(0) != nullptr;
    if (has) txt_ability_->set_text(equipment_mgr::instance().str_ability(&in_item, hero_index_, ns_team::team_enum::MY_TEAM));
    show(txt_ability_.get(), has);
  }
  show(btn_reinforcement_.get(), true);
  show(btn_analyze_.get(), false);
  show(btn_info_.get(), false);
  show(btn_equip_state_.get(), true);
  show(btn_set_effect_.get(), in_item.grade() == equipment_grade_enum::SET);
  refresh_help(in_item);
  ::layout_refresh::dispatch_refresh();
  return 1;
}

// Draws an item that still has to be analyzed. It needs only base_data(), puts fixed texts in
// place of the help and ability lines, and swaps the equip, lock and reinforcement buttons for
// analyze and info. Each widget switched here is also set by refresh_normal() or refresh_help(),
// so the panel can go from one kind to the other without leftovers.
int detail::refresh_hidden(const equipment_info& in_item) {
  if (!in_item.base_data()) {
    reset();
    return 0;
  }
  obj_contents_->set_active(true);
  set_name(in_item);
  set_help(lang_mgr::instance().get_text("EQUIPMENT_ANALYZE_HELP"), HELP_ANALYZE);
  set_pic(in_item, true);
  // The casts give the list one element type, which a braced list of different widget pointers
  // needs.
  for (const engine::component* btn : {static_cast<engine::component*>(btn_equip_.get()),
                                       static_cast<engine::component*>(btn_unequip_.get()),
                                       static_cast<engine::component*>(btn_lock_.get())})
    show(btn, false);
  if (reinforcement_lv_) reinforcement_lv_->set_lv(in_item.reinforcement_lv());
  set_stat(in_item);
  if (txt_ability_) {
    txt_ability_->set_text(lang_mgr::instance().get_text("ABILITY_HIDDEN"));
    show(txt_ability_.get(), true);
  }
  show(btn_reinforcement_.get(), false);
  show(btn_analyze_.get(), true);
  show(btn_info_.get(), true);
  show(btn_equip_state_.get(), false);
  if (obj_improper_type_) obj_improper_type_->set_active(false);
  show(btn_set_effect_.get(), false);
  ::layout_refresh::dispatch_refresh();
  return 1;
}

void detail::set_name(const equipment_info& in_item) {
  if (!txt_name_) return;
  txt_name_->set_text(screen_text::name_grade_line(
      equipment_mgr::instance().str_name_with_reinforcement_lv(in_item.name(), in_item.reinforcement_lv(), false),
      static_cast<int32_t>(in_item.grade())));
}

void detail::set_pic(const equipment_info& in_item, bool in_is_btn_enabled) {
  if (!pic_equipment_) return;
  pic_equipment_->set_btn_enabled(in_is_btn_enabled);
  pic_equipment_->set_info(in_item.inventory_index(), ns_team::team_enum::MY_TEAM, scene_index_);
}

// The stat list gets the item at position 0 and the hero index at position 1. std::any is read
// back by exact type, so the pointer must go in as const equipment_info*.
void detail::set_stat(const equipment_info& in_item) {
  if (stat_)
    stat_->refresh(util_mgr::instance().make_obj_list(
        std::vector<std::any>{static_cast<const equipment_info*>(&in_item), hero_index_}));
}

void detail::set_help(std::string_view in_text, std::string_view in_color) {
  if (!txt_help_) return;
  util_mgr::instance().set_color(txt_help_.get(), in_color);
  txt_help_->set_text(std::string(in_text));
  show(txt_help_.get(), true);
}

// Chooses one message at most. A type the hero cannot use wins and shows its own object instead of
// the text; otherwise a disabled type gives a red line. With hero -1 the first test is skipped, so
// a disabled_type() of 2 leads to str_disable_type(2, true), while -1 gives an empty text and
// hides the line.
void detail::refresh_help(const equipment_info& in_item) {
  const equipment_mgr& equipment = equipment_mgr::instance();
  if (hero_index_ != -1 && !equipment.is_proper_type(in_item.base_data().get(), hero_index_)) {
    if (obj_improper_type_) obj_improper_type_->set_active(true);
    show(txt_help_.get(), false);
    return;
  }
  if (obj_improper_type_) obj_improper_type_->set_active(false);
  const int32_t disabled = in_item.data()->disabled_type();
  const std::string text = disabled != -1 ? equipment.str_disable_type(disabled, true) : std::string();
  if (text.empty())
    show(txt_help_.get(), false);
  else
    set_help(text, HELP_RED);
}

void detail::onInfoClick() {
  const equipment_info* item = shown_item();
  // Works for hidden items alone, matching refresh_hidden(), which is where the button is shown.
  // The sound comes after the guard, so a refused click is silent.
  if (!item || !item->is_hidden()) return;
  play_click();
  equipment_mgr::instance().show_overview_hidden(item->base_index_for_hidden(), inventory_index_);
}

void detail::onEquipClick() {
  play_click();
  equipment_mgr::instance().show_equip(scene_index_, inventory_index_);
}

void detail::onUnequipClick() {
  play_click();
  // The slot is named by type, hero and scene; the shown item's own index is not passed.
  equipment_mgr::instance().equip_set_after_check(equipment_type_, hero_index_, -1, scene_index_);
}

void detail::onLockToggleClick() {
  equipment_info* item = shown_item();
  if (!item) return;
  play_click();
  // The caption is not touched here. It changes when refresh_normal() next runs.
  item->toggle_lock();
}

void detail::onReinforcementClick() {
  if (inventory_index_ < 0) return;
  play_click();
  equipment_mgr::instance().show_reinforcement(inventory_index_);
}

void detail::onSellClick() {
  if (inventory_index_ < 0) return;
  play_click();
  equipment_mgr::instance().show_sell(inventory_index_);
}

void detail::onDisassembleClick() {
  if (inventory_index_ < 0) return;
  play_click();
  equipment_mgr::instance().show_disassemble(inventory_index_);
}

void detail::onAnalyzeClick() {
  if (inventory_index_ < 0) return;
  play_click();
  ns_blacksmith::blacksmith_mgr::instance().analyze_confirm(inventory_index_);
}

void detail::onEquipStateClick() {
  play_click();
  equipment_mgr::instance().show_equip_state(inventory_index_);
}

void detail::onSetEffectClick() {
  const equipment_info* item = shown_item();
  if (!item) return;
  play_click();
  // Passes the item's equipment index, not its inventory index as the other popups get.
  equipment_mgr::instance().show_set_effect_overview(scene_index_, hero_index_, item->equipment_index());
}

}  // namespace ns_equipment::manage::manage::detail
