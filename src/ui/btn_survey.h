#pragma once
// btn_survey: the survey button. Its reward mark shows while the player has
// not answered the survey (the settings state's did_survey) and follows the
// hub's survey_refresh. A click plays the click sound, opens the survey form
// in the system browser, hides the mark and asks the server to record the
// survey and its reward; the server's answer sets did_survey, which refreshes
// every survey button. The layout binds the object's engine button to onClick.
#include <functional>
#include <string_view>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"

namespace engine {
class game_object;
}

// The survey request of the server connection (a higher subsystem), filled
// by the composition. True when the request went out; empty: nothing is sent.
struct btn_survey_links {
  std::function<bool()> survey_set;

  static btn_survey_links& instance();
};

class btn_survey : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "btn_survey";

  explicit btn_survey(engine::game_object* in_obj_reward = nullptr) : obj_reward_(in_obj_reward) {}

  // The layout's reward mark; set before the object wakes.
  void set_obj_reward(engine::game_object* in_obj_reward) { obj_reward_ = in_obj_reward; }

  // Checks the reward mark reference.
  void init();
  // Subscribes onsurveyRefresh to the hub's survey_refresh (false when
  // already subscribed); the base's remove_event undoes it, also on destroy.
  bool add_event() override;
  // False without a reward mark; else shows it exactly while did_survey is false.
  bool refresh();
  void onClick();
  void onsurveyRefresh() { refresh(); }
  // Activate or deactivate the button's object; true.
  bool show();
  bool hide();

 protected:
  // init, add_event, refresh.
  void awake() override;

 private:
  engine::ref<engine::game_object> obj_reward_;
};
