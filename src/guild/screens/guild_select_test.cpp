// The guild region popup on loopback: its opening and refusals, the start
// checks in their order, the injury check, the waiting display, the region
// panel by ownership, the owner's defence answer, the preview's right side,
// the mining panels and the rule texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/loading_obj_mgr.h"
#include "guild/core/guild_battle_cooltime_info_mgr.h"
#include "guild/core/guild_test_fixture.h"
#include "guild/defence/guild_party_info_mgr.h"
#include "guild/defence/guild_party_mgr.h"
#include "guild/screens/region_defense.h"
#include "guild/rules/guild_templates.h"
#include "guild/screens/guild_select.h"
#include "guild/screens/guild_select_templates.h"
#include "guild/screens/region_help.h"
#include "guild/screens/region_info.h"
#include "guild/screens/region_panel.h"
#include "guild/screens/region_preview.h"
#include "heroes/hero_info_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/outside_text.h"
#include "goods/text_fill.h"
#include "frame/time_mgr.h"
#include "parties/party_set_test_kit.h"
#include "units/unit_local_data.h"
#include "parties/party_test_support.h"
#include "support/test_battle.h"
#include "world_map/enemy_list_view.h"
#include "world_map/stage_info_mgr.h"

namespace {

using ns_guild::select::guild_select;
using ns_guild::select::stage::stage;
using popup_test::index;
using test_support::request_session;

// The scene whose party the tests fill; the start uses the heroes set there.
constexpr int32_t GUILD = guild_test::S::GUILD_BATTLE;
// The region the popup opens on: not the loopback player's own region 0,
// which the one-region answer reports as held by the player.
constexpr int32_t TARGET = 1;
// The tests rely on this being the index of the item that SetUp adds, and on its being linked as
// next to TARGET.
constexpr int32_t NEIGHBOUR = 2;

// Sets up a loopback guild game with two linked regions and a party of one hero. The helpers open
// the popup at different depths: open() stops after the fade-in, open_region() fills in the usual
// parameters, and open_ready() also takes in the answers and waits out the display. The managers
// used here are singletons, so whatever a test changes has to be put back in TearDown.
class guild_select_popup : public guild_test::fixture {
 protected:
  // The base fixture goes first, then the templates, since the popup and its lists are created
  // from them.
  void SetUp() override {
    fixture::SetUp();
    ns_guild::register_guild_templates();
    ns_guild::select::register_guild_select_templates();
    map::stage_select::stage::enemy::register_item_template();
    party_test::set_up_parties();
    party_test::own(3);
    // Hero 4 is owned but stays out of the party; the injury test brings it in as a joker.
    party_test::own(4);
    party_test::fill_party(GUILD, 0, {3});
    map::stage_data_mgr::instance().add_item();  // the neighbour
    // The link is set on TARGET, whose neighbours the near check has to look at.
    map::stage_data_mgr::instance().get_item(TARGET)->add_stage_next(NEIGHBOUR);
    map::stage_data_mgr::instance().get_item(TARGET)->set_max_lv(20);
    map::stage_info_mgr::instance().reset();
    // Level 5 lets TARGET pass the story check; the start test lowers it to 1 to make that check
    // fail.
    map::stage_info_mgr::instance().load_from_server(TARGET, 5, 5, 0);
    game_info_mgr::instance().set_is_guild_mode(true);
    game_info_mgr::instance().set_nickname("tester");
  }
  // Clears the singletons' state before the base fixture is torn down, so that a cooldown or a
  // party does not leak into the next test.
  void TearDown() override {
    ns_guild::guild_battle_cooltime_info_mgr::instance().set_cooltime_remain_sec(0);
    ns_guild_party::guild_party_info_mgr::instance().reset();
    map::stage_info_mgr::instance().reset();
    party_test::tear_down_parties();
    game_info_mgr::instance().set_nickname("");
    fixture::TearDown();
  }
  // A region's owner record; the player's uid makes it the player's own.
  static void hold(int32_t in_stage, int32_t in_team, const std::string& in_uid, const std::string& in_name = "") {
    // The second argument makes the record when there is none, which is needed after
    // owners().reset().
    const auto item = owners().get_item(in_stage, true);
    item->set_guild_type(in_team);
    item->set_uid(in_uid);
    item->set_name(in_name);
  }
  // The same, and the next one-region answer says so too.
  void hold_answered(int32_t in_stage, int32_t in_team, const std::string& in_uid, const std::string& in_name = "R") {
    // The local record alone would not last, because the opening asks the server for the owner and
    // takes over its answer.
    hold(in_stage, in_team, in_uid, in_name);
    devserver::scripted_answer answer;
    // For region 1 held by "rival" of team 2 the body becomes "0|1|0|1|rival|2|7|R|43200|end". For
    // team -1 the owner's five fields are replaced by "-1|-1|-1|-|-1", whatever uid and name were
    // passed.
    answer.body = "0|1|0|" + std::to_string(in_stage) + "|" +
                  (in_team == -1 ? std::string("-1|-1|-1|-|-1") : in_uid + "|" + std::to_string(in_team) + "|7|" + in_name + "|43200") +
                  "|end";
    link.server->script("guild_stage_each_get2_req", answer);
  }
  // Gives null when the popup refuses its parameters, since the cast of a null item is null; the
  // refusal tests depend on that.
  guild_select* open(std::vector<std::any> in_params) {
    show(index::GUILD_SELECT, std::move(in_params));
    step(12);  // the fade-in
    return dynamic_cast<guild_select*>(mgr().get_item(index::GUILD_SELECT));
  }
  // The third value stands where a hero index may follow; the popup does not read it.
  guild_select* open_region() { return open({TARGET, static_cast<int32_t>(guild_select::STAGE), -1}); }
  // Opened, its region answers in and the waiting display over.
  guild_select* open_ready() {
    guild_select* popup = open_region();
    drain();
    // These frames have to last longer than WAIT_MIN_SEC. At 60 frames a second, 36 of them take
    // 0.6 s against the 0.5 s required.
    step(36);
    return popup;
  }
  static stage* panel(guild_select* in_popup) {
    // The path follows the names given in build_guild_select; a renamed part would give a null
    // pointer here.
    return in_popup->owner()->find_child("contents/stage")->get_component<stage>();
  }
  std::string toast() {
    // A notice needs a few frames to come up. Without one the result is an empty string, so a
    // missing toast shows as a failed comparison and not as a crash.
    step(3);
    ns_popup::popup* notice = mgr().get_item(index::NOTICE);
    return notice ? notice->owner()->find_child("txt")->get_component<engine::text>()->get_text() : std::string();
  }
  static std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
  // Sets the remaining injury time in seconds; 0 makes the hero fit again.
  static void injure(int32_t in_hero, int32_t in_sec) {
    ns_unit::hero::hero_info_mgr_my::instance()
        .get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero))
        ->set_injury_cooltime(in_sec);
  }
  // Counts the start requests since the test began, so a test with several starts has to compare
  // with an earlier count.
  size_t starts() { return sent("guild_enable3_req").size(); }
  // The opening's cooldown answer may have started one; the injury checks come after it.
  static void no_cooltime() { ns_guild::guild_battle_cooltime_info_mgr::instance().set_cooltime_remain_sec(0); }
};

