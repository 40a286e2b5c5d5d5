/*
 * Draws both sides of a guild region's battle preview with their team symbols. refresh is the
 * entry: it looks up who holds the region and picks one of three layouts, which settles the
 * symbols shown and the units built. A saved defence party, from the player's own region or passed
 * in, goes through refresh_right_team, which replaces the right side's units with those
 * util_right_team makes. When another player holds the region, refresh sets only the symbol on the
 * right; the units there need a refresh_right_team call with that owner's party.
 */
#include "guild/screens/region_preview.h"

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "frame/atlas_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/defence/guild_party_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/outside_text.h"
#include "ui/popup_widgets.h"
#include "units/game_obj_enum.h"
#include "units/unit_mgr.h"
#include "units/unit_ui.h"
#include "world_map/stage_data.h"
#include "world_map/team_overview_left_team.h"

namespace ns_guild::select::stage {
namespace {

using U = ns_unit::unit_enum;
using left_team = map::stage_select::stage::mid::util_left_team;
constexpr int32_t MY_SIDE = ns_team::team_enum::MY_TEAM;
constexpr int32_t ENEMY_SIDE = ns_team::team_enum::ENEMY_TEAM;

// A left-facing, touchable picture at half size; null when the unit has no picture.
engine::game_object* make_picture(int32_t in_type, int32_t in_index, engine::game_object* in_parent,
                                  engine::vec2 in_pos) {
  const float s = util_right_team::SCALE;
  ns_unit::unit_ui* ui =
      ns_unit::unit_mgr::instance().make_unit_ui(in_type, in_index, in_parent, in_pos, engine::vec3{s, s, s}, true);
  if (!ui) return nullptr;
  ui->set_dir(U::dir::LEFT);
  return ui->owner();
}

}  // namespace

// --- symbols ----------------------------------------------------------------------------------

void guild_symbol::awake() {
  img_symbol_ = ns_popup::find_widget<engine::image>(owner(), "img_symbol", "ns_guild.select.stage.guild_symbol");
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", "ns_guild.select.stage.guild_symbol");
}

// The same team can be drawn both ways: TEAM_3 gives false for MY_SIDE and true for ENEMY_SIDE,
// TEAM_1 the reverse. Another team or side is left unmirrored.
bool guild_symbol::check_flip(int32_t in_team, int32_t in_side) {
  if (in_side == ENEMY_SIDE) return in_team == guild_enum::to_int(guild_enum::type::TEAM_3);
  if (in_side == MY_SIDE)
    return in_team == guild_enum::to_int(guild_enum::type::TEAM_1) ||
           in_team == guild_enum::to_int(guild_enum::type::TEAM_2);
  return false;
}

// A team without a symbol name or sprite hides the image object, so the picture of an earlier team
// can't linger, and returns false.
bool guild_symbol::set_img(int32_t in_team, int32_t in_side) {
  engine::image* img = img_symbol_.get();
  if (!img) return false;
  const std::string name = guild_mgr::get_symbol(in_team);
  engine::sprite_ptr sprite =
      name.empty() ? nullptr : ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, name);
  if (!sprite) {
    img->owner()->set_active(false);
    return false;
  }
  engine::vec3 scale = img->owner()->local_scale();
  // Assigned outright rather than negated, so repeated calls don't flip the picture back and
  // forth; y and z keep their values.
  scale.x = check_flip(in_team, in_side) ? -SYMBOL_SCALE : SYMBOL_SCALE;
  img->owner()->set_local_scale(scale);
  img->set_sprite(std::move(sprite));
  img->owner()->set_active(true);
  return true;
}

void guild_symbol::set_name(const std::string& in_name) { ns_ui::set_outside_text(txt_name_.get(), in_name); }

// The name is written whatever becomes of the picture; the result tells about the picture alone.
bool guild_symbol::set_info(int32_t in_team, int32_t in_side, const std::string& in_name) {
  set_name(in_name);
  return set_img(in_team, in_side);
}

