#pragma once
// The client exactly as main composes it, started in its first scene against
// the devserver on loopback (protocol checked), as the devserver's returning
// player signed in with a platform account; every test ends with the
// protocol check.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/platform_sign_in.h"
#include "engine/random.h"
#include "engine/ui_screen.h"
#include "engine/ui_screen_bounds.h"
#include "engine/world.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/sound_enum.h"
#include "frame/sound_mgr.h"
#include "goods/reward_gacha.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "scene_registration.h"
#include "stage_play.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_node.h"
#include "world_map/map_ui.h"
#include "support/loopback_devserver.h"
#include "support/tap.h"

namespace e2e_support {

class composed_client_test : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1.0f / 60.0f;
  static constexpr const char* KNOWN_UID = "1000000000000001";  // the devserver's player

  // The devserver keeps the player's game; a test that makes up a player
  // of its own in the client's stores answers from the fixtures instead.
  virtual test_support::loopback_mode server_mode() const { return test_support::PLAYER_MODE; }

  void SetUp() override {
    server_ = test_support::start_loopback_devserver(server_mode());
    ASSERT_TRUE(server_);
    ASSERT_EQ(lib_network::network_settings::instance().set_account_base(server_->base_url() + "/varo"), 1);
    // A fresh device: with no data folder the settings record stays in memory, so an earlier client's
    // saved values (a battle result reserved while its report went unanswered) would be this one's.
    game_info_mgr::instance().reset();
    game_info_mgr::instance().set_uid(KNOWN_UID);
    engine::local_sign_in().set_mode(engine::local_platform_sign_in::mode::fixed_id);
    engine::local_sign_in().set_user_id("G-PLAYER-7");
    client::compose(app_);
    ASSERT_EQ(app_.load_scene(client::FIRST_SCENE), 1);
  }
  void TearDown() override {
    test_support::expect_no_violations(*server_);
    engine::local_sign_in().reset();
    // A tutorial the test left running would keep the next one from starting.
    ns_tutorial::tutorial_mgr::instance().reset_for_test();
    // The next test starts as a new player unless it sets a player itself.
    game_info_mgr::instance().set_uid("");
  }

  // The client as a fresh device signing in again: nothing of the session
  // before it is held on the device, so what it shows comes from the server.
  bool sign_in_again() {
    ns_popup::popup_mgr::instance().hide_all(true);
    game_info_mgr::instance().reset();
    game_info_mgr::instance().set_uid(KNOWN_UID);
    return game_mgr::instance().relogin() == 1;
  }
  // A devserver keeping the player's game in that data folder, on the port
  // of the one before it (the client keeps the game addresses it was given).
  bool restart_server_on(const std::string& in_data_dir) {
    const int port = server_->port();
    server_.reset();
    devserver::options opts;
    opts.fixtures_dir = devserver::default_fixtures_dir();
    opts.port = port;
    opts.data_dir = in_data_dir;
    server_ = std::make_unique<devserver::server>(opts);
    return server_->start() &&
           lib_network::network_settings::instance().set_account_base(server_->base_url() + "/varo") == 1;
  }

