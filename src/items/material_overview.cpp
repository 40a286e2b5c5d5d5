/*
 * Fills a material popup with the picture, texts and owned count of one kind. init looks up the
 * widgets and has to run before set_info, which writes to those that were found.
 */
#include "items/material_overview.h"

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "ui/popup_widgets.h"

namespace ns_items {

int32_t material_overview::kind_param(const std::any& in_param) const {
  // The pointer form of any_cast gives null on another type instead of throwing, so a parameter
  // that is neither integer type ends at default_kind.
  if (const auto* v = std::any_cast<int32_t>(&in_param)) return *v;
  if (const auto* v = std::any_cast<int64_t>(&in_param)) return static_cast<int32_t>(*v);
  return default_kind();
}

void material_overview::init() {
  img_pic_ = ns_popup::find_widget<engine::image>(owner(), "img_pic", tag_);
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", tag_);
  txt_count_ = ns_popup::find_widget<engine::text>(owner(), "txt_count", tag_);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", tag_);
  if (auto* btn = ns_popup::find_widget<engine::button>(owner(), "btn_close", tag_))
    btn->add_on_click([this] { onCloseClick(); });
}

bool material_overview::set_info(const obj_list& in_obj_list) {
  // Refused before kind_ changes, so the popup keeps its earlier content.
  if (!in_obj_list || in_obj_list->empty()) return false;
  kind_ = kind_param(in_obj_list->front());
  // Sprites carry no size of their own here, so there is nothing to resize to.
  if (engine::image* img = img_pic_.get())
    if (engine::sprite_ptr pic = pic_of(kind_)) img->set_sprite(std::move(pic));
  set_texts(kind_);
  ns_popup::set_text_if(txt_count_.get(), ns_goods::filled_text(lang_mgr::instance().get_text("INGREDIENT_HAVE"),
                                                                util_mgr::instance().str_num(count_of(kind_))));
  return true;
}

void material_overview::set_coloured(engine::text* in_txt, const std::string& in_str, std::string_view in_color) {
  if (!in_txt) return;
  const util_mgr& u = util_mgr::instance();
  const engine::color color = u.convert_color_using_string(in_color, engine::color{});
  in_txt->set_text(in_str);
  u.set_color(in_txt, color);
  // Exactly black text gets no outline; any other colour does, and alpha plays no part.
  u.set_visible_outline(in_txt, !(color.r == 0.0f && color.g == 0.0f && color.b == 0.0f));
}

}  // namespace ns_items
