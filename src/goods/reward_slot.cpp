/*
 * Fills a small widget with one reward and opens that reward's overview on a tap. set_info stores
 * type, index and value before set_pic and set_value_text run, because both draw from the stored
 * fields. The child references come from awake, and a draw step whose child is absent does
 * nothing.
 */
#include "goods/reward_slot.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/material_mgr.h"
#include "frame/sound_helper.h"
#include "goods/reward_util_pic.h"
#include "goods/util_overview.h"

namespace ns_reward {

void slot::awake() {
  if (engine::game_object* obj = owner()->find_child("img_pic")) img_pic_ = obj->get_component<engine::image>();
  if (engine::game_object* obj = owner()->find_child("txt_value")) txt_value_ = obj->get_component<engine::text>();
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

bool slot::set_info(int32_t in_type, int32_t in_index, int64_t in_value, bool in_use_filter,
                    bool in_use_value_when_1) {
  if (in_type == reward_enum::NONE || in_value < 0) return false;
  type_ = in_type;
  index_ = in_index;
  value_ = in_value;
  set_pic(in_use_filter);
  set_value_text(in_use_value_when_1);
  return true;
}

bool slot::set_info(const reward_data* in_data, bool in_use_filter, bool in_use_value_when_1) {
  return in_data && set_info(in_data->type(), in_data->index(), in_data->value(), in_use_filter, in_use_value_when_1);
}

void slot::set_pic(bool in_use_filter) {
  engine::image* img = img_pic_.get();
  engine::sprite_ptr pic = util_pic().get_pic(type_, index_);
  // Without a sprite for the type the image stays as it was, and set_info still goes on to the
  // amount.
  if (!img || !pic) return;
  img->set_sprite(std::move(pic));
  if (const lib_material::material_mgr* materials = lib_material::material_mgr::instance()) {
    if (value_ < 1 && in_use_filter)
      materials->set_gray(img);
    else
      materials->set_default(img);
  }
}

void slot::set_value_text(bool in_use_value_when_1) {
  engine::text* txt = txt_value_.get();
  if (!txt) return;
  // With the flag the limit is 1, without it 2: a value of 1 is written or hidden accordingly, 0
  // is hidden either way.
  const bool shown = value_ >= (in_use_value_when_1 ? 1 : 2);
  txt->owner()->set_active(shown);
  if (shown) txt->set_text(std::to_string(value_));
}

void slot::onClick() {
  // Tested before the sound, so a tap during a scroll is silent too.
  if (game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  util_overview().show_overview(type_, index_, 1, true);
}

}  // namespace ns_reward
