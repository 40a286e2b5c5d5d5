/*
 * Wires combat together by filling link objects with lambdas that forward to the unit, bullet,
 * effect, particle and sound managers. A shot goes from hurt_links::make_bullet to the bullet
 * manager, and its landing comes back through bullet_links::hurt into util_hurt, which uses the
 * hurt links for effects, numbers and knock back. The entry function and two of its helpers fill
 * the same hurt_links object, while the third helper serves units, tutorial, map and sound. The
 * managers are looked up when a stored lambda runs.
 */
#include "combat_links.h"

#include "global_buff_links.h"

#include "combat/bullet_links.h"
#include "combat/util_attack_effect.h"
#include "combat/bullet_mgr.h"
#include "combat/converter_unit_tables.h"
#include "combat/effect_enum.h"
#include "combat/effect_mgr.h"
#include "combat/particle_mgr.h"
#include "frame/sound_helper.h"
#include "ui/tutorial_links.h"
#include "world_map/scene_map_links.h"
#include "combat/hurt_links.h"
#include "combat/skill_use_links.h"
#include "combat/unit_attack_factory.h"
#include "combat/util_hurt.h"
#include "units/template_unit_view.h"
#include "units/unit.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"
#include "units/util_knock_back.h"

namespace client {

namespace {

// What the hit path asks of the hit unit itself and of its view.
void connect_hurt_unit_links(ns_unit::hurt_links& io_hurt) {
  io_hurt.main_unit = [](ns_unit::unit& io_unit) { return ns_unit::unit_mgr::instance().get_main_unit(&io_unit); };
  io_hurt.refresh_hp_gauge = [](ns_unit::unit& io_unit) { io_unit.refresh_hp_gauge(); };
  io_hurt.set_twinkle = [](ns_unit::unit& io_unit) { io_unit.set_twinkle(); };
  io_hurt.buff_shield_hurt = [](ns_unit::unit& io_unit) {
    // The dynamic_cast gives null both for a unit without a view and for a view of another kind,
    // so either one skips the shield reaction.
    if (auto* view = dynamic_cast<ns_unit::template_unit_view*>(io_unit.view())) view->buff_shield_hurt();
  };
  io_hurt.hurt_effect_default_type = [](const ns_unit::unit& in_unit) { return in_unit.hurt_effect_default_type(); };
  io_hurt.do_after_hurt = [](ns_unit::unit& io_unit, ns_unit::unit* in_from) { io_unit.do_after_hurt(in_from); };
  io_hurt.knock_back = [](ns_unit::unit& io_unit, ns_unit::unit* in_from, float in_distance,
                          ns_unit::unit_enum::attack_type in_attack_type) {
    ns_unit::util_knock_back::instance().knock_back(&io_unit, in_from, in_distance, in_attack_type);
  };
  io_hurt.is_boss = [](int32_t in_unit_type, int32_t in_unit_index) {
    return ns_unit::unit_mgr::instance().is_boss(static_cast<ns_unit::unit_enum::unit_type>(in_unit_type), in_unit_index);
  };
  io_hurt.monster_sub_type = [](const ns_unit::unit& in_unit) {
    // The data pointer is tested before it is used below. A unit that is no monster, and a monster
    // without data, both answer -1.
    const bool monster = in_unit.unit_type() == ns_unit::unit_enum::MONSTER && in_unit.data() != nullptr;
    return monster ? in_unit.data()->unit_sub_type() : -1;
  };
}

// Every unit's normal-attack kind, and skills that travel as its projectiles.
void connect_attack_kind_links(ns_unit::hurt_links& io_hurt) {
  io_hurt.make_attack_kind = [](const ns_unit::unit_attack_choice& in_choice, ns_unit::unit& io_unit) {
    // This kind is handed out with shared ownership, whereas make_unit_attack below gives its
    // caller sole ownership through a unique_ptr.
    return std::shared_ptr<ns_unit::unit_attack_abstract>(ns_unit::unit_attack_factory::make(in_choice, io_unit));
  };
  ns_unit::unit_links::instance().make_unit_attack = [](ns_unit::unit& io_unit) {
    return std::unique_ptr<ns_unit::unit_attack_abstract>(ns_unit::unit_attack_factory::make_for(io_unit));
  };
  ns_unit::skill_use_links::instance().attack_using_skill = [](ns_unit::unit& io_unit, int32_t in_skill_index,
                                                               const std::vector<ns_unit::unit*>& in_targets) {
    // Only attacks derived from unit_attack_base can carry a skill. A unit with no attack, or with
    // one of another kind, answers false and nothing is fired.
    auto* kind = dynamic_cast<ns_unit::unit_attack_base*>(io_unit.unit_attack());
    if (kind == nullptr) return false;
    // The shot positions come from the view. Without a view the list is empty, and the attack is
    // still asked to use the skill.
    const std::vector<engine::vec2> positions = io_unit.view() ? io_unit.view()->bullet_pos_list()
                                                               : std::vector<engine::vec2>{};
    return kind->attack_using_skill(in_skill_index, in_targets, positions);
  };
}

// The battle effects the units, the tutorial and the world map ask for, and the shot's sound.
void connect_effect_links() {
  using ns_effect::effect_enum;
  // This small lambda captures nothing and is copied into the lambdas that use it, so they do not
  // depend on a local that is gone when they run. It also puts off the manager lookup until the
  // call.
  const auto effects = []() -> ns_effect::effect_mgr& { return ns_effect::effect_mgr::instance(); };
  ns_unit::unit_links& units = ns_unit::unit_links::instance();
  units.show_bomb_effect = [effects](ns_unit::unit& io_unit, float in_scale) {
    // After the centre come half sizes, not full ones: a unit 80 wide and 60 high passes 40 and
    // 30. The one scale is used for both axes.
    effects().dispatch_make(effect_enum::BOMB1, io_unit.center_x(), io_unit.center_y(), io_unit.width() * 0.5f,
                            io_unit.height() * 0.5f, 0.0f, in_scale, in_scale, nullptr, false);
  };
  units.show_skill_symbol = [effects](ns_unit::unit& io_unit) { effects().show_skill_symbol(&io_unit); };
  units.hurt_dps = [](ns_unit::unit& io_unit, const ns_unit::hurt_dps_data& in_entry) {
    return ns_unit::util_hurt::instance().hurt_using_dps(io_unit, in_entry);
  };
  ns_tutorial::tutorial_links& tutorial = ns_tutorial::tutorial_links::instance();
  tutorial.remove_talk_icons = [effects] { effects().dispatch_remove(effect_enum::TALK_ICON); };
  tutorial.show_talk_icon = [](int in_unit_type, int in_unit_index) {
    // Showing goes through the unit manager, which is given the unit's type and index, while the
    // removal above asks the effect manager by effect type alone.
    ns_unit::unit_mgr::instance().dispatch_talk_icon_show(in_unit_type, in_unit_index);
  };
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  map.show_particle_appear = [](engine::vec3 in_pos) {
    // Only x and y are used; the z of the map position is dropped.
    ns_particle::particle_mgr::instance().show_particle_appear(in_pos.x, in_pos.y);
  };
  map.make_talk_icon = [effects](engine::vec3 in_pos) {
    // A talk icon on the map belongs to no unit: it gets the bare position, zero half sizes and
    // the bubble scale on both axes. Its last argument is true, where the bomb and hit effects
    // pass false.
    effects().dispatch_make(effect_enum::TALK_ICON, in_pos.x, in_pos.y, 0.0f, 0.0f, 0.0f,
                            ns_effect::effect_mgr::BUBBLE_SCALE, ns_effect::effect_mgr::BUBBLE_SCALE, nullptr, true);
  };
  ns_bullet::bullet_links::instance().play_attack_sound = [](ns_unit::unit_enum::damage_type in_damage_type) {
    ns_sound::sound_helper::instance().play_effect_attack(static_cast<int32_t>(in_damage_type));
  };
  // Bomb hits sound as bombs; a skill plays the sound its table gives it.
  ns_sound::sound_helper::links sounds;
  sounds.is_bomb_attack = [](int32_t in_damage_type) {
    return ns_unit::unit_mgr::is_bomb_attack(static_cast<ns_unit::unit_enum::damage_type>(in_damage_type));
  };
  sounds.skill_effect_type = [](int32_t in_skill_index) {
    return static_cast<ns_sound::sound_helper::effect_type>(
        converter_skill_sound_efect_mgr::instance().get_effect_type(in_skill_index));
  };
  // The local is moved into the helper, so an entry has to be set above this line; setting one on
  // the local afterwards would not reach the helper.
  ns_sound::sound_helper::instance().set_links(std::move(sounds));
}

}  // namespace

void connect_combat_links() {
  ns_effect::effect_mgr& effects = ns_effect::effect_mgr::instance();
  // The effect manager gets the skill table as a function, so a skill index is looked up each time
  // the function is called and no row is copied here.
  effects.set_skill_effect_table(
      [](int32_t in_skill_index) { return converter_skill_effect_mgr::instance().get_effect_type(in_skill_index); });

  ns_unit::hurt_links& hurt = ns_unit::hurt_links::instance();
  hurt.get_hurt_effect_type = [](ns_unit::unit_enum::damage_type in_damage_type, int32_t in_skill_index, int32_t in_default) {
    // The damage type is an enum on the hit side and a plain int32_t on the effect side. The
    // caller's default travels along, so the choice between it and a specific effect is left to
    // the effect manager.
    return ns_effect::effect_mgr::instance().get_hurt_effect_type(static_cast<int32_t>(in_damage_type), in_skill_index,
                                                                  in_default);
  };
  hurt.make_effect = [](int32_t in_type, const ns_rect::rect_center& in_rect, float in_delay) {
    // A hit effect is placed by the centre and half sizes of the rectangle and drawn at scale 1 on
    // both axes; only the delay and the type come from the caller.
    ns_effect::effect_mgr::instance().dispatch_make(in_type, in_rect.center_x(), in_rect.center_y(),
                                                    in_rect.width_half(), in_rect.height_half(), in_delay, 1.0f, 1.0f,
                                                    nullptr, false);
  };
  hurt.make_damage_string = [](ns_unit::unit& in_unit, ns_frame::color in_color, int32_t in_value) {
    // The unit arrives as a reference, so the address passed on is never null. The kill string
    // below takes a pointer and forwards it as it is, null included.
    ns_effect::effect_mgr::instance().dispatch_make_damage_string(&in_unit, in_color.r, in_color.g, in_color.b,
                                                                  in_color.a, in_value);
  };
  hurt.make_kill_string = [](ns_unit::unit* in_unit, int32_t in_kill_count) {
    ns_effect::effect_mgr::instance().dispatch_make_kill_string(in_unit, in_kill_count);
  };

  connect_hurt_unit_links(hurt);
  connect_attack_kind_links(hurt);

  // A made shot flies through the bullet manager and lands through the hit path.
  hurt.make_bullet = [](std::shared_ptr<ns_bullet::bullet_obj_data> in_bullet, int32_t in_delay_frame) {
    // The record's shared ownership is moved along with the call, and this lambda keeps no share
    // of it.
    return ns_bullet::bullet_mgr::instance().make_bullet(std::move(in_bullet), in_delay_frame);
  };
  ns_bullet::bullet_links::instance().hurt = [](ns_unit::unit& io_target, const ns_bullet::bullet_obj_data& in_record) {
    return ns_unit::util_hurt::instance().hurt(&io_target, &in_record);
  };
  // A hit without projectile shows the attacker kind's instant effect on its main target.
  ns_bullet::bullet_links::instance().set_effect_bullet_none = [](const ns_bullet::bullet_obj_data& in_record) {
    return ns_bullet::util_attack_effect().set_effect_bullet_none(in_record);
  };
  connect_global_buff_links();
  connect_effect_links();
}

}  // namespace client
