#pragma once
// check_box: a check mark with a caption. The selection is the check mark
// shown; set before the box first wakes it is kept and applied once by init.
// The engine button's click binding (set in the layout) calls onClick.
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"

class check_box : public engine::component {
 public:
  using delegate_select = void(bool in_is_select);

  // Raised after a click with the new selection.
  multicast_event<delegate_select> event_select;

  void set_refs(engine::image* in_img_check, engine::text* in_txt) {
    img_check_ = in_img_check;
    txt_ = in_txt;
  }

  // Once, at wake: applies the reserved selection.
  void init();
  // Inverts the selection, plays the click sound, raises event_select.
  void onClick();
  bool dispatch_select();
  // An empty caption is refused; else stores the categories and the caption.
  bool set_info(int in_type, int in_sub_type, std::string_view in_str);

  // Whether the check mark is enabled and active in the hierarchy (false
  // while the whole box is hidden or without a mark).
  bool select() const;
  void set_select(bool in_is_select);
  int type() const { return type_; }
  int sub_type() const { return sub_type_; }

 protected:
  void awake() override { init(); }
  void on_destroy() override { event_select.clear(); }

 private:
  engine::ref<engine::image> img_check_;
  engine::ref<engine::text> txt_;
  int type_ = -1;
  int sub_type_ = -1;
  bool is_select_reserved_ = false;
  bool did_init_ = false;
};

namespace engine {
class game_object;
}  // namespace engine

// Gives a button with its caption "txt" a tick box at its left edge: a
// frame that shows while it is clear, the tick "img_check" over it, the
// caption beside them; a tap on the button turns the box.
check_box* make_tick_box(engine::game_object& io_button);
