#pragma once
// Tests press controls as a person does: the pointer at the control's
// centre, the mouse button pressed and released through the engine's input
// (as the window feeds it), the raycast deciding what is hit. A control is
// reachable when it is active, interactable, its rectangle lies inside the
// screen and the first raycast hit at its centre is the control or one of
// its children (whose nearest click handler is the control's own). The
// failure messages say what covers a control or where it lies, with
// hierarchy paths ("root/panel/btn_ok").
//
// Typing goes character by character through the engine's input into the
// focused field, as the window feeds typed text and Backspace.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/ui_screen_bounds.h"
#include "engine/vec.h"

namespace engine {
class game_object;
}  // namespace engine

namespace test_support {

// One frame of the test's app (with whatever waiting the fixture does between frames).
using frame_step = std::function<void()>;

// A rectangle's bounds on the screen (pixels, origin bottom left), as the engine computes them.
using screen_box = engine::screen_rect;
// The object's rectangle on the screen, through its root canvas; false
// without a rect transform or a canvas above it.
inline bool screen_box_of(const engine::game_object& in_obj, screen_box& out) {
  return engine::screen_bounds_of(in_obj, out);
}
// "x L..R, y B..T", rounded.
std::string box_text(const screen_box& in_box);

// The object's names from its root down, joined by '/'.
std::string path_of(const engine::game_object* in_obj);

// Why a tap does or does not reach a control.
enum class reach {
  ok, hidden, not_interactable, no_rect, no_canvas, no_event_system, no_size, off_screen, no_target, covered,
  child_takes_it
};
// The short name of a reason ("covered", "off screen", ...).
const char* reach_name(reach in_reach);
// Whether a tap at the control's centre reaches it now; out_centre is that
// centre in screen pixels (origin bottom left), out_why the failure's
// message (what covers it, where it lies).
reach check_reach(const engine::game_object& in_control, engine::vec2& out_centre, std::string& out_why);
// The same as an assertion.
::testing::AssertionResult reachable(const engine::game_object& in_control, engine::vec2& out_centre);

// The active object of that name under the root (anywhere in the scene for
// null) that a tap reaches, with its centre; when several are active, the
// first reachable one. On failure the message gives each candidate's reason,
// or says the control is missing or hidden.
::testing::AssertionResult find_reachable(std::string_view in_name, const engine::game_object* in_root,
                                          engine::game_object*& out_control, engine::vec2& out_centre);

// The first object the raycast hits at the screen point (pixels, origin
// bottom left); null when nothing is hit or the scene has no event system.
const engine::game_object* first_hit_at(engine::vec2 in_screen);

// A press and release of the primary button at the screen point, a frame after each.
void press_at(engine::vec2 in_screen, const frame_step& in_step);
// A touchpad's quick tap: the press and release fed together, then one frame,
// so no frame reads the button held.
void quick_press_at(engine::vec2 in_screen, const frame_step& in_step);

// A drag with the primary button: pressed at in_from, moved there in a few
// steps (a frame each, past any drag threshold), released at in_to.
void drag(engine::vec2 in_from, engine::vec2 in_to, const frame_step& in_step);
// A screen point where the first raycast hit is the surface itself (a
// place to grab it), searched on a grid; false when it shows nowhere.
bool free_point_on(const engine::game_object& in_surface, engine::vec2& out_point);

// One drag that moves the object towards the screen's middle, at most half a
// screen on each axis, grabbing the surface where a tap reaches it; false
// when the surface shows nowhere or the object has no screen rectangle.
bool drag_towards_middle(const engine::game_object& in_surface, const engine::game_object& in_obj,
                         engine::vec2& out_from, engine::vec2& out_to);
// A drag from one screen point to another, made as the caller feeds its input.
using drag_step = std::function<void(engine::vec2 in_from, engine::vec2 in_to)>;
// Drags the surface (a map's ground) until a tap reaches the control, which
// lay off screen or under what covers it, at most a few times; out_centre
// is then its centre. On failure the message says why it stays out of reach.
::testing::AssertionResult drag_into_reach(const engine::game_object& in_surface, const engine::game_object& in_control,
                                           engine::vec2& out_centre, const drag_step& in_drag);

// Finds the control (see find_reachable) and taps its centre.
::testing::AssertionResult tap(std::string_view in_name, const engine::game_object* in_root, const frame_step& in_step);

// Taps that control's centre when a tap reaches it.
::testing::AssertionResult tap(const engine::game_object& in_control, const frame_step& in_step);
// The same with a quick tap (see quick_press_at).
::testing::AssertionResult quick_tap(const engine::game_object& in_control, const frame_step& in_step);

// A tap made from a tick hook of the input phase, where the test cannot step
// frames (a scripted play runs them): a call that finds the control
// reachable feeds the press at its centre, the next call the release. True
// from the call that released.
class hook_tap {
 public:
  bool operator()(std::string_view in_name, const engine::game_object* in_root);
  // The same for a control the test holds (null: not there yet, no press).
  bool operator()(const engine::game_object* in_control);

 private:
  bool pressed_ = false;
  engine::vec2 at_{};
};

// A key's press and release, a frame after each.
void press_key(engine::key_code in_key, const frame_step& in_step);
// The text typed into the focused field one UTF-8 character at a time, a
// frame after each; fails when no field has the focus.
::testing::AssertionResult type_text(std::string_view in_text, const frame_step& in_step);
// Backspace pressed the given number of times, a frame after each; fails when no field has the focus.
::testing::AssertionResult press_backspace(int in_times, const frame_step& in_step);
// A field holding in_old emptied by Backspace, a character at a time, then in_new typed.
::testing::AssertionResult retype(std::string_view in_old, std::string_view in_new, const frame_step& in_step);
// The player filling a field: a tap on the input field of that name (see
// find_reachable) gives it the focus, Backspace empties what it holds, then
// the text is typed key by key.
::testing::AssertionResult type_into(std::string_view in_field, const engine::game_object* in_root,
                                     std::string_view in_text, const frame_step& in_step);

}  // namespace test_support
