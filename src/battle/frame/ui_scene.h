#pragma once
// The UI a battle scene keeps outside its HUD: the boss gauge, made under the
// object tagged "ui_top" when a boss first needs it.
#include <string>

#include "battle/frame/boss_gauge.h"
#include "engine/ref.h"
#include "frame/custom_callback.h"

namespace ns_scene_ingame {

class ui_scene : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* UI_TOP_TAG = "ui_top";

  ui_scene() { ui_scene::add_event(); }
  void init() override {}
  void dispose() override;

  // The gauge from the template under "ui_top"; null on any missing step.
  boss_gauge* init_boss_gauge(const std::string& in_prefab);
  bool dispose_boss_gauge();
  boss_gauge* get_boss_gauge() const { return boss_gauge_.get(); }
  // The gauge (made from the template when there is none yet) set to the
  // unit and hidden until it is hit; false without unit or gauge.
  bool set_boss_gauge_unit(ns_unit::unit* in_unit, const std::string& in_prefab);

 private:
  engine::ref<boss_gauge> boss_gauge_;
};

}  // namespace ns_scene_ingame
