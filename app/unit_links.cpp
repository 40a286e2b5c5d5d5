/*
 * Fills the link tables, singletons of callable members, through which abilities, buffs, skills,
 * cards, menus and popups ask about battle units without including the unit code.
 * connect_unit_links is the one entry point, and the helpers above it each fill the links of one
 * subject. The lambdas hold no unit or row: they fetch the manager's singleton when called, so
 * data that changes later is seen by the next call. Where a unit or row may be missing, the answer
 * is a neutral value such as NONE, -1, false, 0 or an empty optional. The links must be filled
 * before code that calls them runs.
 */
#include "unit_links.h"

#include "abilities/ability_links.h"
#include "abilities/battle_stat_links.h"
#include "abilities/stat_detail_links.h"
#include "abilities/stat_format_links.h"
#include "combat/bullet_local_data.h"
#include "combat/bullet_mgr.h"
#include "combat/buff_local_data.h"
#include "combat/buff_mgr.h"
#include "combat/converter_tables.h"
#include "combat/effect_mgr.h"
#include "combat/equipment_sub_list.h"
#include "combat/equipment_sub_unit_list.h"
#include "combat/equipment_sub_mgr.h"
#include "combat/particle_mgr.h"
#include "combat/skill_local_data.h"
#include "frame/battle_mgr.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "ui/picture_links.h"
#include "ui/widget_links.h"
#include "units/stat_mgr.h"
#include "ui/tutorial_links.h"
#include "units/unit.h"
#include "units/template_unit_view.h"
#include "units/unit_mgr.h"
#include "units/unit_links.h"
#include "units/unit_local_data.h"
#include "units/unit_view_links.h"
#include "units/unit_ui.h"
#include "abilities/chemistry_links.h"
#include "combat/buff_links.h"
#include "combat/skill_mgr.h"
#include "combat/skill_target_links.h"
#include "combat/skill_use_links.h"
#include "units/util_unit.h"
#include "units/util_unit_move.h"
#include "frame/logic_enums.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_links.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_mgr.h"
#include "heroes/hero_data.h"
#include "heroes/hero_info.h"
#include "units/stat_item_abstract.h"
#include "units/unit_stat.h"
#include "heroes/soldier_record_links.h"
#include "items/card_links.h"
#include "world_map/scene_map_links.h"

