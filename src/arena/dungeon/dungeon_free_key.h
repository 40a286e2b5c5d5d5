#pragma once
// A dungeon entry's free key count: "x3" while the dungeon holds free keys,
// hidden otherwise; redrawn whenever the dungeon manager reads new keys.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"

namespace ns_dungeon {

class dungeon_free_key : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.dungeon_free_key";

  void set_parts(engine::text* in_txt_count) { txt_count_ = in_txt_count; }
  // Refused for a scene that is no dungeon.
  bool set_info(int32_t in_scene_index);
  // Whether the widget is shown.
  bool refresh();
  bool set_count(int32_t in_count);
  void show() { owner()->set_active(true); }
  void hide() { owner()->set_active(false); }

  bool add_event() override;

 protected:
  void start() override;

 private:
  void onKeyRefresh() { refresh(); }

  engine::ref<engine::text> txt_count_;
  int32_t scene_index_ = -1;
};

}  // namespace ns_dungeon
