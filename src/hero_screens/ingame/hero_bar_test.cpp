// The in-battle hero bar over the real battle sides: the rebuild from the
// party, the per-hero events, the slide, the flip, death and the joker swap.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "battle/controls/controls_test_fixture.h"
#include "battle/sides/side_make_interface.h"
#include "battle/sides/team_base.h"
#include "engine/game_object.h"
#include "frame/atlas_mgr.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "frame/game_enum.h"
#include "frame/game_event_mgr.h"
#include "hero_screens/ingame/buff_icon_list.h"
#include "hero_screens/ingame/contents.h"
#include "hero_screens/ingame/hero_bar_template.h"
#include "hero_screens/ingame/ingame_item.h"
#include "hero_screens/ingame/ingame_list.h"
#include "hero_screens/ingame/skill.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "parties/party_info_mgr.h"
#include "support/offscreen_painter.h"
#include "support/side_battle.h"
#include "units/unit.h"
#include "units/unit_data.h"
#include "units/unit_mgr.h"

namespace ns_hero_ui::ingame {
namespace {

using hero_index = ns_unit::hero::hero_enum::index;
using team_enum = ns_team::team_enum;
using state = ingame_item::state;
using list_state = ingame_list_abstract::state;

// The scoped index type is what the hero events and the info store take, while the tests count in
// plain integers.
hero_index as_hero(int32_t in_index) { return static_cast<hero_index>(in_index); }

// Brings in every squad it is asked for, so my side can use its jokers.
struct squad_maker : ns_team::side_maker {
  bool make_reserved_items(ns_team::team_base&) override { return false; }
  ns_team::make_result make_reserved_item(ns_team::team_base&) override { return ns_team::make_result::EMPTY; }
  bool make_squad_during_battle(ns_team::team_base&, int32_t, float, float) override { return true; }
  bool make_cards(ns_team::team_base&) override { return false; }
};

// These indices name the same hero in the info store, the party slots and the battle units.
// INJURED and JOKER are owned but have no unit on the field, which lets the tests tell a bar item
// from a battle unit.
constexpr int32_t HERO_A = 1;
constexpr int32_t HERO_B = 2;
constexpr int32_t INJURED = 3;
constexpr int32_t JOKER = 4;

// Sets up a real battle with a party and builds both bars on a HUD of its own. The bars are built
// but not yet filled: each test calls rebuild() before it asks for an item. Stores and managers
// are singletons that outlive a test, so TearDown puts back the ones it names.
class hero_bar_test : public ns_scene_ingame::controls_test {
 protected:
  // The order matters: hero infos, store links and parties come first, then the battle and its
  // app, then the atlas, the units and last the bars. The ASSERTs end SetUp early, before a
  // missing piece would be dereferenced.
  void SetUp() override {
    controls_test::SetUp();
    ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
    auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
    // Of the four, INJURED gets 60 where the others get 0, which is what keeps it out of the guild
    // battle's bar. Hero 40 of the party is left out here on purpose of the test: a slot whose
    // hero is not owned must show nothing.
    for (int32_t hero : {HERO_A, HERO_B, INJURED, JOKER})
      heroes.load_from_server(as_hero(hero), 0, 3, 1, 0, 0, 0, hero == INJURED ? 60 : 0, false);
    battle_mgr::store_links stores;
    // The battle reaches my hero infos through this link, so it sees the heroes loaded just above.
    // The cast gives the lambda the base class pointer as its return type.
    stores.hero_info_mgr_my = [] {
      return static_cast<ns_unit::hero::hero_info_mgr*>(&ns_unit::hero::hero_info_mgr_my::instance());
    };
    battle_mgr::instance().set_store_links(stores);
    // Both scenes get the same party, so a difference between their bars comes from the scene's
    // rule and not from the data.
    for (int scene : {ns_scene::scene_enum::GAME, ns_scene::scene_enum::GUILD_BATTLE}) put_party(scene);
    // Each call hands out a new maker, owned by whoever asked for it.
    ns_team::side_links::instance().make_maker = [](team_enum::team_type) { return std::make_unique<squad_maker>(); };
    sides_.emplace();  // an app of its own: the services again in it
    bring_up();
    // Comes before build_hero_bars: the item template looks up its two gauge sprites while it is
    // built, and the icon tests compare sprite names from this atlas.
    ASSERT_NE(ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::COMMON, "general/common", "common"), nullptr);
    // With automatic joker control on, the list refuses a joker pick and the swap tests could not
    // begin.
    game_info_mgr::instance().set_is_joker_control_auto(false);
    // My heroes A and B stand on the field; the injured one and the joker do not.
    for (int32_t hero : {HERO_A, HERO_B})
      sides_->add(team_enum::MY_TEAM, {.type = ns_unit::unit_enum::HERO, .index = hero, .x = 5.0f});
    engine::game_object* hud = engine::create_object("hud");
    hud->add_component<engine::canvas>();
    build_hero_bars(*hud);
    bar_ = hud->find_child(MY_LIST_NAME)->get_component<ingame_list>();
    enemy_ = hud->find_child(ENEMY_LIST_NAME)->get_component<ingame_list_enemy>();
    ASSERT_NE(bar_, nullptr);
    ASSERT_NE(enemy_, nullptr);
  }
  // The battle goes first, while the links and hero infos it was set up with still stand; after
  // that the stores are emptied for the next test.
  void TearDown() override {
    sides_.reset();
    battle_mgr::instance().set_store_links({});
    ns_unit::hero::hero_info_mgr_my::instance().reset();
    ns_party::party_info_mgr_my::instance().init();
    controls_test::TearDown();
  }
  // Slots 0, 2, 4, 5: A, the injured hero, a hero I do not own, B; joker slot 0: the joker.
  static void put_party(int in_scene) {
    auto& parties = ns_party::party_info_mgr_my::instance();
    // Each scene has a current set of its own, so the party goes into the one that scene will
    // read.
    const int32_t set = parties.get_current_set_index(in_scene);
    const std::pair<int32_t, int32_t> slots[] = {{0, HERO_A}, {2, INJURED}, {4, 40}, {5, HERO_B}};
    for (const auto& [slot, hero] : slots) parties.party_set(in_scene, set, slot, hero, false, false, false, false);
    parties.joker_set(in_scene, set, 0, JOKER, false, false, false);
  }
  // Sends the refresh event instead of calling the list, so the tests also cover that the bar
  // listens to it.
  void rebuild() { ns_unit::hero::hero_mgr::instance().dispatch_ingame_refresh(); }
  // Steps whole frames until at least the asked time has passed, so the real time can run over by
  // part of a frame; frames(FRAME) steps exactly once.
  void frames(float in_seconds) {
    for (float t = 0.0f; t < in_seconds; t += FRAME) sides_->app().step(FRAME);
  }
  // Dereferences the result, so the hero must be on the bar; a test for absence asks
  // bar_->get_item_using_hero_index itself.
  ingame_item& item(int32_t in_hero) const { return *bar_->get_item_using_hero_index(in_hero); }
  // Of the heroes here, HERO_A and HERO_B have a unit to find.
  static ns_unit::unit* unit_of(int32_t in_hero) {
    return battle_mgr::instance().get_util_team(team_enum::MY_TEAM)->get_unit_using_type(ns_unit::unit_enum::HERO, in_hero, -1);
  }
  // Walks the tree that build_item makes, so the names "contents" and "btn" must match it. True
  // means that the button took the click, not that the bar acted on it: a tap while paused gives
  // true as well.
  static bool tap(ingame_item& in_item) {
    auto* btn = in_item.owner()->find_child("contents")->find_child("btn")->get_component<engine::button>();
    return btn != nullptr && btn->click() == 1;
  }

