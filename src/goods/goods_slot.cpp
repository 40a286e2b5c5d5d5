/*
 * Shows a reward and its amount on a UI object whose children are looked up by name once, at
 * awake. Each set_info form first stores the reward and refreshes picture and name, then passes
 * the numbers to a virtual set_value, where the concrete slot decides on text and colour. Amounts
 * held are read from the goods manager at that moment, so a slot does not follow later changes
 * until it is set again.
 */
#include "goods/goods_slot.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/reward_util_pic.h"
#include "goods/util_overview.h"

namespace ns_goods {
namespace {

// Null when either the child or the component on it is absent, which lets templates omit parts.
template <class T>
T* child(const engine::game_object* in_root, std::string_view in_name) {
  engine::game_object* obj = in_root->find_child(in_name);
  return obj ? obj->get_component<T>() : nullptr;
}

constexpr engine::color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::color RED{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void slot_abstract::init() {
  img_pic_ = child<engine::image>(owner(), "img_pic");
  txt_value_ = child<engine::text>(owner(), "txt_value");
  txt_name_ = child<engine::text>(owner(), "txt_name");
  // The button is sought on the slot's own object, not among its children; without one the slot
  // simply takes no taps.
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

bool slot_abstract::store(int32_t in_type, int32_t in_index) {
  // Tested before any field is written, so a refused call keeps the earlier reward on display.
  if (in_type == ns_reward::reward_enum::NONE || in_index < 0) return false;
  type_ = in_type;
  index_ = in_index;
  // The reward must be stored by now, since set_pic reads it from the fields.
  set_pic();
  if (engine::text* name = txt_name_.get()) name->set_text(ns_reward::util_str().str_reward(type_, index_, false));
  return true;
}

bool slot_abstract::set_info(int32_t in_type, int32_t in_index, int64_t in_value) {
  if (!store(in_type, in_index)) return false;
  // The result of set_value is dropped: true means the reward was accepted, even if this slot
  // class has no display for this form.
  set_value(in_value);
  return true;
}

bool slot_abstract::set_info(int32_t in_type, int32_t in_index, int64_t in_value, bool in_is_mine) {
  if (!store(in_type, in_index)) return false;
  set_value(in_value, in_is_mine);
  return true;
}

// Differs from the form above only in the fourth argument, bool or 64-bit. A plain int converts
// equally well to both and makes the call ambiguous, so pass an exact type.
bool slot_abstract::set_info(int32_t in_type, int32_t in_index, int64_t in_min, int64_t in_max) {
  if (!store(in_type, in_index)) return false;
  set_value(in_min, in_max);
  return true;
}

bool slot_abstract::set_info_internal(int32_t in_type, int32_t in_index) { return store(in_type, in_index); }

bool slot_abstract::set_pic() {
  engine::image* img = img_pic_.get();
  if (!img) return false;
  engine::sprite_ptr pic = ns_reward::util_pic().get_pic(type_, index_);
  // Without a picture for the reward, the image keeps its present sprite.
  if (pic) img->set_sprite(std::move(pic));
  return true;
}

void slot_abstract::set_value(std::string_view in_text) { util_mgr::instance().set_text(txt_value_.get(), in_text); }

void slot_abstract::set_text_color(const engine::color& in_color) {
  if (engine::text* txt = txt_value_.get()) txt->set_color(in_color);
}

void slot_abstract::onClick() {
  // Ignores taps during scrolling, before any sound is played or overview opened.
  if (game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_reward::util_overview().show_overview(type_, index_, 1, true);
}

int64_t slot_abstract::held() const { return goods_mgr::instance().get_value(type_, index_); }

bool slot::set_value(int64_t in_value, bool in_is_mine) {
  slot_abstract::set_value(std::to_string(in_value));
  // White is set explicitly so that a reused slot loses an earlier red. Holding exactly the amount
  // counts as enough.
  if (!in_is_mine) set_text_color(held() < in_value ? RED : WHITE);
  return true;
}

bool slot2::set_value(int64_t in_value) {
  slot_abstract::set_value(std::to_string(in_value));
  return true;
}

bool slot2::set_value(int64_t in_min, int64_t in_max) {
  // Equal ends collapse to one number: 5 and 5 give "5", while 5 and 8 give "5~8".
  slot_abstract::set_value(in_min == in_max ? std::to_string(in_min)
                                            : std::to_string(in_min) + "~" + std::to_string(in_max));
  return true;
}

// The held amount stays 64-bit: gold above 2^31-1 would read negative if narrowed.
bool slot3::set_value(int64_t in_value) {
  const int64_t have = held();
  std::string held_text = std::to_string(have);
  // Colour markup goes around the held part alone, since set_text_color would tint the whole text.
  // Holding 1 of 3 reddens the 1 and leaves "/3" as it is.
  if (have < in_value) held_text = util_mgr::instance().str_color(held_text, SHORT_COLOR);
  slot_abstract::set_value(held_text + "/" + std::to_string(in_value));
  return true;
}

}  // namespace ns_goods
