#pragma once
// The login scene's root component. The application opens here and every
// relogin returns here. On its first frames it prepares the frame services,
// builds the login brain and enters the first start-up state; its event
// handlers then move the brain from state to state:
//
//   cold start            SAVE_DATA_LOAD (7) 10, SOUND_LOAD (6) 15, DATA_LOAD (2)
//                         18 and 20, SAVE_DATA_LOAD_OFFLINE (8) 25, IP_GET (9) 30,
//                         VERSION_GET (13) 35, MAINTENANCE_CHECK (15) 40,
//                         RESOURCE_LOAD (5) 45..56, then a new player goes to
//                         ENTER_GAME (3), anyone else to PLATFORM_LOGIN (4) 60,
//                         SERVICE_TERMS_CHECK (12) 65, LOGIN (10) 70 or
//                         ACCOUNT_MAKE (0) 73 + REGISTER (11) 75, NICKNAME_MAKE
//                         (14) 80 when the nickname is empty, BASIC_INFO_GET (1)
//                         85, ENTER_GAME (3) 90, 91, 100.
//   return to the scene   PLATFORM_LOGIN first; settings, sounds, tables and
//                         atlases are already loaded and are not loaded again.
//
// A handler's change is refused (and ignored) when the brain is not in the
// state it expects.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "frame/login_brain.h"
#include "frame/multicast_event.h"
#include "frame/scene_abstract.h"


namespace ns_scene_login {

class scene_login : public ns_scene::scene_abstract {
 public:
  static constexpr std::string_view TAG = "scene.login.scene_login";

  // in_loading_gauge: the object of the progress gauge (may be null).
  explicit scene_login(engine::game_object* in_loading_gauge = nullptr);

  bool add_event() override;
  bool remove_event() override;

  // A new brain over this scene, replacing any earlier one.
  void init_brain();
  // Forwards to the brain; 0 without one.
  int change_state(int in_type, int in_check_current_type);
  // 0 when the gauge object is missing.
  int set_visible_loading_gauge(bool in_is_visible);
  brain* login_brain() const { return brain_.get(); }

  // --- transition handlers (hub and session events) ---
  void onSaveDataLoadSucc();
  void onSoundLoadSucc();
  void onDataLoadSucc();
  void onSaveDataLoadOfflineSucc();
  void onIpGetSecc();
  void onVersionGetSucc();
  void onMaintenanceCheckSucc();
  void onResourceLoadSucc();
  void onPlatformLoginSucc();
  void onServiceTermsOk();
  void onAccountMake();
  void onAccountMakeSucc();
  void onLoginSucc();
  void onNicknameSetSucc();
  void onNicknameSetCancel();
  void onPlatformUpdateSucc();
  void onBasicInfoGetSucc();
  // --- the back key, the gauge and the exit ---
  void onTouchBackBtn();
  void onLoadingGaugeVisible(bool in_is_visible);
  void onExitYes();

 protected:
  void awake() override;
  void update() override;

 private:
  engine::routine init();
  bool is_new_player() const;

  engine::ref<engine::game_object> loading_gauge_;
  std::unique_ptr<brain> brain_;
  std::vector<subscription> session_subscriptions_;
};

}  // namespace ns_scene_login
