#pragma once
// The stage banner of the HUD: the battle type icon and the stage name.
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_scene_ingame {

struct stage_banner;

class stage : public engine::component {
 public:
  static constexpr std::string_view TAG = "scene.game.stage";

  // By the current battle scene of the party; false for a scene without banner.
  bool refresh();
  // The icon of a map battle type; a missing picture leaves the icon as it is.
  void set_type(int32_t in_battle_type);
  void set_text(const stage_banner& in_stage_data);
  void set_parts(engine::image* in_img_type, engine::text* in_txt_name) {
    img_type_ = in_img_type;
    txt_name_ = in_txt_name;
  }

 private:
  engine::ref<engine::image> img_type_;
  engine::ref<engine::text> txt_name_;
};

}  // namespace ns_scene_ingame
