/*
 * Carries a pick from tap to draw and keeps the lists that hold the entries. Taps reach the kind's
 * virtual handlers through the hooks set in awake; a handler passes the guard, then starts the
 * animation directly or after a confirmation, and the timer's completion calls onPickInternal. The
 * PICK_DELAY timer is the shared lock: while it exists, the guard turns away taps on every entry.
 * On the list side, make_items fills in records, and each row builds an entry from its record's
 * template, binds it and refreshes it.
 */
#include "shop/pick/pick_contents.h"

#include "battle/frame/blink.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "frame/sound_enum.h"
#include "frame/sound_helper.h"
#include "frame/sound_mgr.h"
#include "frame/timer.h"
#include "shop/pick/pick_shop_mgr.h"
#include "shop/shop_data.h"
#include "shop/shop_mgr.h"
#include "ui/btn_goods.h"
#include "ui/btn_labels.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_pick_shop {

std::string str_even_odds(int32_t in_count) {
  const util_mgr& util = util_mgr::instance();
  // in_count must not be 0 here; show_even_odds turns away counts below 1 before it calls this.
  return util.str_num(util.convert_decimal_point(100.0f / static_cast<float>(in_count), 2));
}

bool show_even_odds(std::string_view in_key, int32_t in_count) {
  if (in_count < 1) return false;
  const std::string desc =
      ns_hero_ui::str_key(in_key, {util_mgr::instance().str_num(in_count), str_even_odds(in_count)});
  return ns_popup::popup_mgr::instance().show_common_popup(lang_mgr::instance().get_text("PICK_PROB"), desc, {},
                                                           nullptr, {}, nullptr, true, false);
}

void contents_base::awake() {
  engine::game_object* obj = owner();
  if (engine::game_object* btn = obj->find_child("btn_pick")) btn_pick_ = btn->get_component<btn_type3>();
  if (engine::game_object* btn = obj->find_child("btn_free")) btn_free_ = btn->get_component<btn_free>();
  if (engine::game_object* flash = obj->find_child("bright")) bright_ = flash->get_component<ns_scene_ingame::blink>();
  // The pick guard plays the pick button's sound; the info and odds buttons play theirs first.
  hook("btn_pick", &contents_base::onPickClick, false);
  hook("btn_free", &contents_base::onPickClick, false);
  hook("btn_info", &contents_base::onInfoClick, true);
  hook("btn_prob", &contents_base::onProbClick, true);
  // Virtual, so a derived kind adds its own subscriptions here, once the buttons are hooked.
  add_event();
}

// Optional children are simply skipped. The handler is a pointer to a virtual member, so the call
// lands in the derived kind's override.
void contents_base::hook(const char* in_child, void (contents_base::*in_handler)(), bool in_click_sound) {
  engine::game_object* obj = owner()->find_child(in_child);
  auto* btn = obj ? obj->get_component<engine::button>() : nullptr;
  if (!btn) return;
  const engine::ref<contents_base> self(this);
  btn->add_on_click([self, in_handler, in_click_sound] {
    contents_base* entry = self.get();
    if (!entry) return;
    if (in_click_sound) ns_sound::sound_helper::instance().play_effect_btn_click();
    (entry->*in_handler)();
  });
}

engine::game_object* contents_base::btn_obj() const {
  // The paid button wins if an entry has both.
  if (btn_pick_) return btn_pick_->owner();
  return btn_free_ ? btn_free_->owner() : nullptr;
}

void contents_base::set_btn_visible(bool in_is_visible) {
  if (engine::game_object* btn = btn_obj()) btn->set_active(in_is_visible);
}

bool contents_base::set_data(int32_t in_shop_index) {
  // A failed lookup also drops the row kept before, so set_btn_pick then refuses instead of
  // showing an old cost.
  shop_data_ = ns_shop::shop_mgr::instance().get_data(in_shop_index);
  return shop_data_ != nullptr;
}

bool contents_base::set_btn_pick() {
  if (!shop_data_ || !btn_pick_) return false;
  return btn_pick_->set_info(static_cast<ns_goods::goods_enum::goods_type>(shop_data_->goods_type()),
                             shop_data_->cost());
}

bool contents_base::set_free_count(int32_t in_count) { return btn_free_ && btn_free_->set_info(in_count); }

void contents_base::play_bright_ani(float in_sec) {
  if (bright_) bright_->set_info(1.0f, 1.0f, 1.0f, 1.0f, in_sec, 0.0f, 1.0f, true);
}

void contents_base::hide_bright_ani() {
  if (bright_) bright_->hide();
}

bool contents_base::start_pick_ani(obj_list in_params) {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return false;
  const engine::ref<contents_base> self(this);
  // The timer comes first because its existence is what blocks further taps. The draw waits 1.3 s
  // while the flash is given 1.0 s, and the parameters are handed to the completion unchanged.
  timers->start_using_sec(
      ns_timer::timer_enum::PICK_DELAY, PICK_ANI_SEC, true,
      [self](const ns_timer::timer_obj_list& in_list) {
        // The shop closed meanwhile: nothing was paid yet, so nothing is drawn.
        if (contents_base* entry = self.get()) entry->onPickInternal(in_list);
      },
      std::move(in_params), true);
  play_bright_ani(BRIGHT_SEC);
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_effect(ns_sound::sound_enum::effect_type::PICK, 1.0f, false);
  return true;
}

