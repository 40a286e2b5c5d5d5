#pragma once
// ns_tutorial::talk: one talk bubble of the tutorial overlay (speaker's
// name, the line, the portrait). The overlay holds one for each side.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"

namespace ns_tutorial {

class talk : public engine::component {
 public:
  static constexpr const char* TAG = "tutorial.talk";

  // Writes the line, the name and the portrait. The tip flag has no effect. True.
  bool set_info(const std::string& in_msg, const std::string& in_name, const engine::sprite_ptr& in_pic,
                bool in_is_tip);
  // False without the label.
  bool set_desc(const std::string& in_str);
  bool set_name(const std::string& in_str);
  // False, keeping the old portrait, without the image or the sprite.
  bool set_pic(const engine::sprite_ptr& in_sprite);
  bool set_visible_tip(bool /*in_is_visible*/) { return true; }

  // The template's references.
  void set_parts(engine::text* in_name, engine::text* in_desc, engine::image* in_pic) {
    txt_name_ = in_name;
    txt_desc_ = in_desc;
    img_pic_ = in_pic;
  }
  engine::text* txt_name() const { return txt_name_.get(); }
  engine::text* txt_desc() const { return txt_desc_.get(); }
  engine::image* img_pic() const { return img_pic_.get(); }

 private:
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::image> img_pic_;
};

// A component of the overlay's template without fields or behaviour.
class btn_next : public engine::component {};

}  // namespace ns_tutorial
