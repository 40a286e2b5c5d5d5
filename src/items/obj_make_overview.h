#pragma once
// OBJ_MAKE_OVERVIEW (111), [recipe index]: a recipe the player does not
// hold, paged through the recipe table with two wrapping arrows, where it
// drops, and the way to its making screen.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_data.h"
#include "goods/reward_pic_host.h"
#include "goods/take_info.h"
#include "ui/btn_labels.h"
#include "ui/popup.h"

namespace ns_obj_make {

class obj_make_overview final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_obj_make.obj_make_overview";

  bool set_info(const obj_list& in_obj_list) override;
  bool refresh();
  void onLeftClick();
  void onRightClick();
  void onViewClick();

  int32_t max_count() const { return static_cast<int32_t>(obj_make_data_list_.size()); }
  int32_t obj_make_index() const { return obj_make_index_; }
  // A reward of type OBJ_MAKE for the shown recipe; null when it is missing.
  ns_reward::reward_data_ptr obj_make_reward_full_data() const;

 protected:
  void init() override;

 private:
  // The recipe at the position of the key list (wrapping), then refresh.
  void move_to(int32_t in_position);
  int32_t wrapped(int32_t in_position) const;
  void refresh_arrows();
  void refresh_take_info();

  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<btn_arrow> btn_arrow_left_;
  engine::ref<btn_arrow> btn_arrow_right_;
  engine::ref<ns_reward::overview::take_info> take_info_;
  ns_reward::pic_host pic_;
  std::vector<int32_t> obj_make_data_list_;
  int32_t current_index_ = 0;
  int32_t obj_make_index_ = -1;
};

}  // namespace ns_obj_make
