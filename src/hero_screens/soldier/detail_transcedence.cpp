/*
 * Shows what a soldier's next transcendence step gives and costs, and requests that step once the
 * player confirms it. A refresh looks the soldier up, keeps its inventory index, writes the
 * description and passes the soldier to the action block, which derives its level, ingredient and
 * cost lines from the current transcendence level. Clicking takes a separate path: the button
 * opens a confirm popup, and its OK hands the kept index to the soldier manager. A successful
 * refresh must therefore come before a click.
 */
#include "hero_screens/soldier/detail_transcedence.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "goods/upgrade_ingredient_mgr.h"
#include "hero_screens/growth_panel.h"
#include "hero_screens/hero_screen_texts.h"
#include "heroes/soldier_enum.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "heroes/soldier_transcedence.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"
#include "units/unit_mgr.h"

namespace ns_soldier_ui::manage::manage::detail::transcedence {

namespace {
using ns_unit::soldier::soldier_enum;
using ns_unit::soldier::util_transcedence;
}  // namespace

// --- the action block ----------------------------------------------------------------------

void action::init() {
  // Both awake() and set_info() come through here, so the block can be filled before it has awoken
  // and the widgets are still looked up once.
  if (did_init_) return;
  did_init_ = true;
  widgets_.find(owner(), TAG);
}

bool action::set_info(const ns_unit::soldier::soldier_info& in_soldier) {
  init();
  const int32_t lv = in_soldier.transcedence();
  // Refused before any widget is touched, so the block keeps what it showed.
  if (lv < 0) return false;
  const bool max = lv >= soldier_enum::TRANSCEDENCE_MAX;
  widgets_.show_max(max);
  // At the maximum there is no next step to price, so the three lines are not filled; this still
  // counts as success.
  if (max) return true;
  set_lv(lv);
  set_need(lv);
  set_cost(lv);
  return true;
}

bool action::set_lv(int32_t in_lv) {
  return ns_popup::set_text_if(widgets_.txt_lv.get(), ns_unit::unit_mgr::str_transcedence_lv(in_lv) + " -> " +
                                                          ns_unit::unit_mgr::str_transcedence_lv(in_lv + 1));
}

bool action::set_need(int32_t in_lv) { return ns_popup::set_text_if(widgets_.txt_need.get(), str_need_item(in_lv)); }

bool action::set_cost(int32_t in_lv) {
  const int32_t cost = util_transcedence::get_cost(in_lv);
  // A negative cost stops the chain before the button is touched, so its old price stays.
  return cost >= 0 && widgets_.btn_action && widgets_.btn_action->set_info(util_transcedence::GOODS_TYPE, cost);
}

std::string action::str_need_item(int32_t in_lv) {
  const auto ingredient =
      static_cast<ns_upgrade_ingredient::upgrade_ingredient_enum::index>(util_transcedence::ITEM_TYPE);
  const int64_t held = ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance().get_count(ingredient);
  const int32_t need = util_transcedence::get_need_item(in_lv);
  // Either count being negative gives an empty line instead of a negative number in the text.
  if (held < 0 || need < 0) return {};
  const util_mgr& util = util_mgr::instance();
  std::string str_held = util.str_num(held);
  // The comparison uses the raw counts because str_held is already formatted text. With a need of
  // 5, a held count of 4 turns red and 5 stays plain.
  if (held < need) str_held = util.str_color(str_held, "#FF0000");
  return ns_hero_ui::str_key(
      "INGREDIENT_NEED",
      {ns_upgrade_ingredient::upgrade_ingredient_mgr::instance().str_name(util_transcedence::ITEM_TYPE), str_held,
       util.str_num(need)});
}

// --- the sub-tab ---------------------------------------------------------------------------

void transcedence::init() {
  if (did_init_) return;
  did_init_ = true;
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  action_ = ns_popup::find_widget<action>(owner(), "action", TAG);
  // The did_init_ guard matters most here: running this twice would add a second handler, and one
  // click would then open two confirmations.
  if (engine::game_object* btn = owner()->find_child("action/btn_action"))
    if (auto* click = btn->get_component<engine::button>()) click->add_on_click([this] { onActionClick(); });
}

bool transcedence::refresh(const logic::enums::obj_list& in_obj_list) {
  init();
  const int32_t inventory = ns_hero_ui::int_at(in_obj_list, 0, 0);
  const auto soldier = inventory < 0 ? nullptr : ns_unit::soldier::soldier_info_mgr_my::instance().get_item(inventory);
  if (!soldier) return false;
  // Stored after the lookup succeeds, so a failed refresh leaves the index on the soldier whose
  // description is still displayed.
  inventory_index_ = inventory;
  set_desc(*soldier);
  return action_ && action_->set_info(*soldier);
}

bool transcedence::set_desc(const ns_unit::soldier::soldier_info& in_soldier) {
  return ns_popup::set_text_if(txt_desc_.get(), str_desc(in_soldier));
}

std::string transcedence::str_desc(const ns_unit::soldier::soldier_info& in_soldier) {
  const lang_mgr& lang = lang_mgr::instance();
  const std::string percent = std::to_string(
      static_cast<int>(util_mgr::instance().convert_percent(soldier_enum::TRANSCEDENCE_BUFF_RATIO)));
  const std::string desc =
      ns_hero_ui::str_key("TRANSCEDENCE_DESC1", {lang.get_text("ATK"), lang.get_text("DEF"), lang.get_text("SKILL_ATK"),
                                                 lang.get_text("SKILL_DEF"), lang.get_text("HP"), percent});
  const int32_t t = in_soldier.transcedence();
  // The lines below describe a further step, so at the maximum the text ends with the general
  // description.
  if (t >= soldier_enum::TRANSCEDENCE_MAX) return desc;
  const std::string second =
      ns_hero_ui::str_key("STAR_ADD_DESC2", {std::to_string(soldier_enum::MAX_LV_ADD_USING_TRANSCEDENCE)});
  // The level needed depends on the soldier's kind and on the step it is at now, so it changes
  // after each transcendence.
  const int32_t need_lv = util_transcedence::get_need_lv(in_soldier.soldier_index(), t);
  // The failure line goes on top of the same two lines. If the step needs level 50, a soldier at
  // 49 gets three parts and one at 50 gets two.
  if (in_soldier.lv() < need_lv)
    return ns_hero_ui::manage::hero_ability::growth_panel::str_lv_fail(need_lv, in_soldier.lv(), "TRANSCEDENCE_LV_FAIL") +
           "\n" + desc + "\n" + second;
  return desc + "\n" + second;
}

void transcedence::onActionClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj ok;
  // The popup reports OK through this callback; nothing is spent or sent by the click itself.
  ok.subscribe(this, &transcedence::onAction);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text("TRANSCEDENCE"),
                                                            lang.get_text("TRANSCEDENCE_CONFIRM"), ok, nullptr, {},
                                                            nullptr, std::string(), true);
}

void transcedence::onAction(const logic::enums::obj_list&) {
  // The callback's list is unused; the soldier comes from the index kept by the last successful
  // refresh.
  ns_unit::soldier::soldier_mgr::instance().transcedence(inventory_index_);
}

void build_transcedence_part(engine::game_object& io_part) {
  engine::game_object* block = nullptr;
  // The builder hands the action child back through block. The action component goes on that child
  // and is added before transcedence, whose init() looks it up by the child's name.
  ns_hero_ui::manage::hero_ability::build_growth_children_base(io_part, block);
  block->add_component<action>();
  io_part.add_component<transcedence>();
}

}  // namespace ns_soldier_ui::manage::manage::detail::transcedence
