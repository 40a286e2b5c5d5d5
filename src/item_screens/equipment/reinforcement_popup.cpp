/*
 * Builds the reinforcement popup and keeps it in step with one inventory item. The builder lays
 * out named children and init() finds them again by the same names, so a rename has to be made in
 * both places. set_info() stores the inventory index and hands over to refresh(), which looks the
 * item up afresh, decides whether it is at its maximum and passes that one flag to the parts. A
 * click only asks the blacksmith manager for an attempt; the popup redraws when the equipment
 * manager's refresh event names its index.
 */
#include "item_screens/equipment/reinforcement_popup.h"

#include <cstdio>
#include <memory>
#include <string>

#include "abilities/ability_mgr.h"
#include "abilities/stat_item.h"
#include "abilities/stat_obj_mgr.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "item_screens/equipment/equipment_manage_templates.h"
#include "item_screens/equipment/popup_close_button.h"
#include "item_screens/equipment/reinforcement_lv_text.h"
#include "items/blacksmith_mgr.h"
#include "items/equipment_data.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/btn_goods.h"
#include "ui/grid_place.h"
#include "ui/layout_refresh.h"
#include "ui/pic_enums.h"
#include "ui/pic_items.h"
#include "ui/popup_links.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_equipment::reinforcement {
namespace {

constexpr std::string_view NEXT_LV_COLOR = "#00FF00";
constexpr std::string_view PROB_COLOR = "#FF0000";
constexpr std::string_view ABILITY_COLOR = "#00FFFF";

// Gives null both for a missing child and for a child without the component, so callers have a
// single pointer to test.
template <class T>
T* widget(engine::game_object* in_root, const char* in_path) {
  engine::game_object* obj = in_root->find_child(in_path);
  return obj ? obj->get_component<T>() : nullptr;
}

void set_shown(engine::game_object* in_obj, bool in_is_shown) {
  if (in_obj) in_obj->set_active(in_is_shown);
}

// Expects a ratio and leaves the percent sign to the caller: 0.256 becomes "25.6" and 1 becomes
// "100.0".
std::string percent_one_decimal(float in_ratio) {
  char out[32];
  std::snprintf(out, sizeof out, "%.1f", static_cast<double>(in_ratio) * 100.0);
  return out;
}

}  // namespace

// --- stat rows ----------------------------------------------------------------------

bool stat_list::set_info(equipment_info& in_item, bool in_is_max) {
  // The old rows go before anything can fail, so an item without stats ends with an empty list
  // instead of the previous item's rows.
  for (const engine::ref<engine::game_object>& obj : items_)
    if (obj) engine::destroy(obj.get());
  items_.clear();
  const ns_stat_obj::stat_obj_mgr& stats = ns_stat_obj::stat_obj_mgr::instance();
  const int lv = in_item.reinforcement_lv();
  const int max = in_item.max_reinforcement_lv();
  const auto now = stats.get_stat_include_reinforcement_list(in_item.get_stat_list(), lv, max);
  if (!now || now->empty()) return false;
  // There is no level above the maximum to ask for, so the second list stays null there and the
  // rows fall back to the current values.
  const auto next = in_is_max ? nullptr : stats.get_stat_include_reinforcement_list(in_item.get_stat_list(), lv + 1, max);
  for (const ns_unit::stat_data& s : *now) {
    if (s.index_ == ns_unit::stat_enum::NONE) continue;
    // Starting from the current value means a stat that the next list lacks shows no change. A
    // stat worth 100 now and 110 one level up gives the pair 100 and 110; at the maximum it gives
    // 100 and 100.
    float after = s.value_;
    if (next)
      for (const ns_unit::stat_data& n : *next)
        if (n.index_ == s.index_) {
          after = n.value_;
          break;
        }
    engine::game_object* obj = engine::instantiate(ITEM_TEMPLATE, owner());
    auto* row = obj ? obj->get_component<ns_stat::stat_item_diff>() : nullptr;
    if (!row) {
      // An instance without the row component is destroyed here because it never enters items_,
      // where the next call would look for rows to remove.
      if (obj) engine::destroy(obj);
      continue;
    }
    row->set_info(s.index_, s.value_, after, false, true);
    items_.emplace_back(obj);
  }
  return true;
}

