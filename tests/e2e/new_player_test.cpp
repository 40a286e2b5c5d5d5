// A new player's first minutes in the composed client on loopback: no uid,
// so the login sends them to the intro cinema battle (its make frames, the
// sweep at game speed 3, one long battle frame over two thresholds); its
// four talks are tapped through (the skill buttons on the hero bar, whose
// heroes summon at the tap, and the first card of the hand where the talk
// points), the first comic plays and the login scene follows, with the new
// player's stores empty; then the service terms, the new account and its
// nickname, the world map with the intro's records sent, its introduction,
// the hero pick, the soldier purchase (bought on the shop tab, placed in
// TIRN's first slot from the party tab, which the server is told), the
// first party's guide (stage 0, its party tab, TIRN's slots) and the battle
// start's guide (its talk over the stage select, the start, no party
// warning with the soldier placed), the stage 0 battle won and its clear
// result's next-stage guide; each guide's steps (what they ask of the screens and the map, and how long the
// timed ones last) are compared with their tables. The road goes on as the
// guides lead it: the map's slime dungeon guide, then the five stages off
// stage 0 whose clears start the card, hero, ring, hidden piece and recipe
// guides, each played by taps to its end; the road is played in the large
// and in the small window. A second test replays the
// intro from the world map for a player who owns twenty heroes and thirty
// cards, twice, to the same trace hash; others ask the intro's leave and
// skip questions.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/trace/battle_trace.h"
#include "battle/trace/battle_trace_feed.h"
#include "composed_client_fixture.h"
#include "tutorial_player.h"
#include "engine/window/frame_record.h"
#include "support/offscreen_painter.h"
#include "support/tap.h"
#include "engine/app.h"
#include "engine/platform_sign_in.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "engine/vec.h"
#include "frame/battle_enums.h"
#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/logic_enums.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "goods/reward_gacha.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_enum.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "parties/party_info_mgr.h"
#include "scene_registration.h"
#include "sweep_fixture.h"
#include "stories/comics/story_info_mgr.h"
#include "stories/comics/story_viewer.h"
#include "stories/scenes/cinema_intro/cinema_intro_states.h"
#include "stories/scenes/cinema_intro/scene_story_cinema_intro.h"
#include "stories/tutorials/cinema_intro_scripts.h"
#include "units/monster_enum.h"
#include "units/unit.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "support/loopback_devserver.h"
#include "support/offscreen_painter.h"
#include "support/loopback_transport.h"
#include "ui/popup_mgr.h"
#include "ui/scroll.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_mgr.h"

namespace {

using ns_tutorial::tutorial_enum;
using ns_tutorial::tutorial_mgr;
using popup_index = ns_popup::popup_enum::index;
using fields = test_support::sent_form;
using intro = ns_scene_story_cinema_intro::enums;
using monster = ns_unit::monster::monster_enum;

// The steps the first road's scripts take while they play, as lines
// "<tutorial>:<step> <what>": the state changes they raise (with their
// number, or the camera move's target and time), the world map's zoom and
// moves to a stage; and when each step began, in unscaled seconds.
class road_trace {
 public:
  using state = tutorial_enum::state;

  road_trace() {
    tutorial_mgr& tutorials = tutorial_mgr::instance();
    on_step_ = tutorials.event_tutorial_ui_reset.connect([this] { on_step(); });
    on_state_ = tutorials.event_state_change.connect([this](state::value in_state, const std::any& in_info) {
      on_state(in_state, in_info);
    });
    map::map_mgr& maps = map::map_mgr::instance();
    on_zoom_ = maps.event_zoom_set.connect([this](float in_ratio) { add("zoom " + number(in_ratio)); });
    on_move_ = maps.event_move_to_stage.connect([this](int32_t in_stage, float in_seconds) {
      add("to_stage " + std::to_string(in_stage) + " " + number(in_seconds));
    });
  }
  // The lines of one tutorial, in order.
  std::vector<std::string> lines_of(tutorial_enum::index in_index) const {
    std::vector<std::string> out;
    const std::string prefix = std::to_string(in_index) + ":";
    for (const std::string& line : lines_)
      if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
    return out;
  }
  // Seconds from the start of that step to the start of the next one; -1 when either was not seen.
  double length_of(tutorial_enum::index in_index, int32_t in_step) const {
    const auto start = starts_.find({in_index, in_step});
    const auto next = starts_.find({in_index, in_step + 1});
    return start == starts_.end() || next == starts_.end() ? -1.0 : next->second - start->second;
  }

