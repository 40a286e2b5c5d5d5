#pragma once
// Tests only: plays a guide tutorial in the composed client as a player
// would: the enter key on a talk line once it has been read, one real tap in
// the middle of the mask's hole on a step that points at a control, after checking that the
// raycast there reaches the control the screen pointed at. It keeps
// the find requests the tutorial raised (state and number), so a test can
// say which controls were pointed at; given a painter, it looks at each
// hole step's frame: the mask's four panels drawn around the hole, at the
// step's alpha.
#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "engine/window/frame_record.h"
#include "frame/game_info_mgr.h"
#include "frame/multicast_event.h"
#include "frame/tag_enum.h"
#include "stories/tutorials/script_step.h"
#include "support/offscreen_painter.h"
#include "support/tap.h"
#include "ui/tuto_type_abstract.h"
#include "ui/tutorial_mask.h"
#include "ui/tutorial_mgr.h"
#include "ui/tutorial_ui.h"

namespace e2e_support {

class tutorial_player {
 public:
  using tutorial_enum = ns_tutorial::tutorial_enum;
  using tutorial_mgr = ns_tutorial::tutorial_mgr;
  // A find request: the state and its number (-1 when it carried none).
  using find = std::pair<tutorial_enum::state::value, int32_t>;
  // Steps the app by one frame.
  using stepper = std::function<void()>;
  // Draws the current frame as the window would and answers what it drew.
  using painter = std::function<const engine::window::frame_record&()>;
  // A person reads a talk line for about half a second before going on.
  static constexpr int READING_FRAMES = 30;
  // A hole step's mask fades in over 0.1 s; it is looked at after that.
  static constexpr int MASK_SETTLE_FRAMES = 12;

  explicit tutorial_player(stepper in_frame) : frame_(std::move(in_frame)) {
    tutorial_mgr& tutorials = tutorial_mgr::instance();
    on_mask_ = tutorials.event_mask_set.connect(
        [this](float in_x, float in_y, float in_w, float in_h, float in_to_alpha, float, float) {
          hole_ = {in_x, in_y, in_w, in_h};
          if (in_to_alpha >= 0.0f) mask_alpha_ = std::min(in_to_alpha, 1.0f);
        });
    on_state_ = tutorials.event_state_change.connect([this](tutorial_enum::state::value in_state, const std::any& in_extra) {
      // A find step's own request; a screen's changes (the map showing its HUD) are not the guide's.
      if (!tutorial_mgr::instance().is_playing({tutorial_enum::NONE}) || kind_now() != ns_tutorial::step_kind::FIND) return;
      const int32_t* number = std::any_cast<int32_t>(&in_extra);
      finds_.push_back({in_state, number ? *number : -1});
    });
  }

  static bool playing(tutorial_enum::index in_index) {
    const tutorial_mgr& tutorials = tutorial_mgr::instance();
    return tutorials.is_playing({in_index}) && tutorials.current_state() == tutorial_mgr::PLAYING;
  }
  // The running script's kind of step; OPEN when it has no table.
  static ns_tutorial::step_kind kind_now() {
    ns_tutorial::tuto_type_abstract* script = tutorial_mgr::instance().tuto_type();
    const int32_t step = tutorial_mgr::instance().current_step();
    std::span<const ns_tutorial::step_row> rows;
    if (auto* story = dynamic_cast<ns_tutorial::tuto_type_story_table*>(script)) rows = story->rows();
    if (auto* other = dynamic_cast<ns_tutorial::tuto_type_abstract_table*>(script)) rows = other->rows();
    if (step < 0 || static_cast<size_t>(step) >= rows.size()) return ns_tutorial::step_kind::OPEN;
    return rows[static_cast<size_t>(step)].kind;
  }
  const std::vector<find>& finds() const { return finds_; }
  // From now on each hole step's frame is drawn and its mask looked at.
  void look_at_masks(painter in_paint) { paint_ = std::move(in_paint); }
  // The same with the app's frames drawn offscreen (a headless test's).
  void look_at_masks_offscreen(engine::app& in_app) {
    look_at_masks([this, &in_app]() -> const engine::window::frame_record& {
      if (!offscreen_) offscreen_ = std::make_unique<test_support::offscreen_painter>();
      return offscreen_->paint(in_app);
    });
  }
  // What the looks found wrong, a line per fault ("<tutorial>:<step> ..."),
  // and how many hole steps were looked at.
  const std::vector<std::string>& mask_faults() const { return mask_faults_; }
  int holes_looked_at() const { return holes_looked_at_; }
  // The last step the latest `play` reached: a step that cannot run ends a
  // tutorial early, and `play` answers true for that too.
  int32_t last_step() const { return last_step_; }

