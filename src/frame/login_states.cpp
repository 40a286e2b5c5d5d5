/*
 * Carries out the start-up steps behind the login screen. Ten states that act only on entry share
 * one class fed by a table row; the other six keep a timer or a step index and do their work over
 * several calls of `execute`. Work that lives elsewhere is reached through the function links of
 * `startup_links` and the singleton managers. Completion is raised as an event on the hub, or left
 * to the linked call, so no state here chooses its successor. `make_state` maps a type number to a
 * new state object.
 */
#include "frame/login_states.h"

#include <array>
#include <string>

#include "frame/atlas_enum.h"
#include "frame/atlas_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_links.h"
#include "frame/scene_login.h"
#include "frame/save_data_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/sound_loader.h"
#include "frame/sound_mgr.h"
#include "frame/startup_links.h"

namespace ns_scene_login {

namespace {

using enums::state_type;

const startup_links& links() { return startup_links::instance(); }
game_event_mgr& hub() { return game_event_mgr::instance(); }

// Calling an empty std::function throws std::bad_function_call, so an unset link is skipped and
// the state carries on as if it had run.
void call(const std::function<void()>& in_link) {
  if (in_link) in_link();
}
game_info_mgr& info() { return game_info_mgr::instance(); }
bool is_new_player() { return info().is_new_user(); }

void announce(state_type in_type) { hub().dispatch_debug(std::string(enums::str_state_type(in_type))); }
void progress(int in_percent) { hub().dispatch_loading_progress(in_percent); }

// The tutorial and story marks made when entering with a uid.
constexpr int TUTORIAL_STORY_MAP_INTRO = 25;
constexpr int TUTORIAL_STORY_CINEMA_INTRO_1 = 21;
constexpr int STORY_SCENE_1 = 0;

// --- the states that do one thing on entry ----------------------------------

struct entry_row {
  state_type type;
  int progress;
  // A plain function pointer is enough because the table's lambdas capture nothing, and it lets
  // the whole table be constexpr.
  void (*action)(scene_login*);
};

class state_entry_step : public login_state_base {
 public:
  explicit state_entry_step(const entry_row& in_row) : row_(in_row) {}
  void enter(scene_login* s) override {
    if (!s) return;
    announce(row_.type);
    progress(row_.progress);
    // Runs last because an action may raise its completion event at once, as
    // SAVE_DATA_LOAD_OFFLINE does; this state's name and percentage are then already out when the
    // handlers run.
    row_.action(s);
  }
  void execute(scene_login*, float) override {}