// --- ability ----------------------------------------------------------------------

bool ability_list::set_info(const equipment_info& in_item, bool in_is_max) {
  const ns_ability::ability_stat_data* ability = in_item.get_ability(0);
  const auto row = in_item.data();
  const auto* rule = row ? row->get_ability_data() : nullptr;
  // Both halves are needed: the ability holds the base values and the rule says how they grow per
  // level. Without either the whole block is hidden; the same call shows it again when a later
  // redraw finds both.
  owner()->set_active(ability && rule);
  if (!ability || !rule) return false;
  const ns_ability::ability_mgr& abilities = ns_ability::ability_mgr::instance();
  // Both lines are worked out from this one copy with only the level differing, so the next line
  // does not build on the result of the current one.
  const auto base = std::make_shared<const ns_ability::ability_stat_data>(*ability);
  const auto text_at = [&](int in_lv) {
    const auto at = abilities.calc_ability_stat(base, in_lv, rule->level_up_type(), rule->level_up_value());
    return at ? abilities.str_ability_using_data(at.get(), -1, -1, ABILITY_COLOR, false, true) : std::string();
  };
  const int lv = in_item.reinforcement_lv();
  if (auto* now = widget<engine::text>(owner(), "txt_ability_current")) now->set_text(text_at(lv));
  set_shown(owner()->find_child("arrow"), !in_is_max);
  engine::game_object* next = owner()->find_child("txt_ability_next");
  // At the maximum the arrow and the next line are hidden together, and the next text is left
  // unwritten.
  set_shown(next, !in_is_max);
  if (!in_is_max && next) next->get_component<engine::text>()->set_text(text_at(lv + 1));
  return true;
}

// --- the popup ----------------------------------------------------------------------

void equipment_reinforcement::init() {
  const util_mgr& util = util_mgr::instance();
  pic_ = widget<ns_pic::pic_equipment>(owner(), "pic");
  lv_ = widget<reinforcement_lv>(owner(), "lv");
  txt_name_ = widget<engine::text>(owner(), "txt_name");
  txt_prob_ = widget<engine::text>(owner(), "txt_prob");
  stat_ = widget<stat_list>(owner(), "stat");
  ability_ = widget<ability_list>(owner(), "ability");
  ingredient_list_ = widget<manage::manage::detail::reinforcement::ingredient_list>(owner(), "ingredient_list");
  txt_max_lv_ = widget<engine::text>(owner(), "txt_max_lv");
  btn_reinforcement_ = widget<::btn_type1>(owner(), "btn_reinforcement");
  // A missing child is reported here but does not stop the popup: the redraw methods test each of
  // these references before using it.
  util.check_null(TAG, pic_.get(), "pic");
  util.check_null(TAG, lv_.get(), "lv");
  util.check_null(TAG, txt_name_.get(), "txt_name");
  util.check_null(TAG, txt_prob_.get(), "txt_prob");
  util.check_null(TAG, stat_.get(), "stat");
  util.check_null(TAG, ability_.get(), "ability");
  util.check_null(TAG, ingredient_list_.get(), "ingredient_list");
  util.check_null(TAG, txt_max_lv_.get(), "txt_max_lv");
  util.check_null(TAG, btn_reinforcement_.get(), "btn_reinforcement");
}

bool equipment_reinforcement::add_event() {
  // The base class goes first, and its refusal leaves the item event without a listener.
  if (!popup::add_event()) return false;
  listen(equipment_mgr::instance().event_item_refresh, this, &equipment_reinforcement::onItemRefresh);
  return true;
}

bool equipment_reinforcement::remove_event() { return popup::remove_event(); }

void equipment_reinforcement::onItemRefresh(int32_t in_inventory_index) {
  // The event names an inventory slot, so changes to other items are ignored and cost no redraw.
  if (in_inventory_index == inventory_index_) refresh();
}

