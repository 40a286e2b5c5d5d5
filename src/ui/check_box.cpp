#include "ui/check_box.h"

#include "engine/game_object.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"

void check_box::init() {
  if (did_init_) return;
  did_init_ = true;
  set_select(is_select_reserved_);
}

void check_box::onClick() {
  set_select(!select());
  ns_sound::sound_helper::instance().play_effect_btn_click();
  dispatch_select();
}

bool check_box::dispatch_select() { return event_select.dispatch(select()); }

bool check_box::set_info(int in_type, int in_sub_type, std::string_view in_str) {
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
