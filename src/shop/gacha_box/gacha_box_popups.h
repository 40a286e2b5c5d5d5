#pragma once
// GACHA_BOX_PICk_PROB (183), [box]: the box picture, "<{name} {odds}>" and one
// line "{prize} : {percent}%" per prize in draw order.
// GACHA_BOX_PICk_RESULT (184), [box, reward]: the prize's picture, name and
// take text, and a buy button that opens the same box again.
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/frame/blink.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"
#include "shop/gacha_box/gacha_box_data.h"
#include "ui/btn_goods.h"
#include "ui/popup.h"

namespace ns_gacha_box {

// The probability times 100 as the shortest text that reads back as the
// same float (0.0001 gives "0.01", 0.07 gives "7").
std::string str_percent(float in_prob);
// The odds lines of a box; empty when none results.
std::string str_pick_prob(const gacha_box_data& in_box);

class gacha_box_pick_prob final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_gacha_box.gacha_box_pick_prob";
  bool set_info(const obj_list& in_obj_list) override;

 protected:
  void init() override;

 private:
  engine::ref<engine::image> img_pic_;
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::text> txt_desc_more_;  // the odds' second column
};

class gacha_box_pick_result final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_gacha_box.gacha_box_pick_result";
  bool set_info(const obj_list& in_obj_list) override;
  // The open sequence again for the same box; ignored while the popup fades.
  void onBuyClick();
  int32_t gacha_box_index() const { return gacha_box_index_; }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<btn_type3> btn_buy_;
  engine::ref<ns_scene_ingame::blink> bright_;
  ns_reward::pic_host pic_;
  int32_t gacha_box_index_ = gacha_box_enum::NONE;
};

}  // namespace ns_gacha_box
