/*
 * Builds the language buttons and carries out a change of language. menu makes the items from a
 * template that build_item describes; a tap runs onClick, which either shows an error toast or
 * opens a confirm popup, and its confirmation calls onLangSelect. The current language is read
 * from game_info_mgr at each use, so colours and the "same language" test follow the stored
 * setting, though a face is repainted only when set_img runs.
 */
#include "ui/lang_select.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_lang_select {

namespace {

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

void error_toast(std::string_view in_key) { ns_notice::notice_mgr::instance().show_error_notice(std::string(in_key)); }

}  // namespace

// --- item --------------------------------------------------------------------------

void item::set_refs(engine::text* in_txt_name, engine::image* in_img_btn, engine::color in_normal,
                    engine::color in_select) {
  txt_name_ = in_txt_name;
  img_btn_ = in_img_btn;
  color_normal_ = in_normal;
  color_select_ = in_select;
}

// A refused value leaves the item as it was; on a fresh item that is NONE, which onClick answers
// with an error toast.
bool item::set_info(lang_enum::lang_type in_lang_type) {
  if (in_lang_type <= lang_enum::NONE || in_lang_type >= lang_enum::END) return false;
  lang_type_ = in_lang_type;
  set_name();
  set_img();
  return true;
}

void item::set_name() {
  if (engine::text* txt = txt_name_.get()) txt->set_text(lang_mgr::str_lang(lang_type_));
}

void item::set_img() {
  if (engine::image* img = img_btn_.get())
    img->set_color(lang_type_ == game_info_mgr::instance().lang_type() ? color_select_ : color_normal_);
}

void item::onClick() {
  if (lang_type_ == lang_enum::NONE) return error_toast("ERROR_NONE");
  if (lang_type_ == game_info_mgr::instance().lang_type()) return error_toast("LANG_SELECT_SAME_NOTICE");
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &item::onLangSelect);
  std::string desc = text_of("LANG_SELECT_CONFIRM");
  // Only the first "{0}" is replaced, and a text without one is shown unchanged. In "Use {0}?" it
  // is found at 4, and the three characters there give way to the coloured name.
  const size_t at = desc.find("{0}");
  if (at != std::string::npos) desc.replace(at, 3, util_mgr::instance().str_color(lang_mgr::str_lang(lang_type_), "#FF0000"));
  ns_popup::popup_mgr::instance().show_common_confirm_popup(text_of("LANG_SELECT"), desc, ok, nullptr, {}, nullptr,
                                                            text_of("CONFIRM"), true);
}

void item::onLangSelect(const obj_list&) {
  // Texts first: a table that fails to load must not leave the setting and
  // the server on a language the texts are not in.
  if (lang_mgr::instance().load(lang_type_) != 1) return error_toast("ERROR_NONE");
  // The setting is stored before relogin, and the popup is hidden and the cached strings dropped
  // before it too, so the restart begins with the new language in place.
  game_info_mgr::instance().set_lang_type(lang_type_);
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::LANG_SELECT, true);
  game_mgr::instance().reset_str();
  game_mgr::instance().relogin();
}

// --- menu --------------------------------------------------------------------------

void lang_select::init() {
  if (auto* close = ns_popup::find_widget<engine::button>(owner(), "btn_close", TAG))
    close->add_on_click([this] { onCloseClick(); });
}

void menu::init() { init_items(); }

// Appends without clearing items_, so a second call would add a second set of buttons. An item
// that could not be made, or a template without the item component, is skipped; the layout is
// rebuilt once, after the last one.
void menu::init_items() {
  for (int type = 0; type < lang_enum::END; ++type) {
    engine::game_object* obj = engine::instantiate(item_template_, owner());
    item* made = obj ? obj->get_component<item>() : nullptr;
    if (!made) continue;
    made->set_info(static_cast<lang_enum::lang_type>(type));
    items_.emplace_back(made);
  }
  ns_ui::rebuild_filled(*owner());
}

void build_item(engine::game_object& in_root) {
  constexpr engine::color SELECT_COLOR{0.55f, 0.42f, 0.16f, 1.0f};
  in_root.add_component<engine::rect_transform>();
  engine::game_object* name = ns_ui::add_part(in_root, "txt_name");
  ns_ui::stretch_over_parent(*name);
  auto* txt = name->add_component<engine::text>();
  ns_ui::make_decoration(*name);
  engine::image* img = ns_popup::build_button_face(in_root);
  auto* btn = in_root.add_component<engine::button>();
  auto* made = in_root.add_component<item>();
  // The normal colour is taken from the face as just built, so an unselected item keeps that look.
  made->set_refs(txt, img, img->get_color(), SELECT_COLOR);
  // The click handler holds a ref and checks it, so a click after the item is gone does nothing.
  engine::ref<item> self = made;
  btn->add_on_click([self] {
    if (item* it = self.get()) it->onClick();
  });
}

}  // namespace ns_lang_select
