#pragma once
// The overview popup of one material kind (soul stones, card, equipment and
// boss ingredients): its picture, its texts and the count held when it
// opened (it does not follow later changes). The first parameter is the kind;
// one that is no number shows `default_kind`. The kinds differ only in the
// steps below.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "engine/ui_outline.h"
#include "ui/popup.h"
#include "ui/popup_templates.h"

namespace ns_items {

class material_overview : public ns_popup::popup {
 public:
  // False without a parameter; otherwise keeps the kind and fills the popup.
  bool set_info(const obj_list& in_obj_list) override;
  int32_t kind() const { return kind_; }

 protected:
  explicit material_overview(std::string_view in_tag) : tag_(in_tag) {}
  // Finds the widgets (each missing one reported under the tag) and wires the close button.
  void init() override;

  // The kind's steps. The kind of a parameter given as an int32_t or
  // int64_t; `default_kind` for anything else.
  virtual int32_t kind_param(const std::any& in_param) const;
  virtual int32_t default_kind() const { return 0; }
  virtual engine::sprite_ptr pic_of(int32_t in_kind) const = 0;
  virtual int64_t count_of(int32_t in_kind) const = 0;
  // Name, description and their colours.
  virtual void set_texts(int32_t in_kind) = 0;

  // The text in the colour, with its outline unless the colour is black.
  static void set_coloured(engine::text* in_txt, const std::string& in_str, std::string_view in_color);

  engine::ref<engine::image> img_pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_count_;
  engine::ref<engine::text> txt_desc_;

 private:
  std::string_view tag_;
  int32_t kind_ = -1;
};

// Fills a popup root with the overview's widgets and the component T.
template <class T>
void build_material_overview(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  engine::create_object("img_pic", &in_root)->add_component<engine::image>();
  for (const char* name : {"txt_name", "txt_count", "txt_desc"}) ns_popup::build_text(in_root, name);
  for (const char* name : {"txt_name", "txt_desc"}) in_root.find_child(name)->add_component<engine::outline>();
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<T>();
}

}  // namespace ns_items
