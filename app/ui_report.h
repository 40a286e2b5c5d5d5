#pragma once
// client::ui_report (--report-ui): lines for a driver that plays the client
// from outside, through the window's pointer and keys, and must know when and
// where to act. Besides the "scene: NAME" line every run prints, it prints:
//
//   popup shown: NAME        a popup's live instance has faded in and takes
//                            taps (NAME: its template)
//   popup hidden: NAME       it is going (its fade-out began) or gone
//   button: NAME X Y W H     a button a click now reaches (it is interactable and
//                            the first hit at its centre), in window pixels from
//                            the top left, once its place has held for a frame;
//                            again whenever it moves or comes back
//   button gone: NAME        a button printed so is no longer reached (covered,
//                            hidden, destroyed)
//   screen: W H              the size the frame is laid out, drawn and tapped
//                            for (the engine's screen), at the first look and
//                            whenever it changes
//   camera pan done          the scene camera's pan ended (a key skips it)
//   map ground: X Y          on the world map, a point where a press grabs the
//                            map's ground to drag it (the first hit there), the
//                            one nearest the window's middle; again when it moves
//
// and, in a battle, the field's lines of field_report.h.
//
// A map node's button is named "stage_node_N" after its stage index (the
// nodes share their template's name), a hero bar item's "hero_item_N" after
// its hero, a menu entry's button "btn" after its entry ("btn_hero"). It
// looks once a frame, in the input phase: the previous frame is drawn and
// shown by then. While the window's frames stand still the buttons are
// looked at only every REST_LOOK_FRAMES frames (a look raycasts each button,
// and at rest it was nearly all the client did), and the map's ground (up to
// 225 raycasts, all of them under a popup) every REST_GROUND_LOOK_FRAMES;
// what changes without a pixel changing (a hit area's flag) is then told
// that much later.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "field_report.h"
#include "frame/multicast_event.h"
#include "ui/popup_enum.h"
#include "window_rect.h"

namespace engine {
class app;
}  // namespace engine

namespace client {

class ui_report {
 public:
  static constexpr int REST_LOOK_FRAMES = 60;
  static constexpr int REST_GROUND_LOOK_FRAMES = 300;

  explicit ui_report(engine::app& io_app);
  ~ui_report();
  ui_report(const ui_report&) = delete;
  ui_report& operator=(const ui_report&) = delete;

  // One look: prints what changed since the last one. The constructor hooks it in.
  void look();

  // Where a click reaches the button now; false when it does not (inactive,
  // not interactable, covered, off screen).
  static bool clickable_rect(engine::button& in_button, window_rect& out);
  // The name the button is reported under.
  static std::string report_name(const engine::button& in_button);

 private:
  struct seen {
    engine::ref<engine::button> button;
    window_rect last;
    window_rect printed;
    std::string printed_name;  // empty until printed

    bool in_look = false;
  };
  void look_screen();
  void look_popups();
  void look_buttons();
  void look_map_ground();
  // Whether the buttons and the ground are looked at this frame.
  bool looks_at_places();

  engine::app& app_;
  int hook_ = 0;
  subscription on_pan_done_;
  std::vector<ns_popup::popup_enum::index> shown_;
  std::unordered_map<const engine::button*, seen> buttons_;
  std::string ground_line_;
  std::string screen_line_;
  int still_frames_ = 0;  // frames not drawn anew since the last one that was
  field_report field_;
};

}  // namespace client
