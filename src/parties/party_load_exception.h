#pragma once
// PARTY_LOAD_EXCEPTION (175), [text, except callback, except arguments,
// force callback, force arguments]: whether equipment or soldiers used by
// other heroes are left out or taken over. One answer per filling: a second
// press runs no callback; closing answers nothing.
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/logic_enums.h"
#include "ui/popup.h"

namespace ns_party {

class party_load_exception final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_party.party_load_exception";

  bool set_info(const obj_list& in_obj_list) override;
  void onCloseClick() override;
  void dispose() override;
  void onExceptClick();
  void onForceClick();
  bool do_callback() const { return do_callback_; }

 protected:
  void init() override;

 private:
  void answer(logic::enums::callback_with_obj& in_callback, const obj_list& in_obj);

  engine::ref<engine::text> txt_desc_;
  logic::enums::callback_with_obj callback_load_except_;
  obj_list obj_load_except_;
  logic::enums::callback_with_obj callback_load_force_;
  obj_list obj_load_force_;
  bool do_callback_ = false;
};

}  // namespace ns_party
