#pragma once
// The boss icon of a stage node: a menu unit of the stage's boss, scaled to
// the icon's rectangle. `icon_boss` and `icon_big_boss` are the templates
// "prefab/map/icon/boss" and ".../big_boss".
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/vec.h"
#include "world_map/stage_unit_data.h"

namespace ns_scene_map::stage {

class icon_unit : public engine::component {
 public:
  enum anchor_type { CENTER_MIDDLE = 4, CENTER_BOTTOM = 5 };

  engine::game_object* get_game_obj() const { return owner(); }
  virtual float get_unit_scale(float in_unit_width) const;
  virtual engine::vec2 get_unit_pos() const { return {0.0f, 0.0f}; }
  virtual anchor_type anchor() const { return CENTER_MIDDLE; }
  // Replaces the shown unit by the entry's; false without the entry, the
  // parent or a unit made.
  bool set_info(const map::stage_unit_data* in_entry);
  engine::game_object* unit() const { return unit_.get(); }

 protected:
  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  void apply_scale();

  engine::ref<engine::game_object> unit_parent_transform_;
  engine::ref<engine::game_object> unit_;
  bool wait_model_ = false;
};

class icon_boss : public icon_unit {
 public:
  static constexpr float SCALE_WITHOUT_WIDTH = 0.2f;
  float get_unit_scale(float in_unit_width) const override;
  engine::vec2 get_unit_pos() const override { return {0.0f, 20.0f}; }
};

class icon_big_boss : public icon_unit {
 public:
  float get_unit_scale(float) const override { return icon_boss::SCALE_WITHOUT_WIDTH; }
  anchor_type anchor() const override { return CENTER_BOTTOM; }
};

}  // namespace ns_scene_map::stage
