#pragma once
// OBJ_MAKE_MANAGE (110), [recipe index]: one recipe with its reward panel,
// conditions, ingredient slots, make count and help; its take. A recipe the
// player does not hold is shown all the same, with the take off.
#include <any>
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/logic_enums.h"
#include "items/obj_make_manage_parts.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_obj_make {

class obj_make_manage final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_obj_make.obj_make_manage";
  static constexpr const char* COLOR_TIME = "#FFFFFF";

  bool add_event() override;
  bool remove_event() override;
  bool set_info(const obj_list& in_obj_list) override;
  bool refresh();
  void onCloseClick() override;
  void onTakeClick();
  // The take confirm's and the grade warning's confirmations.
  void onTakeConfirm(const logic::enums::obj_list& in_list);
  void onGradeConfirm(const logic::enums::obj_list& in_list);

  void onRefresh(int32_t in_index);
  void onRewardTakeSucc(int32_t in_index);
  void onCooltimeRefresh(int32_t in_index);
  void onGoodsRefresh() { refresh(); }
  void onMakeCountRefresh(int32_t in_count);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);

  int32_t index() const { return index_; }
  // The selector's count; -1 without a selector.
  int32_t obj_make_count() const;
  // A take was sent and its answer is awaited: the buttons do nothing.
  bool is_waiting() const { return is_waiting_; }

 protected:
  void init() override;

 private:
  bool is_blocked() const { return did_click() || is_waiting_; }
  void refresh_parts();
  void refresh_count_text();
  void refresh_help_text();
  bool has_grade_warning() const;
  void show_take_confirm();

  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_help_;
  engine::ref<engine::text> txt_count_;
  engine::ref<engine::game_object> btn_close_;
  engine::ref<reward> reward_;
  engine::ref<ingredient> ingredient_;
  engine::ref<make_count> make_count_;
  int32_t index_ = -1;
  bool is_waiting_ = false;
  logic::enums::callback_with_obj take_ok_;
  logic::enums::callback_with_obj grade_ok_;
  subscription take_sub_;
  subscription grade_sub_;
  subscription count_sub_;
};

// The screen's object tree and component.
void build_obj_make_manage(engine::game_object& in_root);

}  // namespace ns_obj_make
