#pragma once
// What every skill object shares, template or plain: the use it shows (skill
// row, use, settings, target index), the two flags of one play (effect done,
// completion reported) and the pool operations by skill index. The scene's
// skill object list drives it: init or reuse, reset, show, play; completion
// goes back to the list, which hides the object and pools it.
#include <cstdint>
#include <memory>

#include "combat/skill_data.h"
#include "combat/skill_obj_data.h"
#include "combat/skill_obj_info.h"
#include "frame/pool_abstract.h"

namespace ns_skill_obj {

class skill_obj_base : public ns_pool::pool_item {
 public:
  using skill_ptr = std::shared_ptr<ns_skill::skill_data>;
  using data_ptr = std::shared_ptr<skill_obj_data>;

  // Refused without skill, use or settings; stores them and the target index.
  virtual bool init(skill_ptr in_skill, data_ptr in_data, const skill_obj_info& in_info, int32_t in_target_index);
  virtual bool play() = 0;
  virtual bool reset();
  virtual void show() {}
  virtual void hide() {}
  virtual void set_skill_obj_data(data_ptr in_data) { skill_obj_data_ = std::move(in_data); }
  virtual void set_target_index(int32_t in_index) { target_index_ = in_index; }

  bool is_same_index(int in_index) const override { return in_index != -1 && in_index == skill_index(); }
  // The skill's index; -1 without a row.
  int32_t skill_index() const { return skill_data_ ? skill_data_->index() : -1; }
  int32_t target_index() const { return target_index_; }
  const skill_obj_data* data() const { return skill_obj_data_.get(); }
  const skill_obj_info& info() const { return skill_obj_info_; }
  bool did_do_effect() const { return did_do_effect_; }
  bool did_complete() const { return did_complete_; }

 protected:
  // Reports completion once per play: false when already reported.
  virtual bool complete();
  // Shakes the camera by the settings' amount and time.
  void shake() const;
  void play_sound() const;

  skill_ptr skill_data_;
  data_ptr skill_obj_data_;
  skill_obj_info skill_obj_info_;
  int32_t target_index_ = -1;
  bool did_do_effect_ = false;
  bool did_complete_ = false;
};

}  // namespace ns_skill_obj
