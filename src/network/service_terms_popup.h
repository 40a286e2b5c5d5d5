#pragma once
// service_terms_popup (SERVICE_TERMS): the consent to the terms of service
// and the personal-information policy that the start-up's terms check asks
// for. Ticking both boxes ticks the "all" box; ticking the "all" box ticks
// or clears both. Confirm goes on only with both ticked: the acceptance is
// recorded on the server (nothing is sent for a player without a uid yet)
// and the session's service_terms_succ moves the start-up on. Close is the
// back key on an empty back list: the login scene asks whether to quit.
// The dark layer never closes it and it is not on the back list.
//
// Widgets (children of the template root, found at wake; missing ones are
// skipped and read as not ticked): the check boxes "check_service_terms",
// "check_personal_info", "check_all", and the buttons "btn_service_terms",
// "btn_personal_info" (the two pages in the browser), "btn_confirm",
// "btn_close".
#include <string_view>

#include "engine/ref.h"
#include "ui/check_box.h"
#include "ui/popup.h"

namespace engine {
class game_object;
}

namespace ns_network {

class service_terms_popup final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_network.service_terms_popup";

  // No parameters; always shown.
  bool set_info(const obj_list&) override { return true; }
  // Subscribes to the select event of each of the three boxes.
  bool add_event() override;

  bool is_select_terms() const;
  bool is_select_personal_info() const;
  // Both boxes ticked.
  bool is_select_all() const;

  // A click on the terms or the personal-information box: the all box
  // follows (without raising its own event).
  void onSelectTerms(bool in_is_select);
  void onSelectPersonalInfo(bool in_is_select);
  // A click on the all box: both boxes take its new state.
  void onSelectAll(bool in_is_select);
  // Guard and click sound, then the page in the system browser.
  void onServiceTermsClick();
  void onPersonalInfoClick();
  // Guard and click sound. Not both ticked: the red toast
  // "SERVICE_TERMS_FAIL_AGREE". Else records the acceptance, raises the
  // session's service_terms_succ and hides with the fade.
  void onConfirmClick();
  // Guard and click sound, then the hub's touch_back_btn.
  void onCloseClick() override;

 protected:
  void init() override;

 private:
  // The guard and the click sound; false when the guard is set.
  bool begin_click();
  void refresh_all();

  engine::ref<check_box> service_terms_;
  engine::ref<check_box> personal_info_;
  engine::ref<check_box> check_all_;
};

// The template: the three boxes (a check mark "img_check" and a caption
// "txt" each, their engine button bound to the box's click) and the buttons.
void build_service_terms_popup(engine::game_object& in_root);

}  // namespace ns_network
