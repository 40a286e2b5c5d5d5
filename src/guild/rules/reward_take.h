#pragma once
// The region reward button's rule: on the player's own region, while its
// reward is above 0, the button shows the reward's picture with the value
// (the goods button's reward entry); otherwise it shows nothing and says so.
// What a click does is the screen's own.
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "ui/btn_goods.h"

namespace engine {
class game_object;
}

namespace ns_guild {

class guild_stage_info;

class reward_take : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_guild.reward_take";

  void set_parts(btn_type2* in_btn) { btn_ = in_btn; }
  // False for no record, no button, another's region, a region without
  // stage or guild data, or a value of 0 or less (nothing shown then).
  bool set_info(const guild_stage_info* in_item);
  btn_type2* btn() const { return btn_.get(); }

  // A reward button: the goods button (its picture "img_goods" and the
  // button's own "txt") and this rule over it, on a made button object.
  static reward_take* add_to(engine::game_object& io_button);

 protected:
  void start() override;

 private:
  engine::ref<btn_type2> btn_;
};

}  // namespace ns_guild
