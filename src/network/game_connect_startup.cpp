/*
 * Fills the hooks that the login, survey, settings and sound code call, so their requests reach
 * game_connect_mgr and the session. The lambdas look their singletons up when they run, while
 * set_sender is handed a pointer right away.
 */
#include "network/game_connect_startup.h"

#include "frame/game_info_mgr.h"
#include "frame/sound_mgr.h"
#include "frame/startup_links.h"
#include "network/game_connect_mgr.h"
#include "network/session.h"
#include "ui/btn_survey.h"

namespace ns_network {

void connect_game_connect() {
  game_connect_mgr& connect = game_connect_mgr::instance();
  ns_scene_login::startup_links& links = ns_scene_login::startup_links::instance();
  links.reset_basic_info = [] { session::instance().reset_basic_info(); };
  links.basic_info_get = [] { game_connect_mgr::instance().basic_info_get(); };

  game_info_mgr::instance().set_sender(&connect);
  // Only a result of exactly 1 becomes true; any other code, negative ones included, reads as
  // false. The volume write below follows the same rule.
  btn_survey_links::instance().survey_set = [] { return game_connect_mgr::instance().survey_set() == 1; };
  ns_sound::sound_mgr::set_links({
      .send_sound_set = [](float in_bgm, float in_effect) {
        return game_connect_mgr::instance().sound_set(in_bgm, in_effect) == 1;
      },
      // The switches live in the settings state, which calls bgm_set /
      // effect_set back when a value changes.
      .apply_server_switches = [](bool in_use_bgm, bool in_use_effect) {
        game_info_mgr& info = game_info_mgr::instance();
        info.use_sound_bgm_set(in_use_bgm, false);
        info.use_sound_effect_set(in_use_effect, false);
      },
  });
}

}  // namespace ns_network