 private:
  static std::string number(double in_value) {
    std::ostringstream out;
    out << in_value;
    return out.str();
  }
  static std::string name_of(state::value in_state) {
    static const std::map<state::value, const char*> NAMES{
        {state::UI_VISIBLE, "UI_VISIBLE"}, {state::STAGE_VISIBLE, "STAGE_VISIBLE"},
        {state::STAGE_MASK_ENABLE, "STAGE_MASK_ENABLE"}, {state::STAGE_MASK_TWEEN, "STAGE_MASK_TWEEN"},
        {state::FIND_HERO_MENU, "FIND_HERO_MENU"}, {state::FIND_STAGE, "FIND_STAGE"},
        {state::FIND_HERO_PICK_TAB, "FIND_HERO_PICK_TAB"}, {state::FIND_HERO_PICK_BTN, "FIND_HERO_PICK_BTN"},
        {state::FIND_HERO_PICK_AGAIN_BTN, "FIND_HERO_PICK_AGAIN_BTN"},
        {state::FIND_PICK_RESULT_CLOSE_BTN, "FIND_PICK_RESULT_CLOSE_BTN"},
        {state::FIND_MENU_CLOSE_BTN, "FIND_MENU_CLOSE_BTN"}, {state::FIND_SOLDIER_MENU, "FIND_SOLDIER_MENU"},
        {state::FIND_SOLDIER_NORMAL_BUY_TAB, "FIND_SOLDIER_NORMAL_BUY_TAB"},
        {state::FIND_SOLDIER_BUY_BTN, "FIND_SOLDIER_BUY_BTN"}, {state::FIND_SOLDIER_PARTY_TAB, "FIND_SOLDIER_PARTY_TAB"},
        {state::FIND_SOLDIER_REPLACE_BTN, "FIND_SOLDIER_REPLACE_BTN"},
        {state::FIND_SOLDIER_REPLACE_SELECT_BTN, "FIND_SOLDIER_REPLACE_SELECT_BTN"},
        {state::FIND_PARTY_TAB, "FIND_PARTY_TAB"}, {state::FIND_HERO_INVEN, "FIND_HERO_INVEN"},
        {state::FIND_HERO_EQUIP_BTN, "FIND_HERO_EQUIP_BTN"}, {state::FIND_BATTLE_BTN, "FIND_BATTLE_BTN"},
        {state::FIND_RESULT_NEXT_STAGE_BTN, "FIND_RESULT_NEXT_STAGE_BTN"},
        {state::CRYSTAL_SHOW, "CRYSTAL_SHOW"}, {state::UNIT_SHOW, "UNIT_SHOW"},
        {state::FIND_CRYSTAL_POS, "FIND_CRYSTAL_POS"}, {state::MOVE_CAMERA, "MOVE_CAMERA"},
        {state::MAP_INTRO_OBJECT_MAKE, "MAP_INTRO_OBJECT_MAKE"}, {state::MAP_INTRO_OBJECT_REMOVE, "MAP_INTRO_OBJECT_REMOVE"}};
    const auto found = NAMES.find(in_state);
    return found != NAMES.end() ? found->second : "state " + std::to_string(in_state);
  }
  // A number, a flag, or the camera move's target and time: the target is
  // named "found" when it is the position the crystal find before it reported.
  std::string value_of(state::value in_state, const std::any& in_info) const {
    if (const auto* n = std::any_cast<int32_t>(&in_info)) return " " + std::to_string(*n);
    if (const auto* b = std::any_cast<bool>(&in_info)) return *b ? " true" : " false";
    if (const auto* f = std::any_cast<float>(&in_info)) return " " + number(*f);
    const auto* list = std::any_cast<logic::enums::obj_list>(&in_info);
    if (in_state != state::MOVE_CAMERA || list == nullptr || !*list || (*list)->size() != 2) return {};
    const auto* to = std::any_cast<engine::vec2>(&(**list)[0]);
    const auto* time = std::any_cast<float>(&(**list)[1]);
    if (to == nullptr || time == nullptr) return " ?";
    const bool found = to->x == crystal_found_.x && to->y == crystal_found_.y;
    return (found ? std::string(" found ") : " (" + number(to->x) + "," + number(to->y) + ") ") + number(*time);
  }
  void on_state(state::value in_state, const std::any& in_info) {
    if (!tutorial_mgr::instance().is_playing({tutorial_enum::NONE})) return;  // the screens' own changes
    if (in_state == state::FIND_CRYSTAL_POS) remember_crystal(in_info);
    add(name_of(in_state) + value_of(in_state, in_info));
  }
  // The place of the crystal the find asks for, which the intro answers with.
  void remember_crystal(const std::any& in_info) {
    const auto* n = std::any_cast<int32_t>(&in_info);
    const engine::game_object* map = engine::find("scene_map");
    const engine::game_object* props = map ? find_named(*map, "crystal") : nullptr;
    if (n == nullptr || props == nullptr || *n < 0 || static_cast<size_t>(*n) >= props->children().size()) return;
    const auto* rect = props->children()[static_cast<size_t>(*n)]->get_component<engine::rect_transform>();
    if (rect) crystal_found_ = rect->anchored_position();
  }
  static const engine::game_object* find_named(const engine::game_object& in_root, std::string_view in_name) {
    for (const engine::game_object* child : in_root.children()) {
      if (child->name() == in_name) return child;
      if (const engine::game_object* deeper = find_named(*child, in_name)) return deeper;
    }
    return nullptr;
  }
  void on_step() {
    const tutorial_mgr& tutorials = tutorial_mgr::instance();
    starts_.emplace(std::pair{tutorials.current_type(), tutorials.current_step()}, engine::current_time().unscaled_time);
  }
  void add(const std::string& in_what) {
    const tutorial_mgr& tutorials = tutorial_mgr::instance();
    if (!tutorials.is_playing({tutorial_enum::NONE})) return;
    lines_.push_back(std::to_string(tutorials.current_type()) + ":" + std::to_string(tutorials.current_step()) + " " + in_what);
  }

