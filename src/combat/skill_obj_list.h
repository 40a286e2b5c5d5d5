#pragma once
// The battle scene's answer to a skill use: a skill without an object type
// takes effect at once; one shown per target makes its objects one at once
// and then five a frame; any other shows one object for all its targets.
// Objects are pooled by skill index and played again; new ones come from
// the factory. A finished object is hidden and pooled.
#include <cstdint>
#include <memory>
#include <optional>

#include "combat/scene_pool.h"
#include "combat/skill_data.h"
#include "combat/skill_obj_base.h"
#include "combat/skill_obj_data.h"
#include "combat/skill_obj_factory.h"
#include "combat/skill_obj_info_table.h"
#include "frame/component_custom_callback.h"

namespace ns_skill_obj {

class skill_obj_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_list";

  skill_obj_list();
  bool add_event() override;
  void dispose() override;

  bool make_item(const std::shared_ptr<skill_obj_data>& in_data);
  bool make_item_each(const std::shared_ptr<skill_obj_data>& in_data);
  // A pooled object of the skill played again, else a new one from the factory.
  bool make_item_internal(const std::shared_ptr<skill_obj_data>& in_data, int32_t in_target_index);
  skill_obj_base* pop_item(int32_t in_skill_index);
  bool push_item(skill_obj_base* in_item);
  bool replay(skill_obj_base* in_item, const std::shared_ptr<skill_obj_data>& in_data, int32_t in_target_index);
  std::optional<skill_obj_info> get_skill_obj_info(int32_t in_skill_index) const {
    return util_skill_obj_info_.get_item(in_skill_index);
  }

 protected:
  // Placed in the battle scene, it answers uses from then on.
  void awake() override { add_event(); }

 private:
  void onMake(const std::shared_ptr<skill_obj_data>& in_data) { make_item(in_data); }
  void onMakeComplete(skill_obj_base* in_item);
  void onItemComplete(skill_obj_base* in_item);

  skill_obj_factory factory_;
  ns_pool::scene_pool pool_;
  util_skill_obj_info util_skill_obj_info_;
};

}  // namespace ns_skill_obj
