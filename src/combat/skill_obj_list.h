#pragma once
// The battle scene's answer to a skill use: a skill without an object type
// takes effect at once; one shown per target makes its objects one at once
// and then five a frame; any other shows one object for all its targets.
#include <cstdint>
#include <memory>

#include "combat/skill_data.h"
#include "combat/skill_obj_data.h"
#include "frame/component_custom_callback.h"

namespace ns_skill_obj {

class skill_obj_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_list";

  bool add_event() override;

  bool make_item(const std::shared_ptr<skill_obj_data>& in_data) const;
  bool make_item_each(const std::shared_ptr<skill_obj_data>& in_data) const;
  // False without settings, or with an effect or complete time of 0 or less.
  bool make_item_internal(const std::shared_ptr<skill_obj_data>& in_data, int32_t in_target_index) const;

 private:
  void onMake(const std::shared_ptr<skill_obj_data>& in_data) { make_item(in_data); }
};

}  // namespace ns_skill_obj
