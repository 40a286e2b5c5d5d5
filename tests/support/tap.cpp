/*
 * Finds a control in the running scene, checks that a pointer at its centre would really land on
 * it, and only then feeds pointer, button and touch input to the engine. Name lookups gather
 * candidates and pass each one through check_reach(), whose reason ends up in the assertion
 * message. The pressing functions feed input and run the caller's frame step so the engine can
 * react, while hook_tap spreads press and release over two calls because it cannot step frames.
 * Dragging uses the same raycast to find a place to grab a surface, and typing relies on a field
 * that already has the focus.
 */
#include "support/tap.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input_text.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "engine/world.h"

namespace test_support {

namespace {

// Half a pixel of rounding either way still counts as on screen.
constexpr float EDGE_SLACK = 0.5f;
// Candidates whose reasons a failure lists at most.
constexpr size_t MAX_REASONS = 4;

// Rounded to whole pixels for messages only; the tap itself uses the unrounded point.
std::string point_text(engine::vec2 in_at) {
  std::ostringstream out;
  out << "(" << std::lround(in_at.x) << ", " << std::lround(in_at.y) << ")";
  return out.str();
}

// An object counts as within itself, so a hit on the control passes as well as one on a
// descendant.
bool is_within(const engine::game_object* in_obj, const engine::game_object& in_ancestor) {
  for (const engine::game_object* o = in_obj; o != nullptr; o = o->parent())
    if (o == &in_ancestor) return true;
  return false;
}

// The topmost object at or above that is switched off itself.
const engine::game_object* switched_off_above(const engine::game_object& in_obj) {
  const engine::game_object* off = nullptr;
  // Each inactive object found overwrites the one below it, so the last one kept is the highest:
  // with root off, panel on and button off, the result is root. Null means that nothing on the way
  // up is switched off.
  for (const engine::game_object* o = &in_obj; o != nullptr; o = o->parent())
    if (!o->active_self()) off = o;
  return off;
}

// Walks depth first, parents before their children, and never tests the root itself. An object
// being destroyed is skipped with its whole subtree.
void named_under(const engine::game_object& in_root, std::string_view in_name,
                 std::vector<engine::game_object*>& out) {
  for (engine::game_object* each : in_root.children()) {
    if (each->is_destroying()) continue;
    if (each->name() == in_name) out.push_back(each);
    named_under(*each, in_name, out);
  }
}

// Inactive objects are kept in the result so that find_reachable() can tell a hidden control from
// a missing one. Without a root it scans the running app's world, and without an app the result is
// empty.
std::vector<engine::game_object*> candidates(std::string_view in_name, const engine::game_object* in_root) {
  std::vector<engine::game_object*> found;
  if (in_root != nullptr) {
    named_under(*in_root, in_name, found);
    return found;
  }
  if (engine::app* running = engine::app::current())
    for (const auto& obj : running->world().objects())
      if (!obj->is_destroying() && obj->name() == in_name) found.push_back(obj.get());
  return found;
}

// The pointer is moved before the button changes, so the press or release belongs to the new
// point. The touch count follows the button to keep both kinds of input in agreement.
void feed_primary(engine::vec2 in_screen, bool in_down) {
  engine::input::feed_pointer(in_screen);
  engine::input::feed_key(engine::key_code::mouse0, in_down);
  engine::input::feed_touch_count(in_down ? 1 : 0);
}

// The points of a grid over the screen where the first raycast hit is the surface.
std::vector<engine::vec2> free_points_on(const engine::game_object& in_surface) {
  // Rows and columns run from 1 to 15, giving up to 225 points and none on the screen's edge. On a
  // screen 1600 wide the columns lie at 100, 200 and so on up to 1500.
  constexpr int CELLS = 16;
  std::vector<engine::vec2> points;
  const engine::vec2 screen = engine::screen_size();
  for (int row = 1; row < CELLS; ++row)
    for (int col = 1; col < CELLS; ++col) {
      const engine::vec2 at{screen.x * static_cast<float>(col) / CELLS, screen.y * static_cast<float>(row) / CELLS};
      if (first_hit_at(at) == &in_surface) points.push_back(at);
    }
  return points;
}

}  // namespace

const engine::game_object* first_hit_at(engine::vec2 in_screen) {
  const engine::event_system* events = engine::event_system::current();
  if (events == nullptr) return nullptr;
  engine::pointer_event_data probe;
  probe.position = in_screen;
  std::vector<engine::raycast_result> hits;
  events->raycast_all(probe, hits);
  // A hit may refer to an object that no longer exists; such entries are passed over for the next
  // live one.
  for (const engine::raycast_result& each : hits)
    if (const engine::game_object* hit = each.object.get()) return hit;
  return nullptr;
}

std::string box_text(const screen_box& in_box) {
  std::ostringstream out;
  out << "x " << std::lround(in_box.left) << ".." << std::lround(in_box.right) << ", y " << std::lround(in_box.bottom)
      << ".." << std::lround(in_box.top);
  return out.str();
}

std::string path_of(const engine::game_object* in_obj) {
  if (in_obj == nullptr) return "<none>";
  std::string path = in_obj->name();
  // Climbs from the object to the root, putting each parent's name in front, so the path reads
  // from the root down.
  for (const engine::game_object* o = in_obj->parent(); o != nullptr; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

const char* reach_name(reach in_reach) {
  // There is no default case, so a compiler can warn when a new reason lacks a name; the "?" below
  // covers values outside the enum.
  switch (in_reach) {
    case reach::ok: return "reachable";
    case reach::hidden: return "hidden";
    case reach::not_interactable: return "not interactable";
    case reach::no_rect: return "no rect transform";
    case reach::no_canvas: return "no canvas";
    case reach::no_event_system: return "no event system";
    case reach::no_size: return "no size";
    case reach::off_screen: return "off screen";
    case reach::no_target: return "no raycast target";
    case reach::covered: return "covered";
    case reach::child_takes_it: return "child takes it";
  }
  return "?";
}

// The checks run in a fixed order and the first failure decides the reason, so later ones can rely
// on earlier results, such as a canvas for the bounds. out_centre is written only on success, and
// out_why is emptied then.
reach check_reach(const engine::game_object& in_control, engine::vec2& out_centre, std::string& out_why) {
  const std::string who = path_of(&in_control);
  std::ostringstream why;
  // Copies the message as it stands at the call, so the text must be streamed into why before
  // fail() is called.
  const auto fail = [&](reach in_reach) {
    out_why = why.str();
    return in_reach;
  };
  if (in_control.is_destroying() || !in_control.active_in_hierarchy()) {
    // Destruction is tested first because an object being destroyed may have nothing switched off
    // above it, which would leave no path to name.
    why << who << " is hidden: " << (in_control.is_destroying() ? who + " is being destroyed"
                                                                : path_of(switched_off_above(in_control)) + " is inactive");
    return fail(reach::hidden);
  }
  // Only an engine::button can fail here; a control without one, such as a plain input field, goes
  // on to the next check.
  if (const auto* btn = in_control.get_component<engine::button>(); btn != nullptr && !btn->is_interactable()) {
    why << who << " is not interactable";
    return fail(reach::not_interactable);
  }
  const auto* rt = in_control.get_component<engine::rect_transform>();
  if (rt == nullptr) {
    why << who << " has no rect transform";
    return fail(reach::no_rect);
  }
  const engine::canvas* on = in_control.get_component_in_parent<engine::canvas>();
  if (on == nullptr) {
    why << who << " lies on no canvas";
    return fail(reach::no_canvas);
  }
  const engine::event_system* events = engine::event_system::current();
  if (events == nullptr) {
    why << "the scene has no event system (tapping " << who << ")";
    return fail(reach::no_event_system);
  }
  const screen_box box = engine::screen_bounds(*rt, *on->root_canvas());
  // Written as a negated "large enough" so that NaN bounds fail too, since comparisons with NaN
  // are false. A box 0.4 pixels wide is rejected as well.
  if (!(box.right - box.left >= 1.0f && box.top - box.bottom >= 1.0f)) {
    why << who << " has no size (" << box_text(box) << ")";
    return fail(reach::no_size);
  }
  const engine::vec2 screen = engine::screen_size();
  // The whole rectangle must fit, not just its centre: on a screen 1280 wide, a right edge at
  // 1280.4 passes and one at 1281 fails.
  if (box.left < -EDGE_SLACK || box.bottom < -EDGE_SLACK || box.right > screen.x + EDGE_SLACK ||
      box.top > screen.y + EDGE_SLACK) {
    why << who << " lies off screen: " << box_text(box) << " on a " << std::lround(screen.x) << " x "
        << std::lround(screen.y) << " screen";
    return fail(reach::off_screen);
  }
  const engine::vec2 centre{(box.left + box.right) / 2.0f, (box.bottom + box.top) / 2.0f};
  const engine::game_object* hit = first_hit_at(centre);
  if (hit == nullptr) {
    why << who << " is no raycast target: nothing is hit at its centre " << point_text(centre);
    return fail(reach::no_target);
  }
  // A label or icon inside the control may be what the raycast hits, and that still counts as
  // hitting the control.
  if (!is_within(hit, in_control)) {
    why << who << " is covered at its centre " << point_text(centre) << " by " << path_of(hit);
    return fail(reach::covered);
  }
  // The nearest click handler going up from the hit takes the tap. If a child has its own, the
  // control would never get the click; a control without a handler skips this test.
  const auto* own = in_control.get_component<engine::pointer_click_handler>();
  const auto* taker = hit->get_component_in_parent<engine::pointer_click_handler>();
  if (own != nullptr && taker != own) {
    why << who << "'s child " << path_of(hit) << " takes the tap at " << point_text(centre) << " with its own handler";
    return fail(reach::child_takes_it);
  }
  out_centre = centre;
  out_why.clear();
  return reach::ok;
}

::testing::AssertionResult reachable(const engine::game_object& in_control, engine::vec2& out_centre) {
  std::string why;
  if (check_reach(in_control, out_centre, why) == reach::ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << why;
}

::testing::AssertionResult find_reachable(std::string_view in_name, const engine::game_object* in_root,
                                          engine::game_object*& out_control, engine::vec2& out_centre) {
  const std::vector<engine::game_object*> found = candidates(in_name, in_root);
  const std::string under = in_root != nullptr ? " under " + path_of(in_root) : "";
  std::vector<engine::game_object*> active;
  std::copy_if(found.begin(), found.end(), std::back_inserter(active),
               [](const engine::game_object* in_obj) { return in_obj->active_in_hierarchy(); });
  if (found.empty()) return ::testing::AssertionFailure() << "no object named " << in_name << under;
  if (active.empty()) {
    // With no active candidate, the first one found supplies the message. It fails as hidden, so
    // no centre is ever set.
    engine::vec2 ignored;
    return reachable(*found.front(), ignored);
  }
  std::vector<std::string> reasons;
  for (engine::game_object* each : active) {
    const ::testing::AssertionResult result = reachable(*each, out_centre);
    // The first success ends the search, in the order the candidates were found; out_control stays
    // untouched when all of them fail.
    if (result) {
      out_control = each;
      return result;
    }
    if (reasons.size() < MAX_REASONS) reasons.emplace_back(result.message());
  }
  auto failure = ::testing::AssertionFailure() << in_name << under << " cannot be tapped: ";
  for (size_t i = 0; i < reasons.size(); ++i) failure << (i > 0 ? "; " : "") << reasons[i];
  // With 6 active candidates, 4 reasons are listed and the message ends in "and 2 more".
  if (active.size() > reasons.size()) failure << "; and " << active.size() - reasons.size() << " more";
  return failure;
}

void press_at(engine::vec2 in_screen, const frame_step& in_step) {
  feed_primary(in_screen, true);
  // This frame sees the button held; without it, press and release would arrive together as in
  // quick_press_at().
  in_step();
  feed_primary(in_screen, false);
  in_step();
}

void quick_press_at(engine::vec2 in_screen, const frame_step& in_step) {
  feed_primary(in_screen, true);
  feed_primary(in_screen, false);
  in_step();
}

void drag(engine::vec2 in_from, engine::vec2 in_to, const frame_step& in_step) {
  constexpr int STEPS = 8;
  feed_primary(in_from, true);
  in_step();
  for (int i = 1; i <= STEPS; ++i) {
    const float share = static_cast<float>(i) / STEPS;
    // Only the pointer is fed, so the button stays down from the first press. Dragging from x 100
    // to 180 visits 110, 120 and so on up to 180, one frame each.
    engine::input::feed_pointer({in_from.x + (in_to.x - in_from.x) * share, in_from.y + (in_to.y - in_from.y) * share});
    in_step();
  }
  // The last step already reached in_to, so the release adds no movement.
  feed_primary(in_to, false);
  in_step();
}

bool free_point_on(const engine::game_object& in_surface, engine::vec2& out_point) {
  const std::vector<engine::vec2> points = free_points_on(in_surface);
  if (points.empty()) return false;
  // The grid is scanned from the bottom row up and from left to right, so this is the lowest free
  // point, the leftmost in its row.
  out_point = points.front();
  return true;
}

bool drag_towards_middle(const engine::game_object& in_surface, const engine::game_object& in_obj,
                         engine::vec2& out_from, engine::vec2& out_to) {
  screen_box box;
  if (!screen_box_of(in_obj, box)) return false;
  const engine::vec2 screen = engine::screen_size();
  // Limits a move to half a screen either way: on a screen 1000 wide, an object centred at x 1800
  // needs -1300 and gets -500.
  const auto clamp = [](float in_value, float in_limit) { return std::clamp(in_value, -in_limit, in_limit); };
  const engine::vec2 delta{clamp(screen.x / 2.0f - box.centre().x, screen.x / 2.0f),
                           clamp(screen.y / 2.0f - box.centre().y, screen.y / 2.0f)};
  // The grab point from which the drag goes farthest before the screen's edge stops it.
  float best = -1.0f;
  for (const engine::vec2 from : free_points_on(in_surface)) {
    // The end point stays at least one pixel inside the screen, which can shorten the drag. With a
    // delta of -500 on a screen 1000 wide, a grab at x 750 travels the full 500 to 250, but one at
    // 62.5 stops at 1 after 61.5.
    const engine::vec2 to{std::clamp(from.x + delta.x, 1.0f, screen.x - 1.0f),
                          std::clamp(from.y + delta.y, 1.0f, screen.y - 1.0f)};
    const float way = std::hypot(to.x - from.x, to.y - from.y);
    // On a tie the earlier point is kept. Since best starts below zero, even a drag of length zero
    // is accepted, so best stays negative only when the surface has no free point.
    if (way <= best) continue;
    best = way;
    out_from = from;
    out_to = to;
  }
  return best >= 0.0f;
}

::testing::AssertionResult drag_into_reach(const engine::game_object& in_surface, const engine::game_object& in_control,
                                           engine::vec2& out_centre, const drag_step& in_drag) {
  constexpr int MAX_DRAGS = 6;
  std::string why;
  // Reach is checked before each drag, so a control already in reach is not moved, and the sixth
  // drag is still followed by a check before giving up.
  for (int drags = 0;; ++drags) {
    const reach reached = check_reach(in_control, out_centre, why);
    if (reached == reach::ok) return ::testing::AssertionSuccess();
    engine::vec2 from, to;
    // Moving the surface can help only against being off screen or covered; any other reason, or a
    // surface with nowhere to grab, fails at once with the reason from check_reach().
    if ((reached != reach::off_screen && reached != reach::covered) || !drag_towards_middle(in_surface, in_control, from, to))
      return ::testing::AssertionFailure() << why;
    if (drags == MAX_DRAGS) return ::testing::AssertionFailure() << why << " (after " << MAX_DRAGS << " drags)";
    in_drag(from, to);
  }
}

::testing::AssertionResult tap(std::string_view in_name, const engine::game_object* in_root, const frame_step& in_step) {
  engine::game_object* control = nullptr;
  engine::vec2 centre;
  ::testing::AssertionResult found = find_reachable(in_name, in_root, control, centre);
  // Nothing is fed and no frame runs when the control was not found reachable, so a failed tap
  // leaves the input state as it was.
  if (found) press_at(centre, in_step);
  return found;
}

::testing::AssertionResult tap(const engine::game_object& in_control, const frame_step& in_step) {
  engine::vec2 centre;
  ::testing::AssertionResult reached = reachable(in_control, centre);
  if (reached) press_at(centre, in_step);
  return reached;
}

::testing::AssertionResult quick_tap(const engine::game_object& in_control, const frame_step& in_step) {
  engine::vec2 centre;
  ::testing::AssertionResult reached = reachable(in_control, centre);
  // The reach test is the same as for tap(); only the timing of press and release differs.
  if (reached) quick_press_at(centre, in_step);
  return reached;
}

bool hook_tap::operator()(std::string_view in_name, const engine::game_object* in_root) {
  // A pending press is always released first, at the point where it was made and without looking
  // the control up again, so the button cannot stay down if the control vanished meanwhile.
  if (pressed_) {
    feed_primary(at_, false);
    pressed_ = false;
    return true;
  }
  engine::game_object* control = nullptr;
  // at_ receives the centre here and is kept for the release. A failed search feeds nothing, and
  // the next call simply tries again.
  if (find_reachable(in_name, in_root, control, at_)) {
    feed_primary(at_, true);
    pressed_ = true;
  }
  return false;
}

bool hook_tap::operator()(const engine::game_object* in_control) {
  // Both overloads share pressed_ and at_, so either can release the other's press. That happens
  // even for a null control, which only prevents a new press.
  if (pressed_) {
    feed_primary(at_, false);
    pressed_ = false;
    return true;
  }
  if (in_control != nullptr && reachable(*in_control, at_)) {
    feed_primary(at_, true);
    pressed_ = true;
  }
  return false;
}

void press_key(engine::key_code in_key, const frame_step& in_step) {
  engine::input::feed_key(in_key, true);
  // Runs a frame with the key held, so code that polls the key's state can see it before the
  // release.
  in_step();
  engine::input::feed_key(in_key, false);
  in_step();
}

::testing::AssertionResult type_text(std::string_view in_text, const frame_step& in_step) {
  size_t at = 0;
  while (at < in_text.size()) {
    // Finds the end of one character. In "aé" the second character starts at byte 1; byte 2 is a
    // continuation byte, so next moves on to 3 and both bytes are fed together.
    size_t next = at + 1;
    // The continuation bytes of a UTF-8 character go with it.
    while (next < in_text.size() && (static_cast<unsigned char>(in_text[next]) & 0xC0) == 0x80) ++next;
    // A result of zero means that no field took the text. Characters typed before that stay in the
    // field, and the message quotes only the rest. Empty text succeeds without running a frame.
    if (engine::input::feed_text(in_text.substr(at, next - at)) == 0)
      return ::testing::AssertionFailure() << "no input field has the focus to type \"" << in_text.substr(at)
                                           << "\" into";
    in_step();
    at = next;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult press_backspace(int in_times, const frame_step& in_step) {
  // A count of zero succeeds without needing a focused field, which lets retype() start from an
  // empty one.
  for (int i = 0; i < in_times; ++i) {
    if (engine::input::feed_backspace() == 0)
      return ::testing::AssertionFailure() << "no input field has the focus for Backspace";
    in_step();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace test_support

namespace test_support {

::testing::AssertionResult retype(std::string_view in_old, std::string_view in_new, const frame_step& in_step) {
  // Counts the bytes that begin a character, since one Backspace is meant to remove a whole
  // character: "né" has 3 bytes but needs 2 presses.
  const int characters = static_cast<int>(
      std::count_if(in_old.begin(), in_old.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  ::testing::AssertionResult emptied = press_backspace(characters, in_step);
  // If emptying failed, nothing is typed and that failure is returned, so new text is not mixed
  // with leftovers.
  return emptied ? type_text(in_new, in_step) : emptied;
}

::testing::AssertionResult type_into(std::string_view in_field, const engine::game_object* in_root,
                                     std::string_view in_text, const frame_step& in_step) {
  engine::game_object* control = nullptr;
  engine::vec2 centre;
  if (::testing::AssertionResult found = find_reachable(in_field, in_root, control, centre); !found) return found;
  const auto* field = control->get_component<engine::input_field>();
  // Checked before the press, so a control of the wrong kind is reported without being tapped.
  if (field == nullptr) return ::testing::AssertionFailure() << path_of(control) << " is no input field";
  // The tap has to come first because Backspace and typed text go to whichever field has the
  // focus.
  press_at(centre, in_step);
  // The text is read after the tap: focusing may change it.
  return retype(field->text(), in_text, in_step);
}

}  // namespace test_support
