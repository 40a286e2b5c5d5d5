/*
 * Turns a refused growth step into what the player sees: an error toast, or a confirm popup with
 * the numbers filled into a language text. The popup functions share one helper, which differs by
 * the action bound to the confirm button. Those actions reach the hero screen and the shop through
 * an event and a link, so the code here holds no reference to either.
 */
#include "heroes/hero_growth_popups.h"

#include "frame/lang_mgr.h"
#include "frame/util_lang.h"
#include "frame/util_mgr.h"
#include "heroes/hero_links.h"
#include "heroes/hero_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "units/util_str.h"

namespace ns_unit::hero::growth_popups {

namespace {

constexpr const char* RED = "Red";

const std::string& text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// Fills the placeholders by position: "Needs {0}, now {1}" with 40 and a red 35 becomes "Needs 40,
// now <color=Red>35</color>".
std::string filled(const char* in_key, std::initializer_list<std::string> in_values) {
  std::string str = text_of(in_key);
  int32_t at = 0;
  for (const std::string& value : in_values)
    str = ns_unit::util_str::replace(str, "{" + std::to_string(at++) + "}", value);
  return str;
}

std::string red(int32_t in_value) { return util_mgr::instance().str_color(std::to_string(in_value), RED); }

// The actions need an object to subscribe; they keep no state.
struct moves {
  void level_up(const logic::enums::obj_list&) { onLevelupMove(); }
  void pick(const logic::enums::obj_list&) { onPickMove(); }
};
moves& the_moves() {
  // Static, so the object a button callback points to outlives the popup that holds it.
  static moves instance;
  return instance;
}

bool show_confirm(const char* in_title, const std::string& in_desc, const char* in_confirm,
                  void (moves::*in_action)(const logic::enums::obj_list&)) {
  logic::enums::callback_with_obj ok;
  // A null action leaves the callback without a subscriber; the count and material popups use it
  // that way.
  if (in_action != nullptr) ok.subscribe(&the_moves(), in_action);
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(text_of(in_title), in_desc, ok, nullptr, {}, nullptr,
                                                                  text_of(in_confirm), true);
}

// Only the held amount is red. With 1 card of 2 the values are the name, its suffix, a red 1 and a
// plain 2.
std::string str_shortage(const std::string& in_name, int32_t in_held, int32_t in_need) {
  return filled("INGREDIENT_SHORTAGE",
                {in_name, util_lang::instance().str_name_sub_type2(1), red(in_held), std::to_string(in_need)});
}

}  // namespace

bool show_fail_notice(const char* in_key) {
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(text_of(in_key));
}

bool show_fail_lv(const char* in_title, const char* in_text, int32_t in_need, int32_t in_current) {
  return show_confirm(in_title, filled(in_text, {std::to_string(in_need), red(in_current)}), "LEVELUP_MOVE",
                      &moves::level_up);
}

bool show_fail_count(const char* in_title, const char* in_text, int32_t in_need, int32_t in_current) {
  return show_confirm(in_title, filled(in_text, {std::to_string(in_need), red(in_current)}), "CONFIRM", nullptr);
}

bool show_fail_need_item(const char* in_title, int32_t in_item_index, int32_t in_held, int32_t in_need) {
  // The cost look-ups answer -1 outside their steps, and such a need must not reach the player as
  // a shortage.
  if (in_need < 1) return false;
  const auto& name_of = hero_links::instance().str_upgrade_ingredient_name;
  // An unlinked name leaves the text without a material name, but the popup still opens with both
  // amounts.
  const std::string name = name_of ? name_of(in_item_index) : std::string();
  return show_confirm(in_title, str_shortage(name, in_held, in_need), "CONFIRM", nullptr);
}

bool show_fail_need_card(const char* in_title, int32_t in_held, int32_t in_need) {
  if (in_need < 1) return false;
  return show_confirm(in_title, str_shortage(text_of("CARD"), in_held, in_need), "CONFIRM", &moves::pick);
}

void onLevelupMove() { hero_mgr::instance().dispatch_ability_part_set(TAB_LEVEL_UP); }

void onPickMove() {
  // Does nothing while the shop is not linked.
  if (const auto& show = hero_links::instance().show_pick_shop_hero) show();
}

}  // namespace ns_unit::hero::growth_popups
