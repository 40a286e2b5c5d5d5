/*
 * Turns a skill, a use and its settings into a skill object by one of two routes. A row that names
 * a file loads a template, and the arguments travel with the load until onLoadComplete unpacks
 * them. Any other row gets a code-only component at once, picked by skill index and then by show
 * type. Both routes run init before the object goes to the callback, and destroy the object when
 * init refuses.
 */
#include "combat/skill_obj_factory.h"

#include <any>
#include <vector>

#include "combat/skill_flare_three.h"
#include "combat/skill_obj_actor.h"
#include "combat/skill_obj_kinds.h"
#include "combat/skill_obj_names.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/util_mgr.h"

namespace ns_skill_obj {

namespace {

using S = ns_skill::skill_enum::index;
using show_type = ns_skill::skill_enum::show_type;

template <class Kind>
skill_obj_base* make_on_new_object(int32_t in_skill_index) {
  engine::game_object* holder = engine::create_object(skill_obj_factory::object_name(in_skill_index));
  return holder->add_component<Kind>();
}

}  // namespace

std::string skill_obj_factory::object_name(int32_t in_skill_index) {
  return std::string(NAME_PREFIX) + std::string(skill_index_name(in_skill_index));
}

bool skill_obj_factory::make(const skill_obj_base::skill_ptr& in_skill, const skill_obj_base::data_ptr& in_data,
                             const skill_obj_info& in_info, int32_t in_target_index) {
  // A default skill_obj_info has both times at 0 and is refused here, before either route starts.
  if (!in_skill || !in_data || in_info.effect_time <= 0.0f || in_info.complete_time <= 0.0f) return false;
  if (!in_skill->filename().empty()) return make_mono_item(in_skill, in_data, in_info, in_target_index);
  skill_obj_base* made = make_normal_item(*in_skill);
  if (made == nullptr) return false;
  if (!made->init(in_skill, in_data, in_info, in_target_index)) {
    // The cast crosses to the component side to reach the owner. The whole holder goes, or a
    // refused init would leave a named object behind.
    engine::destroy(dynamic_cast<engine::component*>(made)->owner());
    return false;
  }
  return dispatch_complete(made) == 1;
}

bool skill_obj_factory::make_mono_item(const skill_obj_base::skill_ptr& in_skill,
                                       const skill_obj_base::data_ptr& in_data, const skill_obj_info& in_info,
                                       int32_t in_target_index) {
  // The order is a contract with onLoadComplete, which reads the values back by position, 0 to 3,
  // and by type.
  auto values =
      std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_skill, in_data, in_info, in_target_index});
  return make_internal(PATH_FORMAT + in_skill->filename(), values, false, false) == 1;
}

skill_obj_base* skill_obj_factory::make_normal_item(const ns_skill::skill_data& in_skill) {
  const int32_t index = in_skill.index();
  // Skills with a class of their own are matched first, since the show type below would give them
  // the generic kind.
  switch (static_cast<S>(index)) {
    case S::PINK_FLARE_THREE: return make_on_new_object<skill_obj_pink_flare_three>(index);
    case S::UNIQUE_HERO_KENJI: return make_on_new_object<skill_obj_kenji>(index);
    case S::DRAGON_FIRE: return make_on_new_object<skill_obj_dragon_fire>(index);
    case S::FIRE_LINE: return make_on_new_object<skill_obj_fire_line>(index);
    case S::FIREBALL_TYPE3: return make_on_new_object<skill_obj_fireball_type3>(index);
    default: break;
  }
  const auto show = static_cast<show_type>(in_skill.show_type());
  if (show == show_type::EACH) return make_on_new_object<skill_obj_normal_each>(index);
  if (show == show_type::ONE) return make_on_new_object<skill_obj_normal_all>(index);
  return nullptr;
}

int skill_obj_factory::onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_item,
                                      const logic::enums::obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  // A short list is refused before an object is instantiated, so there is nothing to destroy yet.
  if (!in_obj_list || in_obj_list->size() < VALUE_COUNT) return 0;
  const util_mgr& u = util_mgr::instance();
  const auto skill = u.convert_to_type<skill_obj_base::skill_ptr>(in_obj_list, 0, nullptr);
  const auto data = u.convert_to_type<skill_obj_base::data_ptr>(in_obj_list, 1, nullptr);
  const auto info = u.convert_to_type<skill_obj_info>(in_obj_list, 2, {});
  const int32_t target_index = u.convert_to_type<int32_t>(in_obj_list, 3, -1);
  engine::game_object* made = engine::instantiate(in_item.path);
  if (made == nullptr) return 0;
  auto* item = made->get_component<skill_obj_actor>();
  if (item == nullptr) engine::report(TAG, "no skill object component on " + in_path);
  // The short circuit keeps init off a null item.
  if (item == nullptr || !item->init(skill, data, info, target_index)) {
    engine::destroy(made);
    return 0;
  }
  // The name has to wait for init, because skill_index() gives -1 until a row is stored.
  made->set_name(object_name(item->skill_index()));
  return dispatch_complete(item);
}

}  // namespace ns_skill_obj
