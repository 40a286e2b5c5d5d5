/*
 * Turns an effect request into a placed and playing object in two steps. The request is packed
 * into a value list that travels with the template load, and the load's completion unpacks it,
 * builds the object and passes it to the callback. The static placement is also used by the effect
 * list for pooled effects, so new and reused ones are placed alike.
 */
#include "combat/effect_factory.h"

#include <any>
#include <memory>
#include <vector>

#include "combat/effect_mgr.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/templates.h"
#include "frame/util_mgr.h"
#include "frame/util_transform.h"

namespace ns_effect {

bool effect_factory::make(int32_t in_type, float in_center_x, float in_center_y, float in_width_half,
                          float in_height_half, int32_t in_anchor, int32_t in_show_pos, float in_scale_x,
                          float in_scale_y, engine::game_object* in_parent, bool in_is_loop, uint64_t in_stamp) {
  const std::string filename = effect_mgr::instance().get_filename(in_type);
  if (filename.empty()) return false;
  // The positions in this list are a contract with onLoadComplete, which reads by index: 0 is the
  // type, 1 to 4 the target rectangle, 5 the anchor, 6 the show position. Types must match too, so
  // a new value belongs at the end.
  auto values = std::make_shared<std::vector<std::any>>(std::vector<std::any>{
      in_type, in_center_x, in_center_y, in_width_half, in_height_half, in_anchor, in_show_pos,
      engine::vec2{in_scale_x, in_scale_y}, engine::ref<engine::game_object>(in_parent), in_is_loop, in_stamp});
  return make_internal(PATH_FORMAT + filename, values, false, false) == 1;
}

int effect_factory::onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_item,
                                   const logic::enums::obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  if (!in_obj_list || in_obj_list->size() < VALUE_COUNT) return 0;
  engine::game_object* made = engine::instantiate(in_item.path);
  if (made == nullptr) return 0;
  auto* effect = made->get_component<effect_abstract>();
  if (effect == nullptr) {
    // The object is already in the scene here, so it is destroyed after the report rather than
    // left behind.
    engine::report(TAG, "no effect component on " + in_path);
    engine::destroy(made);
    return 0;
  }
  const util_mgr& u = util_mgr::instance();
  const auto scale = u.convert_to_type<engine::vec2>(in_obj_list, 7, {});
  const auto parent = u.convert_to_type<engine::ref<engine::game_object>>(in_obj_list, 8, {});
  const bool is_loop = u.convert_to_type<bool>(in_obj_list, 9, false);
  effect->set_type(u.convert_to_type<int32_t>(in_obj_list, 0, -1));
  effect->reset_model_pos(u.convert_to_type<int32_t>(in_obj_list, 5, -1));
  set_pos(effect, u.convert_to_type<int32_t>(in_obj_list, 6, -1), u.convert_to_type<float>(in_obj_list, 1, 0.0f),
          u.convert_to_type<float>(in_obj_list, 2, 0.0f), u.convert_to_type<float>(in_obj_list, 3, 0.0f),
          u.convert_to_type<float>(in_obj_list, 4, 0.0f), scale.x, scale.y, parent.get());
  effect->show(is_loop);
  // Must be set before the dispatch, as the effect list reads it inside that call to see whether a
  // removal came after the request.
  completing_stamp_ = u.convert_to_type<uint64_t>(in_obj_list, 10, 0);
  return dispatch_complete(effect);
}

void effect_factory::set_pos(effect_abstract* in_item, int32_t in_show_pos, float in_center_x, float in_center_y,
                             float in_width_half, float in_height_half, float in_scale_x, float in_scale_y,
                             engine::game_object* in_parent) {
  if (in_item == nullptr) return;
  const engine::vec2 p = util_transform::instance().calc_pos(static_cast<util_transform::anchor>(in_show_pos),
                                                             in_center_x, in_center_y, in_width_half, in_height_half);
  engine::game_object* object = in_item->owner();
  // A reused effect may still hang on the unit of its last showing. It is detached first, so
  // position and scale are set without a parent's influence, and the new parent is attached last.
  if (object->parent() != nullptr) object->set_parent(nullptr, true);
  object->set_position({p.x, p.y, 0.0f});
  object->set_local_scale({calc_scale(in_scale_x), calc_scale(in_scale_y), 1.0f});
  if (in_parent != nullptr) object->set_parent(in_parent, true);
}

}  // namespace ns_effect
