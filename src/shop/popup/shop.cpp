/*
 * Runs two nested sets of tabs, the popup's own and the package panel's, and sends a requested or
 * clicked tab through set_part to the panel that must redraw. init ties buttons and panels to keys
 * from local tables; set_info then reads the parameters, makes the tab current and hands the sub
 * tab down, where part_package uses it on its first refresh. Both classes keep their tabs in a
 * part_base of their own and dispose of it before the base class.
 */
#include "shop/popup/shop.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "shop/shop_connect_mgr.h"
#include "shop/shop_reset_time_mgr.h"

namespace ns_shop {
namespace {

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// A tab or sub tab parameter: the enumeration or a plain number.
template <class E>
int32_t int_param(const logic::enums::obj_list& in_obj_list, int in_at, int32_t in_default) {
  const std::vector<std::any>* list = in_obj_list.get();
  if (!list || in_at < 0 || static_cast<size_t>(in_at) >= list->size()) return in_default;
  const std::any& value = (*list)[static_cast<size_t>(in_at)];
  // any_cast matches the exact stored type, so an enumerator and a plain int32_t each need a try.
  // With {shop::PACKAGE, int32_t{2}}, position 1 fails the first cast and returns 2 from the
  // second; another stored type gives the default.
  if (const E* typed = std::any_cast<E>(&value)) return static_cast<int32_t>(*typed);
  if (const int32_t* plain = std::any_cast<int32_t>(&value)) return *plain;
  return in_default;
}

// One tab: its key, button, label key and panel.
struct tab_row {
  int32_t key;
  const char* button;
  const char* label;
  const char* part;
};

template <class T, size_t N, class Click>
void add_tabs(part_base<T>& io_parts, engine::game_object* in_tabs, engine::game_object* in_panels,
              const tab_row (&in_rows)[N], Click in_on_click) {
  for (const tab_row& r : in_rows) {
    const T key = static_cast<T>(r.key);
    // The lambda keeps copies of the key and the handler, because it runs on a later click, when r
    // and in_on_click are gone.
    io_parts.add_tab(key, in_tabs, r.button, [in_on_click, key] { in_on_click(key); }, text(r.label));
    io_parts.add_part(key, in_panels, r.part);
  }
}

}  // namespace

void shop::init() {
  if (auto* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  if (!tabs) return;
  constexpr tab_row rows[] = {{PACKAGE, "item_package", "PACKAGE", "part_package"},
                              {STAR_STONE, "item_star", "STAR_STONE", "part_star"},
                              {GOLD, "item_gold", "GOLD", "part_gold"},
                              {GACHA_BOX, "item_box", "GACHA_BOX", "part_box"}};
  add_tabs(part_base_, tabs, contents, rows, [this](type in_key) { onClickTab(in_key); });
}

bool shop::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  int32_t tab = int_param<type>(in_obj_list, 0, PACKAGE);
  // Bounded before the cast: 7 or -1 opens PACKAGE. The sub tab is passed on as it is, and
  // part_package bounds it to its own tabs.
  if (tab < PACKAGE || tab > GACHA_BOX) tab = PACKAGE;
  set_part(static_cast<type>(tab), int_param<type>(in_obj_list, 1, 0));
  shop_connect_mgr::instance().purchase_info_get();
  return true;
}

bool shop::hide(bool in_use_tween) {
  // When the base class refuses to hide, the countdowns keep running.
  if (!popup::hide(in_use_tween)) return false;
  shop_reset_time_mgr::instance().stop_timer();
  return true;
}

void shop::dispose() {
  part_base_.dispose();
  popup::dispose();
}

void shop::set_part(type in_type, int32_t in_sub_type) {
  part_base_.set_type(in_type, false);
  part_base_.refresh_current_part_using_params(in_sub_type);
}

void shop::onClickTab(type in_type) {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // -1 names no sub tab: a new package panel turns it into DAILY, and one already refreshed
  // ignores it and stays where it was.
  set_part(in_type, -1);
}

namespace package {

void part_package::init() {
  engine::game_object* tabs = owner()->find_child("tab");
  if (!tabs) return;
  constexpr tab_row rows[] = {{DAILY, "item_daily", "INAPP_DAILY", "part_daily"},
                              {WEEKLY, "item_weekly", "INAPP_WEEKLY", "part_weekly"},
                              {MONTHLY, "item_monthly", "INAPP_MONTHLY", "part_monthly"},
                              {PERIOD, "item_period", "INAPP_PERIOD_TAB", "part_period"},
                              {SPECIAL, "item_special", "SPECIAL_ITEM", "part_special"}};
  add_tabs(part_base_, tabs, owner(), rows, [this](type in_key) { onClickTab(in_key); });
}

bool part_package::refresh(const logic::enums::obj_list& in_obj_list) {
  // The parameter counts once per panel: asked for 2, a new panel opens MONTHLY, and a later call
  // with 4 just redraws MONTHLY.
  if (did_first_refresh_) return part_base_.refresh_current_part(nullptr);
  did_first_refresh_ = true;
  int32_t sub = int_param<type>(in_obj_list, 0, DAILY);
  if (sub < DAILY || sub > SPECIAL) sub = DAILY;
  set_part(static_cast<type>(sub));
  return true;
}

void part_package::dispose() {
  part_base_.dispose();
  part_abstract::dispose();
}

void part_package::set_part(type in_type) {
  // The type is set before the refresh, which acts on the current part; swapped, the old sub tab
  // would be redrawn.
  part_base_.set_type(in_type, false);
  part_base_.refresh_current_part(nullptr);
}

void part_package::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

}  // namespace package

}  // namespace ns_shop