bool contents_base::confirm_pick(int32_t in_shop_index, int32_t in_sub_type) {
  const engine::ref<contents_base> self(this);
  // The callback runs only after the player's OK, when the entry may be gone, hence the check
  // before the animation starts.
  return pick_shop_mgr::instance().pick_confirm(in_shop_index, in_sub_type, [self] {
    if (contents_base* entry = self.get()) entry->start_pick_ani(nullptr);
  });
}

void contents_base::onPickInternal(const obj_list&) { hide_bright_ani(); }

bool contents_base::is_pick_blocked() {
  const ns_timer::timer* timers = ns_timer::timer::instance();
  // Without a timer service only scrolling blocks; start_pick_ani then returns false, so no
  // animation is left to wait for.
  return game_info_mgr::instance().is_scrolling() || (timers && timers->is_exist(ns_timer::timer_enum::PICK_DELAY));
}

bool contents_base::pass_pick_guard() {
  if (is_pick_blocked()) return false;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  return true;
}

bool entry_item::refresh() {
  const std::shared_ptr<entry_data>& record = data();
  if (!record) return false;
  // A recycled row can receive a record of another kind. The template path decides: the same path
  // keeps the entry, a different one replaces it.
  if (contents_ && held_prefab_ != record->prefab()) dispose_contents();
  if (!contents_) {
    if (!engine::has_template(record->prefab())) return false;
    engine::game_object* made = engine::instantiate(record->prefab(), owner());
    contents_ = made ? made->get_component<contents_base>() : nullptr;
    if (!contents_) {
      // A template without an entry component is of no use to the row, so the new object is
      // destroyed rather than left as a stray child.
      engine::destroy(made);
      return false;
    }
    // Recorded only once the entry exists, so that the path and the held entry always belong
    // together.
    held_prefab_ = record->prefab();
  }
  // Binding comes before the refresh because the entry may need the record's data, such as the
  // equipment type, to draw itself.
  contents_->bind(*record);
  return contents_->refresh();
}

void entry_item::dispose_contents() {
  if (contents_) engine::destroy(contents_->owner());
  contents_ = nullptr;
  // Cleared together with the entry, so the next refresh builds a new one.
  held_prefab_.clear();
}

bool entry_list::make_items() {
  // The list may be asked for its rows before it was initialised, so it tries once itself and
  // gives up if that fails.
  if (!did_init()) Init();
  if (!did_init()) return false;
  // Old rows go before new ones are added, and the view is updated last, when the list is
  // complete.
  RecycleAll();
  add_entries();
  ViewUpdate(true);
  return true;
}

bool entry_list::add_entry(int32_t in_type, int32_t in_equipment_type, std::string in_prefab) {
  // Kind and equipment type together form the key: the same kind may appear once for each
  // equipment type.
  if (get_item_data(in_type, in_equipment_type)) return false;
  return AddDataItem(std::make_shared<entry_data>(in_type, in_equipment_type, std::move(in_prefab)));
}

std::shared_ptr<entry_data> entry_list::get_item_data(int32_t in_type, int32_t in_equipment_type) const {
  for (int i = 0; i < data_count(); ++i) {
    std::shared_ptr<entry_data> record = GetDataType(i);
    // Both values must match. Card entries are stored with equipment type -1, which is why the
    // default argument finds them.
    if (record && record->type() == in_type && record->equipment_type() == in_equipment_type) return record;
  }
  return nullptr;
}

bool entry_list::tuto_find_btn(int32_t in_type) {
  ns_tutorial::tutorial_mgr& tutorial = ns_tutorial::tutorial_mgr::instance();
  const std::shared_ptr<entry_data> record = get_item_data(in_type);
  entry_item* row = record ? get_item_using_data(record.get()) : nullptr;
  // The record, its row, the row's entry and the entry's button must all exist; if one is missing,
  // the tutorial ends rather than wait for a tap that cannot come.
  engine::game_object* btn = row && row->contents() ? row->contents()->btn_obj() : nullptr;
  if (!btn || !tutorial.next_step_using_obj(btn, 0.0f)) {
    tutorial.end(false);
    return false;
  }
  return true;
}

bool entry_list::remove_event() {
  // The family's subscriptions go first, then the base list removes its own.
  subscriptions_.clear();
  return ListViewControllerUI_H::remove_event();
}

void entry_list::rebuild_if_shown() {
  // A hidden list can skip the work, because entry_part rebuilds it at the next showing.
  if (owner()->active_in_hierarchy()) make_items();
}

void entry_part::init() {
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<entry_list>();
}

bool entry_part::refresh(const logic::enums::obj_list&) { return refresh_list(); }

// False without a "list" child holding an entry_list, or when the list cannot be initialised.
bool entry_part::refresh_list() { return list_ && list_->make_items(); }

}  // namespace ns_pick_shop