  std::vector<std::string> lines_;
  std::map<std::pair<int32_t, int32_t>, double> starts_;
  engine::vec2 crystal_found_{-1.0e9f, -1.0e9f};
  subscription on_step_, on_state_, on_zoom_, on_move_;
};

class new_player : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    server_ = test_support::start_loopback_devserver(test_support::PLAYER_MODE);
    ASSERT_TRUE(server_);
    ASSERT_EQ(lib_network::network_settings::instance().set_account_base(server_->base_url() + "/varo"), 1);
    game_info_mgr::instance().set_uid("");
    engine::local_sign_in().reset();
    // A fresh data folder: nothing seen or finished (earlier tests leave their player's marks).
    ns_story::story_info_mgr::instance().reset();
    ns_tutorial::tutorial_info_mgr::instance().reset();
    ns_unit::hero::hero_info_mgr_my::instance().reset();
    ns_card::card_info_mgr_my::instance().reset();
    ns_party::party_info_mgr_my::instance().reset();
    ns_card_equip::card_equip_info_mgr_my::instance().reset();
    client::compose(app_);
    player_.look_at_masks_offscreen(app_);
  }
  void TearDown() override {
    EXPECT_EQ(player_.mask_faults(), std::vector<std::string>{});
    composed_client_test::TearDown();
  }
  void start() { ASSERT_EQ(app_.load_scene(client::FIRST_SCENE), 1); }
  // The paths of what the frame draws of the map intro's props.
  std::vector<std::string> intro_parts_drawn() {
    if (!painter_) painter_ = std::make_unique<test_support::offscreen_painter>();
    std::vector<std::string> found;
    for (const engine::window::drawn& each : painter_->paint(app_).items)
      for (const engine::game_object* o = each.object; o != nullptr; o = o->parent())
        if (o->name() == "crystal" || o->name() == "unit_list") {
          found.push_back(test_support::path_of(each.object));
          break;
        }
    return found;
  }
  std::unique_ptr<test_support::offscreen_painter> painter_;

  std::vector<fields> sent(const std::string& in_name) const { return test_support::sent_forms(*server_, in_name); }
  static std::string value_of(const fields& in_form, const std::string& in_key) {
    for (const auto& [key, value] : in_form)
      if (key == in_key) return value;
    return "<none>";
  }
  void frames(int in_count) { run_until([] { return false; }, in_count); }

  static bool playing(tutorial_enum::index in_index) { return e2e_support::tutorial_player::playing(in_index); }
  // Runs the tutorial as a player would (e2e_support::tutorial_player).
  bool play(tutorial_enum::index in_index, int in_max_frames) { return player_.play(in_index, in_max_frames); }
  static ns_scene_story_cinema_intro::state_battle* battle_state() {
    engine::game_object* root = engine::find("story_cinema_intro");
    auto* scene = root ? root->get_component<ns_scene_story_cinema_intro::scene_story_cinema_intro>() : nullptr;
    return scene ? dynamic_cast<ns_scene_story_cinema_intro::state_battle*>(scene->get_state(intro::BATTLE)) : nullptr;
  }
  static int intro_state() {
    engine::game_object* root = engine::find("story_cinema_intro");
    auto* scene = root ? root->get_component<ns_scene_story_cinema_intro::scene_story_cinema_intro>() : nullptr;
    auto* brain = scene ? scene->brain_concrete() : nullptr;
    return brain ? brain->current_state_type() : intro::NONE;
  }
  static int enemy_count() {
    const ns_team::team_abstract* enemy = battle_mgr::instance().enemy_team();
    return enemy ? static_cast<int>(enemy->get_unit_index_list().size()) : 0;
  }
  // The talks in order; `in_before_talk_4` runs once the third has ended.
  void play_intro(const std::function<void()>& in_before_talk_4 = {}) {
    ASSERT_TRUE(run_until([] { return playing(tutorial_enum::STORY_CINEMA_INTRO_1); }, 60 * 20));
    // Walked to its last step: the hero bar and the card hand reported the
    // skill buttons and the first card, and their taps moved the talk on.
    std::vector<std::pair<int32_t, int32_t>> skill_uses;  // hero, step
    const subscription on_use = ns_unit::hero::hero_mgr::instance().event_skill_use.connect(
        [&](ns_team::team_enum::team_type, int32_t in_hero) {
          skill_uses.emplace_back(in_hero, tutorial_mgr::instance().current_step());
        });
    ASSERT_TRUE(play(tutorial_enum::STORY_CINEMA_INTRO_1, 60 * 60));
    EXPECT_EQ(player_.last_step(), 28);
    // Each tapped skill fires at its tap: LENA's slime king, ELENA's four dwarves.
    EXPECT_EQ(skill_uses, (std::vector<std::pair<int32_t, int32_t>>{{ns_unit::hero::hero_enum::LENA, 17},
                                                                    {ns_unit::hero::hero_enum::ELENA, 22}}));
    EXPECT_EQ(summons_of(ns_unit::hero::hero_enum::LENA, monster::SLIME_KING), 1);
    EXPECT_EQ(summons_of(ns_unit::hero::hero_enum::ELENA, monster::DWARF), 4);
    for (tutorial_enum::index talk : {tutorial_enum::STORY_CINEMA_INTRO_2, tutorial_enum::STORY_CINEMA_INTRO_3,
                                      tutorial_enum::STORY_CINEMA_INTRO_4}) {
      if (talk == tutorial_enum::STORY_CINEMA_INTRO_4 && in_before_talk_4) in_before_talk_4();
      ASSERT_TRUE(run_until([&] { return playing(talk); }, 60 * 30)) << talk;
      ASSERT_TRUE(play(talk, 60 * 60)) << talk;
    }
  }
  // My side's living monsters of that index that the hero made.
  static int summons_of(int32_t in_hero, int32_t in_monster) {
    const ns_unit::unit* maker = ns_tutorial::find_my_hero(in_hero);
    if (maker == nullptr) return -1;
    const std::vector<ns_unit::unit*> units = ns_tutorial::my_living_units();
    return static_cast<int>(std::count_if(units.begin(), units.end(), [&](const ns_unit::unit* in_unit) {
      return in_unit->unit_type() == ns_unit::unit_enum::MONSTER && in_unit->index() == in_monster &&
             in_unit->maker_id() == maker->id();
    }));
  }
  // One frame from 18.9 to 19.6 s of battle: the summoned monsters die in it,
  // the fourth talk starts on the next frame (both thresholds are kept).
  void one_long_frame_over_19_and_19_5() {
    ns_scene_story_cinema_intro::state_battle* battle = battle_state();
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(run_until([&] { return battle->time() >= 18.9f - FRAME; }, 60 * 10));
    EXPECT_EQ(battle->fired_count(), 3);
    app_.step(19.6f - battle->time());
    EXPECT_EQ(battle->fired_count(), 4);
    EXPECT_FALSE(tutorial_mgr::instance().is_playing({tutorial_enum::STORY_CINEMA_INTRO_4}));
    for (ns_unit::unit* each : ns_tutorial::my_living_units())
      EXPECT_NE(each->unit_type(), ns_unit::unit_enum::MONSTER) << each->index();
    app_.step(FRAME);
    EXPECT_EQ(battle->fired_count(), 5);
    EXPECT_TRUE(tutorial_mgr::instance().is_playing({tutorial_enum::STORY_CINEMA_INTRO_4}));
  }
  void close_first_comic() {
    ns_story::story_viewer* viewer = nullptr;
    ASSERT_TRUE(run_until([&] {
      viewer = dynamic_cast<ns_story::story_viewer*>(ns_popup::popup_mgr::instance().get_item(popup_index::STORY_VIEWER));
      return viewer && viewer->story() && !viewer->did_click();
    }));
    for (int32_t page = 1; page < viewer->story()->page_count(); ++page) {
      ASSERT_TRUE(tap("btn_next", viewer->owner())) << page;
    }
    ASSERT_TRUE(tap("btn_start", viewer->owner()));
  }

  // The return path from the login: the service terms, a new account, its
  // first nickname, and the world map.
  ::testing::AssertionResult make_account(const char* in_nickname) {
    const auto shown = [](popup_index in_popup) {
      return [in_popup] { return ns_popup::popup_mgr::instance().is_show(in_popup); };
    };
    if (!run_until(shown(popup_index::SERVICE_TERMS), 1200)) return ::testing::AssertionFailure() << "no service terms";
    frames(30);
    for (const char* control : {"check_service_terms", "check_personal_info", "btn_confirm"})
      if (auto tapped = tap(popup_index::SERVICE_TERMS, control); !tapped) return tapped;
    if (!run_until(shown(popup_index::NICKNAME_MAKE), 1200)) return ::testing::AssertionFailure() << "no nickname popup";
    frames(30);
    press_key(engine::key_code::tab);  // the name field takes the focus
    if (!type_text(in_nickname)) return ::testing::AssertionFailure() << "the nickname cannot be typed";
    // Confirmed before the typing check's delay ran out: the check outlives the popup.
    frames(20);
    if (auto tapped = tap(popup_index::NICKNAME_MAKE, "btn_confirm"); !tapped) return tapped;
    if (!reached_scene("map")) return ::testing::AssertionFailure() << "at " << app_.scene_name() << ", not the map";
    return ::testing::AssertionSuccess();
  }

  // The battle that runs played on: any other guide that plays meanwhile
  // (the battle's own) played to its end and the flip's two cards tapped,
  // until that guide plays over the clear result.
  ::testing::AssertionResult battle_until_playing(tutorial_enum::index in_index) {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    int turned = 0;
    const bool ended = run_until([&] {
      const tutorial_mgr& tutorials = tutorial_mgr::instance();
      if (tutorials.current_state() == tutorial_mgr::PLAYING && tutorials.current_type() != in_index) {
        EXPECT_TRUE(play(tutorials.current_type(), 60 * 60)) << tutorials.current_type();
      }
      const auto* flip = popups.is_show(popup_index::REWARD_GACHA)
                             ? dynamic_cast<ns_reward::reward_gacha*>(popups.get_item(popup_index::REWARD_GACHA))
                             : nullptr;
      if (const ns_reward::reward_item* card = flip ? flip->card(std::min(turned, 1)) : nullptr)
        turned += static_cast<bool>(tap("obj_graphic", card->owner()));
      return playing(in_index) || popups.is_show(popup_index::GAME_RESULT_FAIL);
    }, 60 * 60 * 8, 1);
    if (!ended)
      return ::testing::AssertionFailure() << "guide " << in_index << " never plays in " << app_.scene_name()
                                           << " (clear result " << popups.is_show(popup_index::GAME_RESULT_CLEAR)
                                           << ", guide " << tutorial_mgr::instance().current_type() << " in state "
                                           << tutorial_mgr::instance().current_state() << ", cards turned " << turned << "))";
    if (popups.is_show(popup_index::GAME_RESULT_FAIL)) return ::testing::AssertionFailure() << "the stage is lost";
    if (!popups.is_show(popup_index::GAME_RESULT_CLEAR)) return ::testing::AssertionFailure() << "no clear result under it";
    return ::testing::AssertionSuccess();
  }
  // The open stage select's start tapped: its battle begins.
  ::testing::AssertionResult start_from_the_select() {
    if (!shown_and_settled(popup_index::STAGE_SELECT)) return ::testing::AssertionFailure() << "no stage select";
    if (auto tapped = tap(popup_index::STAGE_SELECT, "btn_start"); !tapped) return tapped;
    return battle_begun();
  }
  // The battle a select's start asked for begins (over a clear result, in
  // the same scene); a party warning that asks first is answered with its
  // own start, as a player who goes on anyway does.
  ::testing::AssertionResult battle_begun() {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    const auto begun = [&] {
      return app_.scene_name() == "game" && !popups.is_show(popup_index::STAGE_SELECT) &&
             !popups.is_show(popup_index::GAME_RESULT_CLEAR);
    };
    if (!run_until([&] { return begun() || popups.is_show(popup_index::PARTY_WARNING); }, 600))
      return ::testing::AssertionFailure() << "the battle does not begin";
    if (popups.is_show(popup_index::PARTY_WARNING)) {
      if (!shown_and_settled(popup_index::PARTY_WARNING)) return ::testing::AssertionFailure() << "the warning stays busy";
      if (auto tapped = tap(popup_index::PARTY_WARNING, "btn_start"); !tapped) return tapped;
    }
    if (!run_until(begun, 600)) return ::testing::AssertionFailure() << "the battle does not begin after the warning";
    return ::testing::AssertionSuccess();
  }
  // The guide plays (within a few seconds) and is played to its last step.
  void play_guide(tutorial_enum::index in_index, int32_t in_last_step) {
    ASSERT_TRUE(run_until([&] { return playing(in_index); }, 600)) << in_index;
    ASSERT_TRUE(play(in_index, 60 * 120)) << in_index << " stays at step " << player_.last_step();
    EXPECT_EQ(player_.last_step(), in_last_step) << in_index;
  }
  // The road the guides lead on from stage 0's first clear: the map, whose
  // slime dungeon guide opens that dungeon's select; then the stages off
  // stage 0 whose clears' rewards start the reward guides, each guide's
  // next-stage button opening the next one's select, the last one's recipe
  // leading back to the map.
  void play_the_reward_guides_road() {
    ASSERT_TRUE(shown_and_settled(popup_index::COMMON_CONFIRM_POPUP)) << "stage 0 branches: the question leads to the map";
    ASSERT_TRUE(tap(popup_index::COMMON_CONFIRM_POPUP, "btn_confirm"));
    ASSERT_TRUE(reached_scene("map")) << app_.scene_name();
    play_guide(tutorial_enum::DUNGEON_SLIME, 5);
    ASSERT_TRUE(shown_and_settled(popup_index::DUNGEON_SELECT));
    press_key(engine::key_code::escape);  // the select has no close button of its own
    ASSERT_TRUE(run_until([] { return !ns_popup::popup_mgr::instance().is_show(popup_index::DUNGEON_SELECT); }, 120));
    // The cards: the deck is empty, so the guide goes into the card screen
    // from the next stage's select and starts its battle.
    ASSERT_TRUE(tap_node(ROAD[0]));
    ASSERT_TRUE(start_from_the_select());
    ASSERT_TRUE(battle_until_playing(tutorial_enum::CARD_FREE));
    play_guide(tutorial_enum::CARD_FREE, 34);
    ASSERT_TRUE(battle_begun());
    EXPECT_EQ(ns_card::card_info_mgr_my::instance().count(), 2);
    for (const auto& [guide, last_step] : {std::pair{tutorial_enum::HERO_FREE, 13}, std::pair{tutorial_enum::EQUIPMENT_FREE, 31}}) {
      ASSERT_TRUE(battle_until_playing(guide));
      play_guide(guide, last_step);
      ASSERT_TRUE(start_from_the_select()) << "after guide " << guide;
    }
    // The hidden piece is 204's clear reward, the new player's own: the
    // guide analyses it from the result and points at its next-stage button.
    ASSERT_TRUE(battle_until_playing(tutorial_enum::EQUIPMENT_HIDDEN));
    play_guide(tutorial_enum::EQUIPMENT_HIDDEN, 13);
    // The piece analysed is the one the clear added (its inventory index leads both lists).
    const std::vector<fields> added = sent("equipment_add2_req"), analysed = sent("equipment_analyze2_req");
    ASSERT_EQ(added.size(), 1u);
    ASSERT_EQ(analysed.size(), 1u);
    const std::string piece = value_of(added[0], "equipment_list");
    EXPECT_EQ(value_of(analysed[0], "equipment_list").substr(0, piece.find('|') + 1), piece.substr(0, piece.find('|') + 1));
    ASSERT_TRUE(start_from_the_select());
    ASSERT_TRUE(battle_until_playing(tutorial_enum::OBJ_MAKE));
    play_guide(tutorial_enum::OBJ_MAKE, 3);
    ASSERT_TRUE(reached_scene("map"));
    play_guide(tutorial_enum::OBJ_MAKE_2, 11);
    EXPECT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(popup_index::STAGE_SELECT); }, 600));
    // Each stage of the road cleared once, each guide reported finished once.
    for (int32_t stage : ROAD) EXPECT_EQ(map::stage_info_mgr::instance().get_lv(stage, true, false), 2) << stage;
    EXPECT_TRUE(run_until([this] {
      std::vector<std::string> recorded;
      for (const fields& each : sent("tuto_add_req")) recorded.push_back(value_of(each, "idx"));
      return std::all_of(std::begin(ROAD_GUIDES), std::end(ROAD_GUIDES), [&](tutorial_enum::index in_guide) {
        return std::count(recorded.begin(), recorded.end(), std::to_string(in_guide)) == 1;
      });
    }, 600));
  }
  // The stages off stage 0 that the reward guides lead along.
  static constexpr int32_t ROAD[] = {201, 202, 203, 204, 205};
  static constexpr tutorial_enum::index ROAD_GUIDES[] = {
      tutorial_enum::DUNGEON_SLIME, tutorial_enum::CARD_FREE, tutorial_enum::HERO_FREE, tutorial_enum::EQUIPMENT_FREE,
      tutorial_enum::EQUIPMENT_HIDDEN, tutorial_enum::OBJ_MAKE, tutorial_enum::OBJ_MAKE_2};

  e2e_support::tutorial_player player_{[this] { frames(1); }};
};

