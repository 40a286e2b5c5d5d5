#include "items/material_overview.h"

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "ui/popup_widgets.h"

namespace ns_items {

void material_overview::init() {
  img_pic_ = ns_popup::find_widget<engine::image>(owner(), "img_pic", tag_);
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", tag_);
  txt_count_ = ns_popup::find_widget<engine::text>(owner(), "txt_count", tag_);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", tag_);
}

bool material_overview::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  kind_ = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
  set_pic();
  set_name();
  set_desc();
  set_count();
  return true;
}

bool material_overview::set_pic() {
  engine::image* img = img_pic_.get();
  engine::sprite_ptr sprite = pic_of(kind_);
  if (!img || !sprite) return false;
  // Sprites carry no size of their own here, so there is nothing to resize to.
  img->set_sprite(std::move(sprite));
  return true;
}

bool material_overview::set_name() {
  engine::text* txt = txt_name_.get();
  if (!txt) return false;
  txt->set_text(util_mgr::instance().str_bracket_hard(name_of(kind_)));
  after_name(*txt);
  return true;
}

bool material_overview::set_count() {
  const std::string count = util_mgr::instance().str_num(count_of(kind_));
  return ns_popup::set_text_if(txt_count_.get(),
                               ns_goods::filled_text(lang_mgr::instance().get_text("INGREDIENT_HAVE"), count));
}

}  // namespace ns_items