// --- right side -------------------------------------------------------------------------------

std::optional<engine::vec2> util_right_team::hero_pos(int32_t in_slot, int32_t in_pos_type, float in_offset_x) {
  // Slots run in rows of three from the rightmost column: slot 4 has 4 % 3 = 1 and 4 / 3 = 1, so x
  // is 750 plus the offset and y comes from row 1.
  if (in_slot < 0 || in_slot > 8) return std::nullopt;
  constexpr float COLUMN_X[] = {850.0f, 750.0f, 650.0f};
  return engine::vec2{in_offset_x + COLUMN_X[in_slot % 3], left_team::get_hero_pos_y(in_slot / 3, in_pos_type)};
}

std::optional<engine::vec2> util_right_team::soldier_pos(int32_t in_position, engine::vec2 in_hero_pos) {
  // The left side's placement mirrored: this side faces left.
  const auto left = left_team::soldier_pos(in_position, in_hero_pos);
  if (!left) return std::nullopt;
  // Reflects x about the hero: with the hero at 850 and a left-side place at 800, the soldier
  // lands at 850 - (800 - 850) = 900.
  return engine::vec2{in_hero_pos.x - (left->x - in_hero_pos.x), left->y};
}

std::vector<util_right_team::defense_obj> util_right_team::defense_objs(float in_offset_x) {
  using G = ns_unit::game_obj::game_obj_enum;
  // As this side faces left, the crystal stands behind the rear hero column at 850, the towers and
  // line ahead of the front column at 650.
  return {{G::CRYSTAL, {in_offset_x + 920.0f, -160.0f}},
          {G::DEFENSE_TOWER_UP, {in_offset_x + 580.0f, -100.0f}},
          {G::DEFENSE_LINE, {in_offset_x + 580.0f, -160.0f}},
          {G::DEFENSE_TOWER_DOWN, {in_offset_x + 580.0f, -220.0f}}};
}

std::optional<std::vector<engine::game_object*>> util_right_team::make(engine::game_object* in_parent,
                                                                       const ns_party::party_list* in_list,
                                                                       float in_offset_x) const {
  // None means no parent or no party; a party whose records are all skipped gives an empty vector
  // instead, which refresh_right_team still counts as made.
  if (!in_parent || !in_list || in_list->empty()) return std::nullopt;
  std::vector<engine::game_object*> out;
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  for (const ns_party::party_data& record : *in_list) {
    // A skipped hero takes its soldiers along, as they are placed relative to it; the same goes
    // for a hero without data or picture below.
    if (record.slot_ < 0 || record.hero_index_ == -1) continue;
    if (!ns_unit::hero::hero_mgr::instance().get_data(record.hero_index_)) continue;
    const int32_t pos_type = units.get_unit_pos_type(U::HERO, record.hero_index_);
    engine::game_object* hero = make_picture(U::HERO, record.hero_index_, in_parent, {0.0f, 0.0f});
    if (!hero) continue;
    const auto pos = hero_pos(record.slot_, pos_type, in_offset_x);
    if (pos)
      if (auto* rect = hero->get_component<engine::rect_transform>()) rect->set_anchored_position(*pos);
    // A slot above 8 has no place: the hero stays at the origin at full size, and its soldiers are
    // placed around the origin.
    if (!pos) hero->set_local_scale({1.0f, 1.0f, 1.0f});
    out.push_back(hero);
    for (const auto& soldier : record.soldier_list_) {
      if (soldier.pos_type == -1 || !ns_unit::soldier::soldier_mgr::instance().get_data(soldier.soldier_index)) continue;
      const auto at = soldier_pos(soldier.pos_type, pos.value_or(engine::vec2{0.0f, 0.0f}));
      if (engine::game_object* made =
              make_picture(U::SOLDIER, soldier.soldier_index, in_parent, at.value_or(engine::vec2{0.0f, 0.0f})))
        out.push_back(made);
    }
  }
  return out;
}

