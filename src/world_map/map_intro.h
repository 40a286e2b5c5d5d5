#pragma once
// The props the map's intro tutorial brings on one by one: the crystals
// whose positions it points at, and the row of hero pictures that wear a
// talk icon while their hero speaks. Both start hidden and only answer the
// tutorial and the talk event.
#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "ui/tutorial_enum.h"

namespace ns_scene_map::intro {

// The items are the object's children, in order.
class intro_props : public ns_custom::callback::ComponentCustomCallback {
 public:
  int reset();
  engine::game_object* get_item(int32_t in_pos) const;
  int item_count() const { return static_cast<int>(items_.size()); }

 protected:
  void awake() override;
  // Shows the item and plays the appear particle at its world position.
  static int show_item_internal(engine::game_object* in_item);

  std::vector<engine::ref<engine::game_object>> items_;
};

class crystal : public intro_props {
 public:
  static constexpr std::string_view TAG = "ns_scene_map.intro.crystal";
  static constexpr float FIND_DELAY = 0.01f;

  bool add_event() override;
  int show_item(int32_t in_pos);
  int find_item_pos(int32_t in_pos);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_info);
};

class unit_list : public intro_props {
 public:
  static constexpr std::string_view TAG = "ns_scene_map.intro.unit_list";
  static constexpr float TALK_ICON_OFFSET_Y = 0.6f;
  static constexpr int32_t UNIT_TYPE_HERO = 0;

  bool add_event() override;
  // A negative position shows every picture.
  int show_item(int32_t in_pos);
  int show_item_all();
  engine::game_object* get_hero(int32_t in_hero_index) const;
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_info);
  void onTalkIconShow(int32_t in_unit_type, int32_t in_unit_index);
};

}  // namespace ns_scene_map::intro
