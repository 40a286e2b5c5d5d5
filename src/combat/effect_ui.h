#pragma once
// ns_effect::effect_ui: a one-shot skeletal effect on the UI layer. It waits
// (at most 100 frames) for its skeleton graphic, then shows at once when the
// template asks for it; "normal" plays at 1 / game speed, so it lasts the
// same real time at any game speed, and hides when it ends.
#include <memory>
#include <string>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/skeleton_animation.h"
#include "frame/component_custom_callback.h"
#include "ui/model_spine_ui.h"

namespace ns_effect {

class effect_ui : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* ANI_NAME_NORMAL = "normal";
  static constexpr int WAIT_FRAMES_MAX = 100;

  // Set by the template.
  void set_model_obj(engine::skeleton_graphic* in_graphic) { model_obj_ = in_graphic; }
  void set_auto_use(bool in_auto_use) { auto_use_ = in_auto_use; }

  bool show();
  bool hide();
  void onComplete(const std::string& in_name);
  void dispose() override;
  model::model_spine_ui* model() const { return model_.get(); }

 protected:
  void awake() override;

 private:
  engine::routine load();
  bool graphic_ready() const;

  engine::ref<engine::skeleton_graphic> model_obj_;
  bool auto_use_ = false;
  std::unique_ptr<model::model_spine_ui> model_;
};

}  // namespace ns_effect
