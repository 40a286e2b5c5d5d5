#pragma once
// The two faces of a card view: the front (picture, name, level, marks, type
// icon, description) and the back (name, type and the whole ability text).
// Each is a tab-panel part of the view whose widgets are its children of
// the same names; every setter answers false and does nothing while its
// widget is missing.
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "items/card_enum.h"
#include "ui/part_abstract.h"

namespace ns_card {
class card_data;
}

namespace ns_card_ui::overview {

class card_front : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.overview.card_front";
  // Where the type icon stands under its anchor.
  static constexpr engine::vec2 TYPE_ICON_POS{-5.5f, -4.6f};

  void set_use_equip(bool in_value) { use_equip_ = in_value; }
  void set_use_info(bool in_value) { use_info_ = in_value; }

  void init() override;
  // (card index, inventory index): the catalogue parts of the front.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool reset() override;

  bool set_visible_lock(bool in_is_visible);
  bool set_visible_equip(bool in_is_visible);
  bool set_bg(ns_card::card_enum::type in_type);
  bool set_pic(const ns_card::card_data* in_data);
  bool set_title(std::string_view in_str);
  bool set_level(int32_t in_lv);
  bool set_type(ns_card::card_enum::type in_type);
  bool set_type_icon(ns_card::card_enum::type in_type);
  bool refresh_btn_info(ns_card::card_enum::type in_type);
  bool set_desc(std::string_view in_str);

  void onInfoClick();
  void onTypeClick();

  engine::text* txt_title() const { return txt_title_.get(); }
  engine::text* txt_lv() const { return txt_lv_.get(); }
  engine::text* txt_desc() const { return txt_desc_.get(); }
  engine::image* img_lock() const { return img_lock_.get(); }
  engine::image* img_equip() const { return img_equip_.get(); }
  engine::image* img_bg() const { return img_bg_.get(); }
  engine::game_object* type_icon() const { return game_obj_type_.get(); }
  engine::game_object* btn_info() const { return btn_info_.get(); }
  int32_t card_index() const { return card_index_; }

 private:
  void on_type_icon_loaded(const std::string& in_path);

  engine::ref<engine::image> img_bg_, img_pic_, img_lock_, img_equip_, img_type_;
  engine::ref<engine::text> txt_title_, txt_desc_, txt_lv_;
  engine::ref<engine::game_object> type_transform_, btn_info_, game_obj_type_;
  bool use_equip_ = false;
  bool use_info_ = true;
  bool did_init_ = false;
  int32_t card_index_ = -1;
  int32_t inventory_index_ = -1;
  // A newer icon request makes older completions stale, so at most one icon stands.
  int32_t icon_request_ = 0;
};

class card_back : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.overview.card_back";


  void init() override;
  // (card index).
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool reset() override;

  bool set_bg(ns_card::card_enum::type in_type);
  bool set_title(std::string_view in_str);
  bool set_type(ns_card::card_enum::type in_type);
  bool set_desc(const ns_card::card_data* in_data);
  bool set_alpha_bg(float in_alpha);

  engine::image* img_bg() const { return img_bg_.get(); }
  engine::text* txt_title() const { return txt_title_.get(); }
  engine::text* txt_desc() const { return txt_desc_.get(); }

 private:
  engine::ref<engine::image> img_bg_;
  engine::ref<engine::text> txt_title_, txt_type_, txt_ability_title_, txt_desc_;
  bool did_init_ = false;
};

}  // namespace ns_card_ui::overview