  // Plays the tutorial until it ended or the frames ran out; true when it ended.
  bool play(tutorial_enum::index in_index, int in_max_frames) {
    int32_t done_step = -1;
    last_step_ = -1;
    for (int i = 0; i < in_max_frames; ++i) {
      if (!tutorial_mgr::instance().is_playing({in_index})) return true;
      const int32_t step = tutorial_mgr::instance().current_step();
      last_step_ = std::max(last_step_, step);
      if (playing(in_index) && step != done_step) {
        if (kind_now() == ns_tutorial::step_kind::TALK) {
          done_step = step;
          frames(READING_FRAMES);
          if (tutorial_mgr::instance().current_step() == step) press(engine::key_code::enter);
          continue;
        }
        if (is_show(kind_now())) {
          done_step = step;
          frames(MASK_SETTLE_FRAMES);
          if (tutorial_mgr::instance().current_step() != step) continue;
          if (paint_) look_at_mask(in_index, step);
          expect_hole_reaches_control(in_index, step);
          tap_hole();
          continue;
        }
      }
      frames(1);
    }
    return !tutorial_mgr::instance().is_playing({in_index});
  }

 private:
  // A step that waits for a tap on what the step before it found.
  static bool is_show(ns_tutorial::step_kind in_kind) {
    return in_kind == ns_tutorial::step_kind::SHOW || in_kind == ns_tutorial::step_kind::SHOW_GOODS_HIDDEN;
  }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) frame_();
  }
  void press(engine::key_code in_key) {
    engine::input::feed_key(in_key, true);
    frames(1);
    engine::input::feed_key(in_key, false);
    frames(1);
  }
  // The hole is given in the mask's frame, from its top left, y down; the
  // pointer is in screen pixels, y up (the canvas scales at other sizes).
  engine::vec2 hole_centre() const {
    const engine::game_object* overlay = engine::find_with_tag(tag_enum::TUTORIAL);
    const auto* mask = overlay ? overlay->get_component_in_children<ns_tutorial::tutorial_mask>() : nullptr;
    const auto* rect = mask ? mask->get_component<engine::rect_transform>() : nullptr;
    test_support::screen_box on_screen{};
    const float x = hole_[0] + hole_[2] * 0.5f, y = hole_[1] + hole_[3] * 0.5f;
    if (!rect || rect->size().x <= 0.0f || rect->size().y <= 0.0f || !test_support::screen_box_of(*mask->owner(), on_screen))
      return {x, engine::screen_size().y - y};
    const float sx = (on_screen.right - on_screen.left) / rect->size().x;
    const float sy = (on_screen.top - on_screen.bottom) / rect->size().y;
    return {on_screen.left + x * sx, on_screen.top - y * sy};
  }
  void tap_hole() {
    engine::input::feed_pointer(hole_centre());
    press(engine::key_code::mouse0);
  }
  // The first raycast hit at the hole's centre is the control the screen
  // pointed at or a part of that control's own item (a hero bar's portrait
  // lies under its item's button): nothing over the hole takes the tap.
  void expect_hole_reaches_control(tutorial_enum::index in_index, int32_t in_step) const {
    const engine::game_object* control = tutorial_mgr::instance().pointed_control();
    const engine::game_object* item = control != nullptr && control->parent() != nullptr ? control->parent() : control;
    const engine::game_object* hit = test_support::first_hit_at(hole_centre());
    bool within = false;
    for (const engine::game_object* at = hit; at != nullptr && item != nullptr && !within; at = at->parent())
      within = at == item;
    EXPECT_TRUE(within) << "tutorial " << in_index << " step " << in_step << ": the tap at the hole's centre hits "
                        << test_support::path_of(hit) << ", not " << test_support::path_of(control);
  }

  // The frame's mask panels: each one the hole leaves room for drawn once,
  // where the mask places it, at the step's alpha; none over the hole.
  void look_at_mask(tutorial_enum::index in_index, int32_t in_step) {
    ++holes_looked_at_;
    const std::string where = std::to_string(in_index) + ":" + std::to_string(in_step) + " ";
    const engine::game_object* overlay = engine::find_with_tag(tag_enum::TUTORIAL);
    const auto* mask = overlay ? overlay->get_component_in_children<ns_tutorial::tutorial_mask>() : nullptr;
    const auto* rect = mask ? mask->get_component<engine::rect_transform>() : nullptr;
    test_support::screen_box on_screen{};
    if (!rect || !test_support::screen_box_of(*mask->owner(), on_screen)) {
      mask_faults_.push_back(where + "no mask on the screen");
      return;
    }
    const engine::window::frame_record& frame = paint_();
    const float w_all = rect->size().x, h_all = rect->size().y;
    const float sx = (on_screen.right - on_screen.left) / w_all, sy = (on_screen.top - on_screen.bottom) / h_all;
    const float left = on_screen.left, top = engine::screen_size().y - on_screen.top;
    const float x = hole_[0], y = hole_[1], right = hole_[0] + hole_[2], bottom = hole_[1] + hole_[3];
    const std::array<std::pair<const ns_tutorial::tutorial_mask_item*, SDL_FRect>, 4> panels{{
        {mask->item_top(), {0.0f, 0.0f, w_all, y}},
        {mask->item_left(), {0.0f, y, x, hole_[3]}},
        {mask->item_right(), {right, y, w_all - right, hole_[3]}},
        {mask->item_bottom(), {0.0f, bottom, w_all, h_all - bottom}},
    }};
    const SDL_FPoint centre{left + (x + hole_[2] * 0.5f) * sx, top + (y + hole_[3] * 0.5f) * sy};
    const int alpha = static_cast<int>(std::lround(mask_alpha_ * 255.0f));
    if (alpha <= 0) mask_faults_.push_back(where + "the hole step does not dim the screen");
    for (size_t i = 0; i < panels.size(); ++i) {
      const auto& [item, place] = panels[i];
      const std::string panel = where + "panel " + std::to_string(i) + " ";
      const auto* img = item ? item->get_component<engine::image>() : nullptr;
      const std::vector<const engine::window::drawn*> drawn = img ? frame.of(img) : std::vector<const engine::window::drawn*>{};
      const bool has_room = place.w > 0.0f && place.h > 0.0f;
      if (!has_room) {
        if (!drawn.empty()) mask_faults_.push_back(panel + "drawn where the hole leaves no room");
        continue;
      }
      if (drawn.size() != 1) {
        mask_faults_.push_back(panel + "drawn " + std::to_string(drawn.size()) + " times");
        continue;
      }
      const SDL_FRect box = drawn[0]->box;
      const SDL_FRect want{left + place.x * sx, top + place.y * sy, place.w * sx, place.h * sy};
      if (std::abs(box.x - want.x) > 2.0f || std::abs(box.y - want.y) > 2.0f || std::abs(box.w - want.w) > 2.0f ||
          std::abs(box.h - want.h) > 2.0f)
        mask_faults_.push_back(panel + "drawn off its place");
      if (std::abs(static_cast<int>(drawn[0]->color.a) - alpha) > 6)
        mask_faults_.push_back(panel + "alpha " + std::to_string(drawn[0]->color.a) + " instead of " + std::to_string(alpha));
      if (centre.x > box.x && centre.x < box.x + box.w && centre.y > box.y && centre.y < box.y + box.h)
        mask_faults_.push_back(panel + "covers the hole");
    }
    const SDL_FRect hole_px{left + x * sx, top + y * sy, hole_[2] * sx, hole_[3] * sy};
    look_at_arrow_and_skip(frame, *overlay, hole_px, where);
  }
  // The arrow lies on the screen, and the skip button stays off the hole.
  void look_at_arrow_and_skip(const engine::window::frame_record& in_frame, const engine::game_object& in_overlay,
                              const SDL_FRect& in_hole, const std::string& in_where) {
    const auto* ui = in_overlay.get_component_in_children<ns_tutorial::tutorial_ui>();
    if (ui == nullptr) return;
    const auto box_of = [&in_frame](const engine::image* in_image) -> const SDL_FRect* {
      if (in_image == nullptr || !in_image->owner()->active_in_hierarchy()) return nullptr;
      const auto shown = in_frame.of(in_image);
      return shown.empty() ? nullptr : &shown.front()->box;
    };
    const engine::vec2 screen = engine::screen_size();
    const SDL_FRect* arrow = box_of(ui->img_arrow());
    const SDL_FRect* skip = box_of(ui->btn_skip() ? ui->btn_skip()->owner()->get_component<engine::image>() : nullptr);
    if (arrow != nullptr && (arrow->x < -1.0f || arrow->y < -1.0f || arrow->x + arrow->w > screen.x + 1.0f ||
                             arrow->y + arrow->h > screen.y + 1.0f))
      mask_faults_.push_back(in_where + "the arrow runs off the screen");
    if (skip != nullptr && overlap(*skip, in_hole)) mask_faults_.push_back(in_where + "the skip button lies over the hole");
  }
  static bool overlap(const SDL_FRect& in_a, const SDL_FRect& in_b) {
    constexpr float MARGIN = 1.0f;
    return in_a.x < in_b.x + in_b.w - MARGIN && in_b.x < in_a.x + in_a.w - MARGIN && in_a.y < in_b.y + in_b.h - MARGIN &&
           in_b.y < in_a.y + in_a.h - MARGIN;
  }
  stepper frame_;
  painter paint_;
  std::unique_ptr<test_support::offscreen_painter> offscreen_;
  std::vector<float> hole_{0.0f, 0.0f, 0.0f, 0.0f};
  float mask_alpha_ = 0.0f;
  std::vector<std::string> mask_faults_;
  int holes_looked_at_ = 0;
  std::vector<find> finds_;
  int32_t last_step_ = -1;
  subscription on_mask_;
  subscription on_state_;
};

}  // namespace e2e_support