  // Frames until the condition holds; a short socket wait before each lets
  // loopback answers arrive between frames.
  template <class F>
  bool run_until(F in_done, int in_max_frames = 1800, int in_wait_ms = 10) {
    for (int i = 0; i < in_max_frames && !in_done(); ++i) {
      lib_network::http_connect::instance().client().wait(in_wait_ms);
      app_.step(FRAME);
    }
    return in_done();
  }
  // Frames, each after the answers in flight came in: what the frames asked
  // is answered within them, however slow the loopback answers.
  void settle(int in_frames) {
    for (int i = 0; i < in_frames; ++i) {
      lib_network::http_connect::instance().wait_for_answers();
      app_.step(FRAME);
    }
  }
  bool reached_scene(const std::string& in_name) {
    return run_until([&] { return app_.scene_name() == in_name; });
  }
  // From the lobby through its story mode button, tapped, to the world map,
  // whose start-up requests are then let through and the results they hand
  // out tapped away; false when either is not reached (a failed tap is
  // reported).
  bool to_the_map(std::string_view in_mode_button = "btn_single_mode") {
    if (!reached_scene("lobby")) return false;
    const ::testing::AssertionResult done = tap_until(in_mode_button, [this] { return app_.scene_name() == "map"; });
    EXPECT_TRUE(done);
    run_until([] { return false; }, 300, 5);  // the map's start-up requests
    EXPECT_TRUE(tap_away_arrival_results());
    return static_cast<bool>(done);
  }
  // The same through the guild mode button, as a player registered in team 1 of grade 0.
  bool to_the_guild_map() {
    return script_basic_info("|9|end|-1|-1|end|", "|9|end|1|0|end|") && to_the_map("btn_guild_mode") &&
           game_info_mgr::instance().is_guild_mode();
  }
  // The same without tapping the arrival results away: a guide the map
  // starts stands over them, and its taps go through its mask's hole.
  bool to_the_map_with_its_guide() {
    if (!reached_scene("lobby")) return false;
    const ::testing::AssertionResult done = tap_until("btn_single_mode", [this] { return app_.scene_name() == "map"; });
    EXPECT_TRUE(done);
    return static_cast<bool>(done);
  }
  // The results the map hands out on arrival, each closed with its button,
  // the one in front first.
  ::testing::AssertionResult tap_away_arrival_results() {
    using index = ns_popup::popup_enum::index;
    constexpr std::pair<index, const char*> RESULTS[] = {{index::REWARD_TAKE_RESULT_SINGLE, "btn_close"},
                                                         {index::REWARD_TAKE_RESULT, "btn_close"},
                                                         {index::PVP_BASIC_RESULT, "btn_confirm"},
                                                         {index::PVP_BASIC_SEASON_RESULT, "btn_select"},
                                                         {index::COMMON_CONFIRM_POPUP, "btn_confirm"}};
    ::testing::AssertionResult last = ::testing::AssertionSuccess();
    for (int frame = 0; frame < 600; ++frame) {
      bool any = false, tapped = false;
      for (const auto& [result, button] : RESULTS) {
        if (!ns_popup::popup_mgr::instance().is_show(result)) continue;
        any = true;
        if ((last = tap(result, button))) {
          tapped = true;
          break;
        }
      }
      if (!any) return ::testing::AssertionSuccess();
      if (!tapped) tap_step()();
    }
    return ::testing::AssertionFailure() << "an arrival result stays: " << last.message();
  }

  // The map menu's shop entry tapped (its button is the entry's child "btn");
  // the shop opens on its package tab.
  ::testing::AssertionResult tap_menu_shop() {
    ::testing::AssertionResult last = ::testing::AssertionFailure() << "no shop entry in the menu";
    for (int i = 0; i < 600 && !last; ++i) {
      for (const auto& obj : app_.world().objects())
        if (obj->name() == "btn_shop" && obj->active_in_hierarchy() && (last = tap("btn", obj.get()))) break;
      if (!last) tap_step()();
    }
    return last;
  }

