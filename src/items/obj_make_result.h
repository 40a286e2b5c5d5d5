#pragma once
// OBJ_MAKE_RESULT (112), [reward]: what a successful take gave, the amount
// already multiplied by the make count.
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_data.h"
#include "goods/reward_pic_host.h"
#include "ui/popup.h"

namespace ns_obj_make {

class obj_make_result final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_obj_make.obj_make_result";
  static constexpr float PIC_SCALE = 1.46f;

  bool set_info(const obj_list& in_obj_list) override;
  void onInfoClick();
  const ns_reward::reward_data_ptr& reward() const { return reward_data_; }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_desc_;
  ns_reward::pic_host pic_;
  ns_reward::reward_data_ptr reward_data_;
};

}  // namespace ns_obj_make
