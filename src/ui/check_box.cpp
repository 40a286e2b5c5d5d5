/*
 * Keeps the selection in the visibility of the check mark instead of a field: select reads it from
 * the image, and a click inverts what was read. Until init has run, set_select only reserves a
 * value, which init then applies. make_tick_box builds the widget's parts in code and connects the
 * button's click to it.
 */
#include "ui/check_box.h"

#include "engine/game_object.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"

void check_box::init() {
  if (did_init_) return;
  // Set before the call below, which would otherwise only reserve the value again.
  did_init_ = true;
  set_select(is_select_reserved_);
}

void check_box::onClick() {
  set_select(!select());
  ns_sound::sound_helper::instance().play_effect_btn_click();
  dispatch_select();
}

// Sends the selection read back from the mark, not the one asked for; without a mark that is
// false.
bool check_box::dispatch_select() { return event_select.dispatch(select()); }

bool check_box::set_info(int in_type, int in_sub_type, std::string_view in_str) {
  // Refused before anything is stored, so the old categories stay along with the old caption.
  if (in_str.empty()) return false;
  type_ = in_type;
  sub_type_ = in_sub_type;
  if (engine::text* label = txt_.get()) label->set_text(in_str);
  return true;
}

bool check_box::select() const {
  const engine::image* mark = img_check_.get();
  return mark && mark->enabled() && mark->owner()->active_in_hierarchy();
}

void check_box::set_select(bool in_is_select) {
  if (!did_init_) {
    is_select_reserved_ = in_is_select;
    return;
  }
  util_mgr::instance().set_visible_obj(img_check_.get(), in_is_select);
}

namespace {
constexpr engine::vec2 TICK_SIZE{24.0f, 24.0f};
constexpr float TICK_INSET = 6.0f;
constexpr engine::color FRAME_COLOUR{0.45f, 0.47f, 0.52f, 1.0f};
}  // namespace

check_box* make_tick_box(engine::game_object& io_button) {
  auto* box = io_button.add_component<check_box>();
  // The frame is added before the tick, which has the same place and size and must appear over it.
  engine::game_object* frame = ns_ui::add_pinned(io_button, "img_frame", ns_ui::at::LEFT, {TICK_INSET, 0.0f}, TICK_SIZE);
  frame->add_component<engine::image>()->set_color(FRAME_COLOUR);
  ns_ui::make_decoration(*frame);
  engine::game_object* tick = ns_ui::add_pinned(io_button, "img_check", ns_ui::at::LEFT, {TICK_INSET, 0.0f}, TICK_SIZE);
  engine::image* mark = ns_ui::make_check_mark(*tick->add_component<engine::image>());
  engine::game_object* caption = io_button.find_child("txt");
  if (caption) {
    // The caption takes the width right of the tick.
    constexpr float LEFT = 2.0f * TICK_INSET + TICK_SIZE.x;
    engine::rect_transform* rect = ns_ui::stretch_over_parent(*caption);
    // LEFT is 2 * 6 + 24 = 36: the caption becomes 36 narrower than its parent and moves right by
    // half of that, 18, so the whole gap opens on the left.
    rect->set_size_delta({-LEFT, 0.0f});
    rect->set_anchored_position({LEFT / 2.0f, 0.0f});
  }
  box->set_refs(mark, caption ? caption->get_component<engine::text>() : nullptr);
  // The handler holds a ref instead of the raw pointer and checks it at each tap, so a tap does
  // nothing once the ref is empty.
  if (auto* btn = io_button.get_component<engine::button>())
    btn->add_on_click([ref = engine::ref<check_box>(box)] {
      if (check_box* target = ref.get()) target->onClick();
    });
  return box;
}