// Appends to what the list holds. An object whose picture can't be made is left out and the result
// stays true.
bool util_right_team::make_defense_obj(std::vector<engine::game_object*>* io_list, engine::game_object* in_parent,
                                       float in_offset_x) const {
  if (!io_list || !in_parent) return false;
  for (const defense_obj& obj : defense_objs(in_offset_x))
    if (engine::game_object* made = make_picture(U::GAME_OBJ, obj.index, in_parent, obj.pos)) io_list->push_back(made);
  return true;
}

// --- the preview ------------------------------------------------------------------------------

bool overview::init() {
  const bool made = overview_abstract::init();
  symbol_left_ = ns_popup::find_widget<guild_symbol>(owner(), "symbol_left", TAG);
  symbol_right_ = ns_popup::find_widget<guild_symbol>(owner(), "symbol_right", TAG);
  return made;
}

void overview::reset_left() {
  dispose_units(left_units());
  if (guild_symbol* symbol = symbol_left_.get()) symbol->owner()->set_active(false);
}

bool overview::refresh(const map::stage_data* in_stage) {
  if (!in_stage) return false;
  const guild_stage_info_ptr item = guild_stage_info_mgr::instance().get_item(in_stage->index(), true);
  // -1 means nobody holds the region. Only then does the stage's own battle type apply; a held
  // region is set up as OFFENSE.
  const bool is_unowned = item->guild_type() == -1;
  set_place(ns_scene::scene_enum::GUILD_BATTLE, *in_stage,
            is_unowned ? in_stage->battle_type() : map::map_enum::OFFENSE);
  const int32_t my_team = guild_info_mgr::instance().my_team();
  const std::string& nickname = game_info_mgr::instance().nickname();
  auto show = [](guild_symbol* in_symbol, bool in_is_shown) {
    if (in_symbol) in_symbol->owner()->set_active(in_is_shown);
    return in_symbol;
  };
  if (item->is_my_region()) {
    reset_left();
    refresh_right_team_my_region(in_stage->index());
    // The player is the defender here, so the own team gets the symbol as it is drawn on the enemy
    // side.
    if (guild_symbol* right = show(symbol_right_.get(), true)) right->set_info(my_team, ENEMY_SIDE, nickname);
    return true;
  }
  if (guild_symbol* left = show(symbol_left_.get(), true)) left->set_info(my_team, MY_SIDE, nickname);
  refresh_left_team(battle_type(), in_stage);
  if (is_unowned) {
    show(symbol_right_.get(), false);
    refresh_right_team_monster(in_stage);
    return true;
  }
  if (guild_symbol* right = show(symbol_right_.get(), true))
    right->set_info(item->guild_type(), ENEMY_SIDE, item->name());
  return true;
}

// Old units go first, so a null or empty party leaves the right side bare, without defence
// objects, and returns false.
bool overview::refresh_right_team(const ns_party::party_list* in_list) {
  dispose_units(right_units());
  auto made = util_right_team_.make(land(), in_list, 0.0f);
  if (!made) return false;
  for (engine::game_object* obj : *made) right_units().emplace_back(obj);
  sort_units(right_units());
  // The defence objects join after the sort, which therefore orders heroes and soldiers alone.
  std::vector<engine::game_object*> objs;
  util_right_team_.make_defense_obj(&objs, land(), 0.0f);
  for (engine::game_object* obj : objs) right_units().emplace_back(obj);
  return true;
}

bool overview::refresh_right_team_my_region(int32_t in_stage_index) {
  const auto list = ns_guild_party::guild_party_mgr::instance().make_party_list(in_stage_index);
  // The pointer reaches into the local list and holds for this call only; without a saved party
  // null is passed, which clears the right side.
  return refresh_right_team(list ? &*list : nullptr);
}

}  // namespace ns_guild::select::stage
