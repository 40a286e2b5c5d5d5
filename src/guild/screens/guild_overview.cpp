/*
 * Ranks the teams by region count and shows them as a staircase of rows. part_team decides when to
 * build and whether the rows slide in, and list::make_items does the work: it drops the old rows,
 * then instantiates, places and fills one per entry of make_sort_list. The rows are rebuilt rather
 * than updated, because a change of counts can change their order.
 */
#include "guild/screens/guild_overview.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/tween.h"
#include "engine/ui_rect_transform.h"
#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "guild/core/guild_enum.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/screens/guild_menu_texts.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"
#include "world_map/map_mgr.h"

namespace ns_guild::overview::team {

namespace {
// Also bounds the index into item's sprite_symbol_small_, which is declared with three slots; the
// two sizes have to change together.
constexpr int32_t TEAM_COUNT = 3;
}

std::vector<sort_data> make_sort_list() {
  std::vector<sort_data> rows;
  for (int32_t team = 0; team < TEAM_COUNT; ++team)
    rows.emplace_back(team, guild_stage_info_mgr::instance().get_guild_region_count(team));
  // With counts 5, 9 and 5 for teams 0, 1 and 2 the order is 1, 0, 2. The tie break on team keeps
  // equal teams from swapping places between rebuilds.
  std::stable_sort(rows.begin(), rows.end(), [](const sort_data& a, const sort_data& b) {
    return a.region_count != b.region_count ? a.region_count > b.region_count : a.guild_type < b.guild_type;
  });
  return rows;
}

// --- item --------------------------------------------------------------------------------------

void item::awake() {
  img_symbol_ = ns_popup::find_widget<engine::image>(owner(), "img_symbol", TAG);
  img_symbol2_ = ns_popup::find_widget<engine::image>(owner(), "img_symbol2", TAG);
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
}

const engine::sprite_ptr& item::get_symbol_small(int32_t in_team) const {
  // The method returns a reference, so an out-of-range team needs an empty sprite that outlives
  // the call.
  static const engine::sprite_ptr none;
  return in_team >= 0 && in_team < TEAM_COUNT ? sprite_symbol_small_[in_team] : none;
}

void item::set_symbol_small(int32_t in_team, engine::sprite_ptr in_sprite) {
  if (in_team >= 0 && in_team < TEAM_COUNT) sprite_symbol_small_[in_team] = std::move(in_sprite);
}

// A null row returns false and leaves the item as it was. Symbols are replaced only when a sprite
// is found, so otherwise the image keeps the one it has.
bool item::set_info(const sort_data* in_data) {
  if (!in_data) return false;
  sort_data_ = *in_data;
  const int32_t team = sort_data_.guild_type;
  const std::string symbol = guild_mgr::get_symbol(team);
  if (engine::image* img = img_symbol_.get(); img && !symbol.empty())
    if (engine::sprite_ptr sprite = ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, symbol))
      img->set_sprite(std::move(sprite));
  if (engine::image* img = img_symbol2_.get(); img && get_symbol_small(team)) img->set_sprite(get_symbol_small(team));
  const util_mgr& util = util_mgr::instance();
  if (engine::text* txt = txt_name_.get()) txt->set_text(util.str_bracket_hard(guild_mgr::str_name(team)));
  if (engine::text* txt = txt_desc_.get()) {
    std::string desc = util.str_line(menu_texts::str_desc_stage(sort_data_.region_count));
    // A default sort_data carries team -1; the first test keeps such a row from getting the
    // player's line, whatever my_team() returns.
    if (team != -1 && team == guild_info_mgr::instance().my_team())
      desc += "\n" + util.str_line(menu_texts::str_desc_stage_mine());
    txt->set_text(desc);
  }
  return true;
}

// --- list --------------------------------------------------------------------------------------

engine::vec2 list::item_pos(int32_t in_index) {
  // Index 2, for example, lands at (500, -390).
  return {100.0f + 200.0f * static_cast<float>(in_index), -50.0f - 170.0f * static_cast<float>(in_index)};
}

void list::dispose_items() {
  // Goes through refs, so a row whose item is already gone is skipped. The whole game object is
  // destroyed, not just the item component.
  for (engine::ref<item>& made : items_)
    if (item* it = made.get()) engine::destroy(it->owner());
  items_.clear();
}

void list::start_tween(engine::game_object& io_item, int32_t in_index) {
  auto* rect = io_item.get_component<engine::rect_transform>();
  if (!rect) return;
  engine::tween_params params;
  params.duration = SLIDE_SEC;
  // Row 0 starts at once and row 2 waits 0.05 * 2 = 0.1 seconds, so the rows enter one after
  // another.
  params.delay = SLIDE_STEP_SEC * static_cast<float>(in_index);
  params.listener = this;
  // The engine's move starts from where the object stands when it is asked.
  const engine::vec3 placed = io_item.position();
  // The target was read above, before this shift; read afterwards it would be the off-side start
  // and the row would not travel. Keeping y makes the slide horizontal.
  rect->set_anchored_position({SLIDE_FROM_X, rect->anchored_position().y});
  engine::tween_move(&io_item, placed, params);
}

bool list::make_items(bool in_is_slide) {
  // Tested before the old rows are dropped, so a missing template leaves the current rows
  // standing.
  if (!engine::has_template(ITEM_TEMPLATE)) return false;
  dispose_items();
  int32_t index = 0;
  for (const sort_data& row : make_sort_list()) {
    engine::game_object* made = engine::instantiate(ITEM_TEMPLATE, owner());
    item* shown = made ? made->get_component<item>() : nullptr;
    if (!shown) continue;
    // Must come before start_tween, which takes the object's current position as the end of the
    // slide.
    if (auto* rect = made->get_component<engine::rect_transform>()) rect->set_anchored_position(item_pos(index));
    // The row belongs to a temporary vector that lives only as long as the loop; set_info copies
    // it, so the item keeps no pointer to it.
    shown->set_info(&row);
    items_.emplace_back(shown);
    if (in_is_slide) start_tween(*made, index);
    // Advances only for a row that was really made, so a skipped team leaves no gap in the
    // staircase.
    ++index;
  }
  return true;
}

// --- part --------------------------------------------------------------------------------------

void part_team::init() { list_ = ns_popup::find_widget<list>(owner(), "list", TAG); }

bool part_team::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(map::map_mgr::instance().event_map_refresh, this, &part_team::onRefresh);
  return true;
}

bool part_team::refresh(const logic::enums::obj_list&) {
  const refresh_kind kind = begin_refresh();
  if (kind == refresh_kind::SKIP) return true;
  if (list* view = list_.get()) view->make_items(kind == refresh_kind::FIRST);
  return true;
}

void part_team::onRefresh(int32_t) {
  if (!on_data_changed()) return;
  if (list* view = list_.get()) view->make_items(false);
}

}  // namespace ns_guild::overview::team
