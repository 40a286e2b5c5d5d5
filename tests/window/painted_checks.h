#pragma once
// Checks on what the painter drew (its record of the last frame), as a
// person reads a screen: a text run drawn as it reads and covered by
// nothing, an amount beside its icon, what lies inside a control's box; and
// the composed client in a window whose frames are painted for them.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e/composed_client_fixture.h"
#include "e2e/hero_screens_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "support/tap.h"
#include "window_fixture.h"
#include "support/build_paths.h"

namespace window_test {

inline bool boxes_overlap(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x < b.x + b.w - 1.0f && b.x < a.x + a.w - 1.0f && a.y < b.y + b.h - 1.0f && b.y < a.y + a.h - 1.0f;
}

// A window box as "x,y wxh" in whole pixels, for messages.
inline std::string box_text(const SDL_FRect& in_box) {
  return std::to_string(static_cast<int>(in_box.x)) + "," + std::to_string(static_cast<int>(in_box.y)) + " " +
         std::to_string(static_cast<int>(in_box.w)) + "x" + std::to_string(static_cast<int>(in_box.h));
}

// Whether the inner window box lies inside the outer one, give or take a pixel.
inline bool within(const SDL_FRect& in_inner, const SDL_FRect& in_outer) {
  return in_inner.x >= in_outer.x - 1.0f && in_inner.y >= in_outer.y - 1.0f &&
         in_inner.x + in_inner.w <= in_outer.x + in_outer.w + 1.0f && in_inner.y + in_inner.h <= in_outer.y + in_outer.h + 1.0f;
}

// Every drawn text reads as a person reads it: no colour tags.
inline ::testing::AssertionResult no_markup(const engine::window::frame_record& in_frame) {
  for (const engine::window::drawn& d : in_frame.items)
    if (d.what == engine::window::drawn::kind::text &&
        (d.content.find("<color") != std::string::npos || d.content.find("</color>") != std::string::npos))
      return ::testing::AssertionFailure() << "drawn with its markup: " << d.content;
  return ::testing::AssertionSuccess();
}

// The object's rectangle in a window of that height (pixels, origin top left).
inline SDL_FRect window_box_of(const engine::game_object& in_obj, int in_height) {
  test_support::screen_box box;
  EXPECT_TRUE(test_support::screen_box_of(in_obj, box)) << test_support::path_of(&in_obj);
  return {box.left, static_cast<float>(in_height) - box.top, box.right - box.left, box.top - box.bottom};
}

// The texts drawn inside the box, read in drawing order.
inline std::string read_in(const engine::window::frame_record& in_frame, const SDL_FRect& in_box) {
  std::string out;
  float line_y = 0.0f;
  for (const engine::window::drawn* d : in_frame.inside(in_box)) {
    if (d->what != engine::window::drawn::kind::text) continue;
    // A caption wrapped onto a second line reads with a blank where it broke.
    if (!out.empty() && d->box.y != line_y) out += ' ';
    out += d->content;
    line_y = d->box.y;
  }
  return out;
}

// Nothing but an outline drawn after the item over it.
inline ::testing::AssertionResult uncovered(const engine::window::frame_record& in_frame,
                                            const engine::window::drawn& in_item) {
  for (const engine::window::drawn* over : in_frame.drawn_over(in_frame.index_of(&in_item), in_item.box))
    if (over->what != engine::window::drawn::kind::outline)
      return ::testing::AssertionFailure() << "\"" << in_item.content << "\" is covered by "
                                           << (over->content.empty() ? "a plain patch" : over->content) << " at "
                                           << over->box.x << "," << over->box.y << " " << over->box.w << "x" << over->box.h;
  return ::testing::AssertionSuccess();
}

// Nothing the object or its descendants drew reaches into the box; in_drew
// says whether they drew anything at all.
inline ::testing::AssertionResult drawn_clear_of(const engine::window::frame_record& in_frame,
                                                 const engine::game_object& in_obj, const SDL_FRect& in_box,
                                                 bool& out_drew) {
  out_drew = false;
  for (const engine::window::drawn& d : in_frame.items) {
    const engine::game_object* from = d.source != nullptr ? d.source->owner() : nullptr;
    for (const engine::game_object* o = from; o != nullptr; o = o->parent())
      if (o == &in_obj) {
        out_drew = true;
        if (boxes_overlap(d.box, in_box))
          return ::testing::AssertionFailure() << test_support::path_of(from) << " drawn at y " << d.box.y << ".."
                                               << d.box.y + d.box.h << " reaches into the box at y " << in_box.y << ".."
                                               << in_box.y + in_box.h;
        break;
      }
  }
  return ::testing::AssertionSuccess();
}

// Every figure (a unit's bones or its picture) drawn under the preview's
// land lies inside the preview's box; out_count says how many were drawn.
inline ::testing::AssertionResult figures_inside(const engine::window::frame_record& in_frame,
                                                 const engine::game_object& in_preview, int in_height, int& out_count) {
  out_count = 0;
  const SDL_FRect box = window_box_of(in_preview, in_height);
  const engine::game_object* land = in_preview.find_child("land");
  for (const engine::window::drawn& d : in_frame.items) {
    bool under = false;
    for (const engine::game_object* o = d.object; o != nullptr && !under; o = o->parent()) under = o == land;
    if (!under || d.what == engine::window::drawn::kind::text) continue;
    ++out_count;
    if (!within(d.box, box))
      return ::testing::AssertionFailure() << test_support::path_of(d.object) << " drawn at " << box_text(d.box)
                                           << " leaves the preview at " << box_text(box);
  }
  return ::testing::AssertionSuccess();
}

// The label drawn once as it reads, and covered by nothing.
inline ::testing::AssertionResult drawn_readable(const engine::window::frame_record& in_frame, const engine::text& in_label) {
  const std::vector<const engine::window::drawn*> runs = in_frame.of(&in_label);
  const std::string& want = in_label.get_text();
  if (runs.size() != 1 || runs[0]->content != want)
    return ::testing::AssertionFailure() << "\"" << want << "\" is not drawn as one run";
  return uncovered(in_frame, *runs[0]);
}

// The amount drawn as it reads, beside (not under) the graphic's picture and
// covered by nothing drawn after it.
inline ::testing::AssertionResult shown_beside(const engine::window::frame_record& in_frame, const engine::text& in_amount,
                                               const engine::graphic* in_icon) {
  if (::testing::AssertionResult readable = drawn_readable(in_frame, in_amount); !readable) return readable;
  const engine::window::drawn* run = in_frame.of(&in_amount)[0];
  const std::vector<const engine::window::drawn*> icon = in_frame.of(in_icon);
  if (icon.empty()) return ::testing::AssertionFailure() << "the icon is not drawn";
  const SDL_FRect& i = icon.back()->box;
  if (boxes_overlap(i, run->box))
    return ::testing::AssertionFailure() << "\"" << run->content << "\" at x " << run->box.x << ".."
                                         << run->box.x + run->box.w << " lies under its icon at x " << i.x << ".." << i.x + i.w;
  return ::testing::AssertionSuccess();
}

// A client fixture (the composed client against the devserver on loopback,
// or one of its screen fixtures) in a window of 1360 x 768 whose frame is
// painted and read back; with a name, also saved as a PNG in the build
// folder for a look.
template <class Client>
class painted_test : public Client {
 protected:
  static constexpr int WIDTH = 1360;
  static constexpr int HEIGHT = 768;

  void SetUp() override {
    window_ = open_test_window(WIDTH, HEIGHT);
    ASSERT_NE(window_, nullptr);
    Client::SetUp();
  }
  const engine::window::frame_record& painted(const std::string& in_png = {}) {
    window_->paint(this->app_);
    if (!in_png.empty()) {
      const std::string file = in_png.ends_with(".png") ? in_png : in_png + ".png";
      EXPECT_EQ(window_->save_png(std::string(build_paths::window_artefact_dir()) + "/" + file), 1);
    }
    return window_->record();
  }
  // The object's rectangle in the window (pixels, origin top left).
  static SDL_FRect box_of(const engine::game_object& in_obj) { return window_box_of(in_obj, HEIGHT); }
  static bool overlap(const SDL_FRect& a, const SDL_FRect& b) { return boxes_overlap(a, b); }

  std::unique_ptr<engine::window::sdl_window> window_;
};

using painted_client_test = painted_test<e2e_support::composed_client_test>;
using painted_hero_screens_test = painted_test<e2e_support::hero_screens_test>;

}  // namespace window_test