  // Waits until the popup shows and takes taps (its fade-in has ended).
  bool shown_and_settled(ns_popup::popup_enum::index in_popup) {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    return run_until([&] { return popups.is_show(in_popup); }, 300, 1) &&
           run_until([&] { return !popups.get_item(in_popup)->did_click(); }, 120, 1);
  }
  // From the lobby, its options button: the options popup, which holds the
  // switches, the language, window size and account buttons.
  ::testing::AssertionResult open_options() {
    if (!reached_scene("lobby")) return ::testing::AssertionFailure() << "the lobby is not reached";
    return tap_until("btn_option", [] { return ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::OPTION); });
  }
  // The options, then its account button: the account screen, which holds
  // the nickname, connect and password buttons.
  ::testing::AssertionResult open_account_manage() {
    using index = ns_popup::popup_enum::index;
    if (::testing::AssertionResult option = open_options(); !option) return option;
    return tap_until("btn_account", [] { return ns_popup::popup_mgr::instance().is_show(index::ACCOUNT_MANAGE); }, 600,
                     index::OPTION);
  }

  // Taps the active control of that name (under the root when given) as a
  // person does (see support/tap.h); the message says why it cannot be tapped.
  ::testing::AssertionResult tap(std::string_view in_name, const engine::game_object* in_root = nullptr) {
    return test_support::tap(in_name, in_root, tap_step());
  }
  // Taps that very control, where a name would be shared by others.
  ::testing::AssertionResult tap(const engine::game_object& in_control) { return test_support::tap(in_control, tap_step()); }
  // A touchpad's tap on it: pressed and released within one frame.
  ::testing::AssertionResult quick_tap(const engine::game_object& in_control) {
    return test_support::quick_tap(in_control, tap_step());
  }
  // The world map menu's entry of that name ("btn_hero", "btn_pick", ...), tapped.
  ::testing::AssertionResult tap_map_menu(std::string_view in_entry) {
    engine::game_object* menu = engine::find("menu");
    engine::game_object* entry = menu ? menu->find_child(in_entry) : nullptr;
    if (!entry) return ::testing::AssertionFailure() << "the map menu has no " << in_entry;
    return tap("btn", entry);
  }
  // The world map's node of that stage; one off screen or under the HUD is
  // first brought towards the screen's middle by dragging the map's ground.
  ::testing::AssertionResult tap_node(int32_t in_stage_index) {
    const auto* node = client::stage_play::find_node(in_stage_index);
    if (node == nullptr) return ::testing::AssertionFailure() << "the map shows no node of stage " << in_stage_index;
    engine::vec2 centre;
    const ::testing::AssertionResult reached = drag_map_into_reach(*node->owner(), centre);
    if (reached) test_support::press_at(centre, tap_step());
    return reached;
  }
  // Drags the map's ground until a tap reaches the object on the map (see
  // test_support::drag_into_reach), once a move of the map a screen asked
  // for has ended (it would carry the map on over the drags).
  ::testing::AssertionResult drag_map_into_reach(const engine::game_object& in_obj, engine::vec2& out_centre) {
    if (auto resting = map_at_rest(); !resting) return resting;
    return test_support::drag_into_reach(*engine::find("touch"), in_obj, out_centre,
                                         [this](engine::vec2 in_from, engine::vec2 in_to) { test_support::drag(in_from, in_to, tap_step()); });
  }
  // Once a move of the map a screen asked for has ended; fails without a map.
  ::testing::AssertionResult map_at_rest() {
    const engine::game_object* ground = engine::find("touch");
    const auto* map = ground != nullptr ? ground->get_component_in_parent<ns_scene_map::map_ui>() : nullptr;
    if (ground == nullptr || map == nullptr) return ::testing::AssertionFailure() << "the scene has no map to drag";
    if (!run_until([map] { return !map->is_tween_ing(); }, 300, 1))
      return ::testing::AssertionFailure() << "the map's move does not end";
    return ::testing::AssertionSuccess();
  }
  // The same within a shown popup.
  ::testing::AssertionResult tap(ns_popup::popup_enum::index in_popup, std::string_view in_name) {
    const engine::game_object* root = shown_root(in_popup);
    if (root == nullptr) return ::testing::AssertionFailure() << "popup " << static_cast<int>(in_popup) << " is not shown";
    return tap(in_name, root);
  }
  static bool is_show(ns_popup::popup_enum::index in_popup) { return ns_popup::popup_mgr::instance().is_show(in_popup); }
  // A toast takes the taps on what it lies over until it goes: the player
  // waits it out (its 2 s) before tapping there.
  bool toast_gone() {
    return run_until([] { return !is_show(ns_popup::popup_enum::index::NOTICE); }, 240, 1);
  }
  // The shown popup's root; null while it is not shown.
  static engine::game_object* shown_root(ns_popup::popup_enum::index in_popup) {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    return popups.is_show(in_popup) ? popups.get_item(in_popup)->owner() : nullptr;
  }
  // Taps the control whenever a tap reaches it (a screen's controls take taps
  // once it has settled) until the condition holds; on failure the message
  // says why the last tap could not be made.
  template <class F>
  ::testing::AssertionResult tap_until(std::string_view in_name, F in_done, int in_max_frames = 600,
                                       ns_popup::popup_enum::index in_popup = ns_popup::popup_enum::index::NONE) {
    ::testing::AssertionResult last = ::testing::AssertionFailure() << "no frame ran";
    for (int i = 0; i < in_max_frames && !in_done(); ++i) {
      last = in_popup == ns_popup::popup_enum::index::NONE ? tap(in_name) : tap(in_popup, in_name);
      if (!last) tap_step()();
    }
    if (in_done()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "tapping " << in_name << " never led on: " << last.message();
  }
  // The same for a control the test holds; a tap may end in the control's
  // destruction, which ends the tapping.
  template <class F>
  ::testing::AssertionResult tap_until(const engine::game_object& in_control, F in_done, int in_max_frames = 600) {
    const engine::ref<const engine::game_object> control(&in_control);
    const std::string name = in_control.name();
    ::testing::AssertionResult last = ::testing::AssertionFailure() << "no frame ran";
    for (int i = 0; i < in_max_frames && !in_done() && control; ++i)
      if (!(last = tap(*control))) tap_step()();
    if (in_done()) return ::testing::AssertionSuccess();
    if (!control) return ::testing::AssertionFailure() << name << " was destroyed before it led on";
    return ::testing::AssertionFailure() << "tapping " << name << " never led on: " << last.message();
  }
  // Typing into the focused field, a character a frame, and Backspace, as the window feeds them.
  ::testing::AssertionResult type_text(std::string_view in_text) { return test_support::type_text(in_text, tap_step()); }
  ::testing::AssertionResult press_backspace(int in_times = 1) { return test_support::press_backspace(in_times, tap_step()); }
  void press_key(engine::key_code in_key) { test_support::press_key(in_key, tap_step()); }
  // The focused field holding in_old emptied key by key, then in_new typed.
  ::testing::AssertionResult retype(std::string_view in_old, std::string_view in_new) {
    return test_support::retype(in_old, in_new, tap_step());
  }
  // A tap gives the shown popup's field the focus, Backspace empties it, then the text key by key.
  ::testing::AssertionResult type_into(ns_popup::popup_enum::index in_popup, std::string_view in_field,
                                       std::string_view in_text) {
    const engine::game_object* root = shown_root(in_popup);
    if (root == nullptr) return ::testing::AssertionFailure() << "popup " << static_cast<int>(in_popup) << " is not shown";
    return test_support::type_into(in_field, root, in_text, tap_step());
  }
  // The button clicks the sound player played since forget_sounds; -1 without a player.
  static int clicks_played() {
    ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance();
    engine::audio_source* audio = sound ? sound->audio() : nullptr;
    const engine::audio_clip_ptr clip = sound ? sound->get_effect(ns_sound::sound_enum::effect_type::BTN_CLICK) : nullptr;
    if (!audio || !clip) return -1;
    return static_cast<int>(std::count_if(audio->history().begin(), audio->history().end(), [&](const engine::audio_play& p) {
      return p.kind == engine::audio_play::ONE_SHOT && p.path == clip->path;
    }));
  }
  static void forget_sounds() {
    if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
      if (engine::audio_source* audio = sound->audio()) audio->clear_history();
  }
  // One frame of a tap or a key: a short socket wait, then the frame.
  test_support::frame_step tap_step() {
    return [this] {
      lib_network::http_connect::instance().client().wait(1);
      app_.step(FRAME);
    };
  }

  static std::string fixture_text(const std::string& in_name) {
    std::ifstream file(std::string(devserver::default_fixtures_dir()) + "/" + in_name + ".txt");
    std::stringstream body;
    body << file.rdbuf();
    return body.str();
  }
  // The login's basic info with one part of the fixture replaced; false when the fixture lacks that part.
  bool script_basic_info(const std::string& in_from, const std::string& in_to) {
    return script_basic_info({{in_from, in_to}});
  }
  // The same with several parts replaced, each once.
  bool script_basic_info(const std::vector<std::pair<std::string, std::string>>& in_parts) {
    std::string answer = fixture_text("basic_info_get15_req");
    for (const auto& [from, to] : in_parts) {
      if (answer.find(from) == std::string::npos) return false;
      answer.replace(answer.find(from), from.size(), to);
    }
    devserver::scripted_answer scripted;
    scripted.body = answer;
    server_->script("basic_info_get15_req", scripted, "", 1);
    return true;
  }

  // The returning player's finished tutorials, as its login answer lists them.
  static constexpr const char* FINISHED_TUTORIALS =
      "|0|2|3|4|5|6|7|10|11|12|13|14|18|48|8|36|37|49|50|51|53|54|9|15|16|17|19|26|27|29|31|34|20|25|33|38|39|40|41|42|44|45|46|end|";
  // The returning player with these tutorials not finished (and, for the
  // weak party, hero 3 alone in the stage party, which loses).
  bool script_unfinished(const std::vector<int>& in_unfinished, bool in_weak_party = false) {
    std::vector<std::pair<std::string, std::string>> parts;
    if (in_weak_party) parts.push_back({STAGE_PARTY, "|2|0|1|3|end|"});
    return script_unfinished(in_unfinished, std::move(parts));
  }
  // The same with other parts of the login answer replaced too.
  bool script_unfinished(const std::vector<int>& in_unfinished, std::vector<std::pair<std::string, std::string>> in_parts) {
    std::string kept = "|";
    std::string rest = std::string(FINISHED_TUTORIALS).substr(1);
    for (size_t at = rest.find('|'); rest != "end|"; at = rest.find('|')) {
      const std::string number = rest.substr(0, at);
      if (std::find(in_unfinished.begin(), in_unfinished.end(), std::stoi(number)) == in_unfinished.end())
        kept += number + "|";
      rest = rest.substr(at + 1);
    }
    in_parts.push_back({FINISHED_TUTORIALS, kept + "end|"});
    return script_basic_info(in_parts);
  }

  // The returning player's seven heroes, as its login answer lists them.
  static constexpr const char* SEVEN_HEROES =
      "|end|31|120|1|0|0|0|0|0|0|3|40|2|0|0|0|0|0|1|0|30|1|0|0|0|0|0|0|1|30|1|0|0|0|0|0|0|"
      "2|30|1|0|0|0|0|0|0|4|30|1|0|0|0|0|0|0|7|30|1|0|0|0|0|0|0|end|";
  // Set 0 of the stage scene holding the seven: a party that wins the road's
  // stages at the levels the tests play (the player's own holds 31 and 3).
  static constexpr const char* FULL_STAGE_PARTY = "|2|0|4|31|2|0|1|3|2|0|0|0|2|0|2|1|2|0|3|2|2|0|5|4|2|0|7|7|end|";
  static constexpr const char* STAGE_PARTY = "|2|0|4|31|2|0|1|3|end|";
  // The returning player's stage progress: 0 (next at level 3) and 1.
  static constexpr const char* STAGES = "|end|0|12|11|40|1|1|1|-1|end|";
  // The battle's logic seed, set at the start tap.
  static constexpr uint64_t STAGE_SEED = 5;

  // From the map: the stage's node and its select's start tapped, the battle
  // played and the flip's first card, then the second, tapped, until the
  // tutorial plays or the battle is lost.
  ::testing::AssertionResult win_stage_until_playing(int32_t in_stage, ns_tutorial::tutorial_enum::index in_index) {
    const ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
    return win_stage_until(in_stage, [&] {
      return tutorials.is_playing({in_index}) && tutorials.current_state() == ns_tutorial::tutorial_mgr::PLAYING;
    });
  }
  // The same until the clear result shows, the flip over it closed.
  ::testing::AssertionResult win_stage(int32_t in_stage) {
    using index = ns_popup::popup_enum::index;
    return win_stage_until(in_stage, [] { return is_show(index::GAME_RESULT_CLEAR) && !is_show(index::REWARD_GACHA); });
  }
  template <class F>
  ::testing::AssertionResult win_stage_until(int32_t in_stage, F in_done) {
    using index = ns_popup::popup_enum::index;
    if (auto tapped = tap_node(in_stage); !tapped) return tapped;
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    if (!shown_and_settled(index::STAGE_SELECT)) return ::testing::AssertionFailure() << "no stage select";
    engine::logic_random().seed(STAGE_SEED);
    if (auto started = tap_until("btn_start", [this] { return app_.scene_name() == "game"; }, 600, index::STAGE_SELECT);
        !started)
      return started;
    int turned = 0;
    const bool ended = run_until([&] {
      const auto* flip = popups.is_show(index::REWARD_GACHA)
                             ? dynamic_cast<ns_reward::reward_gacha*>(popups.get_item(index::REWARD_GACHA))
                             : nullptr;
      if (const ns_reward::reward_item* card = flip ? flip->card(std::min(turned, 1)) : nullptr)
        turned += static_cast<bool>(tap("obj_graphic", card->owner()));
      return in_done() || popups.is_show(index::GAME_RESULT_FAIL);
    }, 60 * 60 * 8, 1);
    if (!ended) return ::testing::AssertionFailure() << app_.scene_name() << ", cards turned: " << turned;
    if (popups.is_show(index::GAME_RESULT_FAIL)) return ::testing::AssertionFailure() << "stage " << in_stage << " is lost";
    return ::testing::AssertionSuccess();
  }

  // The wheel over a list, a notch a frame, until its last record has an
  // item wholly inside the list's view; that item's object, or null (a
  // failure when the last record shows before any scrolling).
  template <class List>
  engine::game_object* wheel_to_last(const List& in_list) {
    if (in_list.data_count() > 0 && shown_item(in_list, in_list.data_count() - 1) != nullptr)
      ADD_FAILURE() << "the last entry shows before any scrolling";
    return wheel_to(in_list, in_list.data_count() - 1);
  }
  // The same for the record at in_at, wherever it stands (no wheel when it shows already).
  template <class List>
  engine::game_object* wheel_to(const List& in_list, int in_at) {
    engine::screen_rect view;
    if (in_at < 0 || in_at >= in_list.data_count() || !engine::screen_bounds_of(*in_list.owner(), view)) return nullptr;
    engine::input::feed_pointer(view.centre());
    for (int notch = 0; notch < 60 && shown_item(in_list, in_at) == nullptr; ++notch) {
      engine::input::feed_wheel(-1.0f);  // toward the player: later rows
      settle(1);
    }
    settle(10);
    return shown_item(in_list, in_at);
  }
  // The object of the record's item when it stands wholly inside the list's view; null otherwise.
  template <class List>
  static engine::game_object* shown_item(const List& in_list, int in_at) {
    engine::screen_rect view, box;
    auto* item = in_list.GetItemType(in_at);
    if (item == nullptr || !engine::screen_bounds_of(*in_list.owner(), view) ||
        !engine::screen_bounds_of(*item->owner(), box))
      return nullptr;
    return box.bottom >= view.bottom - 1.0f && box.top <= view.top + 1.0f ? item->owner() : nullptr;
  }

  engine::app app_;
  std::unique_ptr<devserver::server> server_;
};

}  // namespace e2e_support
