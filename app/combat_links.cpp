#include "combat_links.h"

#include "combat/bullet_links.h"
#include "combat/bullet_mgr.h"
#include "combat/converter_unit_tables.h"
#include "combat/effect_mgr.h"
#include "combat/hurt_links.h"
#include "combat/util_hurt.h"
#include "units/unit.h"

namespace client {

void connect_combat_links() {
  ns_effect::effect_mgr& effects = ns_effect::effect_mgr::instance();
  effects.set_skill_effect_table(
      [](int32_t in_skill_index) { return converter_skill_effect_mgr::instance().get_effect_type(in_skill_index); });

  ns_unit::hurt_links& hurt = ns_unit::hurt_links::instance();
  hurt.get_hurt_effect_type = [](ns_unit::unit_enum::damage_type in_damage_type, int32_t in_skill_index, int32_t in_default) {
    return ns_effect::effect_mgr::instance().get_hurt_effect_type(static_cast<int32_t>(in_damage_type), in_skill_index,
                                                                  in_default);
  };
  hurt.make_effect = [](int32_t in_type, const ns_rect::rect_center& in_rect, float in_delay) {
    ns_effect::effect_mgr::instance().dispatch_make(in_type, in_rect.center_x(), in_rect.center_y(),
                                                    in_rect.width_half(), in_rect.height_half(), in_delay, 1.0f, 1.0f,
                                                    nullptr, false);
  };
  hurt.make_damage_string = [](ns_unit::unit& in_unit, ns_frame::color in_color, int32_t in_value) {
    ns_effect::effect_mgr::instance().dispatch_make_damage_string(&in_unit, in_color.r, in_color.g, in_color.b,
                                                                  in_color.a, in_value);
  };
  hurt.make_kill_string = [](ns_unit::unit* in_unit, int32_t in_kill_count) {
    ns_effect::effect_mgr::instance().dispatch_make_kill_string(in_unit, in_kill_count);
  };

  // A made shot flies through the bullet manager and lands through the hit path.
  hurt.make_bullet = [](std::shared_ptr<ns_bullet::bullet_obj_data> in_bullet, int32_t in_delay_frame) {
    return ns_bullet::bullet_mgr::instance().make_bullet(std::move(in_bullet), in_delay_frame);
  };
  ns_bullet::bullet_links::instance().hurt = [](ns_unit::unit& io_target, const ns_bullet::bullet_obj_data& in_record) {
    return ns_unit::util_hurt::instance().hurt(&io_target, &in_record);
  };
}

}  // namespace client