// The refused openings come first on purpose: the later count of exactly one request per query
// also shows that they sent nothing.
TEST_F(guild_select_popup, an_opening_needs_guild_mode_two_parameters_and_a_region) {
  EXPECT_FALSE(open({TARGET}));
  EXPECT_FALSE(open({-1, 0}));
  game_info_mgr::instance().set_is_guild_mode(false);
  EXPECT_FALSE(open({TARGET, 0}));
  game_info_mgr::instance().set_is_guild_mode(true);

  guild_select* popup = open_region();
  ASSERT_NE(popup, nullptr);
  // The viewed region is set by the opening and goes back to -1 on hiding. Hiding without the
  // tween makes that visible at once, with no frame in between.
  EXPECT_EQ(guild().viewing_stage_index(), TARGET);
  drain();
  for (const char* name : {"guild_stage_each_get2_req", "guild_mining_get_req"}) {
    const auto forms = sent(name);
    ASSERT_EQ(forms.size(), 1u) << name;
    EXPECT_EQ(request_session::value(forms[0], "grade"), "0") << name;
    EXPECT_EQ(request_session::value(forms[0], "stage"), std::to_string(TARGET)) << name;
  }
  popup->hide(false);
  EXPECT_EQ(guild().viewing_stage_index(), -1);
}

