/*
 * Draws and runs one growth step for an owned hero. The panel's refresh finds the hero, writes the
 * description and passes the hero to the action block, which shows either the maximum help or the
 * step, its materials and its cost. A click opens a confirmation, and its OK calls the derived
 * panel's grow. Derived classes supply the levels, texts and costs through the virtual methods, so
 * the flow itself is the same for each kind of growth.
 */
#include "hero_screens/growth_panel.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "goods/upgrade_ingredient_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_info.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"
#include "ui/popup_templates.h"

namespace ns_hero_ui::manage::hero_ability {

// --- the action block ------------------------------------------------------------

void growth_action_widgets::find(const engine::game_object* in_root, std::string_view in_tag) {
  txt_help = ns_popup::find_widget<engine::text>(in_root, "txt_help", in_tag);
  txt_lv = ns_popup::find_widget<engine::text>(in_root, "txt_lv", in_tag);
  txt_need = ns_popup::find_widget<engine::text>(in_root, "txt_need", in_tag);
  btn_action = ns_popup::find_widget<btn_type1>(in_root, "btn_action", in_tag);
}

void growth_action_widgets::show_max(bool in_is_max) const {
  const util_mgr& util = util_mgr::instance();
  util.set_visible_obj(txt_help.get(), in_is_max);
  util.set_visible_obj(txt_lv.get(), !in_is_max);
  util.set_visible_obj(txt_need.get(), !in_is_max);
  util.set_visible_obj(btn_action.get(), !in_is_max);
}

void growth_action::init() {
  // Both awake and the owning panel's init call this, in whichever order they come, so the flag
  // keeps the widget search and its missing-widget reports to one run.
  if (did_init_) return;
  did_init_ = true;
  widgets_.find(owner(), TAG);
}

bool growth_action::set_info(const ns_unit::hero::hero_info& in_info) {
  const int32_t lv = level_of(in_info);
  // A negative level leaves the widgets as they were.
  if (lv < 0) return false;
  const bool max = is_max(lv);
  widgets_.show_max(max);
  // The maximum ends here because the calls below describe a next step: the step line asks for the
  // text of level + 1 and the button for the price of that step.
  if (max) return true;
  set_lv(lv);
  set_need(in_info);
  set_cost(lv);
  return true;
}

bool growth_action::set_lv(int32_t in_lv) {
  return ns_popup::set_text_if(widgets_.txt_lv.get(), str_lv(in_lv) + " -> " + str_lv(in_lv + 1));
}

bool growth_action::set_need(const ns_unit::hero::hero_info& in_info) {
  return ns_popup::set_text_if(widgets_.txt_need.get(), str_need(in_info));
}

bool growth_action::set_cost(int32_t in_lv) {
  return widgets_.btn_action && widgets_.btn_action->set_info(cost_type(), cost_of(in_lv));
}

std::string growth_action::str_need_line(std::string_view in_name, int64_t in_held, int64_t in_need) {
  const util_mgr& util = util_mgr::instance();
  std::string held = util.str_num(in_held);
  // Only a shortage is coloured. Holding 0 of 1000 gives a red 0 before "1,000", while holding 2
  // of 2 stays plain because equal is enough. Only the held number is wrapped, not the line.
  if (in_held < in_need) held = util.str_color(held, "Red");
  return str_key("INGREDIENT_NEED", {in_name, held, util.str_num(in_need)});
}

std::string growth_action::str_need_item(int32_t in_ingredient, int32_t in_need) {
  const auto index = static_cast<ns_upgrade_ingredient::upgrade_ingredient_enum::index>(in_ingredient);
  const int64_t held = ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance().get_count(index);
  return str_need_line(ns_upgrade_ingredient::upgrade_ingredient_mgr::instance().str_name(in_ingredient), held,
                       in_need);
}

// --- the panel ---------------------------------------------------------------------

void growth_panel::init() {
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", "ns_hero_ui.manage.hero_ability.growth_panel");
  action_ = ns_popup::find_widget<growth_action>(owner(), "action", "ns_hero_ui.manage.hero_ability.growth_panel");
  // Initialises the block explicitly, so its widgets are found before the first refresh even if
  // its awake has not run yet.
  if (action_) action_->init();
  if (engine::game_object* btn = owner()->find_child("action/btn_action"))
    if (auto* click = btn->get_component<engine::button>()) click->add_on_click([this] { onActionClick(); });
}

bool growth_panel::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t index = int_at(in_obj_list, 0);
  const ns_unit::hero::hero_info* info = owned_hero(index);
  if (!info || !info->stat()) return false;
  // Stored only after the checks pass. A refused refresh therefore keeps both the earlier hero and
  // what is drawn for it.
  hero_index_ = index;
  set_desc(*info);
  return set_action(*info);
}

bool growth_panel::set_desc(const ns_unit::hero::hero_info& in_info) {
  return ns_popup::set_text_if(txt_desc_.get(), str_desc(in_info));
}

bool growth_panel::set_action(const ns_unit::hero::hero_info& in_info) {
  return action_ && action_->set_info(in_info);
}

void growth_panel::onActionClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &growth_panel::onAction);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text(title_key()), lang.get_text(confirm_key()),
                                                            ok, nullptr, {}, nullptr, std::string(), true);
}

// Reads the hero index when OK is pressed, not when the popup opened, so a refresh in between
// changes which hero grows. Nothing is redrawn here; hero_ability redraws its current part on the
// hero manager's refresh event.
void growth_panel::onAction(const logic::enums::obj_list&) { grow(hero_index_); }

std::string growth_panel::str_lv_fail(int32_t in_need_lv, int32_t in_lv, std::string_view in_key) {
  const util_mgr& util = util_mgr::instance();
  const std::string line = util.str_line(str_key(in_key, {std::to_string(in_need_lv), std::to_string(in_lv)}));
  // The colour goes on after str_line has added its dash, so the dash is red too.
  return util.str_color(line, "Red");
}

// The child names must match those that growth_action_widgets::find and growth_panel::init look
// up. The block is handed back so that the template can add its Action component once the children
// exist, which that component's init depends on.
void build_growth_children_base(engine::game_object& io_part, engine::game_object*& out_block) {
  text_of(io_part, "txt_desc");
  out_block = node(io_part, "action");
  text_of(*out_block, "txt_help");
  text_of(*out_block, "txt_lv");
  text_of(*out_block, "txt_need");
  engine::game_object* button = ns_popup::build_picture_button(*out_block, "btn_action");
  ns_ui::make_goods_button<btn_type1>(*button);
}

}  // namespace ns_hero_ui::manage::hero_ability
