#include "ui/notice.h"

#include <string>

#include "frame/util_mgr.h"
#include "ui/notice_place.h"
#include "ui/tutorial_mgr.h"

namespace ns_notice {

bool notice::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  const util_mgr& u = util_mgr::instance();
  set_text(u.convert_to_type<std::string>(in_obj_list, 0, std::string()),
           u.convert_to_type<ns_frame::color>(in_obj_list, 1, ns_frame::color{0.0f, 0.0f, 0.0f, 0.0f}));
  set_duration(u.convert_to_type<float>(in_obj_list, 2, 0.0f));
  set_visible_bg(u.convert_to_type<bool>(in_obj_list, 3, false));
  // Placed for the popup it reports on, shown by now.
  place_over(top_popup());
  // While a guide plays, its hole takes the one tap it asks for, also under a toast.
  if (engine::image* bg = img_bg_.get())
    bg->set_raycast_target(!ns_tutorial::tutorial_mgr::instance().is_playing({ns_tutorial::tutorial_enum::NONE}));
  return true;
}

void notice::update() {
  if (engine::game_object* top = top_popup(); top != placed_over_.get()) place_over(top);
}

void notice::place_over(engine::game_object* in_popup) {
  place_band(*owner(), in_popup);
  placed_over_ = engine::ref<engine::game_object>(in_popup);
}

}  // namespace ns_notice
