// Every screen a person can reach, looked at as a person would use it, in
// the reference window and in the small one, by a player who owns enough to
// fill every list (sweep_rich_player.h): in the composed client the lobby's
// and the map's HUDs, then on the world map
// each popup the client can open, opened and let settle, and again after a
// tap on each of its tabs (each tab shows that it was tapped). On each: the
// checks on its objects (screen_check.h) and on what a frame draws of them
// (drawn_check.h); each switch shows its change when tapped; a drop-down a
// tap reaches opens on a tap, every item of its open list is reached by a
// tap, and the item tapped closes the list and shows as the choice; a popup
// with a close button closes when it is tapped. A popup whose opener needs
// a state of its own (SWEPT_APART) is looked at the same way in a test of
// its own. The faults found are compared with the table of those known
// today (screen_sweep_known.h).
//
// SWEEP_PRINT=1 prints every fault found as a row of that table.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_screen.h"
#include "frame/scene_enum.h"
#include "network/platform_types.h"
#include "network/user_account_links.h"
#include "scene_registration.h"
#include "sweep_fixture.h"
#include "sweep_openers.h"
#include "sweep_rich_player.h"
#include "support/tap.h"
#include "ui/dropdown_list.h"
#include "ui/list_view_controller_base.h"
#include "ui/list_view_item.h"
#include "ui/notice_mgr.h"
#include "ui/option.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "ui/tab_abstract.h"
#if CLIENT_TOOLS
#include "tools/map_tool/scene_map_tool.h"
#endif

namespace {

using index = ns_popup::popup_enum::index;
using engine::game_object;
using namespace e2e_support::sweep;

// Frames a popup is given to appear and finish its fade-in, and to go.
constexpr int OPEN_FRAMES = 60;
constexpr int CLOSE_FRAMES = 30;

class screen_sweep_test : public e2e_support::sweep::sweep_fixture {
 protected:
  static std::string popup_name(index in_index) {
    return ns_popup::popup_mgr::instance().popup_info_table().get_filename(in_index);
  }
  static bool settled(index in_index) {
    ns_popup::popup* p = ns_popup::popup_mgr::instance().get_item(in_index);
    return p != nullptr && !p->did_click();
  }
  // A popup shown since the list was taken, NONE when none.
  static index newly_shown(const std::vector<index>& in_before) {
    for (const index each : ns_popup::popup_mgr::instance().index_list())
      if (ns_popup::popup_mgr::instance().is_show(each) &&
          std::find(in_before.begin(), in_before.end(), each) == in_before.end())
        return each;
    return index::NONE;
  }
  static std::vector<index> shown_now() {
    std::vector<index> shown;
    for (const index each : ns_popup::popup_mgr::instance().index_list())
      if (ns_popup::popup_mgr::instance().is_show(each)) shown.push_back(each);
    return shown;
  }

  // The map's controls that open popups, tapped as a person taps them (the
  // bottom menu, the HUD's buttons, the nodes in reach, then stage 0's node,
  // dragged into reach); each popup that opens is looked at. Their popups are
  // thereby opened by their real openers.
  void open_by_map_taps() {
    std::vector<engine::ref<game_object>> controls;
    for (const auto& obj : app_.world().objects())
      // The filter's face opens a list whose background catcher takes the taps meant for what lies beside it.
      if (obj->active_in_hierarchy() && obj->get_component<engine::button>() != nullptr && obj->name() != "btn_lobby" &&
          obj->name() != "map_filter" && !is_under_popup_layer(*obj))
        controls.emplace_back(obj.get());
    for (const engine::ref<game_object>& each : controls) {
      game_object* control = each.get();
      engine::vec2 centre;
      if (control == nullptr || !test_support::reachable(*control, centre)) continue;
      const std::vector<index> before = shown_now();
      test_support::press_at(centre, tap_step());
      if (!look_at_opened(before, test_support::path_of(control))) return;
    }
    const std::vector<index> before = shown_now();
    ASSERT_TRUE(tap_node(0));
    look_at_opened(before, "stage 0's node");
  }
  // The popup a tap opened, looked at unless it was; then everything closed.
  // False when the tap left the map.
  bool look_at_opened(const std::vector<index>& in_before, const std::string& in_tapped) {
    index opened = index::NONE;
    run_until([&] { return (opened = newly_shown(in_before)) != index::NONE && settled(opened); }, OPEN_FRAMES * 3, 1);
    if (opened != index::NONE && settled(opened) && !looked_.contains(opened)) {
      settle(2);
      look_at_shown(opened);
    }
    close_everything();
    if (app_.scene_name() == "map") return true;
    ADD_FAILURE() << in_tapped << " left the map for " << app_.scene_name();
    return false;
  }
  static bool is_under_popup_layer(const game_object& in_obj) {
    const std::vector<const game_object*> layers = popup_layers();
    for (const game_object* o = &in_obj; o != nullptr; o = o->parent())
      if (std::find(layers.begin(), layers.end(), o) != layers.end()) return true;
    return false;
  }