bool equipment_reinforcement::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  // The index is stored before the redraw is tried, so it stays in place even when refresh()
  // answers false.
  inventory_index_ = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
  return refresh();
}

bool equipment_reinforcement::refresh() {
  // The item is fetched on each redraw and not kept in a field, so the level and cost below belong
  // to its present state.
  const auto item = equipment_info_mgr_my::instance().get_info_using_inventory_index(inventory_index_);
  if (!item || item->is_hidden()) return false;
  const int lv = item->reinforcement_lv();
  // A level past the maximum counts as maximum too: with a maximum of 20, level 19 still has a
  // next level, while 20 and above do not.
  const bool is_max = lv >= item->max_reinforcement_lv();
  const auto cost = is_max ? nullptr : manage::manage::detail::reinforcement::next_level_data(*item);
  // Below the maximum the popup cannot be drawn without the next level's cost. This and the test
  // above return before any widget is touched, so a refusal leaves the earlier display whole. At
  // the maximum a null cost is expected.
  if (!is_max && !cost) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (pic_)
    pic_->set_info(inventory_index_, ns_team::team_enum::MY_TEAM,
                   scenes ? scenes->current_battle_scene_index_for_party() : ns_scene::scene_enum::GAME);
  if (lv_) lv_->set_lv(lv);
  set_name(*item, is_max);
  set_prob(*item, is_max);
  if (stat_) stat_->set_info(*item, is_max);
  if (ability_) ability_->set_info(*item, is_max);
  if (ingredient_list_) ingredient_list_->set_info(item.get());
  if (txt_max_lv_) set_shown(txt_max_lv_->owner(), is_max);
  if (btn_reinforcement_) {
    set_shown(btn_reinforcement_->owner(), !is_max);
    // The cost is null exactly when the button is hidden, so the price is written only while it
    // can be seen.
    if (cost) btn_reinforcement_->set_info(static_cast<::btn_type1::goods_type>(cost->goods_type()), static_cast<int32_t>(cost->cost()));
  }
  ::layout_refresh::dispatch_refresh();
  return true;
}

void equipment_reinforcement::set_name(const equipment_info& in_item, bool in_is_max) {
  if (!txt_name_) return;
  const equipment_mgr& equipment = equipment_mgr::instance();
  const util_mgr& util = util_mgr::instance();
  const int32_t grade = static_cast<int32_t>(in_item.grade());
  const std::string name = util.str_color(
      equipment.str_name_with_reinforcement_lv(in_item.name(), in_item.reinforcement_lv(), true),
      ns_pic::get_grade_color_str(grade));
  // With no further level to announce, the coloured name and level stand alone.
  if (in_is_max) {
    txt_name_->set_text(name);
    return;
  }
  const std::string next = util.str_color(equipment.str_reinforcement_lv(in_item.reinforcement_lv() + 1), NEXT_LV_COLOR);
  const std::string max = ns_hero_ui::str_fill(lang_mgr::instance().get_text("MAX_LV_VALUE"),
                                               {std::to_string(in_item.max_reinforcement_lv())});
  // An item at level 5 of 20 reads as its name with level 5 in the grade's colour, an arrow, level
  // 6 in green, and in brackets the maximum-level text filled with 20.
  txt_name_->set_text(ns_hero_ui::str_fill("{0} -> {1}({2})", {name, next, max}));
}

void equipment_reinforcement::set_prob(const equipment_info& in_item, bool in_is_max) {
  if (!txt_prob_) return;
  // The line's visibility is set in both directions, so it comes back if the popup is given an
  // item below the maximum after one at it.
  set_shown(txt_prob_->owner(), !in_is_max);
  if (in_is_max) return;
  // The chance is treated as a ratio when it is written: 0.35 appears as 35.0.
  const float prob = ns_blacksmith::blacksmith_mgr::instance().get_reinforcement_prob(&in_item);
  txt_prob_->set_text(ns_hero_ui::str_fill(lang_mgr::instance().get_text("EQUIPMENT_REINFORCEMENT_PROB"),
                                           {util_mgr::instance().str_color(percent_one_decimal(prob), PROB_COLOR)}));
}