namespace client {

namespace {

// Unlike the link helpers, this one adds to shared lists instead of assigning, so a second run
// would join the same tables again. The active and passive skill tables join ahead of the skill
// table itself.
void join_combat_tables() {
  table_load_order& order = table_load_order::instance();
  order.join(ns_buff::local_data::instance());
  order.join(ns_bullet::local_data::instance());
  order.join(ns_bullet::local_bullet_unit_data::instance());
  order.join(ns_skill::local_active_data::instance());
  order.join(ns_skill::local_passive_data::instance());
  order.join(ns_skill::local_data::instance());
  order.join(ns_equipment_sub::local_data::instance());
  // Only the skill table joins the text refresh here. A refresh calls its reset_str, and the
  // lambda looks the table up at that time.
  text_refresh_order::instance().join(text_refresh_order::SKILL,
                                      [] { return ns_skill::local_data::instance().reset_str(); });
}

// Gives the bullet indices of one row in the row's order, repeats included: infos with indices 4,
// 4 and 7 give {4, 4, 7}. An unknown type gives an empty list, which looks the same as a row
// without bullets.
std::vector<int32_t> bullet_indices_of(int32_t in_bullet_unit_type) {
  std::vector<int32_t> indices;
  if (const auto row = ns_bullet::bullet_mgr::instance().get_bullet_unit_data(in_bullet_unit_type)) {
    for (const ns_unit::unit_bullet_info& info : row->bullet_info_list()) indices.push_back(info.bullet_index());
  }
  return indices;
}

// The stat widgets and the stat detail popup show their texts with the unit
// stats' formatting.
void connect_stat_format_links() {
  ns_stat::stat_format_links& links = ns_stat::stat_format_links::instance();
  // The links outlive this function, so the lambdas below capture this helper by value; a
  // reference to it would dangle after the return. It has no state of its own and only looks up
  // the manager.
  const auto stats = []() -> const ns_unit::stat_mgr& { return ns_unit::stat_mgr::instance(); };
  links.str_name = [stats](int32_t in_stat) { return stats().str_name(in_stat); };
  links.str_stat = [stats](int32_t in_stat, float in_value, bool in_need_title, bool in_is_sec, bool in_is_percent) {
    return stats().str_stat(in_stat, in_value, in_need_title, in_is_sec, in_is_percent);
  };
  // Both forms go to str_stat, told apart by their arguments. The fixed false stands where the
  // single-value call has in_need_title, so a range's caller cannot ask for a title. Without it
  // the call would have the single-value form's five arguments, with in_max in the title's place.
  links.str_stat_range = [stats](int32_t in_stat, float in_min, float in_max, bool in_is_sec, bool in_is_percent) {
    return stats().str_stat(in_stat, in_min, in_max, false, in_is_sec, in_is_percent);
  };
  // This and the next are static functions, so they are linked directly and need no manager
  // instance.
  links.str_diff_color = ns_unit::stat_mgr::str_diff_color;
  links.convert_value_for_viewing = ns_unit::stat_mgr::convert_value_for_viewing;
  links.get_stat_icon = [stats](int32_t in_stat) { return stats().get_stat_icon(in_stat); };
  links.str_buff_name = [stats](int32_t in_buff) { return stats().str_buff_name(in_buff); };
  links.str_percent = [stats](float in_ratio) { return stats().str_percent(in_ratio); };
}

// A null unit is on team NONE, so callers need not test first. The team is given even when the
// unit is no longer in its battle life, unlike read_unit, which refuses such a unit.
ns_team::team_enum::team_type unit_team(const ns_unit::unit* in_unit) {
  return in_unit != nullptr ? in_unit->team() : ns_team::team_enum::NONE;
}

// Copies what the statistics need out of a unit. On false out_view is left as it was, so the
// caller must test the result before reading it.
bool read_unit(const ns_unit::unit* in_unit, ns_battle_stat::unit_view& out_view) {
  if (in_unit == nullptr || !in_unit->is_in_battle_life()) return false;
  // The values are matched to the view's fields by position, so a field added to unit_view or
  // moved in it needs the same change here.
  out_view = {in_unit->id(),    in_unit->team(),          static_cast<int32_t>(in_unit->unit_type()),
              in_unit->index(), in_unit->inventory_index(), in_unit->lv()};
  return true;
}

// The abilities, the statistics and the battle context ask the battle units
// their side, id and whether they still take part.
void connect_battle_unit_readers() {
  battle_mgr::instance().set_unit_links({unit_team});
  ns_ability::ability_links& abilities = ns_ability::ability_links::instance();
  abilities.unit_team = unit_team;
  // -1 stands for no unit, so it must not be taken for a real id.
  abilities.unit_id = [](const ns_unit::unit* in_unit) { return in_unit != nullptr ? in_unit->id() : -1; };
  // The same test as in read_unit, so the abilities and the statistics agree on which units still
  // take part.
  abilities.unit_exists = [](const ns_unit::unit* in_unit) { return in_unit != nullptr && in_unit->is_in_battle_life(); };
  ns_battle_stat::battle_stat_links::instance().read_unit = read_unit;
}

// A summoned kind's share of its summoner's stats, from its row (0 where the row has no ratios).
std::optional<ns_ability::summon_ratio_view> summon_ratio_of(int32_t in_unit_type, int32_t in_unit_index) {
  // The lookup needs both the type and the index, as an index alone does not name a kind.
  const ns_unit::unit_local_data* row = ns_unit::unit_mgr::instance().get_unit_local_data(
      static_cast<ns_unit::unit_enum::unit_type>(in_unit_type), in_unit_index);
  // No row gives an empty optional, which the caller can tell from a row whose ratios are all 0.
  if (row == nullptr) return std::nullopt;
  // Filled by position: attack, defense, skill attack, skill defense, hp. Swapping two ratios
  // would still compile and give the summoned unit the wrong share.
  return ns_ability::summon_ratio_view{row->attack_ratio(), row->defense_ratio(), row->skill_attack_ratio(),
                                       row->skill_defense_ratio(), row->hp_ratio()};
}

// The part of a buff row its icon needs.
std::optional<ns_unit::buff_icon_row> buff_icon_row_of(int32_t in_buff_index) {
  const auto row = ns_buff::buff_mgr::instance().get_data(in_buff_index);
  // An unknown buff gives no value at all, so the caller has to test for it before drawing an
  // icon.
  if (!row) return std::nullopt;
  return ns_unit::buff_icon_row{row->index(), static_cast<int32_t>(row->buff_type()), row->filename(),
                                row->show_pos(), row->anchor()};
}

// What a unit shows of itself through the battle's effects and particles.
void connect_unit_views() {
  // The links take the unit by reference while the effect and particle managers take a pointer, so
  // each lambda passes the address and a null unit cannot come in this way.
  ns_unit::unit_view_links& views = ns_unit::unit_view_links::instance();
  views.buff_row = buff_icon_row_of;
  views.show_effect = [](int32_t in_type, ns_unit::unit& in_unit, float in_scale_x, float in_scale_y) {
    return ns_effect::effect_mgr::instance().dispatch_make(in_type, &in_unit, 0.0f, in_scale_x, in_scale_y, nullptr,
                                                           false);
  };
  views.show_skill_symbol = [](ns_unit::unit& in_unit) {
    return ns_effect::effect_mgr::instance().show_skill_symbol(&in_unit);
  };
  views.show_appear_particle = [](ns_unit::unit& in_unit) {
    return ns_particle::particle_mgr::instance().show_particle_appear(&in_unit);
  };
  views.show_buff_particle = [](ns_unit::unit& in_unit, int32_t in_buff_index) {
    return ns_particle::particle_mgr::instance().show_particle_buff(&in_unit, in_buff_index, true);
  };
  // Names the particle by the same unit and buff index that showed it, so whoever hides it needs
  // no handle kept from the showing.
  views.hide_buff_particle = [](ns_unit::unit& in_unit, int32_t in_buff_index) {
    return ns_particle::particle_mgr::instance().hide_particle_buff(&in_unit, in_buff_index);
  };
}

// The statistics, pictures and tutorials name a kind as the unit manager does.
void connect_unit_names() {
  // One lambda serves all three links, so a kind cannot get different names in the statistics, the
  // pictures and the tutorials.
  const auto name = [](int32_t in_type, int32_t in_index) {
    return ns_unit::unit_mgr::instance().str_unit_name(in_type, in_index);
  };
  ns_battle_stat::battle_stat_links::instance().unit_name = name;
  ns_ui::picture_links::instance().unit_name = name;
  ns_tutorial::tutorial_links::instance().unit_name = name;
}

// The menu figures: the kind rows they keep, and the world map's hero and
// boss figures.
void connect_menu_units() {
  ns_unit::unit_view_links::instance().unit_row = [](int32_t in_type, int32_t in_index) {
    return ns_unit::unit_mgr::instance().get_unit_local_data_ptr(in_type, in_index);
  };
  using preset = logic::enums::ANCHOR_PRESET;
  // A local that the map's lambdas need after this function has returned, hence their capture by
  // value.
  constexpr engine::vec3 scale_one{1.0f, 1.0f, 1.0f};
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  // Hands back the figure's game object instead of its unit_ui, so the map can place it without
  // knowing the view's type. Null means that no figure was made, and the caller must allow for it.
  map.make_menu_unit = [scale_one](int32_t in_hero_index, engine::game_object* in_parent,
                                   engine::vec2 in_pos) -> engine::game_object* {
    ns_unit::unit_ui* made = ns_unit::unit_mgr::instance().make_unit_ui(ns_unit::unit_enum::HERO, in_hero_index, in_parent,
                                                                        in_pos, scale_one, preset::CENTER_TOP, false);
    return made != nullptr ? made->get_game_obj() : nullptr;
  };
  map.make_boss_unit = [scale_one](int32_t in_type, int32_t in_index, engine::game_object* in_parent, engine::vec2 in_pos,
                                   bool in_anchor_bottom) -> engine::game_object* {
    // A boss hangs by its bottom edge when the caller asks for it, otherwise by its middle; a hero
    // figure above always uses CENTER_TOP.
    const int32_t anchor = in_anchor_bottom ? preset::CENTER_BOTTOM : preset::CENTER_MIDDLE;
    ns_unit::unit_ui* made =
        ns_unit::unit_mgr::instance().make_unit_ui(in_type, in_index, in_parent, in_pos, scale_one, anchor, true);
    return made != nullptr ? made->get_game_obj() : nullptr;
  };
  // Finds the view again from the game object that make_menu_unit or make_boss_unit returned.
  map.unit_width = [](const engine::game_object* in_unit) {
    const ns_unit::unit_ui* view = in_unit != nullptr ? in_unit->get_component<ns_unit::unit_ui>() : nullptr;
    // 0 means that the width is not known: no object, no unit_ui on it, or a view still
    // initialising. A caller that gets 0 for a new figure has to ask again once the view is
    // complete.
    return view != nullptr && view->is_init_complete() ? view->width() : 0.0f;
  };
}

// The stat refreshes and level texts the unit manager answers for the
// heroes, cards and party chemistry, and what it asks of the heroes.
std::vector<ns_stat_detail::stat_buff_entry> buff_entries(const ns_unit::stat_item_abstract::buff_list_type& in_list) {
  // Makes one entry per buff, in the list's order, and merges nothing: two buffs of the same type
  // with ratios 0.1 and 0.2 stay two entries, not one of 0.3.
  std::vector<ns_stat_detail::stat_buff_entry> entries;
  entries.reserve(in_list.size());
  for (const ns_unit::unit_stat_buff_info& each : in_list)
    entries.push_back({static_cast<int32_t>(each.buff_type()), each.ratio()});
  return entries;
}

// What the stat detail popup reads of a unit's stats.
ns_stat_detail::unit_stat_view stat_view_of(const ns_unit::unit_stat& in_stat) {
  ns_stat_detail::unit_stat_view view;
  // The stat's index is also its place in the view's arrays, so these must have room for at least
  // stat_enum::END elements.
  for (int32_t index = 0; index < ns_unit::stat_enum::END; ++index) {
    const auto at = static_cast<size_t>(index);
    view.value_for_viewing[at] = in_stat.get_stat_value_for_viewing(index);
    view.origin_value_for_viewing[at] = in_stat.get_stat_origin_value_for_viewing(index);
    const ns_unit::stat_item_abstract* item = in_stat.get_stat(index);
    // A stat without an item keeps the default entry in items, though its two viewing values are
    // already set above. A reader of items must therefore not expect each entry to be filled.
    if (item == nullptr) continue;
    // origin_value is taken as the item holds it, while the two values above are the ones meant
    // for viewing, so the two kinds should not be mixed in one sum. The two buff lists stay apart
    // as well.
    view.items[at] = ns_stat_detail::stat_item_view{index, item->origin_value(), buff_entries(item->buff_list()),
                                                    buff_entries(item->buff_value_list())};
  }
  return view;
}

// The player's hero (by hero index) or soldier (by inventory index), its stats forced for the scene.
std::optional<ns_stat_detail::stat_detail_unit> stat_detail_unit_of(int32_t in_unit_type, int32_t in_hero_index,
                                                                    int32_t in_inventory_index, int32_t in_scene) {
  // The unit type decides which of the two indices counts: a hero is found by in_hero_index and
  // in_inventory_index is ignored, a soldier the other way round. Other types give no value.
  if (in_unit_type == ns_unit::unit_enum::HERO) {
    const auto hero = ns_unit::hero::hero_info_mgr_my::instance().get_item(
        static_cast<ns_unit::hero::hero_enum::index>(in_hero_index));
    const auto row = ns_unit::hero::hero_mgr::instance().get_data(in_hero_index);
    // The order matters: both pointers are tested before use, then refresh_stat runs for the
    // scene, and only then is stat() read. If a step fails, the popup gets no unit instead of
    // figures from an earlier refresh.
    if (hero == nullptr || row == nullptr || !hero->refresh_stat(true, in_scene) || hero->stat() == nullptr)
      return std::nullopt;
    return ns_stat_detail::stat_detail_unit{row->name(), hero->lv(), stat_view_of(*hero->stat())};
  }
  if (in_unit_type != ns_unit::unit_enum::SOLDIER) return std::nullopt;
  const auto soldier = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(in_inventory_index);
  // A soldier is owned by inventory index but its row is found by soldier index, so the soldier
  // must be found first.
  const auto row = soldier != nullptr ? ns_unit::soldier::local_data::instance().get_data_using_index(
                                            static_cast<int32_t>(soldier->soldier_index()))
                                      : nullptr;
  // row is null whenever soldier is null, so this one test also guards the soldier-> calls that
  // follow it.
  if (row == nullptr || !soldier->refresh_stat(true, in_scene) || soldier->stat() == nullptr) return std::nullopt;
  return ns_stat_detail::stat_detail_unit{row->name(), soldier->lv(), stat_view_of(*soldier->stat())};
}

// Joins both directions of a stat refresh: the unit links reach the hero and soldier managers,
// while chemistry and cards reach the unit manager. The level texts and the stat popup's reader
// are linked here too.
void connect_stat_refreshes() {
  ns_stat_detail::stat_detail_links::instance().refresh_unit = stat_detail_unit_of;
  ns_unit::unit_links& units = ns_unit::unit_links::instance();
  // Covers the player's heroes and soldiers together. Dropping one of the calls would leave that
  // side's refresh marks standing.
  units.reset_did_refresh_stat = [] {
    ns_unit::hero::hero_info_mgr_my::instance().reset_did_refresh_stat();
    ns_unit::soldier::soldier_info_mgr_my::instance().reset_did_refresh_stat();
  };
  // Soldiers are told as well as heroes, and NONE is passed in place of a single hero's index.
  units.dispatch_refresh_stat = [] {
    ns_unit::hero::hero_mgr::instance().dispatch_refresh(ns_unit::hero::hero_enum::NONE);
    ns_unit::soldier::soldier_mgr::instance().dispatch_refresh();
  };
  // A skill without a row answers -1, so the result has to be tested before it is used as an
  // ability index.
  units.skill_ability_index = [](int32_t in_skill_index) {
    const auto row = ns_skill::skill_mgr::get_data(in_skill_index);
    return row ? row->ability_index() : -1;
  };
  // Goes from a sub equipment to its ability; equipment_sub_index_of in connect_unit_links asks
  // the same converter for the opposite way.
  units.ability_of_equipment_sub = [](int32_t in_index) {
    return converter_ability_equipment_sub_mgr::instance().get_ability_index(in_index);
  };
  // Chemistry and cards share this one reset, so a change in either has the same effect on the
  // unit manager.
  const auto reset = [] { ns_unit::unit_mgr::instance().reset_did_refresh_stat(); };
  ns_chemistry::chemistry_links::instance().reset_did_refresh_stat = reset;
  ns_card::card_links::instance().reset_did_refresh_stat = reset;
  ns_battle_stat::battle_stat_links::instance().get_pic = [](int32_t in_type, int32_t in_index) {
    return ns_unit::unit_mgr::instance().get_pic(in_type, in_index);
  };
  // The link takes the scene first, but get_lv_using_dungeon takes the level first. Scene 3 and
  // level 40 arrive as (3, 40) and are passed on as (40, 3). Both are plain integers, so the
  // compiler would not notice a mix-up.
  ns_unit::soldier::soldier_record_links::instance().lv_using_dungeon = [](int32_t in_scene, int32_t in_lv) {
    return ns_unit::unit_mgr::get_lv_using_dungeon(in_lv, in_scene);
  };
  ns_unit::hero::hero_links::instance().str_level = [](ns_unit::hero::hero_level_text in_kind, int32_t in_lv) {
    using kind = ns_unit::hero::hero_level_text;
    using mgr = ns_unit::unit_mgr;
    // There is no default case, so a compiler that checks enum switches can point out a level kind
    // added later without a text.
    switch (in_kind) {
      case kind::STAR: return mgr::str_star(in_lv);
      case kind::AWAKENING: return mgr::str_awakening_lv(in_lv);
      case kind::TRANSCEDENCE: return mgr::str_transcedence_lv(in_lv);
      case kind::GOLD_AWAKENING: return mgr::str_gold_awakening_lv(in_lv);
      case kind::LV: return mgr::str_lv(in_lv);
    }
    // Reached only by a value outside the cases above, which then shows as an empty text.
    return std::string();
  };
}

// What the buff path and the skill targets ask the battle unit itself.
void connect_unit_answers() {
  using ns_unit::unit;
  // These links act on the very unit they are given, so the buff code can change a unit without
  // including its class. Most only forward the call; the ones below that do more add a default or
  // a fixed argument.
  ns_unit::buff_links& buffs = ns_unit::buff_links::instance();
  buffs.buff_show = [](unit& io_unit, ns_buff::buff_enum::index in_buff_index, float in_ratio) {
    io_unit.buff_show(in_buff_index, in_ratio);
  };
  buffs.set_hp_gauge_poison = [](unit& io_unit) { io_unit.set_hp_gauge_poison(); };
  buffs.set_hp_gauge_normal = [](unit& io_unit) { io_unit.set_hp_gauge_normal(); };
  buffs.show_curse_gauge = [](unit& io_unit) { io_unit.show_curse_gauge(); };
  buffs.clocking = [](unit& io_unit) { io_unit.clocking(); };
  buffs.unclocking = [](unit& io_unit) { io_unit.unclocking(); };
  buffs.refresh_model_speed = [](unit& io_unit) { io_unit.refresh_model_speed(); };
  // The position type comes from the unit's data, so a unit without data answers NONE instead of
  // reading through a null pointer.
  buffs.pos_type_origin = [](const unit& in_unit) {
    return in_unit.data() != nullptr ? in_unit.data()->pos_type_origin() : ns_unit::unit_enum::pos_type::NONE;
  };
  buffs.pos_y_change = [](unit& io_unit, ns_unit::unit_enum::pos_type in_pos_type) {
    ns_unit::util_unit_move::instance().pos_y_change(&io_unit, in_pos_type);
  };
  // Needs no unit, only the old and new x, half the width and the team; the last argument is fixed
  // here, so buff code cannot choose it.
  buffs.check_pos_x_exception = [](float in_old_x, float in_new_x, float in_width_half,
                                   ns_team::team_enum::team_type in_team) {
    return ns_unit::util_unit::instance().check_pos_x_exception(in_old_x, in_new_x, in_width_half, in_team, false);
  };
  // The link can only switch the hurt state on, as true is fixed here.
  buffs.set_state_hurt = [](unit& io_unit) { io_unit.set_state_hurt(true); };
  buffs.reset_target = [](unit& io_unit) { io_unit.reset_target(); };
  buffs.recover_status = [](unit& io_unit, ns_buff::buff_enum::index in_buff_index) {
    return io_unit.recover_status(in_buff_index);
  };
  ns_unit::skill_target_links& targets = ns_unit::skill_target_links::instance();
  targets.leader_index = [](const unit& in_unit) { return ns_unit::unit_mgr::instance().get_leader_index(&in_unit); };
  targets.skill_index = [](const unit& in_unit) { return in_unit.skill_index(); };
  targets.skill_cooltime = [](const unit& in_unit) { return in_unit.skill_cooltime(); };
  targets.is_skill_use_enable = [](const unit& in_unit) { return in_unit.is_skill_use_enable(); };
  // The only target link here that takes a unit it may change; the others read a const unit. The
  // unit's own answer is passed back to the caller.
  targets.set_state_skill = [](unit& io_unit) { return io_unit.set_state_skill(); };
  ns_unit::skill_use_links& skills = ns_unit::skill_use_links::instance();
  skills.unit_skill = [](unit& in_unit) { return in_unit.unit_skill(); };
  skills.add_skill_wating_cooltime = [](unit& io_unit) { io_unit.add_skill_wating_cooltime(); };
}

}  // namespace

// Meant to run once, at start. The helpers and the lines below share several link tables, such as
// the ability, picture and battle statistics links, but no two of them set the same member, so
// none overwrites another's work.
void connect_unit_links() {
  connect_battle_unit_readers();
  connect_unit_names();
  connect_stat_format_links();
  join_combat_tables();
  ns_unit::unit_links& units = ns_unit::unit_links::instance();
  units.bullet_indices_of = bullet_indices_of;
  // The converter returns a plain integer, and the cast to cooltime_enum::type does not check its
  // range, so callers may receive a value that is no named type.
  units.ability_cooltime_type = [](int32_t in_ability_index) {
    return static_cast<ns_unit::cooltime_enum::type>(
        converter_cooltime_ability_mgr::instance().get_cooltime_type(in_ability_index));
  };
  units.buff_index_of_cooltime = [](ns_unit::cooltime_enum::type in_type) {
    return converter_cooltime_buff_mgr::instance().get_buff_index(in_type);
  };
  // The reverse of buff_index_of_cooltime, answered by the same converter table, so the two
  // directions come from one source.
  units.cooltime_of_buff = [](int32_t in_buff_index) {
    return static_cast<ns_unit::cooltime_enum::type>(converter_cooltime_buff_mgr::instance().get_cooltime_index(in_buff_index));
  };
  units.is_dps_cooltime = [](ns_unit::cooltime_enum::type in_type) {
    const int32_t buff = converter_cooltime_buff_mgr::instance().get_buff_index(in_type);
    // A negative index means that the cooltime has no buff, and the buff manager is then not
    // asked: -1 gives false at once, while 12 gives whatever is_dps_attack(12) says.
    return buff >= 0 && ns_buff::buff_mgr::instance().is_dps_attack(buff);
  };
  // Each call builds a new view and hands its ownership to the caller. It is later deleted through
  // unit_view, so that base class must keep a virtual destructor.
  units.make_view = [](ns_unit::unit& io_unit) -> std::unique_ptr<ns_unit::unit_view> {
    return std::make_unique<ns_unit::template_unit_view>(io_unit);
  };
  connect_unit_views();
  connect_menu_units();
  connect_stat_refreshes();
  connect_unit_answers();
  ns_ability::ability_links& abilities = ns_ability::ability_links::instance();
  // This link and the next two turn an ability index into the index of a skill, a buff or a sub
  // equipment. The three results number different tables and must not be exchanged.
  abilities.skill_index_of = [](int32_t in_index) { return converter_ability_skill_mgr::instance().get_skill_index(in_index); };
  abilities.buff_index_of = [](int32_t in_index) { return converter_ability_buff_mgr::instance().get_buff_index(in_index); };
  abilities.equipment_sub_index_of = [](int32_t in_index) {
    return converter_ability_equipment_sub_mgr::instance().get_equipment_sub_index(in_index);
  };
  // The index goes to the sub equipment manager as it is, with no conversion from an ability
  // index.
  abilities.is_attack_sub_weapon = [](int32_t in_index) {
    return ns_equipment_sub::equipment_sub_mgr::instance().is_attack_type(in_index);
  };
  // The team picks the equip manager first, so the same inventory index can belong to different
  // wearers on the two sides. The scene counts too, as a soldier's wearer is looked up per scene.
  units.soldier_wearer_hero_index = [](int32_t in_scene_index, ns_team::team_enum::team_type in_team,
                                       int32_t in_soldier_inventory_index) {
    return ns_soldier_equip::soldier_equip_info_mgr::get_info_mgr(in_team).get_hero_index(in_scene_index,
                                                                                          in_soldier_inventory_index);
  };
  // As with make_view, the caller owns the new list, and it is made for that one unit.
  units.make_equipment_sub_list = [](ns_unit::unit& io_unit) -> std::unique_ptr<ns_unit::unit_equipment_sub_list> {
    return std::make_unique<ns_equipment_sub::unit_sub_weapons>(io_unit);
  };
  abilities.stat_name = [](int32_t in_stat) { return ns_unit::stat_mgr::instance().str_name(in_stat); };
  abilities.summon_ratio = summon_ratio_of;

  // The same lookup as the abilities' stat_name above, so a stat has one name in ability texts and
  // in widgets.
  ns_ui::widget_links::instance().stat_name = [](int in_stat) { return ns_unit::stat_mgr::instance().str_name(in_stat); };
  ns_ui::picture_links& pictures = ns_ui::picture_links::instance();
  // An ability's picture takes two steps: this link turns the ability index into a stat, and
  // stat_icon below takes that stat, not the ability index.
  pictures.stat_type = [](int32_t in_index) { return converter_ability_stat_mgr::instance().get_stat_type(in_index); };
  pictures.stat_icon = [](int32_t in_stat) { return ns_unit::stat_mgr::instance().get_stat_icon(in_stat); };
}

}  // namespace client