  // Opens the popup through its entry point, else as the manager is asked to
  // by an opener with no parameters of its own; the reason when it does not appear.
  std::string open_by_show(index in_index) {
    bool shown = false;
    if (!e2e_support::sweep::open_as_in_play(in_index, shown))
      shown = ns_popup::popup_mgr::instance().show(in_index, std::make_shared<std::vector<std::any>>());
    if (!shown) return "the manager refuses to show it";
    if (!run_until([in_index] { return settled(in_index); }, OPEN_FRAMES, 0))
      return "it refuses an empty parameter list";
    settle(2);
    return "";
  }
  void look_at_popup(index in_index) {
    if (looked_.contains(in_index) || e2e_support::sweep::is_swept_apart(in_index)) return;
    const std::string screen = "popup " + std::to_string(static_cast<int>(in_index));
    const std::string why = open_by_show(in_index);
    const char* listed = e2e_support::sweep::not_opened_reason(in_index);
    if (!why.empty()) {
      if (listed == nullptr) ADD_FAILURE() << screen << " (" << popup_name(in_index) << ") could not be opened: " << why;
      if (listed == nullptr && std::getenv("SWEEP_PRINT") != nullptr)
        std::cout << "    {" << static_cast<int>(in_index) << ", \"" << why << "\"},  // " << popup_name(in_index) << "\n";
      unopened_.push_back(screen + " " + popup_name(in_index) + ": " + (listed ? listed : why));
      close_everything();
      return;
    }
    if (listed != nullptr) ADD_FAILURE() << screen << " (" << popup_name(in_index) << ") opens now: delete its row in NOT_OPENED";
    look_at_shown(in_index);
    close_everything();
  }
  void look_at_shown(index in_index) {
    looked_.insert(in_index);
    // A toast (an earlier screen's, or this one's own on opening) covers what lies under it for its two
    // seconds: a person reads the screen once it is gone.
    if (in_index != index::NOTICE) toast_gone();
    const std::string screen = "popup " + std::to_string(static_cast<int>(in_index));
    game_object* root = ns_popup::popup_mgr::instance().get_item(in_index)->owner();
    std::vector<fault> faults = look_at_screen(*root);
    check_dropdowns(screen + " " + popup_name(in_index), *root, faults);
    look_at_switches(*root, faults);
    check_inputs(*root, {tap_step(), [this]() -> const engine::window::frame_record& { return painter().paint(app_); }},
                 faults);
    look_at_tabs(in_index, *root, faults);
    for (const char* part : e2e_support::sweep::selection_parts(in_index)) look_at_selection(in_index, part, *root, faults);
    check_close(in_index, *root, faults);
    record(screen + " " + popup_name(in_index), std::move(faults));
  }
  // Each tab a tap reaches shows its part, which is looked at in turn (a
  // part shown only after a tap, such as the stage select's formation
  // editor, is otherwise never seen); a popup a tab opens is closed again.
  // A tab on the part of another (the stage panel's reward and enemy tabs
  // under the stage tab) is reached by tapping that one again.
  void look_at_tabs(index in_index, game_object& in_root, std::vector<fault>& io_faults) {
    std::vector<engine::ref<game_object>> tabs;
    for (const tab_abstract* tab : in_root.get_components_in_children<tab_abstract>(true)) tabs.emplace_back(tab->owner());
    for (const engine::ref<game_object>& each : tabs) {
      if (!each || !ns_popup::popup_mgr::instance().is_show(in_index) || !reach_by_tabs(*each, tabs)) continue;
      const std::vector<index> before = shown_now();
      tap_shows_change(*each, path_under(*each, &in_root), io_faults);
      if (close_opened_since(before)) settle(CLOSE_FRAMES);
      for (fault& f : look_at_screen(in_root)) add_once(io_faults, f.key, f.detail);
    }
  }
  // The tab is reached, at once or after a tap on another of the screen's tabs.
  bool reach_by_tabs(const game_object& in_tab, const std::vector<engine::ref<game_object>>& in_tabs) {
    engine::vec2 centre;
    std::string why;
    const auto reached = [&] { return test_support::check_reach(in_tab, centre, why) == test_support::reach::ok; };
    if (reached()) return true;
    for (const engine::ref<game_object>& other : in_tabs) {
      engine::vec2 at;
      if (!other || other.get() == &in_tab || test_support::check_reach(*other, at, why) != test_support::reach::ok) continue;
      const std::vector<index> before = shown_now();
      test_support::press_at(at, tap_step());
      settle(5);
      if (close_opened_since(before)) settle(CLOSE_FRAMES);
      if (reached()) return true;
    }
    return false;
  }
  // A screen whose list shows the detail of the item a person taps (the
  // equipment screen's item, the card screen's card): the second item of
  // its first list a tap reaches (after a tap on the tab that shows it, if
  // need be) tapped, the screen looked at again.
  void look_at_selection(index in_index, const char* in_part, game_object& in_root, std::vector<fault>& io_faults) {
    const game_object* under = in_root.find_child(in_part);
    if (under == nullptr || !ns_popup::popup_mgr::instance().is_show(in_index)) return;
    // What a tab opened late (the equipment screen's making tab opens the smithy) is closed first.
    std::vector<index> others = shown_now();
    std::erase(others, in_index);
    if (!others.empty() && ns_popup::popup_mgr::instance().remove_item(others)) settle(CLOSE_FRAMES);
    engine::vec2 centre;
    bool reached = second_list_item(*under, centre);
    for (const tab_abstract* tab : in_root.get_components_in_children<tab_abstract>(true)) {
      engine::vec2 at;
      std::string why;
      if (reached) break;
      if (test_support::check_reach(*tab->owner(), at, why) != test_support::reach::ok) continue;
      test_support::press_at(at, tap_step());
      settle(5);
      reached = second_list_item(*under, centre);
    }
    if (!reached) {
      ADD_FAILURE() << "popup " << static_cast<int>(in_index) << ": no second item of a list under " << in_part << " to tap";
      return;
    }
    const std::vector<index> before = shown_now();
    test_support::press_at(centre, tap_step());
    settle(5);
    if (close_opened_since(before)) settle(CLOSE_FRAMES);
    for (fault& f : look_at_screen(in_root)) add_once(io_faults, f.key, f.detail);
  }
  // The centre of the second item a tap reaches of the first list under the
  // part that has one: the item itself, or the first button on it.
  static bool second_list_item(const game_object& in_part, engine::vec2& out_centre) {
    for (const auto* list : in_part.get_components_in_children<ListView::ListViewControllerBase>()) {
      if (!list->is_active_and_enabled()) continue;
      int seen = 0;
      for (const game_object* item : list->owner()->children())
        if (item->active_in_hierarchy() && item->get_component<ListView::ListViewItemBase>() != nullptr &&
            reaches_item(*item, out_centre) && ++seen == 2)
          return true;
    }
    return false;
  }
  static bool reaches_item(const game_object& in_item, engine::vec2& out_centre) {
    std::string why;
    if (test_support::check_reach(in_item, out_centre, why) == test_support::reach::ok) return true;
    for (const engine::button* each : in_item.get_components_in_children<engine::button>())
      if (test_support::check_reach(*each->owner(), out_centre, why) == test_support::reach::ok) return true;
    return false;
  }
  // The popup's objects and what a frame draws of them.
  std::vector<fault> look_at_screen(const game_object& in_root) {
    std::vector<fault> faults = screen_check({&in_root}, {}).run();
    for (fault& f : look_at_drawn({&in_root}, {}, true)) add_once(faults, f.key, f.detail);
    return faults;
  }
  // Each switch a tap reaches shows its change, tapped twice so that it ends as it began.
  void look_at_switches(game_object& in_root, std::vector<fault>& io_faults) {
    std::vector<engine::ref<game_object>> switches;
    for (const auto* each : in_root.get_components_in_children<option::menu_toggle>()) switches.emplace_back(each->owner());
    for (const engine::ref<game_object>& each : switches)
      for (int press = 0; press < 2 && each; ++press) tap_shows_change(*each, path_under(*each, &in_root), io_faults);
  }
  static bool close_opened_since(const std::vector<index>& in_before) {
    std::vector<index> opened;
    for (const index each : shown_now())
      if (std::find(in_before.begin(), in_before.end(), each) == in_before.end()) opened.push_back(each);
    return !opened.empty() && ns_popup::popup_mgr::instance().remove_item(opened);
  }
  static void collect_dropdowns(game_object& in_obj, std::vector<engine::ref<game_object>>& out_faces) {
    if (!in_obj.active_in_hierarchy()) return;
    const auto* list = in_obj.get_component<engine::dropdown>();
    if (list != nullptr && list->option_count() > 0 && in_obj.get_component<ns_ui::dropdown_list>() != nullptr)
      out_faces.emplace_back(&in_obj);
    for (game_object* each : in_obj.children()) collect_dropdowns(*each, out_faces);
  }
  // Each drop-down a tap reaches (the control check reports one it does not), opened by a tap on its face.
  void check_dropdowns(const std::string& in_screen, game_object& in_root, std::vector<fault>& io_faults) {
    std::vector<engine::ref<game_object>> faces;
    collect_dropdowns(in_root, faces);
    for (const engine::ref<game_object>& face : faces) {
      engine::vec2 centre;
      std::string why;
      if (!face || test_support::check_reach(*face, centre, why) != test_support::reach::ok) continue;
      ++dropdowns_tapped_[in_screen];
      check_open_list(*face, path_under(*face, &in_root), centre, io_faults);
    }
  }
  // Every item of the open list is reached by a tap; the last one (the first
  // when the last is the choice already) is tapped: the list closes and the face shows it.
  void check_open_list(game_object& io_face, const std::string& in_path, engine::vec2 in_face,
                       std::vector<fault>& io_faults) {
    const engine::ref<engine::dropdown> list(io_face.get_component<engine::dropdown>());
    const engine::ref<ns_ui::dropdown_list> shown(io_face.get_component<ns_ui::dropdown_list>());
    test_support::press_at(in_face, tap_step());
    if (!run_until([&] { return shown && !shown->rows().empty(); }, CLOSE_FRAMES, 0)) {
      add_once(io_faults, "drop-down does not open: " + in_path, "tapped, no list shows");
      return;
    }
    const std::vector<engine::ref<game_object>> rows = shown->rows();
    std::vector<engine::vec2> centres(rows.size());
    std::string unreached;
    for (size_t i = 0; i < rows.size(); ++i) {
      std::string why;
      if (test_support::check_reach(*rows[i], centres[i], why) != test_support::reach::ok)
        unreached += "\n  item " + std::to_string(i) + ": " + why;
    }
    // What the open list draws: its options' texts in their rows, legible and whole.
    if (game_object* options = rows.empty() || !rows.front() ? nullptr : rows.front()->parent())
      for (fault& f : look_at_drawn({options}, {}, false))
        add_once(io_faults, f.key + " (in the list of " + in_path + ")", f.detail);
    if (!unreached.empty()) {
      add_once(io_faults, "drop-down items out of reach: " + in_path, unreached);
      test_support::press_at(in_face, tap_step());  // the face again closes the list
      return;
    }
    const int last = static_cast<int>(rows.size()) - 1;
    const int pick = list->value() == last ? 0 : last;
    const std::string choice = list->options()[static_cast<size_t>(pick)];
    test_support::press_at(centres[static_cast<size_t>(pick)], tap_step());
    if (!run_until([&] { return !shown || shown->rows().empty(); }, CLOSE_FRAMES, 0))
      add_once(io_faults, "drop-down stays open after a pick: " + in_path, "item " + std::to_string(pick) + " tapped");
    const std::string caption = list && list->caption_text() ? list->caption_text()->get_text() : "";
    if (list && (list->value() != pick || caption != choice))
      add_once(io_faults, "drop-down does not show the pick: " + in_path,
               "picked \"" + choice + "\", shows \"" + caption + "\" (value " + std::to_string(list->value()) + ")");
  }
  // The popup's own close button, when it has one a tap reaches, closes it;
  // the terms' close is the back key, which asks whether to quit.
  void check_close(index in_index, const game_object& in_root, std::vector<fault>& io_faults) {
    game_object* button = nullptr;
    engine::vec2 centre;
    if (!test_support::find_reachable("btn_close", &in_root, button, centre)) return;
    test_support::press_at(centre, tap_step());
    const bool closed = run_until(
        [in_index] {
          const ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
          return in_index == index::SERVICE_TERMS ? popups.is_show(index::EXIT_CONFIRM) : !popups.is_show(in_index);
        },
        CLOSE_FRAMES, 0);
    if (!closed) io_faults.push_back({"close does not close: " + path_under(*button, &in_root), "tapped, the popup stays"});
  }
  void close_everything() {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    const std::vector<index> shown = popups.index_list();
    popups.remove_item(shown);
    settle(2);
  }

