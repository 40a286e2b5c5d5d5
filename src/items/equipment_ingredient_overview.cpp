#include "items/equipment_ingredient_overview.h"

#include <any>

#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/ui_outline.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "items/boss_ingredient_overview.h"
#include "items/equipment_ingredient_mgr.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"

namespace ns_equipment_ingredient {

namespace {

// The first parameter as a number, whichever integer or enumeration type it came as.
int32_t kind_param(const std::any& in_param, int32_t in_default) {
  if (const auto* v = std::any_cast<int32_t>(&in_param)) return *v;
  if (const auto* v = std::any_cast<int64_t>(&in_param)) return static_cast<int32_t>(*v);
  if (const auto* v = std::any_cast<equipment_ingredient_enum::index>(&in_param)) return *v;
  return in_default;
}

// The text in the colour, with its outline unless the colour is black.
void set_coloured(engine::text* in_txt, const std::string& in_str, std::string_view in_color) {
  if (!in_txt) return;
  const util_mgr& u = util_mgr::instance();
  const engine::color color = u.convert_color_using_string(in_color, engine::color{});
  in_txt->set_text(in_str);
  u.set_color(in_txt, color);
  u.set_visible_outline(in_txt, !(color.r == 0.0f && color.g == 0.0f && color.b == 0.0f));
}

// The component T of the named child; null (reported by the caller) when missing.
template <class T>
T* child(const engine::game_object* in_root, std::string_view in_name) {
  engine::game_object* obj = in_root->find_child(in_name);
  return obj ? obj->get_component<T>() : nullptr;
}

}  // namespace

void ingredient_overview_base::init() {
  const util_mgr& u = util_mgr::instance();
  img_pic_ = child<engine::image>(owner(), "img_pic");
  txt_name_ = child<engine::text>(owner(), "txt_name");
  txt_count_ = child<engine::text>(owner(), "txt_count");
  txt_desc_ = child<engine::text>(owner(), "txt_desc");
  const auto report_missing = [&](const void* in_widget, std::string_view in_name) {
    if (u.check_null(tag_, in_widget, in_name)) engine::report(tag_, std::string(in_name) + " missing");
  };
  report_missing(img_pic_.get(), "img_pic");
  report_missing(txt_name_.get(), "txt_name");
  report_missing(txt_count_.get(), "txt_count");
  report_missing(txt_desc_.get(), "txt_desc");
  if (auto* btn = ns_popup::find_widget<engine::button>(owner(), "btn_close", tag_))
    btn->add_on_click([this] { onCloseClick(); });
}

bool ingredient_overview_base::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  ingredient_type_ = kind_param(in_obj_list->front(), default_kind());
  if (engine::image* img = img_pic_.get())
    if (engine::sprite_ptr pic = pic_of(ingredient_type_)) img->set_sprite(std::move(pic));
  set_texts(ingredient_type_);
  ns_popup::set_text_if(txt_count_.get(), ns_goods::filled_text(lang_mgr::instance().get_text("INGREDIENT_HAVE"),
                                                                util_mgr::instance().str_num(count_of(ingredient_type_))));
  return true;
}

engine::sprite_ptr equipment_ingredient_overview::pic_of(int32_t in_kind) const {
  return equipment_ingredient_mgr::get_pic(in_kind);
}

int64_t equipment_ingredient_overview::count_of(int32_t in_kind) const {
  return equipment_ingredient_mgr::get_count(in_kind);
}

void equipment_ingredient_overview::set_texts(int32_t in_kind) {
  if (in_kind < equipment_ingredient_enum::D || in_kind >= equipment_ingredient_enum::END) return;
  const std::string_view color = equipment_ingredient_mgr::get_color(in_kind);
  set_coloured(txt_name_.get(), util_mgr::instance().str_bracket_hard(equipment_ingredient_mgr::str_name(in_kind)),
               color);
  set_coloured(txt_desc_.get(), equipment_ingredient_mgr::str_desc(in_kind), color);
}

template <class T>
void build_ingredient_overview(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  engine::create_object("img_pic", &in_root)->add_component<engine::image>();
  for (const char* name : {"txt_name", "txt_count", "txt_desc"}) ns_popup::build_text(in_root, name);
  for (const char* name : {"txt_name", "txt_desc"}) in_root.find_child(name)->add_component<engine::outline>();
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<T>();
}

void build_equipment_ingredient_overview(engine::game_object& in_root) {
  build_ingredient_overview<equipment_ingredient_overview>(in_root);
}

template void build_ingredient_overview<ns_boss_ingredient::boss_ingredient_overview>(engine::game_object&);

}  // namespace ns_equipment_ingredient
