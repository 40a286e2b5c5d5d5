/*
 * Drives a battle by script: a hook in the input phase checks for failures and then calls the
 * derived play's look(), which makes the next click. The first reason that ends the play early is
 * kept in cut_short_; once it is set, look() is no longer called and is_going() answers false. The
 * battle's enter listener feeds the trace, while the login's state events and the unreadable table
 * event feed the same cut_short_. Headless runs go through run_unpaced, which settles the
 * transport between frames before asking is_going() whether to continue.
 */
#include "scripted_play.h"

#include "battle/stage_battle/brain.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/world.h"
#include "frame/game_event_mgr.h"
#include "frame/login_enums.h"
#include "frame/local_data_abstract.h"
#include "network/http_connect.h"
#include "network/session.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "world_map/map_node.h"

namespace client {

namespace {

using index = ns_popup::popup_enum::index;

bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }

// The popups a failed request leaves up, with what the play says of each.
struct error_popup {
  index popup;
  const char* what;
};
// The order matters: watch_errors takes the first row whose popup is up, so with two shown at once
// the earlier row names the reason.
constexpr error_popup ERROR_POPUPS[] = {
    {index::DISCONNECT, "a request failed and waits at the disconnect popup"},
    {index::RELOGIN, "the relogin popup is up"},
    {index::SERVER_EXCEPTION, "the server answered with an exception"},
};

// The start-up states that wait for a server's answer.
bool waits_for_server(int in_state) {
  using namespace ns_scene_login::enums;
  // Only these states are counted as idle by watch_start_up. A state left to the default can last
  // any number of frames without cutting the play short.
  switch (in_state) {
    case IP_GET:
    case VERSION_GET:
    case MAINTENANCE_CHECK:
    case SERVICE_TERMS_CHECK:
    case ACCOUNT_MAKE:
    case REGISTER:
    case LOGIN:
    case BASIC_INFO_GET:
      return true;
    default:
      return false;
  }
}

}  // namespace

// feed_ is made before the enter listener is set because the listener dereferences it. It is
// declared after trace_, so it is also destroyed before the trace it was given.
scripted_play::scripted_play(engine::app& io_app, bool in_keep_lines) : app_(io_app), trace_(in_keep_lines) {
  feed_ = std::make_unique<ns_battle_trace::battle_trace_feed>(app_, trace_, &lib_network::http_connect::instance());
  ns_scene_game::brain::set_enter_listener([this](int in_type) {
    // Recording starts once, on the first state entered in battle, and that state is itself
    // recorded because state_entered follows. After end_recording, another state entered while
    // is_in_battle() still holds would empty the trace and begin again.
    if (is_in_battle() && !feed_->is_recording()) {
      trace_.reset();
      feed_->set_recording(true);
    }
    feed_->state_entered(in_type);
  });
  // Each step runs only if the one before it left cut_short_ empty, so look() does not click in a
  // frame that already found a failure.
  hook_ = app_.add_tick_hook(engine::tick_phase::input, [this] {
    watch_errors();
    if (cut_short_.empty()) watch_start_up();
    if (cut_short_.empty()) look();
  });
  // The count is taken as a baseline, so errors the session met before this play do not end it.
  server_errors_ = ns_network::session::instance().server_error_count();
  // Text that names no state gives NONE and changes nothing. A named state restarts the idle
  // count, giving each start-up step its full allowance.
  on_state_ = game_event_mgr::instance().event_debug.connect([this](const std::string& in_text) {
    const ns_scene_login::enums::state_type state = ns_scene_login::enums::state_type_of(in_text);
    if (state == ns_scene_login::enums::NONE) return;
    login_state_ = state;
    idle_frames_ = 0;
    if (state == ns_scene_login::enums::ACCOUNT_MAKE && cut_short_.empty())
      cut_short_ = "the login began a new account (the stored uid was damaged or the server did not know it): "
                   "its intro never leads to the stage";
  });
  on_damage_ = local_json_data::local_data_base::event_unreadable.connect([this](const std::string& in_why) {
    if (cut_short_.empty()) cut_short_ = "a table the game needs could not be read: " + in_why;
  });
}

void scripted_play::watch_errors() {
  if (!cut_short_.empty()) return;
  const ns_network::session& session = ns_network::session::instance();
  // A malformed or refused answer: the relogin ends the session. One held
  // while a battle is fought waits with it: the battle's result is still
  // reported, and the play stops when the error is told after it.
  if (session.server_error_count() != server_errors_ && !session.has_held_error()) {
    cut_short_ =
        "the answer " + session.last_server_error() + " was malformed or refused, so the game asks for a relogin";
    return;
  }
  for (const error_popup& each : ERROR_POPUPS) {
    if (!is_show(each.popup)) continue;
    // Why the last transfer failed; a disconnect without one is for an answer that came and could not be used.
    std::string what = each.what;
    // The transport's reason is preferred. Only a disconnect popup without one falls back to the
    // session's reason, and if that is empty too the message goes without parentheses.
    std::string why = lib_network::http_connect::instance().last_failure();
    if (why.empty() && each.popup == index::DISCONNECT) {
      what = "an answer could not be used and the disconnect popup is up";
      why = session.last_disconnect();
    }
    cut_short_ = what + (why.empty() ? "" : " (" + why + ")");
    return;
  }
}

