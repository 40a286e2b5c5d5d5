/*
 * Ties the reward mark to the survey flag: waking checks the reference, subscribes to the survey
 * event and then sets the mark once, and later events run the same refresh.
 */
#include "ui/btn_survey.h"

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/logic_enums.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"

btn_survey_links& btn_survey_links::instance() {
  static btn_survey_links links;
  return links;
}

void btn_survey::awake() {
  init();
  add_event();
  refresh();
}

void btn_survey::init() { util_mgr::instance().check_null(TAG, obj_reward_.get(), "obj_reward_"); }

bool btn_survey::add_event() {
  // When the base refuses, nothing more is subscribed, so a repeated call adds no second listener.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_survey_refresh, this, &btn_survey::onsurveyRefresh);
  return true;
}

bool btn_survey::refresh() {
  engine::game_object* reward = obj_reward_.get();
  if (!reward) return false;
  reward->set_active(!game_info_mgr::instance().did_survey());
  return true;
}

void btn_survey::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (engine::app* app = engine::app::current()) app->services().open_url(logic::enums::URL_SURVERY());
  // The mark goes at once, without waiting for an answer. The flag is not set here, so a refresh
  // while it is still false shows the mark again.
  util_mgr::instance().set_visible_obj(obj_reward_.get(), false);
  if (const auto& send = btn_survey_links::instance().survey_set) send();
}

bool btn_survey::show() {
  owner()->set_active(true);
  return true;
}

bool btn_survey::hide() {
  owner()->set_active(false);
  return true;
}
