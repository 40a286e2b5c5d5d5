#pragma once
// COUPON_USE (145), no parameters: a coupon code typed or pasted, checked
// for its length (in characters) and sent. The popup stays open on a
// refusal with the code still in the field.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_input_field.h"
#include "ui/popup.h"

namespace ns_coupon {

class coupon_use final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_coupon.coupon_use";
  static constexpr int COUPON_LENGTH = 16;

  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  // The field's text as typed; "" without the field.
  std::string str_coupon() const;
  // The number of characters (code points) of a UTF-8 text.
  static size_t char_count(std::string_view in_text);
  void onConfirmClick();
  void onPasteClick();
  // An answer came: the buttons work again.
  void onClickReset() { is_waiting_ = false; }
  bool is_waiting() const { return is_waiting_; }

 protected:
  void init() override;

 private:
  bool is_guarded() const { return did_click() || is_waiting_; }

  engine::ref<engine::input_field> input_coupon_;
  // Set from an accepted send until its answer.
  bool is_waiting_ = false;
};

}  // namespace ns_coupon
