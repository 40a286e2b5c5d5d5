#pragma once
// nickname_change_popup (NICKNAME_CHANGE): a paid change of the nickname,
// opened from the account management popup. The typing check and the click
// guard come from nickname_input_popup. Confirming asks once more in the common
// confirm popup; its confirmation takes 500 star stones from the wallet and
// sends the change. The session's answer stores the nickname and closes the
// account popups, or a refusal lets the player try again (the stones stay
// taken on the client until the next wallet refresh).
//
// Widgets (children of the template root; missing ones are skipped):
// "input_nickname" (engine::input_field), "txt_nickname_help", and the
// button "btn_confirm", which carries a btn_type1 showing the cost.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "network/nickname_input_popup.h"
#include "ui/btn_goods.h"
#include "ui/pic_enums.h"

namespace ns_network {

// The wallet, built by a later subsystem. `sub_goods` takes the amount of a
// goods type (the reason is for its log, its shortage popup included) and
// answers whether it was taken. Empty: the server alone checks the cost.
struct nickname_change_links {
  std::function<bool(int in_goods_type, int64_t in_value, const std::string& in_reason)> sub_goods;

  static nickname_change_links& instance();
};

class nickname_change_popup final : public nickname_input_popup {
 public:
  static constexpr std::string_view TAG = "nickname_change_popup";
  static constexpr ns_goods::goods_enum::goods_type COST_TYPE = ns_goods::goods_enum::STAR_STONE;
  static constexpr int32_t COST = 500;
  // The form's goods fields: goods type 0, index 1 (star stones), 500.
  static constexpr int FORM_GOODS_TYPE = 0;
  static constexpr int FORM_GOODS_INDEX = 1;

  // No parameters used; true.
  bool set_info(const obj_list& in_obj_list) override;

  // The confirm button and the Return key: the common confirm popup.
  void onConfirmClick() override;
  // Its confirmation: the cost from the wallet, then the change request.
  void onNicknameChange(const obj_list& in_obj_list);
  // Shows the cost, 500 star stones, on the confirm button.
  void init_btn_confirm();

 protected:
  void init() override;
  // The common confirm popup is open.
  bool is_key_blocked() const override;

 private:
  engine::ref<btn_type1> btn_confirm_;
};

}  // namespace ns_network
