/*
 * Loads a projectile template for a hit record and starts the view found on the new object. make
 * packs the record into the request's value list, and onLoadComplete takes it out again,
 * instantiates the template, runs init and passes a started projectile on to the completion
 * callback. Failures after instantiation destroy the object, so the callback does not receive a
 * projectile whose init failed.
 */
#include "combat/bullet_factory.h"

#include <any>
#include <vector>

#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/util_mgr.h"

namespace ns_bullet {

std::string bullet_factory::instance_name(int32_t in_bullet_index) {
  switch (in_bullet_index) {
    case bullet_enum::DARK_AARON_LEFT: return "bullet_DARK_AARON_LEFT";
    case bullet_enum::DARK_AARON_RIGHT: return "bullet_DARK_AARON_RIGHT";
    case bullet_enum::IRONBALL_SPINE: return "bullet_IRONBALL_SPINE";
    case bullet_enum::IRONBALL_DURIAN: return "bullet_IRONBALL_DURIAN";
    case bullet_enum::BULLET_SMALL_BLUE: return "bullet_BULLET_SMALL_BLUE";
    case bullet_enum::BULLET_SMALL_FIRE: return "bullet_BULLET_SMALL_FIRE";
    case bullet_enum::BULLET_SMALL_GREEN: return "bullet_BULLET_SMALL_GREEN";
    case bullet_enum::BULLET_SMALL_PINK: return "bullet_BULLET_SMALL_PINK";
    // The number keeps unnamed kinds apart in the scene. This name is only a label; the template
    // is found by the name given to make.
    default: return "bullet_" + std::to_string(in_bullet_index);
  }
}

bool bullet_factory::make(std::shared_ptr<bullet_obj_data> in_record, const std::string& in_template_name) {
  if (!in_record || !in_record->target_data().is_valid() || in_template_name.empty()) return false;
  auto values = std::make_shared<std::vector<std::any>>();
  // The record must stay the first value and keep this exact shared_ptr type, because
  // onLoadComplete asks for position 0 as that type.
  values->emplace_back(std::move(in_record));
  return make_internal(PATH_FORMAT + in_template_name, values, false, false) == 1;
}

int bullet_factory::onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_item,
                                   const logic::enums::obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  const auto record = util_mgr::instance().convert_to_type<std::shared_ptr<bullet_obj_data>>(in_obj_list, 0, nullptr);
  if (!record) return 0;
  engine::game_object* made = engine::instantiate(in_item.path, nullptr);
  if (made == nullptr) return 0;
  auto* bullet = made->get_component<bullet_abstract>();
  const int32_t index = record->bullet_index();
  // init places the projectile and starts its flight or its delay, so a false result means it
  // would not complete by itself.
  if (bullet == nullptr || !bullet->init(record)) {
    // Neither listed nor pooled, it would lie in the scene for good.
    engine::report(TAG, "bullet " + std::to_string(index) +
                            (bullet == nullptr ? " has no projectile view" : " cannot start") + ", destroyed");
    engine::destroy(made);
    return 0;
  }
  made->set_name(instance_name(index));
  return dispatch_complete(bullet);
}

}  // namespace ns_bullet
