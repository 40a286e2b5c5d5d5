#pragma once
// The language select (LANG_SELECT): one item per language; choosing another
// language asks first, then switches the texts and restarts from the login
// scene.
//
// A change loads the new language's text table before anything else: only
// when that succeeded is the choice stored (settings, "lang_set_req", the
// settings file), so a failed load leaves texts, settings and server on the
// old language and the player in the popup with an error toast.
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "frame/component_custom_callback.h"
#include "frame/lang_enum.h"
#include "frame/logic_enums.h"
#include "ui/popup.h"

namespace engine {
class image;
class text;
}  // namespace engine

namespace ns_lang_select {

class lang_select : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_lang_select.lang_select";
  // Any list. True.
  bool set_info(const obj_list&) override { return true; }

 protected:
  // Its close button closes it.
  void init() override;
};

class item : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_lang_select.item";
  using obj_list = logic::enums::obj_list;

  // The face's colours for another language and for the current one: the
  // items are buttons captioned with their names, with no art of their own.
  void set_refs(engine::text* in_txt_name, engine::image* in_img_btn, engine::color in_normal,
                engine::color in_select);
  // Refuses NONE (and values outside the languages); else stores it and sets
  // the name and the face (the select one for the current language).
  bool set_info(lang_enum::lang_type in_lang_type);
  void set_name();
  void set_img();
  // The item's button: toasts for no language or the current one, else the question.
  void onClick();
  // The question's confirm: load, store, hide, drop cached texts, relogin.
  void onLangSelect(const obj_list& in_obj_list);
  lang_enum::lang_type lang_type() const { return lang_type_; }

 private:
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::image> img_btn_;
  engine::color color_normal_;
  engine::color color_select_;
  lang_enum::lang_type lang_type_ = lang_enum::NONE;
};

class menu : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_lang_select.menu";
  // The template path each item is made from.
  void set_item_template(std::string in_path) { item_template_ = std::move(in_path); }
  void init();
  // One item per language, ENG then KR, under this object.
  void init_items();
  const std::vector<engine::ref<item>>& items() const { return items_; }

 protected:
  void awake() override { init(); }

 private:
  std::string item_template_;
  std::vector<engine::ref<item>> items_;
};

// The item template's path and its builder (name text, button picture, button).
inline constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/lang_select/item";
void build_item(engine::game_object& in_root);

}  // namespace ns_lang_select
