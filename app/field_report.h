#pragma once
// client::field_report: the battle field's part of --report-ui (see
// ui_report.h). While a battle scene is loaded it looks every LOOK_FRAMES
// frames and prints
//
//   unit: ID X Y W H NAME    a unit whose body lies on the screen, its body
//                            rectangle where the battle camera draws it, in
//                            window pixels from the top left; again once it
//                            moved by more than MOVE_PIXELS
//   unit gone: ID            it left the screen, died or left the battle
//   hud: NAME X Y W H        a part of the battle HUD that shows something (the
//                            box around its shown pictures and texts); again
//                            whenever that box changes
//   hud gone: NAME           it shows nothing any more
//
// so a driver can tell where the fight is drawn and what covers the field.
#include <cstdint>
#include <map>
#include <string>

#include "window_rect.h"

namespace engine {
class app;
class game_object;
}  // namespace engine

namespace client {

class field_report {
 public:
  static constexpr int LOOK_FRAMES = 10;
  static constexpr int MOVE_PIXELS = 2;

  explicit field_report(engine::app& io_app) : app_(io_app) {}

  // Called once a frame; looks on every LOOK_FRAMES-th call, the first included.
  void tick();
  // Prints what changed since the last look.
  void look();

 private:
  void look_units(const engine::game_object* in_scene_root);
  void look_hud(const engine::game_object* in_scene_root);

  engine::app& app_;
  int frames_ = 0;
  std::map<int32_t, window_rect> units_;
  std::map<std::string, window_rect> hud_;
};

}  // namespace client
