/*
 * Builds one text line for each growth step that unlocks an ability. refresh clears the old lines,
 * reads the hero's skill attack once, then walks the growth table and sends each step to the
 * method for its kind. Those methods differ only in the level text and the hero value they
 * compare; set_item_of filters and words the step, and set_item creates the line and keeps it in
 * items_ for the next clearing.
 */
#include "hero_screens/ability_unlock_list.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_data.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "ui/grid_place.h"
#include "ui/layout_refresh.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"
#include "units/unit_mgr.h"
#include "units/unit_stat.h"

namespace ns_hero_ui::manage::hero_ability::skill {

namespace {
using grow_type = ns_unit::hero::hero_enum::grow_type;
using grow_result = ns_unit::hero::hero_enum::grow_result;
// Shared by the grid's cells and the line template, so a new line starts at the size of its cell.
constexpr engine::vec2 LINE_SIZE{400.0f, 30.0f};
}  // namespace

// --- a line ----------------------------------------------------------------------

engine::text* item::txt_desc() const {
  engine::game_object* obj = owner()->find_child("txt_desc");
  return obj ? obj->get_component<engine::text>() : nullptr;
}

// For an owned hero with 3 stars, a 5-star step is drawn at 0.41 and a 3-star step at 1. A hero
// not owned has reached nothing, yet its lines keep full alpha, as greying marks only steps ahead
// of an owned hero. False, with the alpha untouched, when the text object is missing.
bool item::set_info(std::string_view in_lv, std::string_view in_desc, bool in_is_reached, bool in_is_have) {
  if (!set_desc(in_lv, in_desc, in_is_reached)) return false;
  const float alpha = in_is_have && !in_is_reached ? ALPHA_AHEAD : 1.0f;
  util_mgr::instance().set_alpha_ui(owner(), alpha, false);
  return true;
}

bool item::set_desc(std::string_view in_lv, std::string_view in_desc, bool in_is_reached) {
  engine::text* txt = txt_desc();
  if (!txt) return false;
  const util_mgr& util = util_mgr::instance();
  // The level is named only while it is still a condition; a reached step shows the ability alone.
  txt->set_text(in_is_reached ? str_fill("- {0}", {in_desc})
                              : str_fill("- {0}({1})", {in_desc, util.str_color(in_lv, LEVEL_COLOR)}));
  return true;
}

bool item::set_width(float in_width) { return set_line_width(owner(), txt_desc(), in_width); }

// --- the list --------------------------------------------------------------------

void list::awake() {
  contents_transform_ = owner()->find_child("contents");
  if (contents_transform_) contents_rect_transform_ = contents_transform_->get_component<engine::rect_transform>();
}

// A null info means the hero isn't owned: the list is still built, with each step unreached. A
// missing growth table gives an empty list and true, since the old lines are already gone by then.
bool list::refresh(const ns_unit::hero::hero_data* in_row, ns_team::team_enum::team_type in_team) {
  if (!in_row || !contents_transform_) return false;
  dispose_items(true);
  ns_unit::hero::hero_info_mgr& store = ns_unit::hero::hero_info_mgr::get_info_mgr(in_team);
  ns_unit::hero::hero_info* info = store.get_item(static_cast<ns_unit::hero::hero_enum::index>(in_row->hero_index())).get();
  // Read once before the loop, because each call refreshes the hero's stats.
  const int32_t skill_attack = get_skill_attack(info);
  const auto* rows = ns_unit::hero::hero_mgr::instance().get_grow_items();
  if (!rows) return true;
  for (const ns_unit::hero::hero_grow_data& grow : *rows) {
    switch (grow.type()) {
      case grow_type::STAR_ADD: set_item_using_star(info, in_row, grow, skill_attack); break;
      case grow_type::AWAKENING: set_item_using_awakening(info, in_row, grow, skill_attack); break;
      case grow_type::TRANSCEDENCE: set_item_using_transcedence(info, in_row, grow, skill_attack); break;
      // Growth steps of other kinds get no line.
      default: break;
    }
  }
  return true;
}

// With false the lines are only forgotten and their objects stay in the scene. References that no
// longer point to a line are skipped when destroying.
bool list::dispose_items(bool in_is_destroy) {
  for (const engine::ref<item>& line : items_)
    if (in_is_destroy && line) engine::destroy(line->owner());
  items_.clear();
  return true;
}

item* list::make_item() {
  engine::game_object* obj = engine::instantiate(ITEM_TEMPLATE, contents_transform_.get());
  return obj ? obj->get_component<item>() : nullptr;
}

// Takes the width of the contents area at this moment; a later resize doesn't reach lines already
// made.
bool list::set_item_width(item* in_item) const {
  return in_item && contents_rect_transform_ && in_item->set_width(contents_rect_transform_->size().x);
}

// Refreshes the stats first so that the number in the descriptions follows the hero's present
// state; this changes the info object passed in.
int32_t list::get_skill_attack(ns_unit::hero::hero_info* in_info) {
  if (!in_info) return -1;
  in_info->refresh_stat(false);
  return in_info->stat() ? in_info->stat()->skill_attack() : -1;
}

// A step counts as reached from its own level on: 3 stars reach a step of level 3 but not one of
// level 4. The awakening and transcendence methods use the same rule.
bool list::set_item_using_star(const ns_unit::hero::hero_info* in_info, const ns_unit::hero::hero_data* in_row,
                               const ns_unit::hero::hero_grow_data& in_grow, int32_t in_skill_attack) {
  return set_item_of(in_row, in_grow, in_skill_attack, ns_unit::unit_mgr::str_star(in_grow.lv()),
                     in_info && in_info->star() >= in_grow.lv(), in_info != nullptr);
}

bool list::set_item_using_awakening(const ns_unit::hero::hero_info* in_info, const ns_unit::hero::hero_data* in_row,
                                    const ns_unit::hero::hero_grow_data& in_grow, int32_t in_skill_attack) {
  return set_item_of(in_row, in_grow, in_skill_attack, ns_unit::unit_mgr::str_awakening_lv(in_grow.lv()),
                     in_info && in_info->awakening() >= in_grow.lv(), in_info != nullptr);
}

bool list::set_item_using_transcedence(const ns_unit::hero::hero_info* in_info,
                                       const ns_unit::hero::hero_data* in_row,
                                       const ns_unit::hero::hero_grow_data& in_grow, int32_t in_skill_attack) {
  return set_item_of(in_row, in_grow, in_skill_attack, ns_unit::unit_mgr::str_transcedence_lv(in_grow.lv()),
                     in_info && in_info->transcedence() >= in_grow.lv(), in_info != nullptr);
}

bool list::set_item_of(const ns_unit::hero::hero_data* in_row, const ns_unit::hero::hero_grow_data& in_grow,
                       int32_t in_skill_attack, std::string_view in_lv, bool in_is_reached, bool in_is_have) {
  // Leaves out growth steps with another result, such as soldier slots, before any text is made.
  if (in_grow.result() != grow_result::ABILITY) return false;
  const std::string desc =
      ns_unit::hero::hero_mgr::instance().str_ability_unlock(in_row, &in_grow, in_skill_attack, true);
  // An empty description creates no line, so no bare dash appears in the list.
  if (desc.empty()) return false;
  return set_item(in_lv, desc, in_is_reached, in_is_have);
}

// The line is kept in items_ even if its width or text could not be set, so dispose_items can
// still destroy it.
bool list::set_item(std::string_view in_lv, std::string_view in_desc, bool in_is_reached, bool in_is_have) {
  item* line = make_item();
  if (!line) return false;
  set_item_width(line);
  line->set_info(in_lv, in_desc, in_is_reached, in_is_have);
  items_.emplace_back(line);
  return true;
}

void build_ability_unlock_list(engine::game_object& io_obj) {
  engine::game_object* contents = node(io_obj, "contents");
  ns_ui::stretch_over_parent(*contents);
  // One line under another, as many as the hero's steps.
  contents->add_component<ns_ui::grid_place>()->set_grid(1, LINE_SIZE, 4.0f);
  // Added after "contents" exists, because the list's awake looks that child up and refresh
  // refuses to work without it.
  io_obj.add_component<list>();
}

int register_ability_unlock_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta(LINE_SIZE);
    ns_ui::make_cell(*in_root.add_component<engine::image>());
    text_of(in_root, "txt_desc");
    // The item finds its text by the name "txt_desc" on each use, so the child above must keep
    // that name.
    in_root.add_component<item>();
  });
}

}  // namespace ns_hero_ui::manage::hero_ability::skill
