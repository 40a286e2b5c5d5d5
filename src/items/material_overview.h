#pragma once
// The overview popup of one material kind: its picture, its name in angle
// brackets and the count held when it opened (it does not follow later
// changes). Parameter 0 is the kind (int). The soul stone and card
// ingredient overviews differ only in the steps below.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "ui/popup.h"

namespace ns_items {

class material_overview : public ns_popup::popup {
 public:
  // False for no parameters; otherwise keeps the kind and fills the popup.
  bool set_info(const obj_list& in_obj_list) override;
  int32_t kind() const { return kind_; }

 protected:
  explicit material_overview(std::string_view in_tag) : tag_(in_tag) {}
  void init() override;

  bool set_pic();
  bool set_name();
  bool set_count();
  // The kind's steps.
  virtual engine::sprite_ptr pic_of(int32_t in_kind) const = 0;
  virtual std::string name_of(int32_t in_kind) const = 0;
  virtual int32_t count_of(int32_t in_kind) const = 0;
  // The name's colour; nothing by default.
  virtual void after_name(engine::text&) {}
  // The description between name and count; nothing by default.
  virtual bool set_desc() { return false; }

  engine::ref<engine::image> img_pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_count_;
  engine::ref<engine::text> txt_desc_;

 private:
  std::string_view tag_;
  int32_t kind_ = -1;
};

}  // namespace ns_items