// The world map introduction's steps as its table gives them: the zoom and
// the map at stage 0, the first crystal and seven units, six rounds of a
// crystal's find, the camera's move there over 1 s and its show, the map
// back at stage 0 over 3 s, the stages revealed over 1 s, and the end's
// clearing up.
std::vector<std::string> map_intro_trace() {
  std::vector<std::string> out{"0 zoom 0.6", "0 to_stage 0 0", "0 MAP_INTRO_OBJECT_MAKE", "0 UI_VISIBLE false",
                               "0 STAGE_VISIBLE false", "1 CRYSTAL_SHOW 0"};
  for (int unit = 0; unit < 7; ++unit) out.push_back(std::to_string(2 + unit) + " UNIT_SHOW " + std::to_string(unit));
  for (int round = 1; round <= 6; ++round) {
    const int find = 22 + 3 * (round - 1);
    out.push_back(std::to_string(find) + " FIND_CRYSTAL_POS " + std::to_string(round));
    out.push_back(std::to_string(find + 1) + " MOVE_CAMERA found 1");
    out.push_back(std::to_string(find + 2) + " CRYSTAL_SHOW " + std::to_string(round));
  }
  for (const char* line : {"40 to_stage 0 3", "47 to_stage 0 0", "47 STAGE_VISIBLE true", "47 STAGE_MASK_TWEEN 1",
                           "47 to_stage 0 0", "47 MAP_INTRO_OBJECT_REMOVE", "47 UI_VISIBLE true",
                           "47 STAGE_VISIBLE true", "47 STAGE_MASK_ENABLE false"})
    out.emplace_back(line);
  return out;
}
// Its timed steps and their lengths in seconds.
std::vector<std::pair<int32_t, double>> map_intro_timed_steps() {
  std::vector<std::pair<int32_t, double>> out{{0, 1.0}, {1, 0.1}};
  for (int32_t step = 2; step <= 7; ++step) out.push_back({step, 0.1});
  out.push_back({8, 1.0});
  for (int32_t step = 23; step <= 38; ++step)
    if ((step - 22) % 3 != 0) out.push_back({step, 1.0});
  out.push_back({39, 1.5});
  out.push_back({40, 3.0});
  return out;
}

