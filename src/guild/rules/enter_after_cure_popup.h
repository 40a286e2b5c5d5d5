#pragma once
// Before a guild battle with injured heroes: the cure price in star stones,
// and two ways in, cured first or as the party is.
#include <string_view>

#include "engine/ref.h"
#include "frame/logic_enums.h"
#include "ui/popup.h"

namespace engine {
class text;
}

namespace ns_injury {

class enter_after_cure_popup : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_injury.enter_after_cure_popup";

  // Parameters: the price (0 when absent; below 0 refused), the
  // enter-after-cure callback, the enter callback (either may be empty).
  bool set_info(const obj_list& in_obj_list) override;
  bool set_cost(int32_t in_cost);
  void onClickEnterAfterCure() { choose(callback_enter_after_cure_); }
  void onClickEnter() { choose(callback_enter_); }
  void dispose() override;

 protected:
  void init() override;

 private:
  void choose(const logic::enums::callback& in_callback);

  engine::ref<engine::text> txt_cure_cost_;
  logic::enums::callback callback_enter_after_cure_;
  logic::enums::callback callback_enter_;
};

}  // namespace ns_injury
