#pragma once
// The compose tab's popups. HERO_COMPOSE_SELECT (191), [hero index]: how
// many of an owned hero's cards to put in (1 at first, 0 to its cards);
// confirming raises hero_mgr's event_compose_select. Children: pic,
// txt_desc, txt_select_count, btn_add, btn_sub, btn_max, btn_confirm,
// btn_close. HERO_COMPOSE_RESULT (192): the free SELECT pick the compose
// gave. Children: txt_desc, btn_close.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/pic_units.h"
#include "ui/popup.h"

namespace ns_unit::hero {
class hero_info;
}

namespace ns_hero_ui::compose_select {

class hero_compose_select : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.compose_select.hero_compose_select";

  // Refused without a hero index, for -1, a hero not owned or one without cards.
  bool set_info(const obj_list& in_obj_list) override;
  bool set_pic();
  bool set_desc();
  // The count clamped to [0, the hero's cards].
  bool set_count(int32_t in_count);
  void refresh_count_text();
  void onAddClick();
  void onSubClick();
  void onMaxClick();
  void onConfirmClick();
  int32_t select_count() const { return select_count_; }

 protected:
  void init() override;

 private:
  // No hero, or the popup is opening or closing.
  bool is_idle() const;
  int32_t cards() const;

  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::text> txt_select_count_;
  int32_t hero_index_ = -1;
  int32_t select_count_ = 0;
};

}  // namespace ns_hero_ui::compose_select

namespace ns_hero_ui::compose_result {

class hero_compose_result : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.compose_result.hero_compose_result";

  bool set_info(const obj_list& in_obj_list) override;
  bool set_desc();

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_desc_;
};

}  // namespace ns_hero_ui::compose_result

namespace ns_hero_ui::all::compose {
// Registers both popups' templates.
int register_compose_popup_templates();
}  // namespace ns_hero_ui::all::compose