// The same road through each window a player may choose: at the small one
// too no control of the guide's own (its skip button) lies over a hole the
// step asks to tap (the hand's first card in the intro, the select's party
// tab), which the player's raycast at each hole's centre would hit first.
class new_player_in_window : public new_player, public ::testing::WithParamInterface<engine::vec2> {
 protected:
  void SetUp() override {
    new_player::SetUp();
    ASSERT_EQ(engine::set_screen_size(GetParam()), 1);
  }
};

INSTANTIATE_TEST_SUITE_P(windows, new_player_in_window, e2e_support::sweep::WINDOWS, e2e_support::sweep::window_name);

TEST_P(new_player_in_window, plays_the_intro_the_first_road_and_every_reward_guide_on_it) {
  const road_trace road;
  start();
  ASSERT_TRUE(reached_scene("story_cinema_intro"));
  // The 103 monsters over four make frames at 1/60 s, the next state in the last.
  ASSERT_TRUE(run_until([] { return intro_state() == intro::MAKE_ENEMY_TEAM; }, 600));
  std::vector<int> made;
  while (intro_state() == intro::MAKE_ENEMY_TEAM && made.size() < 10) {
    app_.step(FRAME);
    made.push_back(enemy_count());
  }
  EXPECT_EQ(made, (std::vector<int>{31, 62, 93, 103}));
  EXPECT_EQ(intro_state(), intro::MAKE_MY_TEAM);
  // The sweep counts unscaled seconds: 10 s at game speed 3, then READY's 0.7 s.
  game_info_mgr::instance().set_game_speed(3.0f);
  ASSERT_TRUE(run_until([] { return intro_state() == intro::CAMERA_TRIP; }, 600));
  int sweep_frames = 0;
  for (; intro_state() == intro::CAMERA_TRIP && sweep_frames < 2000; ++sweep_frames) app_.step(FRAME);
  EXPECT_NEAR(sweep_frames, 600, 5);
  int ready_frames = 0;
  for (; intro_state() == intro::READY && ready_frames < 200; ++ready_frames) app_.step(FRAME);
  EXPECT_NEAR(ready_frames, 42, 3);
  EXPECT_EQ(intro_state(), intro::BATTLE);
  EXPECT_FLOAT_EQ(game_info_mgr::instance().game_speed(), 1.0f);  // reset for the talks
  play_intro([this] { one_long_frame_over_19_and_19_5(); });
  // The fourth talk's end: the first comic, then back to the login.
  ASSERT_TRUE(reached_scene("story"));
  close_first_comic();
  ASSERT_TRUE(reached_scene("login")) << app_.scene_name();
  // Nothing of the intro's presets is left in the new player's stores.
  EXPECT_EQ(ns_unit::hero::hero_info_mgr_my::instance().count(), 0);
  EXPECT_EQ(ns_card::card_info_mgr_my::instance().count(), 0);
  EXPECT_TRUE(sent("story_add_req").empty());  // no uid yet
  // The login goes on from its platform step; nothing of the intro was reported without a uid.
  EXPECT_TRUE(sent("tuto_add_req").empty());
  ASSERT_TRUE(make_account("Aria"));
  const std::string uid = game_info_mgr::instance().uid();
  ASSERT_FALSE(uid.empty());
  ASSERT_TRUE(run_until([this] { return !sent("tuto_add_req").empty() && !sent("story_add_req").empty(); }, 600));
  EXPECT_EQ(sent("story_add_req")[0], (fields{{"uid", uid}, {"idx", "0"}, {"db_idx", "1"}}));
  EXPECT_EQ(sent("tuto_add_req")[0], (fields{{"uid", uid}, {"idx", "21"}, {"db_idx", "1"}}));
  // The map's introduction, then the hero pick's road begins.
  ASSERT_TRUE(run_until([] { return playing(tutorial_enum::STORY_MAP_INTRO); }, 60 * 20));
  ASSERT_TRUE(play(tutorial_enum::STORY_MAP_INTRO, 60 * 120));
  EXPECT_TRUE(ns_tutorial::tutorial_info_mgr::instance().is_exist(tutorial_enum::STORY_MAP_INTRO));
  EXPECT_EQ(road.lines_of(tutorial_enum::STORY_MAP_INTRO), map_intro_trace());
  for (const auto& [step, seconds] : map_intro_timed_steps())
    EXPECT_NEAR(road.length_of(tutorial_enum::STORY_MAP_INTRO, step), seconds, 2 * FRAME) << "step " << step;
  // The intro's crystals and hero figures left with it: the map's frame draws none of them.
  frames(2);
  EXPECT_EQ(intro_parts_drawn(), std::vector<std::string>{});
  EXPECT_TRUE(run_until([] { return playing(tutorial_enum::HERO_PICK); }, 60 * 10));
  // Both picks on the tickets the road gives, then HERO_ALL closed where the script points.
  ASSERT_TRUE(play(tutorial_enum::HERO_PICK, 60 * 60));
  EXPECT_TRUE(ns_tutorial::tutorial_info_mgr::instance().is_exist(tutorial_enum::HERO_PICK));
  EXPECT_EQ(road.lines_of(tutorial_enum::HERO_PICK),
            (std::vector<std::string>{"2 FIND_HERO_MENU", "5 FIND_HERO_PICK_TAB", "7 FIND_HERO_PICK_BTN 2",
                                      "12 FIND_HERO_PICK_AGAIN_BTN", "16 FIND_PICK_RESULT_CLOSE_BTN",
                                      "18 FIND_MENU_CLOSE_BTN"}));
  for (const int32_t step : {0, 10, 15})
    EXPECT_NEAR(road.length_of(tutorial_enum::HERO_PICK, step), 0.5, 2 * FRAME) << "step " << step;
  EXPECT_EQ(sent("hero_pick2_req").size(), 2u);
  EXPECT_TRUE(run_until([] { return !ns_popup::popup_mgr::instance().is_show(popup_index::HERO_ALL); }, 60));
  // The soldier purchase's road begins next.
  ASSERT_TRUE(run_until([] { return playing(tutorial_enum::SOLDIER_BUY); }, 60 * 10));
  // Bought through the soldier screen's shop tab on the gold the road gives,
  // then placed in the first hero's slot from its party tab.
  ASSERT_TRUE(play(tutorial_enum::SOLDIER_BUY, 60 * 90));
  EXPECT_EQ(player_.last_step(), 25);
  EXPECT_EQ(road.lines_of(tutorial_enum::SOLDIER_BUY),
            (std::vector<std::string>{
                "2 FIND_SOLDIER_MENU", "5 FIND_SOLDIER_NORMAL_BUY_TAB", "9 FIND_SOLDIER_BUY_BTN 0",
                "14 FIND_PICK_RESULT_CLOSE_BTN", "16 FIND_SOLDIER_PARTY_TAB", "18 FIND_SOLDIER_REPLACE_BTN 0",
                "21 FIND_SOLDIER_REPLACE_SELECT_BTN " +
                    std::to_string(ns_unit::soldier::soldier_info_mgr_my::instance().last_add_inventory_index()),
                "24 FIND_MENU_CLOSE_BTN"}));
  for (const auto& [step, seconds] : {std::pair{0, 0.01}, std::pair{8, 1.0}, std::pair{12, 1.0}})
    EXPECT_NEAR(road.length_of(tutorial_enum::SOLDIER_BUY, step), seconds, 2 * FRAME) << "step " << step;
  // The party tab's first hero is TIRN; the replace popup's select put the
  // bought soldier in his first slot, at that slot's own position, and told the server.
  const int32_t bought = ns_unit::soldier::soldier_info_mgr_my::instance().last_add_inventory_index();
  ASSERT_GE(bought, 0);
  const std::vector<fields> placed = sent("soldier_equip_set_req");
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0], (fields{{"uid", uid}, {"dungeon", "2"}, {"hero", "31"}, {"slot", "0"},
                               {"inven", std::to_string(bought)},
                               {"pos", std::to_string(ns_soldier_equip::soldier_equip_enum::RIGHT_TOP)},
                               {"db_idx", "1"}}));
  EXPECT_EQ(ns_soldier_equip::soldier_equip_info_mgr_my::instance().get_inventory_index(
                ns_scene::scene_enum::GAME, ns_unit::hero::hero_enum::TIRN, 0),
            bought);
  EXPECT_TRUE(ns_tutorial::tutorial_info_mgr::instance().is_exist(tutorial_enum::SOLDIER_BUY));
  // Three infantry's cost granted once and one bought at that cost.
  const std::vector<fields> goods = sent("goods_add2_req");
  const auto tuto_gold = std::count_if(goods.begin(), goods.end(), [](const fields& in_form) {
    return value_of(in_form, "detail") == "soldier_tuto" && value_of(in_form, "value") == "3000";
  });
  EXPECT_EQ(tuto_gold, 1);
  ASSERT_EQ(sent("soldier_add2_req").size(), 1u);
  EXPECT_EQ(value_of(sent("soldier_add2_req")[0], "idx"), "0");  // INFANTRY
  EXPECT_EQ(value_of(sent("soldier_add2_req")[0], "goods_value"), "1000");
  std::vector<std::string> recorded;
  for (const fields& each : sent("tuto_add_req")) recorded.push_back(value_of(each, "idx"));
  EXPECT_EQ(recorded, (std::vector<std::string>{"21", "25", "3", "4"}));
  // The first stage's party: the map's stage 0, its stage select's party
  // tab, TIRN and the three soldier slots, all where the script points.
  ASSERT_TRUE(run_until([] { return playing(tutorial_enum::STAGE_FIRST); }, 60 * 10));
  ASSERT_TRUE(play(tutorial_enum::STAGE_FIRST, 60 * 90));
  EXPECT_EQ(player_.last_step(), 19);
  // TIRN on slot 5, then the first listed hero on slot 2 and again on slot 8.
  EXPECT_EQ(road.lines_of(tutorial_enum::STAGE_FIRST),
            (std::vector<std::string>{"0 zoom 1", "0 to_stage 0 0", "2 FIND_STAGE 0", "6 FIND_PARTY_TAB",
                                      "8 FIND_HERO_INVEN 31", "10 FIND_HERO_EQUIP_BTN 5", "12 FIND_HERO_INVEN",
                                      "14 FIND_HERO_EQUIP_BTN 2", "16 FIND_HERO_INVEN", "18 FIND_HERO_EQUIP_BTN 8"}));
  EXPECT_TRUE(ns_tutorial::tutorial_info_mgr::instance().is_exist(tutorial_enum::STAGE_FIRST));
  // The battle start's talk over the open stage select, then its start
  // button: the stage 0 battle begins.
  ASSERT_TRUE(run_until([] { return playing(tutorial_enum::BATTLE_START); }, 60 * 10));
  ASSERT_TRUE(play(tutorial_enum::BATTLE_START, 60 * 30)) << player_.last_step();
  EXPECT_EQ(player_.last_step(), 3);
  EXPECT_EQ(road.lines_of(tutorial_enum::BATTLE_START), std::vector<std::string>{"2 FIND_BATTLE_BTN"});
  EXPECT_TRUE(ns_tutorial::tutorial_info_mgr::instance().is_exist(tutorial_enum::BATTLE_START));
  // The bought soldier stands in a slot, so no party warning asks for one first.
  bool warned = false;
  EXPECT_TRUE(run_until([&] {
    warned = warned || ns_popup::popup_mgr::instance().is_show(popup_index::PARTY_WARNING);
    return app_.scene_name() == "game";
  }, 60 * 20)) << app_.scene_name();
  EXPECT_FALSE(warned);
  // The battle start's record goes out a few frames after the switch.
  EXPECT_TRUE(run_until([this] { return sent("tuto_add_req").size() >= 6; }, 600));
  recorded.clear();
  for (const fields& each : sent("tuto_add_req")) recorded.push_back(value_of(each, "idx"));
  EXPECT_EQ(recorded, (std::vector<std::string>{"21", "25", "3", "4", "2", "5"}));
  // The stage 0 battle to its end, the battle's own guides played as they
  // come; the flip's first card tapped; the clear result then starts the
  // next stage's guide, which points at its next-stage button.
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  bool flipped = false;
  ASSERT_TRUE(run_until([&] {
    const tutorial_mgr& tutorials = tutorial_mgr::instance();
    if (tutorials.current_state() == tutorial_mgr::PLAYING && !playing(tutorial_enum::NEXT_STAGE)) {
      EXPECT_TRUE(play(tutorials.current_type(), 60 * 60)) << tutorials.current_type();
    }
    const auto* flip = popups.is_show(popup_index::REWARD_GACHA)
                           ? dynamic_cast<ns_reward::reward_gacha*>(popups.get_item(popup_index::REWARD_GACHA))
                           : nullptr;
    if (flip != nullptr && !flipped && flip->card(0) != nullptr)
      flipped = static_cast<bool>(tap("obj_graphic", flip->card(0)->owner()));
    return playing(tutorial_enum::NEXT_STAGE) || popups.is_show(popup_index::GAME_RESULT_FAIL);
  }, 60 * 60 * 8, 1)) << app_.scene_name();
  ASSERT_FALSE(popups.is_show(popup_index::GAME_RESULT_FAIL));
  EXPECT_TRUE(popups.is_show(popup_index::GAME_RESULT_CLEAR));
  ASSERT_TRUE(play(tutorial_enum::NEXT_STAGE, 60 * 30));
  EXPECT_EQ(player_.last_step(), 2);
  EXPECT_EQ(road.lines_of(tutorial_enum::NEXT_STAGE), std::vector<std::string>{"1 FIND_RESULT_NEXT_STAGE_BTN"});
  EXPECT_NEAR(road.length_of(tutorial_enum::NEXT_STAGE, 0), 0.01, 2 * FRAME);
  EXPECT_TRUE(run_until([this] {
    const std::vector<fields> records = sent("tuto_add_req");
    return std::any_of(records.begin(), records.end(), [](const fields& in_form) { return value_of(in_form, "idx") == "10"; });
  }, 600));
  play_the_reward_guides_road();
}

