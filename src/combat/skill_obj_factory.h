#pragma once
// Makes skill objects: from the skill's object template "prefab/skill/{file}"
// when its row names a file (loaded in the background, the object named
// "skill_" + the skill's name), else as a code-only object on a bare object
// of that name. The made object goes to the list's callback, which resets
// and plays it.
#include <cstdint>
#include <memory>
#include <string>

#include "combat/skill_obj_base.h"
#include "frame/factory_abstract.h"

namespace engine {
class game_object;
}

namespace ns_skill_obj {

class skill_obj_factory : public ns_factory::factory_abstract<skill_obj_base> {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_factory";
  static constexpr const char* PATH_FORMAT = "prefab/skill/";
  static constexpr const char* NAME_PREFIX = "skill_";
  static constexpr int VALUE_COUNT = 4;
  using factory_abstract::factory_abstract;

  // False without row, use or settings, or for an effect or complete time of 0 or less.
  bool make(const skill_obj_base::skill_ptr& in_skill, const skill_obj_base::data_ptr& in_data,
            const skill_obj_info& in_info, int32_t in_target_index);
  // Starts the template's load: whether it started.
  bool make_mono_item(const skill_obj_base::skill_ptr& in_skill, const skill_obj_base::data_ptr& in_data,
                      const skill_obj_info& in_info, int32_t in_target_index);
  // The code-only kind of a skill on a new bare object; null for a skill without one.
  static skill_obj_base* make_normal_item(const ns_skill::skill_data& in_skill);
  static std::string object_name(int32_t in_skill_index);

 protected:
  int onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_item,
                     const logic::enums::obj_list& in_obj_list) override;
};

}  // namespace ns_skill_obj