  std::vector<std::string> unopened_;
  std::set<index> looked_;
  std::map<std::string, int> dropdowns_tapped_;
};

// The sweep in one window size.
class screen_sweep_in_window : public screen_sweep_test, public ::testing::WithParamInterface<engine::vec2> {};

TEST_P(screen_sweep_in_window, every_control_of_every_screen_is_reachable) {
  use_window(GetParam());
  // Stage 4 cleared: the arena's and the tower's places are open.
  ASSERT_TRUE(script_basic_info("|0|12|11|40|1|1|1|-1|end|", "|0|12|11|40|1|1|1|-1|4|3|2|-1|end|"));
  ASSERT_TRUE(reached_scene("lobby"));
  look_at_hud("lobby");
  ASSERT_TRUE(to_the_map());
  close_everything();
  e2e_support::sweep::rich::fill_the_player();
  look_at_hud("map");
  open_by_map_taps();
  for (int i = 0; i < ns_popup::popup_enum::to_int(index::END); ++i) {
    look_at_popup(static_cast<index>(i));
    if (app_.scene_name() != "map") {
      ADD_FAILURE() << "popup " << i << " (" << popup_name(static_cast<index>(i)) << ") left the map for "
                    << app_.scene_name();
      break;
    }
  }
  compare_with_known();
  std::string unopened;
  for (const std::string& line : unopened_) unopened += "\n  " + line;
  std::cout << "popups not opened:" << unopened << "\n";
  std::cout << "drop-downs opened and picked from:";
  for (const auto& [screen, count] : dropdowns_tapped_) std::cout << "\n  " << screen << ": " << count;
  std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(windows, screen_sweep_in_window, e2e_support::sweep::WINDOWS, e2e_support::sweep::window_name);

// The account screen of a player whose game account is linked to an e-mail
// account (the devserver's login answers it): its password button opens the
// check of the current password.
TEST_F(screen_sweep_test, the_password_check_of_an_e_mail_account) {
  server_->set_state("email", e2e_support::sweep::misc::EMAIL);
  ASSERT_TRUE(open_account_manage());
  ASSERT_TRUE(shown_and_settled(index::ACCOUNT_MANAGE));
  ASSERT_TRUE(tap(index::ACCOUNT_MANAGE, "btn_pw_change"));
  ASSERT_TRUE(shown_and_settled(index::PW_CHANGE_VERIFY));
  settle(2);
  look_at_shown(index::PW_CHANGE_VERIFY);
  compare_with_known();
}

// The login choice as a pure PC build shows it: its e-mail sign-in finds
// the saved account refused and asks how to log in. This build signs in
// through the platform account service and never shows it.
TEST_F(screen_sweep_test, the_login_choice_of_a_pure_pc_sign_in) {
  // The build's answer comes back however the test ends.
  struct pure_pc_sign_in {
    ns_network::user_account_links& links = ns_network::user_account_links::instance();
    const std::function<bool()> build = links.is_pure_pc;
    pure_pc_sign_in() { links.is_pure_pc = [] { return true; }; }
    ~pure_pc_sign_in() { links.is_pure_pc = build; }
  } pure_pc;
  ASSERT_TRUE(reached_scene("lobby"));
  devserver::scripted_answer refused;
  refused.body = "0|0|-1";
  server_->script("user_account_login_auto_req", refused);
  ns_platform::type_none mail;
  EXPECT_EQ(mail.login(), 1);
  EXPECT_TRUE(run_until([] { return settled(index::LOGIN_SELECT); }, OPEN_FRAMES * 3, 1));
  if (settled(index::LOGIN_SELECT)) {
    settle(2);
    look_at_shown(index::LOGIN_SELECT);
    compare_with_known();
  }
  close_everything();
}

#if CLIENT_TOOLS
// The stage editor as `client --tool map` opens it, at the window size it
// asks for: its control panel's four summary buttons, each tapped.
TEST_F(screen_sweep_test, the_stage_editors_summaries) {
  constexpr std::pair<const char*, index> SUMMARIES[] = {{"btn_stage_reward", index::STAGE_REWARD_DEBUG},
                                                         {"btn_guild_stage_reward", index::GUILD_STAGE_REWARD_DEBUG},
                                                         {"btn_guild_buff", index::GUILD_BUFF_DEBUG},
                                                         {"btn_mining_reward", index::MINING_REWARD_DEBUG}};
  // The game's window size comes back however the test ends.
  struct editor_window {
    const engine::vec2 game = engine::screen_size();
    editor_window() { engine::set_screen_size({1860.0f, 900.0f}); }
    ~editor_window() { engine::set_screen_size(game); }
  } window;
  ASSERT_EQ(app_.load_scene(client::tool_scene("map")), 1);
  ASSERT_TRUE(reached_scene(std::string(ns_map_tool::SCENE_NAME)));
  settle(10);
  const engine::game_object* panel = engine::find(std::string(ns_map_tool::SCENE_NAME) + "/canvas/control");
  ASSERT_NE(panel, nullptr);
  for (const auto& [button, summary] : SUMMARIES) {
    SCOPED_TRACE(button);
    EXPECT_TRUE(tap(button, panel));
    if (!run_until([summary] { return settled(summary); }, OPEN_FRAMES * 3, 1)) {
      ADD_FAILURE() << "popup " << static_cast<int>(summary) << " does not show";
      continue;
    }
    settle(2);
    look_at_shown(summary);
    close_everything();
  }
  compare_with_known();
}
#endif

}  // namespace
