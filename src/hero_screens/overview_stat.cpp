/*
 * Turns a unit's stats into the fixed rows of a stat tab. For heroes, refresh takes an owned
 * hero's current stats or computes fresh ones; for monsters and game objects, unit_row_stat
 * computes them from the base stats its subclass supplies. Both paths end in set_list, which has
 * the shared list rebuild its rows. The builder and the template registration at the end of the
 * hero part set up the objects that init and the list rely on.
 */
#include "hero_screens/overview_stat.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_info.h"
#include "heroes/hero_links.h"
#include "heroes/hero_mgr.h"
#include "heroes/hero_stat_util.h"
#include "ui/popup_widgets.h"
#include "units/game_obj_data.h"
#include "units/game_obj_mgr.h"
#include "units/monster_data.h"
#include "units/monster_mgr.h"
#include "units/stat_mgr.h"
#include "units/unit_mgr.h"

namespace ns_hero_ui::overview::stat {

bool item::refresh() {
  // A row needs both its data and its line widget; with either one missing nothing is drawn.
  if (!data() || !line()) return false;
  return line()->set_info(data()->stat_type(), data()->value(), true, false);
}

bool list::refresh(const ns_unit::unit_stat* in_stat) {
  if (!in_stat) return false;
  // The list may be refreshed before it was ever initialised, so it does that itself on first use.
  if (!did_init()) Init();
  // Drops the rows of the previous refresh; without it a second refresh would append another 22 to
  // the first.
  RecycleAll();
  for (stat_index type : STAT_ORDER) make_item(type, *in_stat);
  // Called once after all rows are in, not once per row.
  ViewUpdate(true);
  return true;
}

bool list::make_item(stat_index in_type, const ns_unit::unit_stat& in_stat) {
  // The row stores the type and a plain number, so it does not refer to in_stat after this call.
  return AddDataItem(std::make_shared<item_data>(in_type, in_stat.get_stat_value_for_viewing(in_type)));
}

void stat::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  if (engine::game_object* help = owner()->find_child("btn_help"))
    if (auto* btn = help->get_component<engine::button>()) btn->add_on_click([this] { onHelpClick(); });
}

bool stat::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  const util_mgr& util = util_mgr::instance();
  // Hero and team are kept in members because onHelpClick needs them later, when the parameter
  // list is gone.
  hero_index_ = int_at(in_obj_list, 0);
  team_ = static_cast<ns_team::team_enum::team_type>(int_at(in_obj_list, 2));
  // Levels below 1 count as 1: 0 becomes 1, while 12 stays 12.
  const int32_t lv = std::max(1, int_at(in_obj_list, 1, 1));
  auto* info = util.convert_to_type<ns_unit::hero::hero_info*>(in_obj_list, 3, nullptr);
  // Checked before the owned hero is used, so even an owned hero needs a table row.
  if (!ns_unit::hero::hero_mgr::instance().get_data(hero_index_)) return false;
  // The owned hero's stats are shown as they are; the level from the list plays no part here.
  if (info) return set_list(info->stat());
  // The request carries raw pointers to these two objects, so the members own them, and each
  // refresh on this path replaces the earlier pair.
  fresh_stat_ = std::make_unique<ns_unit::unit_stat>();
  fresh_abilities_ = std::make_unique<ns_ability::ability_container>();
  ns_unit::hero::hero_stat_request request;
  request.hero_index = hero_index_;
  request.stat = fresh_stat_.get();
  request.ability_data = fresh_abilities_.get();
  request.lv = lv;
  request.star = 1;
  request.awakening = -1;
  request.transcedence = -1;
  request.scene = party_scene();
  request.team = team_;
  ns_unit::hero::hero_stat_rules().refresh_stat(request);
  return set_list(fresh_stat_.get());
}

bool stat::set_list(const ns_unit::unit_stat* in_stat) { return list_ && list_->refresh(in_stat); }

void stat::onHelpClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Both conditions must hold: an owned hero seen on another team still gets the maximum-stat
  // popup.
  if (team_ == ns_team::team_enum::MY_TEAM && owned_hero(hero_index_)) {
    ns_unit::unit_mgr::instance().show_stat_detail(ns_unit::unit_enum::HERO, hero_index_, -1, party_scene(), -1, -1);
    return;
  }
  ns_unit::stat_mgr::instance().show_max_stat_popup();
}

void build_stat_part(engine::game_object& io_part) {
  // The list creates its rows from this template name, which register_stat_item_template has to
  // have registered.
  node(io_part, "list")->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
  button_of(io_part, "btn_help");
}

int register_stat_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta(list::LINE_SIZE);
    stat_line(in_root);
    in_root.add_component<item>();
  });
}

}  // namespace ns_hero_ui::overview::stat

namespace ns_hero_ui::overview::stat {

// The tag is virtual, so the lookup runs under the concrete monster or game-object class's own
// tag.
void unit_row_stat::init() { list_ = ns_popup::find_widget<list>(owner(), "list", tag()); }

bool unit_row_stat::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const int32_t index = int_at(in_obj_list, 0);
  // The same floor as for heroes: level 0 is computed as level 1.
  const int32_t lv = std::max(1, int_at(in_obj_list, 1, 1));
  const ns_unit::unit_base_stat* base = base_stat_of(index);
  if (!base) return false;
  stat_ = std::make_unique<ns_unit::unit_stat>();
  stat_->set_using_base_stat(base);
  // The subclass's unit type goes along with its base stats, so the two overrides must describe
  // the same kind of unit.
  ns_unit::stat_mgr::instance().refresh_stat(unit_type(), stat_.get(), base, lv, 1, -1, -1);
  return set_list(stat_.get());
}

bool unit_row_stat::set_list(const ns_unit::unit_stat* in_stat) { return list_ && list_->refresh(in_stat); }

}  // namespace ns_hero_ui::overview::stat

namespace ns_game_obj_ui::overview::stat {

int32_t stat::unit_type() const { return ns_unit::unit_enum::GAME_OBJ; }

// Null for an index without a row, which makes refresh return false before any stats are built.
const ns_unit::unit_base_stat* stat::base_stat_of(int32_t in_index) const {
  const auto row = ns_unit::game_obj::game_obj_mgr::instance().get_data(in_index);
  return row ? row->base_stat() : nullptr;
}

}  // namespace ns_game_obj_ui::overview::stat

namespace ns_monster_ui::overview::stat {

int32_t stat::unit_type() const { return ns_unit::unit_enum::MONSTER; }

// The table keeps its rows for the client's life, so the base stats outlive the call.
const ns_unit::unit_base_stat* stat::base_stat_of(int32_t in_index) const {
  const auto row = ns_unit::monster::monster_mgr::instance().get_data(in_index);
  return row ? row->base_stat() : nullptr;
}

}  // namespace ns_monster_ui::overview::stat
