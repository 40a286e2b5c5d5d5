#pragma once
// The tower's return popup (INFINITY_TOWER_RETURN): what a return from the
// current floor gives, a free return once the cooldown has run out, a paid
// one during it, and the reward boost. A confirmed return takes the star
// stones on the device, blinks for a moment and then asks the entry check
// and the return (the server learns the price from the return request).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "battle/frame/blink.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"
#include "ui/btn_goods.h"
#include "ui/popup.h"

namespace ns_infinity_tower {

class infinity_tower_return : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.infinity_tower_return";
  static constexpr float RETURN_DISABLE_ALPHA = 0.3f;

  // Refused without a current floor or a reward.
  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;

  static int32_t get_cost(bool in_is_direct, bool in_is_buff);
  static int32_t get_reward_value(bool in_is_buff);
  // The four lines; the cooldown line only for 1 s or more.
  static std::string str_desc(int32_t in_cooltime_sec);

  void onReturnClick();
  void onReturnBuffClick();
  void onReturnConfirm(const obj_list& in_params);
  bool is_return_ing() const { return is_return_ing_; }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void onReturnCooltimeRefresh(int32_t in_sec);
  void onClickReset();
  void onDoReturn(bool in_is_direct, bool in_is_buff);
  bool show_return_confirm_popup(bool in_is_direct, bool in_is_buff);
  bool show_return_free_confirm_popup();
  void show_fail_enable_stage() const;
  void set_return_btn_normal();
  void set_return_btn_direct();
  void set_btn_alpha();
  void return_internal(bool in_is_direct, bool in_is_buff);
  // A click counts only while idle; it sounds.
  bool take_click();

  engine::ref<engine::text> txt_return_count_, txt_desc_, txt_reward_title_, txt_reward_, txt_return_buff_;
  engine::ref<engine::game_object> pic_reward_obj_transform_;
  ns_reward::pic_host pic_reward_;
  engine::ref<engine::game_object> btn_return_;
  engine::ref<btn_type2> btn_return_direct_;
  engine::ref<btn_type1> btn_return_buff_;
  engine::ref<ns_scene_ingame::blink> bright_;
  bool is_return_ing_ = false;
};

}  // namespace ns_infinity_tower
