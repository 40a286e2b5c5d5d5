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
// shown by then. The buttons and the map's ground are looked at (a look
// raycasts each button, and the ground up to 225 points, all of them in
// vain under a popup) only when something that moves a tap changed since
// the last look (the engine's place count, engine/look_serial.h, or the
// tree's shape), in the frame after that once more, and at rest every
// REST_LOOK_FRAMES frames (the ground every REST_GROUND_LOOK_FRAMES) for
// whatever no setter counts. A text or a colour moves no tap, so a
// countdown's second has nothing looked at again.
#include <cstdint>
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
  // How many looks looked at the buttons (what the client pays at rest).
  int place_looks() const noexcept { return place_looks_; }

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
  // What the places were last looked at for.
  struct place_mark {
    uint64_t places = 0;
    uint64_t shape = 0;
    friend bool operator==(const place_mark&, const place_mark&) = default;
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
  place_mark looked_;
  int rest_frames_ = 0;  // frames since the places last changed
  int place_looks_ = 0;
  field_report field_;
};

}  // namespace client
