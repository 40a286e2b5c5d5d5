#pragma once
// The template skill objects: a component on an object template. Its play
// time runs in game time while the game is not paused; the effect lands at
// the settings' effect time (or on the skeleton's "skill" events) and the
// object completes at the complete time or when its animation ends.
#include <cstdint>

#include "combat/skill_obj_base.h"
#include "frame/component_custom_callback.h"

namespace ns_skill_obj {

class skill_obj_actor : public ns_custom::callback::ComponentCustomCallback, public skill_obj_base {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_actor";

  bool init(skill_ptr in_skill, data_ptr in_data, const skill_obj_info& in_info, int32_t in_target_index) override;
  bool reset() override;
  void show() override;
  void hide() override;
  engine::game_object* get_game_obj() const override { return owner(); }
  void dispose() override;

  // Nothing once done or completed; else marks it done and applies the use: whether it applied.
  virtual bool do_effect();
  float play_time() const { return play_time_; }

 protected:
  void update() override;
  virtual void refresh_pos() {}
  // Marks it done and hands the use on; false when already done or completed.
  bool begin_effect();

 private:
  float play_time_ = 0.0f;
};

}  // namespace ns_skill_obj
