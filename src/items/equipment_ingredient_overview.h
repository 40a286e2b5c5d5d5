#pragma once
// The overview popups of one material kind: its picture, name and held count
// (and, for equipment ingredients, a description), the kind being the
// popup's first parameter. `ingredient_overview_base` holds what both kinds share.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "ui/popup.h"

namespace engine {
class game_object;
}

namespace ns_equipment_ingredient {

class ingredient_overview_base : public ns_popup::popup {
 public:
  // False without a parameter; a first parameter that is no number shows `default_kind`.
  bool set_info(const obj_list& in_obj_list) override;
  int32_t ingredient_type() const { return ingredient_type_; }

 protected:
  explicit ingredient_overview_base(std::string_view in_tag) : tag_(in_tag) {}
  void init() override;
  virtual int32_t default_kind() const = 0;
  virtual engine::sprite_ptr pic_of(int32_t in_kind) const = 0;
  virtual int64_t count_of(int32_t in_kind) const = 0;
  // Name, description and colours.
  virtual void set_texts(int32_t in_kind) = 0;

  engine::ref<engine::image> img_pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_count_;
  engine::ref<engine::text> txt_desc_;

 private:
  std::string_view tag_;
  int32_t ingredient_type_ = -1;
};

class equipment_ingredient_overview final : public ingredient_overview_base {
 public:
  static constexpr std::string_view TAG = "ingredient.ingredient_overview";
  equipment_ingredient_overview() : ingredient_overview_base(TAG) {}

 protected:
  int32_t default_kind() const override { return 0; }
  engine::sprite_ptr pic_of(int32_t in_kind) const override;
  int64_t count_of(int32_t in_kind) const override;
  void set_texts(int32_t in_kind) override;
};

// Fills a popup root with the overview's widgets and the component T.
template <class T>
void build_ingredient_overview(engine::game_object& in_root);
void build_equipment_ingredient_overview(engine::game_object& in_root);

}  // namespace ns_equipment_ingredient
