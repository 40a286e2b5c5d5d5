#pragma once
// The dark eye's battle data: the player's level on the stage being played,
// read again at every reset.
#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/frame/game_data_abstract.h"
#include "frame/encrypt_obj.h"

namespace ns_scene_dark_eye {

class game_data : public ns_scene_ingame::game_data_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_dark_eye.game_data";

  game_data() { game_data::init(); }

  void init() override;
  bool reset() override;
  // -1 without the holder.
  int32_t current_lv() const override { return current_lv_e_ ? current_lv_e_->get_value() : -1; }
  bool reset_current_lv();

 private:
  std::unique_ptr<encrypt_obj_int> current_lv_e_;
};

}  // namespace ns_scene_dark_eye
