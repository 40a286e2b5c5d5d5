#pragma once
// ns_tutorial::tutorial_controller: the scene component that makes the
// tutorial overlay when a tutorial starts (from its template, under the
// scene object tagged "tutorial") and destroys it when the tutorial ends.
// A scene that runs tutorials carries one.
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "ui/tutorial_enum.h"
#include "ui/tutorial_ui.h"

namespace ns_tutorial {

class tutorial_controller : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "tutorial.tutorial_controller";
  // The overlay template every scene uses unless it sets another.
  static constexpr std::string_view DEFAULT_TEMPLATE = "prefab/tutorial/tutorial_ui";

  // Subscribes to the engine's ui-init and end events.
  bool add_event() override;

  // Makes the overlay when none exists (nothing without the template, the
  // tagged object, or when instantiating fails), then tells the engine it
  // is ready. False when there is no overlay, else the engine's answer.
  bool onTutorialUiInit(tutorial_enum::index in_index, bool in_is_force);
  void onTutorialEnd(tutorial_enum::index in_index, bool in_is_skip);
  // Destroys the overlay at the end of the frame and forgets it at once;
  // false when there was none.
  bool dispose_tutorial_ui();

  const std::string& template_path() const { return template_path_; }
  void set_template_path(std::string_view in_path) { template_path_ = in_path; }
  tutorial_ui* get_tutorial_ui() const { return tutorial_ui_.get(); }

 protected:
  void awake() override { add_event(); }

 private:
  bool make_tutorial_ui();

  std::string template_path_{DEFAULT_TEMPLATE};
  engine::ref<tutorial_ui> tutorial_ui_;
};

// Makes a scene able to run tutorials: tags `in_layer` as the object the
// overlay is made under and adds the controller to the scene's root.
void attach_tutorial(engine::game_object& in_root, engine::game_object& in_layer);

}  // namespace ns_tutorial