  // Optional, so that SetUp can create the battle after the links and TearDown can end it at a
  // chosen moment.
  std::optional<test_support::side_battle> sides_;
  // Not owned: the list belongs to the HUD's tree and the pointer is of no use once that object is
  // destroyed.
  ingame_list* bar_ = nullptr;
  ingame_list_enemy* enemy_ = nullptr;
};

TEST_F(hero_bar_test, the_rebuild_shows_the_party_in_slot_order_without_the_injured_where_injuries_count) {
  struct row {
    int scene;
    std::vector<int32_t> shown;
  };
  // Slots 0, 2, 4 and 5 hold A, INJURED, 40 and B. Hero 40 drops out in both scenes, and the gaps
  // close: B stands at place 2 in GAME and at place 1 in GUILD_BATTLE, where INJURED drops out
  // too.
  for (const row& r : {row{ns_scene::scene_enum::GAME, {HERO_A, INJURED, HERO_B}},
                       row{ns_scene::scene_enum::GUILD_BATTLE, {HERO_A, HERO_B}}}) {
    set_scene(r.scene);
    rebuild();
    // ASSERT, because item_at(i) below is dereferenced for each expected place.
    ASSERT_EQ(bar_->item_count(), r.shown.size()) << r.scene;
    for (size_t i = 0; i < r.shown.size(); ++i) EXPECT_EQ(bar_->item_at(i)->hero_index(), r.shown[i]) << r.scene;
  }
  EXPECT_EQ(item(HERO_A).unit_id(), unit_of(HERO_A)->id());
  EXPECT_EQ(enemy_->item_count(), 0u) << "the enemy has no party";
  set_scene(ns_scene::scene_enum::GAME);
  rebuild();
  EXPECT_EQ(item(INJURED).unit_id(), -1) << "no battle unit: kept with the template's look";
  EXPECT_EQ(item(HERO_A).txt_lv()->get_text(), ns_unit::unit_mgr::str_lv(1));
}

// Checks the boxes as painted and not the layout numbers, so a change of size, anchor or offset in
// the template that pushes the level out of the portrait fails here.
TEST_F(hero_bar_test, each_level_is_drawn_inside_its_heros_portrait) {
  set_scene(ns_scene::scene_enum::GAME);
  rebuild();
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  const engine::window::frame_record& frame = painter.paint(sides_->app());
  for (int32_t hero : {HERO_A, HERO_B}) {
    const auto portrait = frame.of(item(hero).img_pic());
    const auto level = frame.of(item(hero).txt_lv());
    // front() needs at least one draw record; a graphic that was not drawn stops the test here.
    ASSERT_FALSE(portrait.empty()) << hero;
    ASSERT_FALSE(level.empty()) << hero;
    const SDL_FRect& pic = portrait.front()->box;
    const SDL_FRect& lv = level.front()->box;
    EXPECT_EQ(level.front()->content, ns_unit::unit_mgr::str_lv(1));
    // All four sides are compared, so the level must lie wholly inside; touching the edge is
    // allowed, and the template does make both equally wide.
    EXPECT_GE(lv.x, pic.x) << hero;
    EXPECT_LE(lv.x + lv.w, pic.x + pic.w) << hero;
    EXPECT_GE(lv.y, pic.y) << hero;
    EXPECT_LE(lv.y + lv.h, pic.y + pic.h) << hero;
  }
}

TEST_F(hero_bar_test, per_hero_events_reach_only_the_item_of_the_lists_side) {
  rebuild();
  ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  // 30 of 120 gives the 0.25 expected below.
  heroes.event_hp_set.dispatch(team_enum::MY_TEAM, as_hero(HERO_A), 30, 120, 60);
  // Names a hero of my bar but the enemy's side. Were the side ignored, B's gauge would fall to 0
  // instead of staying at 1.
  heroes.event_hp_set.dispatch(team_enum::ENEMY_TEAM, as_hero(HERO_B), 0, 120, 60);
  EXPECT_FLOAT_EQ(item(HERO_A).img_hp_gauge()->fill_amount(), 0.25f);
  EXPECT_FLOAT_EQ(item(HERO_B).img_hp_gauge()->fill_amount(), 1.0f);
  // 500 of 120 would be more than 4, and the gauge stops at 1.
  heroes.event_hp_set.dispatch(team_enum::MY_TEAM, as_hero(HERO_A), 500, 120, 60);
  EXPECT_FLOAT_EQ(item(HERO_A).img_hp_gauge()->fill_amount(), 1.0f) << "clamped";

  heroes.event_curse_visible.dispatch(team_enum::MY_TEAM, as_hero(HERO_A), true);
  // 40 of 100 gives 0.4. The curse has its own event for being visible, apart from the one for its
  // amount.
  heroes.event_curse_set.dispatch(team_enum::MY_TEAM, as_hero(HERO_A), 40, 100);
  EXPECT_TRUE(item(HERO_A).curse_gauge()->active_self());
  EXPECT_FLOAT_EQ(item(HERO_A).img_curse_gauge()->fill_amount(), 0.4f);
  heroes.event_hp_type_set.dispatch(team_enum::MY_TEAM, as_hero(HERO_A), ns_unit::unit_enum::hp_gauge_type::POISON);
  EXPECT_EQ(item(HERO_A).img_hp_gauge()->sprite_name(), "ingame-hp_gauge_poison");
  // The sprite has to change back as well, so the normal one is tested after the poison one and
  // not just at the start.
  heroes.event_hp_type_set.dispatch(team_enum::MY_TEAM, as_hero(HERO_A), ns_unit::unit_enum::hp_gauge_type::MY_TEAM);
  EXPECT_EQ(item(HERO_A).img_hp_gauge()->sprite_name(), "ingame-hp_gauge");
}

TEST_F(hero_bar_test, a_buff_shows_one_icon_with_its_sprite_and_buffs_without_a_sprite_none) {
  rebuild();
  ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  using b = ns_buff::buff_enum;
  // The second event for the same buff must not add a second icon, since one removal takes away
  // one icon.
  for (int twice = 0; twice < 2; ++twice)
    heroes.event_buff_visible.dispatch(team_enum::MY_TEAM, as_hero(HERO_A), b::POISON, true);
  // Three buffs missing from the ICONS table and the index -1, which add_item refuses before it
  // looks at the table. The casts give the braced list a single element type, without which it
  // could not be deduced.
  for (int32_t none : {static_cast<int32_t>(b::HEAL), static_cast<int32_t>(b::GRAVITY), static_cast<int32_t>(b::HEAL_STATUS), -1})
    heroes.event_buff_visible.dispatch(team_enum::MY_TEAM, as_hero(HERO_A), none, true);
  heroes.event_buff_visible.dispatch(team_enum::MY_TEAM, as_hero(HERO_A), b::STUN, true);
  buff_icon_list& icons = *item(HERO_A).buff_icons();
  // POISON and STUN remain of the six events sent, in the order they came.
  ASSERT_EQ(icons.items().size(), 2u);
  EXPECT_EQ(icons.items()[0]->img()->sprite_name(), "stat-27");
  EXPECT_EQ(icons.items()[1]->img()->sprite_name(), "stat-28");
  heroes.event_buff_visible.dispatch(team_enum::MY_TEAM, as_hero(HERO_A), b::POISON, false);
  // Removing the first icon moves STUN from place 0 + 1 to place 0.
  ASSERT_EQ(icons.items().size(), 1u);
  EXPECT_EQ(icons.items()[0]->buff_index(), b::STUN);
  // The hidden icon comes back for the next buff with that buff's sprite, after the one shown.
  heroes.event_buff_visible.dispatch(team_enum::MY_TEAM, as_hero(HERO_A), b::DAZZLE, true);
  ASSERT_EQ(icons.items().size(), 2u);
  EXPECT_EQ(icons.items()[1]->img()->sprite_name(), "stat-33");
  EXPECT_TRUE(icons.items()[1]->owner()->active_self());
  // The reused object was made before STUN's, so without the move to the last sibling it would
  // stand in front of it, although items() lists it second.
  EXPECT_GT(icons.items()[1]->owner()->sibling_index(), icons.items()[0]->owner()->sibling_index());
}

TEST_F(hero_bar_test, the_cooldown_widget_fills_as_the_seconds_run_down_and_marks_ready_below_one) {
  rebuild();
  skill& widget = *item(HERO_A).skill_widget();
  // A refused reset comes first, so the one after it also shows that the widget can still be set
  // up.
  EXPECT_FALSE(widget.reset(0.0f, 0.5f)) << "no skill with a cooldown";
  ASSERT_TRUE(widget.reset(3.2f, 9.5f));
  // The 9.5 seconds become a whole maximum of 10, by which the fills below are reckoned.
  EXPECT_EQ(widget.max_cooltime(), 10);
  struct row {
    int32_t seconds;
    float fill;
    const char* text;
    bool ready;
  };
  // The fill is 1 - seconds / 10 after the seconds are held to 0..10: 4 gives 0.6, 25 counts as 10
  // and gives 0, -3 counts as 0 and gives 1 with the ready mark.
  for (const row& r : {row{4, 0.6f, "4", false}, row{25, 0.0f, "10", false}, row{-3, 1.0f, "", true}, row{0, 1.0f, "", true}}) {
    ASSERT_TRUE(widget.set_cooltime(r.seconds));
    EXPECT_FLOAT_EQ(widget.img_cooltime()->fill_amount(), r.fill) << r.seconds;
    EXPECT_EQ(widget.txt_cooltime()->owner()->active_self(), !r.ready) << r.seconds;
    // At ready the text object is hidden, so what it still holds does not matter.
    if (!r.ready) {
      EXPECT_EQ(widget.txt_cooltime()->get_text(), r.text);
    }
    EXPECT_EQ(widget.obj_ready()->active_self(), r.ready) << r.seconds;
  }
}

// The hero units raise whole seconds; the item follows them with its widget and place.
TEST_F(hero_bar_test, cooldown_events_slide_the_item_out_at_zero_and_back_and_spent_skills_hide_the_widget) {
  rebuild();
  ingame_item& mine = item(HERO_A);
  // Gives the widget a maximum of 8 seconds, which the event with 20 below exceeds.
  ASSERT_TRUE(mine.reset_skill(5.0f, 8.0f));
  ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  // Goes through the event, as the hero units do, so the path from manager to list to item is
  // covered too.
  const auto cooltime = [&heroes](int32_t in_seconds) {
    heroes.event_cooltime_set.dispatch(team_enum::MY_TEAM, as_hero(HERO_A), in_seconds);
  };
  cooltime(3);
  EXPECT_EQ(mine.skill_widget()->txt_cooltime()->get_text(), "3");
  EXPECT_EQ(mine.current_state(), state::NORMAL);
  // Zero seconds makes the skill ready, and the item slides from 46 to 66; the next event with 1
  // second sends it back.
  cooltime(0);
  EXPECT_EQ(mine.current_state(), state::SKILL_READY);
  frames(0.2f);
  EXPECT_FLOAT_EQ(mine.pos_x(), 66.0f);
  cooltime(1);
  frames(0.2f);
  EXPECT_FLOAT_EQ(mine.pos_x(), 46.0f);
  cooltime(20);  // above the widget's maximum: never a negative fill
  EXPECT_FLOAT_EQ(mine.skill_widget()->img_cooltime()->fill_amount(), 0.0f);

  ns_unit::unit_data& data = *unit_of(HERO_A)->data();
  // One use allowed and one spent: the following zero would otherwise mean ready, but now the
  // widget is hidden and the item stays at its place.
  data.set_max_use_skill_count(1);
  data.set_use_skill_count(1);
  cooltime(0);
  EXPECT_FALSE(mine.skill_widget()->owner()->active_self());
  EXPECT_EQ(mine.current_state(), state::NORMAL);
  frames(0.2f);
  EXPECT_FLOAT_EQ(mine.pos_x(), 46.0f);
}

TEST_F(hero_bar_test, ready_slides_out_in_a_linear_tween_and_the_newest_state_wins) {
  rebuild();
  ingame_item& mine = item(HERO_A);
  EXPECT_FLOAT_EQ(mine.pos_x(), 46.0f);
  mine.set_state_skill_ready();
  EXPECT_TRUE(mine.obj_bright()->active_self());
  // A linear slide from 46 to 66 is near 56 at half time. The bounds 50 and 62 leave room for the
  // frame steps, yet a jump to either end fails.
  frames(0.075f);
  EXPECT_GT(mine.pos_x(), 50.0f) << "about half way after half the time";
  EXPECT_LT(mine.pos_x(), 62.0f);
  frames(0.1f);
  EXPECT_FLOAT_EQ(mine.pos_x(), 66.0f);
  mine.set_state_normal(true);
  // Stops the way back in the middle, then asks for ready and normal within one frame; the last
  // call decides, so the item ends at 46 and not at 66.
  frames(0.05f);
  mine.set_state_skill_ready();
  mine.set_state_normal(true);
  frames(0.2f);
  EXPECT_FLOAT_EQ(mine.pos_x(), 46.0f);
  EXPECT_FALSE(mine.obj_bright()->active_self());

  // The enemy's items slide the other way.
  ingame_item* theirs = engine::instantiate(PREFAB_ITEM, enemy_->owner())->get_component<ingame_item>();
  frames(FRAME);
  // Filled by hand, because the enemy has no party here and its list holds no items. HERO_A's data
  // will do, as the side given decides the direction.
  theirs->set_info(team_enum::ENEMY_TEAM, ns_unit::hero::hero_mgr::instance().get_data(HERO_A), 1);
  theirs->set_state_skill_ready();
  frames(0.2f);
  // 46 - 20, the mirror of my side's 46 + 20.
  EXPECT_FLOAT_EQ(theirs->pos_x(), 26.0f);
}

TEST_F(hero_bar_test, death_greys_and_flips_the_item_and_a_revival_brings_it_back) {
  rebuild();
  ingame_item& mine = item(HERO_A);
  // Gives the item an icon first, so that the empty list after the death shows a clearing and not
  // just a bar without buffs.
  mine.set_visible_buff_icon(ns_buff::buff_enum::POISON, true);
  const ns_unit::unit* shown = unit_of(HERO_A);
  // Sends the event alone, with the ids of the unit the item shows; the unit itself is not killed.
  battle_mgr::instance().dispatch_unit_dead(ns_unit::unit_enum::HERO, HERO_A, team_enum::MY_TEAM, {7.0f, 1.0f},
                                            {7.0f, 1.5f}, shown->id(), shown->squad_id());
  const game_enum::rgba grey = game_enum::GRAY_LITTLE_DEEP;
  EXPECT_FLOAT_EQ(mine.img_pic()->get_color().r, grey.r);
  EXPECT_FALSE(mine.img_hp_gauge()->owner()->active_self());
  EXPECT_FALSE(mine.skill_widget()->owner()->active_self());
  EXPECT_TRUE(mine.buff_icons()->items().empty());
  EXPECT_FLOAT_EQ(mine.dead_pos().x, 7.0f);
  EXPECT_TRUE(mine.flip()->is_playing());
  EXPECT_FALSE(mine.flip()->tween_start()) << "a flip during a flip is dropped";
  // Half of the first 0.2 s, so the x scale is near 0.5 on its way from 1 to 0.
  frames(0.1f);
  EXPECT_GT(mine.flip()->owner()->local_scale().x, 0.3f) << "flattening over 0.2 s";
  EXPECT_LT(mine.flip()->owner()->local_scale().x, 0.7f);
  // With the 0.1 s before, this passes the 0.4 s of both halves, so the flip must be over and the
  // scale back at 1.
  frames(0.4f);
  EXPECT_FALSE(mine.flip()->is_playing());
  EXPECT_FLOAT_EQ(mine.flip()->owner()->local_scale().x, 1.0f);

  // Hit points back from 0: white again and a flip.
  mine.set_hp(50, 120, 0);
  EXPECT_FLOAT_EQ(mine.img_pic()->get_color().r, 1.0f);
  EXPECT_TRUE(mine.flip()->is_playing());
}

TEST_F(hero_bar_test, a_joker_pick_slows_the_game_and_shows_arrows_until_cancelled) {
  rebuild();
  battle_mgr& battle = battle_mgr::instance();
  game_info_mgr& info = game_info_mgr::instance();
  struct refused {
    const char* name;
    void (*set)(game_info_mgr&, bool);
  };
  // Lambdas without a capture turn into the plain function pointers of the struct. Each row sets
  // one reason for a refusal and takes it back after the check, or it would also block the next
  // row and the pick that must succeed.
  for (const refused& r : {refused{"automatic", [](game_info_mgr& i, bool on) { i.set_is_joker_control_auto(on); }},
                           refused{"paused", [](game_info_mgr& i, bool on) { i.set_is_pause(on); }}}) {
    r.set(info, true);
    battle.dispatch_joker_change_select(as_hero(JOKER));
    EXPECT_EQ(bar_->current_state(), list_state::SKILL) << r.name;
    r.set(info, false);
  }
  // The same pick as in the loop, now with neither reason set, so the refusals above came from the
  // flags.
  battle.dispatch_joker_change_select(as_hero(JOKER));
  EXPECT_EQ(bar_->current_state(), list_state::JOKER_CHANGE);
  EXPECT_TRUE(info.is_slow());
  EXPECT_TRUE(item(HERO_A).img_arrow()->owner()->active_self());
  EXPECT_TRUE(item(HERO_B).img_arrow()->owner()->active_self());
  // Cancelling has to undo all that the pick set: state, slow speed, joker index and arrows.
  battle.dispatch_joker_change_cancel();
  EXPECT_EQ(bar_->current_state(), list_state::SKILL);
  EXPECT_FALSE(info.is_slow());
  EXPECT_EQ(bar_->joker_index(), -1);
  EXPECT_FALSE(item(HERO_A).img_arrow()->owner()->active_self());

  // A revival during the swap ends it.
  battle.dispatch_joker_change_select(as_hero(JOKER));
  // B is alive here; the event alone must end the swap.
  ns_unit::hero::hero_mgr::instance().dispatch_revival(team_enum::MY_TEAM, as_hero(HERO_B));
  EXPECT_EQ(bar_->current_state(), list_state::SKILL);
  EXPECT_FALSE(info.is_slow());
}

// The slow speed is kept in game_info_mgr, which outlives the bar, so the list has to give it back
// on each way out of a swap: the battle's end, and its own destruction.
TEST_F(hero_bar_test, a_swap_pending_at_the_battle_end_or_when_the_bar_goes_does_not_keep_the_slow_speed) {
  rebuild();
  game_info_mgr& info = game_info_mgr::instance();
  battle_mgr::instance().dispatch_joker_change_select(as_hero(JOKER));
  ASSERT_TRUE(info.is_slow());
  game_event_mgr::instance().dispatch_battle_end();
  EXPECT_EQ(bar_->current_state(), list_state::SKILL);
  EXPECT_FALSE(info.is_slow());

  battle_mgr::instance().dispatch_joker_change_select(as_hero(JOKER));
  ASSERT_TRUE(info.is_slow());
  engine::destroy(bar_->owner());
  // One frame for the destruction to take effect; bar_ must not be used from here on.
  frames(FRAME);
  EXPECT_FALSE(info.is_slow());
}

TEST_F(hero_bar_test, a_tap_during_a_swap_brings_the_joker_in_for_that_hero) {
  rebuild();
  game_info_mgr& info = game_info_mgr::instance();
  battle_mgr::instance().dispatch_joker_change_select(as_hero(JOKER));
  // Paused after the pick, so the swap is already pending when the tap comes. It must survive the
  // refused tap, since the second one follows without a new pick.
  info.set_is_pause(true);
  EXPECT_TRUE(tap(item(HERO_B)));
  EXPECT_NE(bar_->get_item_using_hero_index(HERO_B), nullptr) << "paused: nothing";
  info.set_is_pause(false);
  EXPECT_TRUE(tap(item(HERO_B)));
  // The item now carries another hero index, so the lookup by B finds nothing; item(HERO_B) would
  // dereference null here.
  ASSERT_EQ(bar_->get_item_using_hero_index(HERO_B), nullptr);
  // The bar held A, INJURED and B at places 0, 1 and 2, so the joker is expected at 2 and not at a
  // new place behind them.
  EXPECT_EQ(bar_->item_at(2)->hero_index(), JOKER) << "the joker fills the swapped hero's place";
  EXPECT_EQ(bar_->current_state(), list_state::SKILL);
  EXPECT_FALSE(info.is_slow());
  const auto& used = dynamic_cast<ns_team::team_base*>(battle_mgr::instance().my_team())->joker_used_index_items();
  // The braces make a vector with the one element JOKER; parentheses would make one of JOKER
  // zeros.
  EXPECT_EQ(used, std::vector<int32_t>{JOKER});
}

}  // namespace
}  // namespace ns_hero_ui::ingame