void scripted_play::watch_start_up() {
  const lib_network::http_connect& transport = lib_network::http_connect::instance();
  const bool waiting = app_.scene_name() == "login" && waits_for_server(login_state_) && transport.item_count() == 0;
  // The frames must be consecutive: 299 idle frames followed by one with a request in flight
  // return to 0, while the 300th idle frame in a row ends the play.
  idle_frames_ = waiting ? idle_frames_ + 1 : 0;
  if (idle_frames_ < START_UP_IDLE_FRAMES) return;
  const std::string& last = transport.last_answered();
  cut_short_ = "the start-up waits at " + std::string(ns_scene_login::enums::str_state_type(login_state_)) +
               " with no request in flight and nothing to answer it: " +
               (last.empty() ? std::string("no answer came") : "the answer to " + last + " led nowhere");
}

bool scripted_play::is_going() {
  // Called again here, besides in the hook, so that an error raised later in the same frame is
  // seen before the run is allowed another.
  watch_errors();
  if (!cut_short_.empty()) return false;
  const lib_network::http_connect& transport = lib_network::http_connect::instance();
  return !(is_stopped() && transport.item_count() == 0);
}

scripted_play::~scripted_play() {
  // The hook and the listener both capture this, so they are taken down before the members they
  // use are destroyed.
  app_.remove_tick_hook(hook_);
  ns_scene_game::brain::set_enter_listener(nullptr);
}

int64_t scripted_play::run_unpaced(int64_t in_frame_limit) {
  lib_network::http_connect& transport = lib_network::http_connect::instance();
  // The waits come before is_going() so that it judges the state after the answers have come in,
  // and an emptied transport can let a stopped play end.
  return app_.run({.frames = in_frame_limit, .fixed_step = true, .after_frame = [this, &transport] {
                     transport.wait_for_answers();
                     transport.wait_for_retry();
                     return is_going();
                   }});
}

// The root itself is not matched. A child's whole subtree is searched before its next sibling, so
// with children A and X, an X nested inside A is returned rather than the direct child.
engine::game_object* scripted_play::find_descendant(engine::game_object* in_root, std::string_view in_name) {
  if (in_root == nullptr) return nullptr;
  for (engine::game_object* each : in_root->children()) {
    if (each->name() == in_name) return each;
    if (engine::game_object* found = find_descendant(each, in_name)) return found;
  }
  return nullptr;
}

bool scripted_play::click_popup_button(index in_index, std::string_view in_name) {
  if (!is_show(in_index)) return false;
  ns_popup::popup* shown = ns_popup::popup_mgr::instance().get_item(in_index);
  engine::game_object* obj = shown != nullptr ? find_descendant(shown->owner(), in_name) : nullptr;
  engine::button* btn = obj != nullptr ? obj->get_component<engine::button>() : nullptr;
  // click() must return 1 to count as taken, so a button that is found but refuses the click gives
  // false, the same as a missing one.
  return btn != nullptr && btn->click() == 1;
}

bool scripted_play::click_scene_button(std::string_view in_name) {
  engine::app* running = engine::app::current();
  if (running == nullptr) return false;
  for (const auto& obj : running->world().objects()) {
    if (obj->name() != in_name || !obj->active_in_hierarchy()) continue;
    // An object of that name without a button is passed over, but the first one with a button
    // decides the result even when it refuses the click.
    if (auto* btn = obj->template get_component<engine::button>()) return btn->click() == 1;
  }
  return false;
}

void scripted_play::close_reward_results() {
  for (const index shown : {index::REWARD_TAKE_RESULT, index::REWARD_TAKE_RESULT_SINGLE})
    if (ns_popup::popup* result = is_show(shown) ? ns_popup::popup_mgr::instance().get_item(shown) : nullptr)
      result->onCloseClick();
}

bool scripted_play::reach_map(std::initializer_list<index> in_results, std::string_view in_button) const {
  // The click results are ignored, since usually no result popup is up. Repeated calls move the
  // play along, and only the scene's name decides when it has arrived.
  for (const index result : in_results) click_popup_button(result, in_button);
  const std::string& scene = app_.scene_name();
  // A returning player lands in the lobby; its story mode button leads to the map.
  if (scene == "lobby") click_scene_button("btn_single_mode");
  return scene == "map";
}

// The node of the stage among the map's objects, in creation order.
ns_scene_map::stage::item_abstract* scripted_play::find_node(int32_t in_stage_index) {
  engine::app* running = engine::app::current();
  if (running == nullptr) return nullptr;
  for (const auto& obj : running->world().objects()) {
    // Inactive nodes are skipped, so a stage whose node exists but is hidden reads as not found.
    if (!obj->active_in_hierarchy()) continue;
    auto* node = obj->template get_component<ns_scene_map::stage::item_abstract>();
    if (node != nullptr && node->stage_index() == in_stage_index) return node;
  }
  return nullptr;
}

bool scripted_play::click_node(int32_t in_stage_index) {
  ns_scene_map::stage::item_abstract* node = find_node(in_stage_index);
  if (node == nullptr) return false;
  engine::button* btn = node->get_component<engine::button>();
  // A node with a button goes through it, so a refused click returns false and click_mode_node
  // answers WAIT. Without a button the node's own handler is called and counts as clicked.
  if (btn != nullptr) return btn->click() == 1;
  node->onClick();
  return true;
}

}  // namespace client
