#pragma once
// The battle data the four dungeons share: the level being played, set at
// every reset to the dungeon's last played level (-1 without a record).
#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/frame/game_data_abstract.h"
#include "frame/encrypt_obj.h"

namespace ns_scene_dungeon {

class game_data_dungeon : public ns_scene_ingame::game_data_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon.game_data_dungeon";

  game_data_dungeon() { game_data_dungeon::init(); }

  void init() override;
  bool reset() override;
  int32_t current_lv() const override { return dungeon_lv_e_ ? dungeon_lv_e_->get_value() : -1; }
  bool reset_dungeon_lv();

 private:
  std::unique_ptr<encrypt_obj_int> dungeon_lv_e_;
};

}  // namespace ns_scene_dungeon
