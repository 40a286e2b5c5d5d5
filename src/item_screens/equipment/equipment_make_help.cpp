/*
 * Shows the player's making level from a single read of the experience. init() finds the gauge and
 * the three texts by node name, and build_equipment_make_help() lays out nodes under the same
 * names, so a rename must be made in both. set_info() turns the stored experience into level data,
 * hands that to the gauge and fills the texts, then asks for a layout refresh once the texts are
 * final.
 */
#include "item_screens/equipment/equipment_make_help.h"

#include <algorithm>

#include "engine/game_object.h"
#include "item_screens/equipment/popup_close_button.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "items/equipment_make_level.h"
#include "items/equipment_make_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/layout_refresh.h"
#include "ui/pic_enums.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_equipment_make {
namespace {

constexpr std::string_view REMAIN_COLOR = "#FF0000";

template <class T>
T* child(engine::game_object* in_root, const char* in_name) {
  engine::game_object* obj = in_root->find_child(in_name);
  // A missing node and a node without the component both give null.
  return obj ? obj->get_component<T>() : nullptr;
}

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

}  // namespace

void equipment_make_help::init() {
  const util_mgr& util = util_mgr::instance();
  level_gauge_ = child<level_gauge::equipment_make_level_gauge>(owner(), "level_gauge");
  txt_lv_ = child<engine::text>(owner(), "txt_lv");
  txt_exp_remain_ = child<engine::text>(owner(), "txt_exp_remain");
  txt_desc_ = child<engine::text>(owner(), "txt_desc");
  util.check_null(TAG, level_gauge_.get(), "level_gauge");
  util.check_null(TAG, txt_lv_.get(), "txt_lv");
  util.check_null(TAG, txt_exp_remain_.get(), "txt_exp_remain");
  util.check_null(TAG, txt_desc_.get(), "txt_desc");
}

bool equipment_make_help::set_info(const obj_list&) {
  // A negative stored value counts as none: -1 becomes 0 and yields the data for no experience.
  const int64_t exp = std::max<int64_t>(0, equipment_make_info_mgr::instance().exp());
  const auto data = util_lv().make_level_data(exp);
  // Nothing has been drawn at this point, so a refusal leaves the parts as they were.
  if (!data) return false;
  // Each part is filled only if init() found it, so a tree that lacks one still shows the rest.
  if (level_gauge_) level_gauge_->set_info(data.get());
  const util_mgr& util = util_mgr::instance();
  if (txt_lv_) txt_lv_->set_text(ns_hero_ui::str_fill(text("EQUIPMENT_MAKE_HELP_LV"), {std::to_string(data->lv())}));
  // next_exp() is a total, not a distance: with 30 gained and 100 for the next level, the text
  // shows 70 in red.
  if (txt_exp_remain_)
    txt_exp_remain_->set_text(ns_hero_ui::str_fill(
        text("EQUIPMENT_MAKE_HELP_EXP"), {util.str_color(std::to_string(data->next_exp() - data->exp()), REMAIN_COLOR)}));
  if (txt_desc_) {
    using G = ns_equipment::equipment_grade_enum;
    txt_desc_->set_text(ns_hero_ui::str_fill("{0}\n{1}\n{2}\n{3}\n{4}",
                                             {str_desc_internal(G::D), str_desc_internal(G::C), str_desc_internal(G::B),
                                              str_desc_internal(G::A), str_desc_internal(G::SET)}));
  }
  ::layout_refresh::dispatch_refresh();
  return true;
}

std::string equipment_make_help::str_desc_internal(int32_t in_grade) {
  using G = ns_equipment::equipment_grade_enum;
  // Both ends are included, so this relies on D being the lowest grade value and SET the highest.
  if (in_grade < G::D || in_grade > G::SET) return {};
  return ns_hero_ui::str_fill(text("EQUIPMENT_MAKE_EXP_DESC"),
                              {ns_equipment::equipment_mgr::instance().str_grade(in_grade, false),
                               std::to_string(equipment_make_mgr::get_exp(in_grade))});
}

// The level along the top, the experience still needed and the gauge under
// it, then each grade's experience, one line a grade.
void build_equipment_make_help(engine::game_object& in_root) {
  constexpr float EDGE = 20.0f;
  constexpr engine::vec2 GAUGE{400.0f, 40.0f};
  ns_popup::build_popup_root(in_root);
  engine::game_object* gauge = ns_hero_ui::node(in_root, "level_gauge", GAUGE);
  level_gauge::build_level_gauge(*gauge);
  // Equal margins on both sides centre the gauge: a panel 600 wide would leave (600 - 400) / 2 =
  // 100 each.
  ns_popup::place_on_panel(*gauge, (ns_popup::PANEL_SIZE.x - GAUGE.x) / 2.0f, 110.0f, GAUGE);
  // The level clears the close button in the top right corner.
  ns_equipment::action::place_panel_lines(in_root, {{"txt_lv", EDGE, 40.0f}, {"txt_exp_remain", 70.0f, 30.0f},
                                                    {"txt_desc", 170.0f, 200.0f}});
  ns_equipment::add_close_button(in_root, *in_root.add_component<equipment_make_help>());
}

}  // namespace ns_equipment_make