 private:
  entry_row row_;
};

// The server states wait here for the session's completion event; their
// requests go through the session's links.
constexpr std::array<entry_row, 10> ENTRY_ROWS{{
    {state_type::SAVE_DATA_LOAD_OFFLINE, 25, [](scene_login*) { hub().dispatch_save_data_load_offline_succ(); }},
    {state_type::IP_GET, 30, [](scene_login*) { call(links().ip_get); }},
    {state_type::VERSION_GET, 35, [](scene_login*) { call(links().version_get); }},
    {state_type::MAINTENANCE_CHECK, 40, [](scene_login*) { call(links().maintenance_get); }},
    {state_type::SERVICE_TERMS_CHECK, 65, [](scene_login*) { call(links().service_terms_version_get); }},
    {state_type::ACCOUNT_MAKE, 73,
     [](scene_login*) {
       // Both fields are cleared before the request, so an earlier account's values are no longer
       // in place when the link runs.
       info().set_nickname("");
       info().set_uid("");
       call(links().account_register);
     }},
    {state_type::REGISTER, 75, [](scene_login*) { call(links().register_account); }},
    {state_type::LOGIN, 70, [](scene_login*) { call(links().login); }},
    {state_type::NICKNAME_MAKE, 80, [](scene_login*) { call(links().show_nickname_popup); }},
    {state_type::BASIC_INFO_GET, 85,
     [](scene_login*) {
       // The reset precedes the request, and the reward box link follows as soon as the request
       // call returns, without waiting for the completion event.
       call(links().reset_basic_info);
       call(links().basic_info_get);
       call(links().reward_box_clean);
     }},
}};

// Binds a row number to a type with a default constructor, which `make_state` needs. The aliases
// below select rows by position, so moving a row means changing its alias too: row 7 is LOGIN at
// 70 percent, and swapping it with row 6 would make `state_login` register instead.
template <std::size_t Row>
class state_entry_of final : public state_entry_step {
 public:
  state_entry_of() : state_entry_step(ENTRY_ROWS[Row]) {}
};
using state_save_data_load_offline = state_entry_of<0>;
using state_ip_get = state_entry_of<1>;
using state_version_get = state_entry_of<2>;
using state_maintenance_check = state_entry_of<3>;
using state_service_terms_check = state_entry_of<4>;
using state_account_make = state_entry_of<5>;
using state_register = state_entry_of<6>;
using state_login = state_entry_of<7>;
using state_nickname_make = state_entry_of<8>;
using state_basic_info_get = state_entry_of<9>;

// --- the atlas steps ----------------------------------------------------------

struct atlas_step {
  // Reported before the row's atlases are loaded, so the percentage names the step in progress,
  // not the last one finished.
  int progress;
  std::array<ns_atlas::atlas_enum::type, 2> atlases;  // NONE: no second atlas
};

using A = ns_atlas::atlas_enum;
// SHOP, TACTICS and HERO_MANAGE load with their screens, not here.
constexpr std::array<atlas_step, state_resource_load::ATLAS_STEP_COUNT> ATLAS_STEPS{{
    {45, {A::INGAME, A::NONE}},
    {46, {A::COMMON, A::COMMON2}},
    {47, {A::HERO_PIC, A::NONE}},
    {48, {A::HERO_BIG_PIC, A::NONE}},
    {49, {A::CARD_PIC, A::CARD_MONSTER_PIC}},
    {50, {A::SOLDIER_PIC, A::NONE}},
    {51, {A::EQUIPMENT1_PIC, A::NONE}},
    {52, {A::EQUIPMENT2_PIC, A::NONE}},
    {53, {A::TROPHY_PIC, A::NONE}},
    {54, {A::MONSTER_PIC, A::NONE}},
    {55, {A::BOSS_INGREDIENT_PIC, A::NONE}},
    {56, {A::TALK_PIC, A::NONE}},
}};

}  // namespace

// --- SAVE_DATA_LOAD -----------------------------------------------------------

void state_save_data_load::enter(scene_login* s) {
  if (!s) return;
  announce(state_type::SAVE_DATA_LOAD);
  progress(10);
  // The client save is loaded first, so the language set-up and the new-player check below both
  // run after it.
  ns_save_data::save_data_mgr::instance().load_client(ns_save_data::save_data_enum::GAME);
  lang_mgr::instance().init(false);
  if (is_new_player()) {
    hub().dispatch_login_title_visible(false);
    loading_mgr::instance().show_indicator();
    // With no wait, the first `execute` after entry already raises the completion event.
    time_ = 0.0f;
  } else {
    hub().dispatch_login_title_visible(true);
    loading_mgr::instance().hide_indicator();
    // A returning player sees the title for at least this long. With frames of 0.125 s the total
    // goes 0.125, 0.25, 0.375, so the third frame passes 0.3 and raises the event.
    time_ = WAIT_RETURNING_PLAYER;
  }
  total_time_ = 0.0f;
  did_dispatch_ = false;
}

void state_save_data_load::execute(scene_login* s, float) {
  if (!s || did_dispatch_) return;
  // Real time: a slowed or fast game must not stretch the start-up.
  total_time_ += game_mgr::instance().time_elapsed_origin();
  if (total_time_ < time_) return;
  // Set before the dispatch: if a handler enters this state again, `enter` clears the flag, and
  // setting it afterwards would block the new run.
  did_dispatch_ = true;
  hub().dispatch_save_data_load_succ();
}

// --- SOUND_LOAD ---------------------------------------------------------------

void state_sound_load::enter(scene_login* s) {
  if (!s) return;
  announce(state_type::SOUND_LOAD);
  progress(15);
  // The index goes from 0 (load) to 1 (raise the event) to -1 (idle until the next entry).
  current_index_ = 0;
}

void state_sound_load::execute(scene_login* s, float) {
  if (!s) return;
  if (current_index_ == 0) {
    // A missing loader does not hold up the login; the step still counts as done and the event
    // follows on the next call.
    if (ns_sound::sound_loader* loader = ns_sound::sound_loader::instance()) loader->load();
    current_index_ = 1;
  } else if (current_index_ == 1) {
    // Parked before the dispatch, so an `enter` triggered by a handler can set the index back to 0
    // without it being overwritten here.
    current_index_ = -1;
    hub().dispatch_sound_load_succ();
  }
}

// Music starts when the state is left, whatever caused the exit. Without a sound manager the login
// goes on in silence.
void state_sound_load::exit(scene_login* s) {
  ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance();
  if (!s || !sound) return;
  // A new player's first scene is the intro battle; forced, a random track of the group.
  sound->play_bgm(is_new_player() ? ns_sound::sound_enum::group_type::GAME : ns_sound::sound_enum::group_type::WORLD,
                  -1, true);
}

// --- DATA_LOAD ------------------------------------------------------------------

void state_data_load::enter(scene_login* s) {
  if (!s) return;
  announce(state_type::DATA_LOAD);
  current_index_ = 0;
}

// Takes three calls after entry: JSON data at 18 percent, stage data at 20, then the completion
// event. Each percentage goes out before its load, which blocks this call until it returns.
void state_data_load::execute(scene_login* s, float) {
  if (!s) return;
  switch (current_index_) {
    case 0:
      progress(18);
      game_mgr::instance().load_json_data();
      current_index_ = 1;
      break;
    case 1:
      progress(20);
      call(links().load_stage_data);
      current_index_ = 2;
      break;
    case 2:
      current_index_ = -1;
      hub().dispatch_data_load_succ();
      break;
    // Reached with -1 once the event has been raised; nothing more happens until `enter` resets
    // the index.
    default:
      break;
  }
}

// --- RESOURCE_LOAD --------------------------------------------------------------

void state_resource_load::enter(scene_login* s) {
  if (!s) return;
  announce(state_type::RESOURCE_LOAD);
  current_index_ = 0;
}

// Loads one table row per call, so the loads are spread over frames. Index 0 reports 45 and loads
// INGAME, index 1 reports 46 and loads COMMON and COMMON2, and index 11 reports 56. The thirteenth
// call finds index 12, parks it at -1 and raises the completion event.
void state_resource_load::execute(scene_login* s, float) {
  if (!s || current_index_ < 0) return;
  if (current_index_ < ATLAS_STEP_COUNT) {
    const atlas_step& step = ATLAS_STEPS[static_cast<std::size_t>(current_index_)];
    progress(step.progress);
    // Whatever an atlas load answers, start-up goes on.
    for (A::type atlas : step.atlases)
      if (atlas != A::NONE) ns_atlas::atlas_mgr::instance().load(atlas);
    ++current_index_;
    return;
  }
  current_index_ = -1;
  hub().dispatch_resource_load_succ();
}

// --- PLATFORM_LOGIN -------------------------------------------------------------

void state_platform_login::enter(scene_login* s) {
  if (!s) return;
  announce(state_type::PLATFORM_LOGIN);
  // Timer and flag are reset before the platform is asked. If an answer came inside those calls
  // and left the state, `exit` would set the flag, and a later reset would undo that.
  time_ = 0.0f;
  did_next_scene_ = false;
  progress(60);
  call(links().platform_check_init);
  hub().dispatch_platform_login();
}

void state_platform_login::execute(scene_login* s, float in_time_elapsed) {
  if (!s || did_next_scene_) return;
  // Counts the time passed in by the caller, whereas SAVE_DATA_LOAD reads the game manager's own
  // clock.
  time_ += in_time_elapsed;
  if (time_ < MAX_TIME) return;
  // Set for guests and non-guests alike, so the timeout is handled once per entry and the guest
  // login is not requested on every later frame.
  did_next_scene_ = true;
  // A player with a platform id keeps waiting for the platform's answer.
  if (info().is_guest()) call(links().guest_login);
}

void state_platform_login::exit(scene_login* s) {
  if (!s) return;
  // Stops a late `execute` from starting a guest login after the state has been left.
  did_next_scene_ = true;
}

// --- ENTER_GAME -------------------------------------------------------------------

void state_enter_game::enter(scene_login* s) {
  if (!s) return;
  announce(state_type::ENTER_GAME);
  // Tested by hand because this link takes an argument, which `call` cannot pass.
  if (links().advertising_id_set) links().advertising_id_set(info().advertising_id());
  current_index_ = 0;
}

void state_enter_game::execute(scene_login* s, float) {
  if (!s) return;
  switch (current_index_) {
    case 0:
      progress(90);
      if (const auto& reset = ns_scene::scene_links::instance().reset_popups) reset();
      // Both repairs run one call before the team buffs are refreshed, so the refresh comes after
      // them.
      call(links().repair_party_sets);
      call(links().repair_soldier_equip_sets);
      current_index_ = 1;
      break;
    case 1:
      progress(91);
      call(links().refresh_team_buffs);
      current_index_ = 2;
      break;
    case 2:
      // Parked first, so further calls while the scene changes do not request it again.
      current_index_ = -1;
      change_to_first_scene();
      break;
    default:
      break;
  }
}

// A new player goes to STORY_CINEMA_INTRO and gets no marks here. Any other player goes to LOBBY
// if tutorial 25 is done, else to MAP; an unset `is_tutorial_done` link counts as not done.
void state_enter_game::change_to_first_scene() {
  progress(100);
  int next = ns_scene::scene_enum::STORY_CINEMA_INTRO;
  if (!is_new_player()) {
    // Read before the marks below are written, so the choice rests on the progress the player
    // arrived with.
    const bool map_intro_done =
        links().is_tutorial_done && links().is_tutorial_done(TUTORIAL_STORY_MAP_INTRO);
    if (links().mark_story_seen) links().mark_story_seen(STORY_SCENE_1);
    if (links().mark_tutorial_done) links().mark_tutorial_done(TUTORIAL_STORY_CINEMA_INTRO_1);
    next = map_intro_done ? ns_scene::scene_enum::LOBBY : ns_scene::scene_enum::MAP;
  }
  if (ns_scene::scene_mgr* mgr = ns_scene::scene_mgr::instance()) mgr->change_scene(next, true, true, true);
}

// --- factory --------------------------------------------------------------------

std::unique_ptr<login_state> make_state(int in_type) {
  // Every call builds a new object, so two brains never share a timer or step index. A new type
  // needs its own case here, or callers get null.
  switch (in_type) {
    case state_type::ACCOUNT_MAKE: return std::make_unique<state_account_make>();
    case state_type::BASIC_INFO_GET: return std::make_unique<state_basic_info_get>();
    case state_type::DATA_LOAD: return std::make_unique<state_data_load>();
    case state_type::ENTER_GAME: return std::make_unique<state_enter_game>();
    case state_type::PLATFORM_LOGIN: return std::make_unique<state_platform_login>();
    case state_type::RESOURCE_LOAD: return std::make_unique<state_resource_load>();
    case state_type::SOUND_LOAD: return std::make_unique<state_sound_load>();
    case state_type::SAVE_DATA_LOAD: return std::make_unique<state_save_data_load>();
    case state_type::SAVE_DATA_LOAD_OFFLINE: return std::make_unique<state_save_data_load_offline>();
    case state_type::IP_GET: return std::make_unique<state_ip_get>();
    case state_type::LOGIN: return std::make_unique<state_login>();
    case state_type::REGISTER: return std::make_unique<state_register>();
    case state_type::SERVICE_TERMS_CHECK: return std::make_unique<state_service_terms_check>();
    case state_type::VERSION_GET: return std::make_unique<state_version_get>();
    case state_type::NICKNAME_MAKE: return std::make_unique<state_nickname_make>();
    case state_type::MAINTENANCE_CHECK: return std::make_unique<state_maintenance_check>();
    default: return nullptr;
  }
}

}  // namespace ns_scene_login