// Each case fails at its own step; the passing ones send the start.
TEST_F(guild_select_popup, the_start_checks_run_in_order_with_their_toasts) {
  // The limit of own regions is filled into the text; the case below holds exactly ten, 10 to 19.
  const std::string max_region = ns_goods::filled_text(text_of("ERROR_MAX_REGION"), "10");
  // The cases follow the order of the checks. Each one is arranged to pass the checks before its
  // own, for example by leaving the target unowned, so that the toast names the check that stopped
  // it.
  const struct {
    const char* name;
    std::function<void()> arrange;
    std::string toast;
    bool starts;
  } cases[] = {
      {"my own region, also my team's", [] { hold(TARGET, 1, request_session::UID); }, text_of("ERROR_SAME_GUILD"), false},
      {"a team mate's region", [] { hold(TARGET, 1, "mate"); }, text_of("ERROR_SAME_GUILD"), false},
      {"ten own regions, unowned target",
       [] {
         // An unowned target gets past the team check, so the ten own regions are what stops the
         // start.
         hold(TARGET, -1, "");
         for (int32_t s = 10; s < 20; ++s) hold(s, 1, request_session::UID);
       },
       max_region, false},
      {"story stage at level 1",
       [] {
         hold(TARGET, -1, "");
         map::stage_info_mgr::instance().get_item(TARGET, true)->set_lv(1);
       },
       text_of("ERROR_NOT_CLEAR_SINGLE"), false},
      {"next to my region",
       [] {
         // The target belongs to a rival and the region next to it to the player, which is
         // refused.
         hold(TARGET, 2, "rival");
         hold(NEIGHBOUR, 1, request_session::UID);
       },
       text_of("GUILD_BATTLE_ERROR_NEAR"), false},
      {"next to a team mate's region",
       [] {
         // The same layout with a team mate as the neighbour's owner goes through: the near check
         // counts the player's own regions, not the team's.
         hold(TARGET, 2, "rival");
         hold(NEIGHBOUR, 1, "mate");
       },
       "", true},
      {"cooldown of 65 s",
       [] {
         // The expected text is built with the same time formatter as the notice, so the test does
         // not fix how 65 seconds are written.
         hold(TARGET, -1, "");
         ns_guild::guild_battle_cooltime_info_mgr::instance().set_cooltime_remain_sec(65);
       },
       ns_goods::filled_text(text_of("GUILD_ATTACK_COOLTIME_NOTICE"), ns_time::time_mgr::instance().time_to_str_num2(65)),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases share one fixture, so owners, level and cooldown go back to a state that passes before
    // the next arrangement.
    owners().reset();
    map::stage_info_mgr::instance().get_item(TARGET, true)->set_lv(5);
    ns_guild::guild_battle_cooltime_info_mgr::instance().set_cooltime_remain_sec(0);
    guild_select* popup = open_ready();
    ASSERT_NE(popup, nullptr);
    // Arranged after the opening, because the answers to its queries could overwrite the owner or
    // the cooldown.
    c.arrange();
    // Removes a notice left from the opening, so that toast() can read only what the start shows.
    ns_notice::notice_mgr::instance().hide_notice();
    const size_t before = starts();
    EXPECT_EQ(popup->start_game(true, true), c.starts);
    // A passing case has no expected toast and leaves the text unchecked.
    if (!c.toast.empty()) {
      EXPECT_EQ(toast(), c.toast);
    }
    // Delivers a sent request before the count; otherwise a start that should not have gone out
    // could be missed.
    drain();
    EXPECT_EQ(starts(), before + (c.starts ? 1u : 0u));
    mgr().hide_all(false);
    step(12);
  }
  // The last form comes from the team mate case, the one case that starts.
  const auto forms = sent("guild_enable3_req");
  ASSERT_FALSE(forms.empty());
  EXPECT_EQ(request_session::value(forms.back(), "type"), "3");
  EXPECT_EQ(request_session::value(forms.back(), "stage"), std::to_string(TARGET));
}

TEST_F(guild_select_popup, injured_heroes_stop_the_start_with_the_cure_popups) {
  hold(TARGET, -1, "");
  // Hero 3 is the whole party, so injuring it means that no fit hero is left.
  injure(3, 900);
  guild_select* popup = open_ready();
  ASSERT_NE(popup, nullptr);
  no_cooltime();
  // The first argument turns the injury check on.
  EXPECT_FALSE(popup->start_game(true, true));
  step(3);
  EXPECT_TRUE(mgr().is_show(index::COMMON_CONFIRM_POPUP)) << "every grid hero injured";
  EXPECT_FALSE(mgr().is_show(index::ENTER_AFTER_CURE_POPUP));
  mgr().hide_all(false);
  step(12);

  // Now the party's own hero is fit and just the joker is injured. That is the partial case, which
  // offers the cure popup instead of the plain confirm.
  injure(3, 0);
  ASSERT_TRUE(ns_party::party_info_mgr_my::instance().joker_set(GUILD, 0, 0, 4, false, false, false));
  injure(4, 900);
  popup = open_ready();
  ASSERT_NE(popup, nullptr);
  // Needed again, since the second opening may have brought in a cooldown of its own, and that
  // would stop the start before the injury check.
  no_cooltime();
  EXPECT_FALSE(popup->start_game(true, true));
  step(3);
  EXPECT_TRUE(mgr().is_show(index::ENTER_AFTER_CURE_POPUP)) << "one injured joker only";
  drain();
  EXPECT_EQ(starts(), 0u);
  // With the injury check off, the same party starts although the joker is still injured.
  EXPECT_TRUE(popup->start_game(false, true)) << "started without the cure";
}

TEST_F(guild_select_popup, the_waiting_display_stays_at_least_half_a_second) {
  // Uses open_region() because open_ready() would already wait the display out.
  guild_select* popup = open_region();
  ASSERT_NE(popup, nullptr);
  // The answers in, each frame after they came: only their own few frames
  // pass, however slow the loopback answers.
  for (int i = 0; i < 12 && link.net->item_count() > 0; ++i) {
    // The loop takes at most 12 frames. With 12 for the fade-in and 3 in toast() that makes 27
    // frames, or 0.45 s at 60 frames a second, still below the minimum of 0.5 s.
    link.net->wait_for_answers();
    step(1);
  }
  // The answers have arrived, but the flag stays down until the minimum time has passed as well.
  EXPECT_FALSE(popup->is_stage_each_packet_receive());
  EXPECT_EQ(toast(), text_of("LOAD_INFO_ING"));
  step(36);
  EXPECT_TRUE(popup->is_stage_each_packet_receive());
  EXPECT_FALSE(mgr().is_show(index::NOTICE));
  guild().dispatch_stage_each_packet_receive();  // a later answer changes nothing
  EXPECT_TRUE(popup->is_stage_each_packet_receive());
}

// Four kinds of ownership decide the panel. The enemy tab belongs to an unowned region and the
// defence tab to an owned one; start is offered unless the region is held by the player's team,
// and give up is offered just for the player's own.
TEST_F(guild_select_popup, the_panel_shows_enemy_or_defense_and_its_buttons_by_ownership) {
  const struct {
    const char* name;
    int32_t team;
    std::string uid;
    bool enemy_tab, start, give_up;
  } cases[] = {
      {"unowned", -1, "", true, true, false},
      {"my own", 1, request_session::UID, false, false, true},
      {"a team mate's", 1, "mate", false, false, false},
      {"another team's", 2, "rival", false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Scripted anew in each round, because each opening asks for the owner again.
    hold_answered(TARGET, c.team, c.uid);
    guild_select* popup = open_ready();
    ASSERT_NE(popup, nullptr);
    stage* region = panel(popup);
    EXPECT_EQ(region->current_type(), stage::INFO);
    EXPECT_EQ(region->tab_obj(stage::ENEMY)->active_self(), c.enemy_tab);
    // The two tabs share one slot in the row, so exactly one of them has to be active.
    EXPECT_EQ(region->tab_obj(stage::DEFENSE)->active_self(), !c.enemy_tab);
    EXPECT_EQ(region->mid()->start_obj()->active_self(), c.start);
    EXPECT_EQ(region->mid()->give_up_obj()->active_self(), c.give_up);
    if (c.start) {
      // The start button carries the region's name as its caption.
      EXPECT_EQ(region->mid()->start_obj()->find_child("txt")->get_component<engine::text>()->get_text(),
                map::stage_data_mgr::instance().get_item(TARGET)->name());
    }
    mgr().hide_all(false);
    step(12);
  }
}

// The defence event goes to whoever listens, so the panel has to compare grade, region and owner
// with what it shows. Three events with one wrong value each have to be ignored before the
// matching one is taken.
TEST_F(guild_select_popup, only_the_owners_defence_of_my_grade_and_region_reaches_the_panel) {
  hold_answered(TARGET, 2, "rival", "Rival<b>");
  guild_select* popup = open_region();
  ASSERT_NE(popup, nullptr);
  stage* region = panel(popup);
  auto* defense = dynamic_cast<ns_guild::select::stage::defense::defense*>(region->get_part(stage::DEFENSE));
  ASSERT_NE(defense, nullptr);
  drain();
  step(2);
  // Gives -1 when there is no view or no first row, so it can be asked before the defence has
  // come.
  auto first_hero = [defense] {
    const auto data = defense->view() ? defense->view()->GetDataType(0) : nullptr;
    return data ? data->party_data().hero_index_ : -1;
  };
  EXPECT_EQ(first_hero(), -1) << "nothing before the owner's defence";
  // One record: slot 4 with hero 3.
  const ns_party::party_list records{ns_party::party_data(4, 3)};
  auto& parties = ns_guild_party::guild_party_mgr::instance();
  parties.event_party_defense_refresh.dispatch(1, TARGET, "rival", &records);  // another grade
  parties.event_party_defense_refresh.dispatch(0, NEIGHBOUR, "rival", &records);
  // Right grade and region, but a uid that is not the present owner's, as with a late answer about
  // a previous holder.
  parties.event_party_defense_refresh.dispatch(0, TARGET, "former", &records);
  EXPECT_EQ(first_hero(), -1);
  parties.event_party_defense_refresh.dispatch(0, TARGET, "rival", &records);  // while INFO is shown
  // The records came while another sub-tab was shown, so they have to be kept until this tab is
  // opened.
  region->set_part(stage::DEFENSE);
  step(2);
  EXPECT_EQ(first_hero(), 3);
  // One record makes one row, so the second is empty.
  EXPECT_EQ(defense->view()->GetDataType(1), nullptr);

  // The owner's name is another player's text, escaped on the symbol.
  auto* right = region->mid()->preview()->symbol_right();
  EXPECT_EQ(right->txt_name()->get_text(), ns_ui::escape_outside_text("Rival<b>"));
}

TEST_F(guild_select_popup, the_right_side_stands_by_slot_facing_left_at_half_size) {
  using U = ns_unit::unit_enum;
  using right_team = ns_guild::select::stage::util_right_team;
  // Hero 5 stands in the air; every other hero on the ground.
  constexpr int32_t sky = 5;
  struct sky_kinds : test_support::test_catalogue {
    // The row gives the position type 1 through p_t, which the catalogue then reports for hero 5.
    sky_kinds() {
      ns_unit::unit_json_data row;
      row.i = sky;
      row.f = "test";
      row.p_t = 1;
      sky_kind.set_base_info(&row);
      sky_kind.set_base_stat(&row);
    }
    // Replaces the data of one index and leaves the other heroes to the base catalogue.
    const ns_unit::unit_local_data* get_local_data(int32_t in_index) const override {
      return in_index == sky ? &sky_kind : test_catalogue::get_local_data(in_index);
    }
    ns_unit::unit_local_data sky_kind;
  } kinds;
  party_set_test::plug_hero_models(kinds);
  // A guard object, so the kit is unplugged even when an ASSERT leaves the test early. It is
  // declared after kinds and therefore destroyed before it, so the plugged catalogue is not left
  // pointing at a dead object.
  struct unplug {
    ~unplug() { party_set_test::unplug_editor_kit(); }
  } unplug_at_end;
  // Makes sure the replaced data is in use; otherwise the position below would be that of a hero
  // on the ground.
  ASSERT_EQ(ns_unit::unit_mgr::instance().get_unit_pos_type(U::HERO, sky), 1);
  engine::game_object* land = engine::create_object("land");
  land->add_component<engine::rect_transform>();
  // The second record has no slot and the third no hero; just the first can be drawn.
  const ns_party::party_list records{ns_party::party_data(4, sky), ns_party::party_data(-1, 3),
                                     ns_party::party_data(2, -1)};
  const auto made = right_team().make(land, &records, 0.0f);
  ASSERT_TRUE(made);
  ASSERT_EQ(made->size(), 1u) << "slot -1 and hero -1 make no picture";
  engine::game_object* hero = (*made)[0];
  EXPECT_EQ(hero->get_component<engine::rect_transform>()->anchored_position(), (engine::vec2{750.0f, -60.0f}));
  EXPECT_FLOAT_EQ(hero->local_scale().x, 0.5f);
  // In slot 4 the soldiers stand 30 to the left of their hero: 750 - 30 = 720, at the same height.
  EXPECT_EQ(right_team::soldier_pos(4, {750.0f, -60.0f}), (engine::vec2{720.0f, -60.0f})) << "RIGHT_MID";
  // Missing records or missing defence data give an empty result, which the caller has to test
  // for.
  EXPECT_FALSE(right_team().make(land, nullptr, 0.0f));
  EXPECT_FALSE(right_team().make_defense_obj(nullptr, land, 0.0f));
}

// A symbol is flipped when team 2 stands on side 1, or another team on side 0. Team 2 on side 0
// and teams 0 and 1 on side 1 keep their picture as it is.
TEST_F(guild_select_popup, symbols_mirror_by_side_and_team) {
  using symbol = ns_guild::select::stage::guild_symbol;
  const struct {
    int32_t team, side;
    bool flip;
  } cases[] = {{0, 0, true}, {1, 0, true}, {2, 0, false}, {2, 1, true}, {0, 1, false}, {1, 1, false}};
  for (const auto& c : cases) EXPECT_EQ(symbol::check_flip(c.team, c.side), c.flip) << c.team << " on side " << c.side;
}

TEST_F(guild_select_popup, the_mining_panels_follow_the_answer_of_the_region) {
  using ns_guild::select::stage::part_info;
  using ns_guild::select::stage::part_mining;
  state().set_mining_type(0);
  auto* guild_data = map::stage_data_mgr::instance().get_item(TARGET)->guild_data().get();
  // Slots 0 and 1 are emptied and slot 2 gets 1000, so that 1000 taken in the events below means
  // the region is used up.
  for (int part = 0; part < 2; ++part) guild_data->set(map::stage_guild_data::mining_slot(0, part), 0);
  guild_data->set(map::stage_guild_data::mining_slot(0, 2), 1000);
  hold_answered(TARGET, 1, request_session::UID);
  guild_select* popup = open_ready();
  ASSERT_NE(popup, nullptr);
  stage* region = panel(popup);
  auto* info = dynamic_cast<part_info*>(region->get_part(stage::INFO));
  auto* mining = dynamic_cast<part_mining*>(region->get_part(stage::MINING));
  ASSERT_TRUE(info && mining);
  // A missing button counts as inactive. EXPECT_FALSE would therefore pass without any button,
  // which is why the expected ones are also checked to exist.
  auto active = [](const engine::component* in_btn) { return in_btn && in_btn->owner()->active_self(); };
  auto& events = guild();

  // The value is compared with its state before the event, since the opening's own answer has
  // already set it.
  const int32_t passed_before = mining->answer().passed_sec;
  events.dispatch_mininig_refresh(NEIGHBOUR, 0, true, 12345, false);
  EXPECT_EQ(mining->answer().passed_sec, passed_before) << "another region's answer is ignored";
  ASSERT_TRUE(owners().is_guild_my_region(TARGET));

  events.dispatch_mininig_refresh(TARGET, 0, true, -1, false);  // scanned, not started
  EXPECT_EQ(mining->answer().state, ns_guild::guild_enum::mining_state::MINING_READY);
  // The info and the mining panel each have their own set of buttons, and one event has to bring
  // both to the same state.
  for (const auto* buttons : {&info->buttons(), &mining->buttons()}) {
    ASSERT_NE(buttons->mining(), nullptr);
    EXPECT_TRUE(active(buttons->mining()));
    EXPECT_FALSE(active(buttons->scan()) || active(buttons->cancel()) || active(buttons->take()));
  }
  // Both reasons for a refusal hold here, and the one about mining elsewhere is reported first.
  // The next event removes it, so the used-up region shows through.
  events.dispatch_mininig_refresh(TARGET, 1000, true, -1, true);  // used up, mining elsewhere
  mining->onMiningClick();
  EXPECT_EQ(toast(), text_of("MINING_ERROR_ALREADY"));
  events.dispatch_mininig_refresh(TARGET, 1000, true, -1, false);
  ns_notice::notice_mgr::instance().hide_notice();
  mining->onMiningClick();
  EXPECT_EQ(toast(), text_of("MINING_ERROR_DONE"));

  // After 1800 s, half of the first hour, there is nothing to take yet: the button is shown with 0
  // but cannot be pressed.
  events.dispatch_mininig_refresh(TARGET, 0, true, 1800, false);  // first hour
  auto* take = mining->buttons().take();
  ASSERT_TRUE(active(take));
  EXPECT_EQ(take->owner()->find_child("txt")->get_component<engine::text>()->get_text(), "0");
  EXPECT_FALSE(take->owner()->get_component<engine::button>()->interactable());

  // Once the region is a rival's, the info panel hides its four buttons. The mining panel keeps
  // the scan button, faded to 0.4, and a click on it explains why it does not work.
  hold(TARGET, 2, "rival");
  events.dispatch_mininig_refresh(TARGET, 0, true, 1800, false);
  EXPECT_FALSE(active(info->buttons().scan()) || active(info->buttons().mining()) ||
               active(info->buttons().cancel()) || active(info->buttons().take()));
  ASSERT_TRUE(active(mining->buttons().scan()));
  EXPECT_FLOAT_EQ(mining->buttons().scan()->owner()->get_component<engine::image>()->alpha(), 0.4f);
  ns_notice::notice_mgr::instance().hide_notice();
  mining->onScanClick();
  EXPECT_EQ(toast(), text_of("MINING_ERROR_NOT_MINE"));
}

TEST_F(guild_select_popup, the_reward_texts_wait_for_the_standards_and_are_built_once) {
  devserver::scripted_answer late;  // so the opening's frames cannot see the answer in
  late.delay_ms = 1000;
  link.server->script("guild_standard_get_req", late);
  guild_select* popup = open_region();
  ASSERT_NE(popup, nullptr);
  stage* region = panel(popup);
  // Chosen before the standards arrive, so the text has to be filled in by their answer and not by
  // the change of tab.
  region->set_part(stage::REWARD_SCORE);
  auto* reward = dynamic_cast<ns_guild::select::stage::part_help_abstract*>(region->get_part(stage::REWARD_SCORE));
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->txt_desc()->get_text(), "") << "no standards yet";
  drain();  // the standards answer refreshes the current sub-tab
  const std::string built = reward->txt_desc()->get_text();
  EXPECT_NE(built.find(text_of("GUILD_REWARD_SCORE_HELP_1")), std::string::npos);
  // A marker text: if coming back to the tab built the text again, it would be overwritten.
  reward->txt_desc()->set_text("kept");
  region->set_part(stage::RULE);
  region->set_part(stage::REWARD_SCORE);
  EXPECT_EQ(reward->txt_desc()->get_text(), "kept") << "built once";
  // Zero counts as a gain and gets the plus sign; a negative score brings its own sign and the
  // other colour.
  EXPECT_EQ(ns_guild::select::stage::part_score::str_score(0), "<color=#00CCCC>+0</color>");
  EXPECT_EQ(ns_guild::select::stage::part_score::str_score(-5), "<color=#FF0000>-5</color>");
}

// TARGET has a neighbour here, but nobody holds it, so there is no connection to draw a buff from.
TEST_F(guild_select_popup, the_attack_buff_line_needs_a_connected_region) {
  using info_ui = ns_guild::select::stage::stage_info_ui;
  EXPECT_EQ(info_ui::str_attack_buff(TARGET), "") << "no region of my team next to it";
  // The factor stays at 1, which changes nothing, although 25 is passed in.
  EXPECT_FLOAT_EQ(guild().calc_stage_connect_buff(25), 1.0f);
}

}  // namespace
