#pragma once
// The lists of the battle scene that serve the damage numbers and the kill
// texts: the newest pooled text or a new instance of the scene's template,
// placed under a unit (so it follows it) at (0, height + 0.2) or at a world
// point, and pooled again when its sequence ends.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/floating_text.h"
#include "combat/scene_pool.h"
#include "engine/color.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"

namespace ns_unit {
class unit;
}

namespace ns_effect {

class floating_text_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr float ABOVE_UNIT = 0.2f;

  // The text template, set on the scene.
  void set_template(std::string in_path) { template_path_ = std::move(in_path); }
  void init() { pool_ = std::make_unique<ns_pool::scene_pool>(); }
  void dispose() override;
  void onComplete(floating_text* in_text);
  int pooled_count() const { return pooled_; }

 protected:
  void awake() override {
    init();
    add_event();
  }
  // The newest pooled text, else a new one (subscribed); null without a template.
  floating_text* make_item();
  // Parent and local point for a text over the unit; false without a unit.
  static bool place_over(ns_unit::unit* in_unit, engine::game_object*& out_parent, float& out_y);
  // Attaches the text to the parent (none: the scene root, at the world point).
  static void attach(floating_text* in_text, engine::game_object* in_parent);
  virtual void on_text_complete(floating_text* in_text) { (void)in_text; }
  void push_item(floating_text* in_text);

 private:
  std::string template_path_;
  std::unique_ptr<ns_pool::scene_pool> pool_;
  int pooled_ = 0;
};

class damage_effect_list : public floating_text_list {
 public:
  bool add_event() override;
  bool remove_event() override { return ComponentCustomCallback::remove_event(); }
  void onMake(float in_x, float in_y, const engine::color& in_color, int32_t in_value);
  void onMakeOnUnit(ns_unit::unit* in_unit, const engine::color& in_color, int32_t in_value);
  bool show_item(float in_x, float in_y, const engine::color& in_color, int32_t in_value);
  bool show_item(ns_unit::unit* in_unit, const engine::color& in_color, int32_t in_value);
  bool show_item_internal(engine::game_object* in_parent, float in_x, float in_y, const engine::color& in_color,
                          int32_t in_value);
  void onReset() { reset(); }
  bool reset();
  void dispose() override;
  int live_count() const { return static_cast<int>(items_.size()); }

 protected:
  void on_text_complete(floating_text* in_text) override;

 private:
  std::vector<engine::ref<floating_text>> items_;
};

class kill_string_list : public floating_text_list {
 public:
  bool add_event() override;
  bool remove_event() override { return ComponentCustomCallback::remove_event(); }
  void onMake(ns_unit::unit* in_unit, int32_t in_value) { show_item(in_unit, in_value); }
  bool show_item(ns_unit::unit* in_unit, int32_t in_value);
  bool show_item_internal(engine::game_object* in_parent, float in_x, float in_y, int32_t in_value);
};

}  // namespace ns_effect
