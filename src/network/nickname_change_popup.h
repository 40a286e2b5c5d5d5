#pragma once
// nickname_change_popup (NICKNAME_CHANGE): a paid change of the nickname,
// opened from the account management popup. While the player types, the
// server is asked whether the nickname is taken, half a second of unscaled
// time after the last change. Confirming asks once more in the common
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
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "ui/btn_goods.h"
#include "ui/pic_enums.h"
#include "ui/popup.h"

namespace ns_network {

// The wallet, built by a later subsystem. `sub_goods` takes the amount of a
// goods type (the reason is for its log, its shortage popup included) and
// answers whether it was taken. Empty: the server alone checks the cost.
struct nickname_change_links {
  std::function<bool(int in_goods_type, int64_t in_value, const std::string& in_reason)> sub_goods;

  static nickname_change_links& instance();
};

class nickname_change_popup final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "nickname_change_popup";
  static constexpr int NICKNAME_LENGTH_MIN = 1;
  static constexpr int NICKNAME_LENGTH_MAX = 16;
  static constexpr ns_goods::goods_enum::goods_type COST_TYPE = ns_goods::goods_enum::STAR_STONE;
  static constexpr int32_t COST = 500;
  // Unscaled seconds after the last change before the availability check.
  static constexpr float EXIST_CHECK_DELAY = 0.5f;
  // The form's goods fields: goods type 0, index 1 (star stones), 500.
  static constexpr int FORM_GOODS_TYPE = 0;
  static constexpr int FORM_GOODS_INDEX = 1;

  // No parameters used; true.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;

  // The input's text; empty without an input.
  std::string str_nickname() const;
  // True when the length is outside 1..16; with `in_is_notice` the help
  // text becomes "NICKNAME_HELP".
  bool check_exception_input(bool in_is_notice);
  void onInputNickname();
  void onNicknameExistCheck(const obj_list& in_obj_list);
  // "EMAIL_EXIST" (taken) or "EMAIL_NOT_EXIST" under the input.
  void onNicknameExist(bool in_is_exist);
  // A refused change: clicks count again.
  void onSetFail();
  // Empty: the toast "REGISTER_ERROR_NICKNAME_NULL"; above 16: the toast
  // "REGISTER_ERROR_NICKNAME_LENGTH"; else true.
  bool check_enable();
  // The confirm button and the Return key: the common confirm popup.
  void onConfirmClick();
  // Its confirmation: the cost from the wallet, then the change request.
  void onNicknameChange(const obj_list& in_obj_list);
  // Shows the cost, 500 star stones, on the confirm button.
  void init_btn_confirm();

  // True while a request is on its way (clicks are ignored).
  bool is_sending() const { return is_sending_; }

 protected:
  void init() override;
  void update() override;

 private:
  bool is_click_blocked() const { return did_click() || is_sending_; }
  void set_help(std::string_view in_key);

  engine::ref<engine::input_field> input_nickname_;
  engine::ref<engine::text> txt_nickname_help_;
  engine::ref<btn_type1> btn_confirm_;
  bool is_sending_ = false;
};

}  // namespace ns_network