void equipment_reinforcement::onReinforcementClick() {
  // This test comes before everything else, so a click it stops neither plays the sound nor sends
  // a request.
  if (did_click()) return;
  // The item may have gone since the last redraw, so it is looked up again at the moment of the
  // click. Nothing is redrawn here; that is left to the refresh event.
  const auto item = equipment_info_mgr_my::instance().get_info_using_inventory_index(inventory_index_);
  if (!item) return;
  ns_popup::links::play_click_sound();
  ns_blacksmith::blacksmith_mgr::instance().reinforcement(item.get());
}

namespace {

using namespace ns_ui::at;

// The item's picture with its level under it at the left; at its right the
// name and the chance, the stat rows beside the ability's current and next
// lines, the ingredient slots, and at the bottom the maximum-level text or
// the cost button.
constexpr float EDGE = 20.0f;
constexpr engine::vec2 PANEL{760.0f, 500.0f};
constexpr engine::vec2 PIC_SIZE{100.0f, 100.0f};
// The right column starts after the left edge, the picture and one more gap: 20 + 100 + 20 = 140.
constexpr float RIGHT_LEFT = 2.0f * EDGE + PIC_SIZE.x;
// What remains up to the right edge is 760 - 140 - 20 = 600.
constexpr float RIGHT_WIDTH = PANEL.x - RIGHT_LEFT - EDGE;
constexpr engine::vec2 STAT_ROW{300.0f, 30.0f};
// Space is reserved for six rows of 30, 180 in all. The number only sizes the box; stat_list does
// not limit its rows to it.
constexpr int STAT_ROWS = 6;
constexpr engine::vec2 INGREDIENT_CELL{60.0f, 48.0f};
constexpr engine::vec2 COST_SIZE{200.0f, 44.0f};

void text_on_panel(engine::game_object& in_root, const char* in_name, float in_x, float in_top, engine::vec2 in_size) {
  engine::game_object* obj = ns_popup::build_text(in_root, in_name);
  ns_popup::place_on_panel(*obj, in_x, in_top, in_size, PANEL);
  ns_ui::make_decoration(*obj);
}

// A node whose active children the grid lays from its top left.
engine::game_object* grid_on_panel(engine::game_object& in_root, const char* in_name, float in_x, float in_top,
                                   engine::vec2 in_size, int in_columns, engine::vec2 in_cell) {
  engine::game_object* obj = ns_hero_ui::node(in_root, in_name);
  ns_popup::place_on_panel(*obj, in_x, in_top, in_size, PANEL);
  obj->add_component<ns_ui::grid_place>()->set_grid(in_columns, in_cell, 0.0f);
  return obj;
}

// The current line over the arrow and the next line, each as wide as the
// panel allows: a line is never wrapped.
void build_ability(engine::game_object& in_root, float in_top) {
  constexpr float LINE = 28.0f;
  constexpr float ARROW = 30.0f;
  engine::game_object* ability = ns_hero_ui::node(in_root, "ability");
  ns_popup::place_on_panel(*ability, RIGHT_LEFT, in_top, {RIGHT_WIDTH, 2.0f * LINE}, PANEL);
  ns_popup::build_pinned_text(*ability, "txt_ability_current", TOP_LEFT, {0.0f, 0.0f}, {RIGHT_WIDTH, LINE});
  ns_popup::build_pinned_text(*ability, "arrow", BOTTOM_LEFT, {0.0f, 0.0f}, {ARROW, LINE})
      ->get_component<engine::text>()
      ->set_text("->");
  // The next line is 600 - 30 = 570 wide and pinned at the right, so it begins where the arrow's
  // box ends.
  ns_popup::build_pinned_text(*ability, "txt_ability_next", BOTTOM_RIGHT, {0.0f, 0.0f}, {RIGHT_WIDTH - ARROW, LINE});
  ability->add_component<ability_list>();
}

}  // namespace

