/*
 * Shows one unit's stats in a popup, one page of text at a time. build_stat_detail creates the
 * named widgets, init finds them by those names, and set_info loads the unit and opens the
 * overview. From then on the drop-down's event_refresh reaches onSortRefresh, and set_detail picks
 * the page. The stat pages read the copy in unit_stat_, so changing page does not ask for the unit
 * again.
 */
#include "abilities/stat_detail.h"

#include "abilities/stat_detail_links.h"
#include "abilities/stat_detail_text.h"
#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "frame/battle_enums.h"
#include "frame/util_mgr.h"
#include "ui/dropdown_list.h"
#include "ui/popup_templates.h"
#include "ui/popup_place.h"
#include "ui/popup_widgets.h"
#include "ui/sort_mgr.h"
#include "ui/ui_place.h"

namespace ns_stat_detail {

namespace {

using E = ns_sort::sort_enum;
using unit_enum = ns_unit::unit_enum;

}  // namespace

// The names must match those given in build_stat_detail. Users of these refs test them, so a
// widget that is not found costs its own part of the popup and not the rest.
void stat_detail::init() {
  pic_hero_ = ns_popup::find_widget<ns_pic::pic_hero>(owner(), "pic_hero", TAG);
  pic_soldier_ = ns_popup::find_widget<ns_pic::pic_soldier>(owner(), "pic_soldier", TAG);
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", TAG);
  txt_info_ = ns_popup::find_widget<engine::text>(owner(), "txt_info", TAG);
  sort_stat_ = ns_popup::find_widget<sort_stat_detail>(owner(), "sort_stat", TAG);
  if (auto* btn = ns_popup::find_widget<engine::button>(owner(), "btn_close", TAG))
    btn->add_on_click([this] { onCloseClick(); });
}

bool stat_detail::add_event() {
  // The drop-down is tested before the base class runs, so a popup without one registers nothing.
  if (!sort_stat_ || !popup::add_event()) return false;
  sort_subscription_ = sort_stat_->event_refresh.connect(this, &stat_detail::onSortRefresh);
  return true;
}

bool stat_detail::remove_event() {
  if (!popup::remove_event()) return false;
  // Dropped only after the base class has agreed, so a refused removal leaves the drop-down
  // connected.
  sort_subscription_.reset();
  return sort_stat_.get() != nullptr;
}

bool stat_detail::set_info(const obj_list& in_obj_list) {
  // The null test has to come before the size is read. Stage and set count towards PARAM_COUNT,
  // though only the first four values are used below.
  if (!in_obj_list || static_cast<int>(in_obj_list->size()) < PARAM_COUNT) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t unit_type = util.convert_to_type<int>(in_obj_list, 0, -1);
  const int32_t hero_index = util.convert_to_type<int>(in_obj_list, 1, -1);
  const int32_t inventory_index = util.convert_to_type<int>(in_obj_list, 2, -1);
  const int32_t scene = util.convert_to_type<int>(in_obj_list, 3, -1);
  if (scene == -1 || (unit_type != unit_enum::HERO && unit_type != unit_enum::SOLDIER)) return false;
  const auto& refresh = stat_detail_links::instance().refresh_unit;
  std::optional<stat_detail_unit> unit = refresh ? refresh(unit_type, hero_index, inventory_index, scene) : std::nullopt;
  if (!unit) return false;
  // Members change only from here on, so a failed call leaves the earlier unit and its page in
  // place. Only stat is moved out; name and lv are still read from unit afterwards.
  unit_stat_ = std::move(unit->stat);
  unit_name_ = unit->name;
  set_pictures(unit_type, hero_index, inventory_index, unit->lv);
  const auto& scene_name = stat_detail_links::instance().scene_name;
  ns_popup::set_text_if(txt_name_.get(), unit_name_ + "\n(" + (scene_name ? scene_name(scene) : std::string()) + ")");
  if (sort_stat_) sort_stat_->set_current_sort_type(E::STAT_OVERVIEW);
  // The page is written directly, so the overview appears even when there is no drop-down.
  set_detail_overview();
  return true;
}

void stat_detail::set_pictures(int32_t in_unit_type, int32_t in_hero_index, int32_t in_inventory_index,
                               int32_t in_lv) {
  const bool is_hero = in_unit_type == unit_enum::HERO;
  if (pic_hero_) {
    // Both pictures share one place on the panel, so one is switched on and the other off at each
    // call, also when the same popup goes from a hero to a soldier.
    pic_hero_->owner()->set_active(is_hero);
    if (is_hero) pic_hero_->set_info(static_cast<ns_pic::hero_index>(in_hero_index), in_lv, ns_team::team_enum::MY_TEAM);
  }
  if (pic_soldier_) {
    pic_soldier_->owner()->set_active(!is_hero);
    if (!is_hero) pic_soldier_->set_info(in_inventory_index, ns_team::team_enum::MY_TEAM);
  }
}

bool stat_detail::set_page(const std::string& in_page) { return ns_popup::set_text_if(txt_info_.get(), in_page); }

bool stat_detail::set_stat_page(int32_t in_stat_index) {
  // unit_stat_ stays empty until set_info has succeeded once, and it is dereferenced below.
  if (!txt_info_ || !unit_stat_) return false;
  return set_page(stat_detail_text::str_stat_page(*unit_stat_, in_stat_index));
}

bool stat_detail::set_detail(sort_abstract::sort_type in_sort_type) {
  switch (in_sort_type) {
    case E::STAT_OVERVIEW: return set_detail_overview();
    case E::STAT_DAMAGE_FORMULA: return set_info_damage_formula();
    case E::STAT_ATTACK_SPEED_FORMULA: return set_info_attack_speed_formula();
    case E::STAT_RESISTANCE_FORMULA: return set_info_resistance_formula();
    default: break;
  }
  // The remaining entries stand for single stats. A negative index means the entry has no stat,
  // and the page shown stays as it is.
  const int32_t stat = ns_sort::sort_mgr::instance().get_stat_index(in_sort_type);
  return stat >= 0 && set_stat_page(stat);
}

bool stat_detail::set_detail_overview() {
  if (!txt_info_ || !unit_stat_) return false;
  return set_page(stat_detail_text::str_overview(*unit_stat_));
}

// The formula pages hold no unit values, so unlike the stat pages they work without unit_stat_.
bool stat_detail::set_info_damage_formula() { return set_page(stat_detail_text::str_damage_formula()); }
bool stat_detail::set_info_attack_speed_formula() { return set_page(stat_detail_text::str_attack_speed_formula()); }
bool stat_detail::set_info_resistance_formula() { return set_page(stat_detail_text::str_resistance_formula()); }

namespace {

constexpr float MARGIN = 16.0f;
constexpr float PIC_SIDE = 96.0f;
constexpr engine::vec2 SORT_SIZE{220.0f, 40.0f};
// Below the picture and the title: the page, shrunk when a long one would pass the panel.
constexpr float PAGE_TOP = MARGIN + PIC_SIDE + 8.0f;

// A unit picture in the panel's top left corner, its image over it.
template <class Pic>
void build_pic(engine::game_object& io_root, const char* in_name) {
  engine::game_object* obj = ns_ui::add_part(io_root, in_name);
  ns_popup::place_on_panel(*obj, MARGIN, MARGIN, {PIC_SIDE, PIC_SIDE});
  engine::game_object* img = ns_ui::add_part(*obj, "img_pic");
  ns_ui::stretch_over_parent(*img);
  obj->add_component<Pic>()->set_img_pic(img->add_component<engine::image>());
}

}  // namespace

void build_stat_detail(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_pic<ns_pic::pic_hero>(in_root, "pic_hero");
  build_pic<ns_pic::pic_soldier>(in_root, "pic_soldier");
  // 16 + 96 + 8 puts the title at x 120, just right of the picture.
  const float title_x = MARGIN + PIC_SIDE + 8.0f;
  // The width leaves room for the drop-down: the title ends at panel width - 252 and the drop-down
  // starts at panel width - 236, a gap of one MARGIN.
  ns_popup::place_on_panel(*ns_popup::build_text(in_root, "txt_name"), title_x, MARGIN,
                           {ns_popup::PANEL_SIZE.x - title_x - SORT_SIZE.x - 2.0f * MARGIN, 56.0f});
  engine::game_object* page = ns_popup::build_text(in_root, "txt_info");
  ns_popup::place_on_panel(*page, MARGIN, PAGE_TOP,
                           {ns_popup::PANEL_SIZE.x - 2.0f * MARGIN, ns_popup::PANEL_SIZE.y - PAGE_TOP - MARGIN});
  page->get_component<engine::text>()->set_best_fit(true);
  ns_popup::build_close_button(in_root);
  engine::game_object* sort = ns_ui::add_part(in_root, "sort_stat");
  // From y 64 with a height of 40 it ends at 104, clear of the page, which starts at 120.
  ns_popup::place_on_panel(*sort, ns_popup::PANEL_SIZE.x - MARGIN - SORT_SIZE.x, 64.0f, SORT_SIZE);
  // Inactive while it is put together, so the component has its drop-down before the object
  // becomes active.
  sort->set_active(false);
  sort->add_component<sort_stat_detail>()->set_dropdown(ns_ui::make_tappable_dropdown(*sort));
  sort->set_active(true);
  // Added last, so that every widget init looks up by name already exists.
  in_root.add_component<stat_detail>();
}

}  // namespace ns_stat_detail