// What the four stores the intro borrows hold, to compare a replay's before and after.
struct stores_snapshot {
  std::vector<std::array<int32_t, 3>> heroes;  // index, level, cards
  std::vector<int32_t> cards;
  std::vector<uint8_t> parties;
  std::vector<int32_t> decks;

  static stores_snapshot take() {
    stores_snapshot out;
    const auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
    for (auto index : heroes.index_list()) {
      const auto info = heroes.get_item(index);
      out.heroes.push_back({index, info->lv(), info->card()});
    }
    out.cards = ns_card::card_info_mgr_my::instance().index_list();
    out.parties = ns_party::party_info_mgr_my::instance().save_to_data();
    const auto& decks = ns_card_equip::card_equip_info_mgr_my::instance();
    for (int32_t scene : {static_cast<int32_t>(ns_scene::scene_enum::GAME), static_cast<int32_t>(ns_scene::scene_enum::STORY_CINEMA_INTRO)}) {
      out.decks.push_back(decks.get_current_set_index(scene));
      for (int32_t set = 0; set < ns_card_equip::card_equip_info_mgr::set_count_of(scene); ++set)
        for (int32_t slot = 0; slot < 5; ++slot) out.decks.push_back(decks.get_inventory_index(scene, set, slot));
    }
    return out;
  }
  bool operator==(const stores_snapshot&) const = default;
};