void build_equipment_reinforcement(engine::game_object& in_root) {
  // Templates are looked up by name, so only the first build registers this one and later popups
  // reuse it.
  if (!engine::has_template(stat_list::ITEM_TEMPLATE))
    engine::register_template(stat_list::ITEM_TEMPLATE, [](engine::game_object& io_row) {
      io_row.add_component<engine::rect_transform>()->set_size_delta(STAT_ROW);
      ns_hero_ui::stat_line_diff(io_row);
    });
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, PANEL);
  engine::game_object* pic = ns_hero_ui::node(in_root, "pic");
  ns_popup::place_on_panel(*pic, EDGE, EDGE, PIC_SIZE, PANEL);
  ns_pic::build_pic_equipment(*pic);
  text_on_panel(in_root, "lv", EDGE, 2.0f * EDGE + PIC_SIZE.y, {PIC_SIZE.x, 30.0f});
  build_reinforcement_lv(*in_root.find_child("lv"));
  text_on_panel(in_root, "txt_name", RIGHT_LEFT, EDGE, {RIGHT_WIDTH, 36.0f});
  in_root.find_child("txt_name")->get_component<engine::text>()->set_font_size(22);
  text_on_panel(in_root, "txt_prob", RIGHT_LEFT, EDGE + 40.0f, {RIGHT_WIDTH, 30.0f});
  const float stat_top = EDGE + 80.0f;
  grid_on_panel(in_root, "stat", RIGHT_LEFT, stat_top, {STAT_ROW.x, STAT_ROWS * STAT_ROW.y}, 1, STAT_ROW)
      ->add_component<stat_list>();
  // The tops follow from one another: stats at 100, their 180 units and a gap of 10 put the
  // ability at 290. Its two lines end at 346, and the ingredients start at 360.
  const float ability_top = stat_top + STAT_ROWS * STAT_ROW.y + 10.0f;
  build_ability(in_root, ability_top);
  engine::game_object* needs = grid_on_panel(in_root, "ingredient_list", RIGHT_LEFT, ability_top + 70.0f,
                                             {RIGHT_WIDTH, INGREDIENT_CELL.y}, 8, INGREDIENT_CELL);
  needs->set_active(false);  // given its templates before it wakes
  auto* list = needs->add_component<manage::manage::detail::reinforcement::ingredient_list>();
  list->slot_template = manage::INGREDIENT_SLOT_TEMPLATE;
  list->plus_template = manage::INGREDIENT_PLUS_TEMPLATE;
  needs->set_active(true);
  // The bottom strip starts at 500 - 20 - 44 = 436, clear of the ingredient cells, which end at
  // 408.
  const float bottom_top = PANEL.y - EDGE - COST_SIZE.y;
  // The maximum text and the button share this strip; refresh() shows one or the other, never
  // both.
  text_on_panel(in_root, "txt_max_lv", RIGHT_LEFT, bottom_top, {RIGHT_WIDTH, COST_SIZE.y});
  engine::game_object* btn = ns_popup::build_picture_button(in_root, "btn_reinforcement");
  ns_popup::place_on_panel(*btn, PANEL.x - EDGE - COST_SIZE.x, bottom_top, COST_SIZE, PANEL);
  ns_ui::make_goods_button<::btn_type1>(*btn);
  // The popup component is added once the children that init() looks up by name are in place.
  auto* popup = in_root.add_component<equipment_reinforcement>();
  add_close_button(in_root, *popup);
  ns_popup::place_on_panel(*in_root.find_child("btn_close"), PANEL.x - 8.0f - 90.0f, 8.0f, {90.0f, 40.0f}, PANEL);
  // The click handler holds a reference that it tests before each call, instead of relying on a
  // raw pointer still being valid.
  const engine::ref<equipment_reinforcement> self(popup);
  btn->get_component<engine::button>()->add_on_click([self] {
    if (self) self->onReinforcementClick();
  });
}

}  // namespace ns_equipment::reinforcement
