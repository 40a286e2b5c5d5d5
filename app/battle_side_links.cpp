#include "battle_side_links.h"

#include <memory>

#include "battle/sides/enemy_team.h"
#include "battle/sides/my_team.h"
#include "battle/sides/util_team_enemy.h"
#include "battle/sides/util_team_my.h"
#include "combat/ability_engine_links.h"
#include "combat/hurt_links.h"
#include "combat/skill_target_links.h"
#include "combat/unit_attack_links.h"
#include "combat/unit_skill_links.h"
#include "engine/ui_camera.h"
#include "frame/battle_mgr.h"
#include "parties/party_links.h"
#include "ui/scroll_links.h"
#include "units/game_obj_list.h"
#include "units/monster_list.h"
#include "units/unit.h"
#include "units/unit_list_abstract.h"
#include "units/unit_revival_data.h"
#include "units/util_unit.h"

namespace client {

namespace {

using team_type = ns_team::team_enum::team_type;
using ns_unit::unit;
using ns_unit::unit_enum;

ns_team::team_base* side(team_type in_team) {
  return dynamic_cast<ns_team::team_base*>(battle_mgr::instance().get_team(in_team));
}

ns_team::util_team_base* side_util(team_type in_team) {
  return dynamic_cast<ns_team::util_team_base*>(battle_mgr::instance().get_util_team(in_team));
}

ns_unit::unit_list_abstract* side_list(team_type in_team, unit_enum::unit_type in_type) {
  ns_team::team_base* found = side(in_team);
  return found != nullptr ? found->get_unit_list(in_type) : nullptr;
}

void connect_team_links() {
  battle_mgr::team_links links;
  links.make_my_team = []() -> std::unique_ptr<ns_team::team_abstract> { return std::make_unique<ns_team::my_team>(); };
  links.make_enemy_team = []() -> std::unique_ptr<ns_team::team_abstract> {
    return std::make_unique<ns_team::enemy_team>();
  };
  links.util_team_my = []() -> ns_team::util_team_abstract* { return &ns_team::util_team_my::instance(); };
  links.util_team_enemy = []() -> ns_team::util_team_abstract* { return &ns_team::util_team_enemy::instance(); };
  battle_mgr::instance().set_team_links(links);
}

void connect_scroll_links() {
  ns_scroll::scroll_links::instance().auto_scroll_target_x = [](float& out_x) {
    const auto* mine = dynamic_cast<const ns_team::my_team*>(battle_mgr::instance().my_team());
    const unit* target = mine != nullptr ? mine->get_unit(mine->auto_scroll_target_id()) : nullptr;
    if (target == nullptr) return false;
    out_x = target->x();
    return true;
  };
}

void connect_combat_side_links() {
  ns_unit::hurt_links::instance().side_units = [](team_type in_team, const unit* in_except) {
    const ns_team::util_team_base* util = side_util(in_team);
    return util != nullptr ? util->get_unit_list(in_except, false, nullptr, 0.0f, true) : std::vector<unit*>();
  };
  ns_unit::skill_target_links::instance().side_units = [](team_type in_side, unit* in_src, float in_reach,
                                                          bool in_is_attack) -> std::optional<std::vector<unit*>> {
    const ns_team::util_team_base* util = side_util(in_side);
    const ns_team::team_base* found = side(in_side);
    if (util == nullptr || found == nullptr || found->get_unit_index_list().empty()) return std::nullopt;
    if (in_is_attack) return util->get_attack_enable_unit_list(in_src, false, in_reach, true);
    return util->get_unit_list(nullptr, false, in_src, in_reach, true);
  };
  ns_unit::unit_skill_links::instance().unit_list = side_list;
  ns_unit::unit_attack_links::instance().monster_list = [](team_type in_team) {
    return side_list(in_team, unit_enum::MONSTER);
  };
}

// A revival through the list of the record's type; heroes and soldiers come back through their skills.
bool revive(const ns_unit::unit_revival_data& in_revival_data) {
  ns_team::team_base* found = side(in_revival_data.team_);
  if (found == nullptr) return false;
  ns_unit::unit_revival_data record = in_revival_data;
  if (in_revival_data.unit_type_ == unit_enum::MONSTER && found->monster_list() != nullptr)
    return found->monster_list()->revival(&record);
  if (in_revival_data.unit_type_ == unit_enum::GAME_OBJ && found->game_obj_list() != nullptr)
    return found->game_obj_list()->revival(&record);
  return false;
}

void connect_ability_links() {
  ns_unit::ability_engine_links& links = ns_unit::ability_engine_links::instance();
  links.count_summons = [](team_type in_team, unit_enum::unit_type in_type, int32_t in_index, int32_t in_maker_id) {
    const ns_unit::unit_list_abstract* list = side_list(in_team, in_type);
    return list != nullptr
               ? list->get_unit_count_using_maker_id(in_maker_id, in_index, unit_enum::make_type::SUMMON_USING_ABILITY)
               : 0;
  };
  links.remove_summons = [](team_type in_team, unit_enum::unit_type in_type, int32_t in_index, int32_t in_maker_id) {
    if (const ns_unit::unit_list_abstract* list = side_list(in_team, in_type))
      list->remove_item_using_index_and_maker_id(in_index, in_maker_id);
  };
  links.make_summon_unit = [](team_type in_team, const std::shared_ptr<ns_unit::unit_make_data>& in_record, float in_x,
                              float in_y) -> unit* {
    ns_unit::unit_list_abstract* list = in_record != nullptr ? side_list(in_team, in_record->unit_type()) : nullptr;
    if (list == nullptr) return nullptr;
    return ns_unit::util_unit::instance().make_unit(list, in_record.get(), in_x, in_y, false, true);
  };
  links.revive = revive;
  links.camera_center_x = []() -> std::optional<float> {
    const engine::camera* cam = engine::camera::main();
    if (cam == nullptr || cam->owner() == nullptr) return std::nullopt;
    return cam->owner()->position().x;
  };
}

void connect_party_side_links() {
  ns_party::party_links::instance().hero_unit_id = [](int32_t in_team, int32_t in_hero_index) {
    const ns_team::util_team_base* util = side_util(static_cast<team_type>(in_team));
    const unit* hero = util != nullptr ? util->get_unit_using_type(unit_enum::HERO, in_hero_index, -1) : nullptr;
    return hero != nullptr ? hero->id() : -1;
  };
}

}  // namespace

void connect_battle_side_links() {
  connect_team_links();
  connect_scroll_links();
  connect_combat_side_links();
  connect_ability_links();
  connect_party_side_links();
}

}  // namespace client
