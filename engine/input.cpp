/*
 * Feeds write the live half of the current app's ui state and reads answer from its snapshot half,
 * so a feed is not visible to a read straight away. Both look the state up on every call: when it
 * is null, feeds return early and reads give false or zero. Typed text takes neither half and
 * edits the focused field directly.
 */
#include "engine/input.h"
#include "engine/input_text.h"

#include <cmath>
#include <string>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_input_field.h"
#include "engine/ui_state.h"
#include "engine/world.h"

namespace engine {

// Folds to lower case, then offsets from key_code::a, so the enum's letters must stay contiguous
// and in order: 'C' becomes 'c', offset 2, key_code::c.
key_code letter_key(char in_letter) {
  if (in_letter >= 'A' && in_letter <= 'Z') in_letter = static_cast<char>(in_letter - 'A' + 'a');
  if (in_letter < 'a' || in_letter > 'z') return key_code::END;
  return static_cast<key_code>(static_cast<int>(key_code::a) + (in_letter - 'a'));
}

}  // namespace engine

namespace engine::input {
namespace {

// Compares as int so that a negative code is rejected; at() would turn it into a huge index. Check
// this before calling at().
bool valid(key_code in_key) {
  const int k = static_cast<int>(in_key);
  return k >= 0 && k < static_cast<int>(key_code::END);
}

size_t at(key_code in_key) { return static_cast<size_t>(in_key); }

// The first focused input field that is active and enabled, null when none.
input_field* focused_field() {
  app* a = app::current();
  if (!a) return nullptr;
  // Objects are asked in the world's order, and only the one field that get_component returns is
  // tested on each.
  for (const auto& o : a->world().objects())
    if (auto* f = o->get_component<input_field>(); f && f->is_focused() && f->is_active_and_enabled()) return f;
  return nullptr;
}

// Drops the last UTF-8 character.
std::string without_last_char(std::string in_text) {
  while (!in_text.empty() && (static_cast<unsigned char>(in_text.back()) & 0xC0) == 0x80) in_text.pop_back();
  // The loop has removed the trailing continuation bytes; this removes the lead byte. For the
  // bytes C3 A9, A9 goes in the loop and C3 here.
  if (!in_text.empty()) in_text.pop_back();
  return in_text;
}

const detail::input_frame* snapshot() {
  const detail::ui_state* s = detail::current_ui();
  return s ? &s->snap : nullptr;
}

}  // namespace

void feed_key(key_code in_key, bool in_down) {
  detail::ui_state* s = detail::current_ui();
  if (!s || !valid(in_key)) return;
  bool& held = s->live.held[at(in_key)];
  // Only a change records an edge, so a repeated "down" for a held key gives no second key_down.
  if (held == in_down) return;
  held = in_down;
  (in_down ? s->live.down : s->live.up)[at(in_key)] = true;
}

void feed_pointer(vec2 in_screen_pos) {
  detail::ui_state* s = detail::current_ui();
  // One bad coordinate rejects the whole position, and the previous one stays.
  if (!s || !std::isfinite(in_screen_pos.x) || !std::isfinite(in_screen_pos.y)) return;
  s->live.pointer = in_screen_pos;
}

void feed_touch_count(int in_count) {
  if (detail::ui_state* s = detail::current_ui()) s->live.touches = in_count > 0 ? in_count : 0;
}

void feed_wheel(float in_amount) {
  detail::ui_state* s = detail::current_ui();
  // A NaN let into the sum would stay there through every later addition.
  if (s && std::isfinite(in_amount)) s->live.wheel += in_amount;
}

void feed_clear() {
  detail::ui_state* s = detail::current_ui();
  if (!s) return;
  // Releasing through feed_key records an up edge for each held key, so readers see key_up after a
  // clear.
  for (size_t k = 0; k < s->live.held.size(); ++k)
    if (s->live.held[k]) feed_key(static_cast<key_code>(k), false);
  s->live.touches = 0;
  s->live.wheel = 0.0f;
}

int feed_text(std::string_view in_text) {
  input_field* field = focused_field();
  if (!field) return 0;
  field->set_text(field->text() + std::string(in_text));
  return 1;
}

int feed_backspace() {
  input_field* field = focused_field();
  if (!field) return 0;
  field->set_text(without_last_char(field->text()));
  return 1;
}

int feed_end_edit() {
  input_field* field = focused_field();
  if (!field) return 0;
  field->end_edit();
  return 1;
}

bool key(key_code in_key) {
  const detail::input_frame* f = snapshot();
  return f && valid(in_key) && f->held[at(in_key)];
}

bool key_down(key_code in_key) {
  const detail::input_frame* f = snapshot();
  return f && valid(in_key) && f->down[at(in_key)];
}

bool any_key_down() {
  // END is a bound and not a key, so the loop stops before it.
  for (int key = 0; key < static_cast<int>(key_code::END); ++key)
    if (key_down(static_cast<key_code>(key))) return true;
  return false;
}

bool key_up(key_code in_key) {
  const detail::input_frame* f = snapshot();
  return f && valid(in_key) && f->up[at(in_key)];
}

vec2 pointer_position() {
  const detail::input_frame* f = snapshot();
  return f ? f->pointer : vec2{};
}

int touch_count() {
  const detail::input_frame* f = snapshot();
  return f ? f->touches : 0;
}

float wheel() {
  const detail::input_frame* f = snapshot();
  return f ? f->wheel : 0.0f;
}

}  // namespace engine::input
