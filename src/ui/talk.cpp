#include "ui/talk.h"

namespace ns_tutorial {

bool talk::set_info(const std::string& in_msg, const std::string& in_name, const engine::sprite_ptr& in_pic,
                    bool in_is_tip) {
  set_desc(in_msg);
  set_name(in_name);
  set_pic(in_pic);
  set_visible_tip(in_is_tip);
  return true;
}

bool talk::set_desc(const std::string& in_str) {
  if (!txt_desc_) return false;
  txt_desc_->set_text(in_str);
  return true;
}

bool talk::set_name(const std::string& in_str) {
  if (!txt_name_) return false;
  txt_name_->set_text(in_str);
  return true;
}

// The engine's sprites carry no pixel size, so the image keeps its designed
// size. An image that never had a portrait stays off rather than show a bare box.
bool talk::set_pic(const engine::sprite_ptr& in_sprite) {
  if (!img_pic_ || !in_sprite) return false;
  img_pic_->set_sprite(in_sprite);
  img_pic_->set_enabled(true);
  return true;
}

}  // namespace ns_tutorial