// A fresh account played past the map's introduction to the hero pick's
// guide; then the devserver and the client both start again on their
// folders (the client as a fresh device that knows only its uid): the login
// finds the account and its nickname, the lobby's frame asks for no
// nickname, and the map opens without its introduction played again.
class new_player_restarted : public new_player {
 protected:
  void SetUp() override {
    new_player::SetUp();
    data_dir_ = (std::filesystem::temp_directory_path() / ("new_player_kept_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(data_dir_);
    ASSERT_TRUE(restart_server_on(data_dir_));
  }
  void TearDown() override {
    new_player::TearDown();
    server_.reset();
    std::filesystem::remove_all(data_dir_);
  }
  // The client started again: nothing in memory but the uid its settings keep.
  void restart_client(const std::string& in_uid) {
    ns_popup::popup_mgr::instance().hide_all(true);
    tutorial_mgr::instance().reset_for_test();
    game_info_mgr::instance().reset();
    game_info_mgr::instance().set_uid(in_uid);
    ns_story::story_info_mgr::instance().reset();
    ns_tutorial::tutorial_info_mgr::instance().reset();
    ns_unit::hero::hero_info_mgr_my::instance().reset();
    start();
  }
  // Whether a text run of this frame holds `in_part`.
  bool draws(std::string_view in_part) {
    test_support::offscreen_painter painter;
    return painter.ready() && !painter.paint(app_).texts_with(in_part).empty();
  }

  std::string data_dir_;
};

TEST_F(new_player_restarted, goes_on_where_it_stopped) {
  start();
  ASSERT_TRUE(reached_scene("story_cinema_intro"));
  play_intro();
  ASSERT_TRUE(reached_scene("story"));
  close_first_comic();
  ASSERT_TRUE(reached_scene("login"));
  ASSERT_TRUE(make_account("Aria"));
  const std::string uid = game_info_mgr::instance().uid();
  ASSERT_TRUE(run_until([] { return playing(tutorial_enum::STORY_MAP_INTRO); }, 60 * 20));
  ASSERT_TRUE(play(tutorial_enum::STORY_MAP_INTRO, 60 * 120));
  // The hero pick's guide begins: the account's first road stands here.
  ASSERT_TRUE(run_until([] { return playing(tutorial_enum::HERO_PICK); }, 60 * 10));

  ASSERT_TRUE(restart_server_on(data_dir_));
  restart_client(uid);
  // The login finds the account and goes to the lobby; its single mode button, the map.
  bool asked_nickname = false, intro_again = false;
  const auto watch = [&] {
    asked_nickname |= ns_popup::popup_mgr::instance().is_show(popup_index::NICKNAME_MAKE);
    intro_again |= playing(tutorial_enum::STORY_MAP_INTRO);
  };
  ASSERT_TRUE(run_until([&] { return watch(), app_.scene_name() == "lobby"; }, 60 * 60)) << "at " << app_.scene_name();
  settle(30);
  EXPECT_FALSE(draws(lang_mgr::instance().get_text("NICKNAME_HELP"))) << "the frame asks for a nickname";
  ASSERT_TRUE(to_the_map_with_its_guide());
  run_until([&] { return watch(), false; }, 60 * 5);
  EXPECT_FALSE(asked_nickname);
  EXPECT_FALSE(intro_again) << "the map's introduction plays again";
  EXPECT_TRUE(sent("account_register_req").empty()) << "the account is not made again";
  EXPECT_EQ(game_info_mgr::instance().nickname(), "Aria");
  EXPECT_TRUE(ns_tutorial::tutorial_info_mgr::instance().is_exist(tutorial_enum::STORY_MAP_INTRO));
  EXPECT_EQ(app_.scene_name(), "map");
}

class intro_replay : public new_player {
 protected:
  void SetUp() override {
    composed_client_test::SetUp();
  }
  // From the lobby to the world map, and from there into the intro.
  bool to_the_intro_from_the_map() {
    ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return reached_scene("lobby") && scenes->change_scene(ns_scene::scene_enum::MAP, true, true, true) == 1 &&
           reached_scene("map") &&
           scenes->change_scene(ns_scene::scene_enum::STORY_CINEMA_INTRO, true, true, true) == 1 &&
           reached_scene("story_cinema_intro");
  }
  // Plays the intro from the world map once, the logic source seeded as it
  // opens; answers the battle trace's hash.
  uint64_t replay_from_the_map(uint64_t in_seed) {
    ns_battle_trace::battle_trace trace;
    ns_battle_trace::battle_trace_feed feed(app_, trace, nullptr);
    EXPECT_EQ(ns_scene::scene_mgr::instance()->change_scene(ns_scene::scene_enum::STORY_CINEMA_INTRO, true, true, true), 1);
    EXPECT_TRUE(reached_scene("story_cinema_intro"));
    engine::logic_random().seed(in_seed);
    feed.set_recording(true);
    play_intro();
    feed.set_recording(false);
    EXPECT_TRUE(reached_scene("map"));
    return trace.hash();
  }
};

TEST_F(intro_replay, from_the_world_map_gives_back_the_owned_heroes_and_cards_each_time) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_EQ(ns_scene::scene_mgr::instance()->change_scene(ns_scene::scene_enum::MAP, true, true, true), 1);
  ASSERT_TRUE(reached_scene("map"));
  frames(30);
  // Twenty heroes (the intro's seven among them) and thirty cards, held locally.
  auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  for (int32_t index = 0; heroes.count() < 20 && index < ns_unit::hero::hero_enum::END; ++index)
    heroes.add_item(static_cast<ns_unit::hero::hero_enum::index>(index), false, false);
  ASSERT_EQ(heroes.count(), 20);
  auto& cards = ns_card::card_info_mgr_my::instance();
  for (int32_t index = 0; cards.count() < 30 && index < 40; ++index)
    cards.add_item(static_cast<ns_card::card_enum::index>(index), false, true, false);
  ASSERT_EQ(cards.count(), 30);
  const stores_snapshot before = stores_snapshot::take();
  const size_t requests_before = server_->requests().size();

  const uint64_t first = replay_from_the_map(5);
  EXPECT_EQ(stores_snapshot::take(), before);
  // Only the talk's own settings request goes out; nothing about the stores.
  // Nothing about the four stores goes out (the world map asks its own things on return).
  const auto requests = server_->requests();
  for (size_t i = requests_before; i < requests.size(); ++i)
    for (const char* store : {"hero", "card", "party", "equip"})
      EXPECT_EQ(requests[i].name.find(store), std::string::npos) << requests[i].name;
  EXPECT_NE(first, ns_battle_trace::battle_trace().hash());
  // Nothing of the first play outlives it: the same seed plays the same battle.
  EXPECT_EQ(replay_from_the_map(5), first);
  EXPECT_EQ(stores_snapshot::take(), before);
}

// The back button on the intro's battle HUD, tapped the first moment a tap
// reaches it: the leave question pauses the intro, its No goes on, its Yes
// leaves back to the world map, where no talk of the intro starts or runs.
TEST_F(intro_replay, the_back_button_asks_and_its_answers_go_on_or_leave) {
  ASSERT_TRUE(to_the_intro_from_the_map());
  auto& popups = ns_popup::popup_mgr::instance();
  const auto tap_back_once_reachable = [&] {
    engine::game_object* back = nullptr;
    engine::vec2 centre{};
    ASSERT_TRUE(run_until([&] { return static_cast<bool>(test_support::find_reachable("btn_back", nullptr, back, centre)); }, 600));
    ASSERT_TRUE(tap("btn_back"));
    ASSERT_TRUE(run_until([&] { return popups.is_show(popup_index::EXIT_CONFIRM); }, 30)) << intro_state();
  };
  tap_back_once_reachable();
  EXPECT_TRUE(game_info_mgr::instance().is_pause());
  frames(30);
  ASSERT_TRUE(tap(popup_index::EXIT_CONFIRM, "btn_no"));
  EXPECT_TRUE(run_until([&] { return !popups.is_show(popup_index::EXIT_CONFIRM); }, 60));
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  EXPECT_EQ(app_.scene_name(), "story_cinema_intro");
  // Asked again just before the battle state, whose entry starts the first talk.
  ASSERT_TRUE(run_until([] { return intro_state() == intro::READY; }, 60 * 30));
  tap_back_once_reachable();
  frames(30);
  ASSERT_TRUE(tap(popup_index::EXIT_CONFIRM, "btn_yes"));
  bool talked = false;
  EXPECT_TRUE(run_until([&] {
    talked = talked || tutorial_mgr::instance().is_playing({tutorial_enum::NONE});
    return app_.scene_name() == "map";
  }, 60 * 30)) << app_.scene_name();
  frames(120);
  EXPECT_FALSE(talked);
  EXPECT_FALSE(tutorial_mgr::instance().is_playing({tutorial_enum::NONE}));
}

// The back key's skip question over a talk of the intro: its confirm ends
// the talk skipped and leaves for the world map through one scene change
// asked for, however many ways the skip reaches the intro's end.
TEST_F(intro_replay, the_skip_questions_confirm_asks_for_one_scene_change_to_the_map) {
  ASSERT_TRUE(to_the_intro_from_the_map());
  ASSERT_TRUE(run_until([] { return playing(tutorial_enum::STORY_CINEMA_INTRO_1); }, 60 * 20));
  auto& popups = ns_popup::popup_mgr::instance();
  press_key(engine::key_code::escape);
  ASSERT_TRUE(run_until([&] { return popups.is_show(popup_index::COMMON_CONFIRM_POPUP); }, 30));
  frames(30);
  const int asked_before = ns_scene::scene_mgr::instance()->change_request_count();
  ASSERT_TRUE(tap(popup_index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  EXPECT_TRUE(reached_scene("map")) << app_.scene_name();
  frames(60);
  EXPECT_EQ(ns_scene::scene_mgr::instance()->change_request_count() - asked_before, 1);
  EXPECT_FALSE(tutorial_mgr::instance().is_playing({tutorial_enum::STORY_CINEMA_INTRO_1}));
}

// The intro's camera moves and its end for a player with a uid who came
// from the lobby: a move of no time or less is refused and leaves the camera
// where it is, a move beyond the bounds stops at the bound, and the end goes
// to the world map (the first comic is seen, the player is not new).
TEST_F(intro_replay, camera_moves_refuse_no_time_and_stop_at_the_bound_and_the_end_goes_to_the_map) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_EQ(ns_scene::scene_mgr::instance()->change_scene(ns_scene::scene_enum::STORY_CINEMA_INTRO, true, true, true), 1);
  ASSERT_TRUE(reached_scene("story_cinema_intro"));
  ASSERT_TRUE(run_until([] { return intro_state() == intro::BATTLE; }, 60 * 30));
  auto* scene = engine::find("story_cinema_intro")->get_component<ns_scene_story_cinema_intro::scene_story_cinema_intro>();
  ns_scene_story_cinema_intro::controller* control = scene->controller_concrete();
  ASSERT_NE(control, nullptr);
  const ns_scroll::scroll* camera = scene->scroll();
  ASSERT_NE(camera, nullptr);
  const float start = camera->camera_object()->position().x;
  EXPECT_EQ(control->move_camera(start + 5.0f, 0.0f), 0);
  EXPECT_EQ(control->move_camera(start + 5.0f, -1.0f), 0);
  frames(10);
  EXPECT_FLOAT_EQ(camera->camera_object()->position().x, start);
  EXPECT_EQ(control->move_camera(camera->move_right() + 100.0f, 0.5f), 1);
  frames(60);
  EXPECT_NEAR(camera->camera_object()->position().x, camera->move_right(), 1e-3f);
  EXPECT_NE(control->next_scene(), 0);
  EXPECT_TRUE(reached_scene("map")) << app_.scene_name();
}

}  // namespace
