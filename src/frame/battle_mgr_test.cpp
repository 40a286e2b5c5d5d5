/*
 * Tests battle_mgr through its public methods, using a real scene manager and fake sides and
 * utilities plugged in through the links. The manager is one instance shared by all the tests, so
 * the fixture installs the links before each test and clears sides, choices and links after it.
 * Global counters record how often sides are disposed and idled, because the link functions are
 * plain pointers that cannot carry state. Units and stores are bare addresses, enough to show
 * which link was asked. Event tests subscribe a lambda, or a side itself, and compare what was
 * heard with the dispatch result.
 */
#include "frame/battle_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"

namespace {

using ns_team::team_enum;

// The current scene as the scene manager tells it: a lobby, a stage battle
// or an arena battle.
struct scene_state {
    bool battle = false;
    bool pvp = false;
    void apply() const {
        using ns_scene::scene_enum;
        // The pvp flag wins over battle: {battle, pvp} loads PVP_BASIC, {battle} alone loads GAME,
        // and an empty state loads LOBBY.
        ns_scene::scene_mgr::instance()->reset_scene(pvp ? scene_enum::PVP_BASIC
                                                         : battle ? scene_enum::GAME
                                                                  : scene_enum::LOBBY);
    }
};
// Counters live at file level because the factories in team_links are plain function pointers, so
// their lambdas cannot capture a fixture member. SetUp sets them back to zero.
int g_disposed = 0;
int g_idle_my = 0;
int g_idle_enemy = 0;
// Read when the enemy factory runs, not when the links are built, so a test can switch it after
// SetUp has installed them.
bool g_make_enemy_fails = false;

// The smallest side that can be created: queries give neutral answers and only dispose does
// something a test can observe.
class fake_team : public ns_team::team_abstract {
public:
    void init() override {}
    int battle_type() const override { return -1; }
    ns_unit::unit* get_unit(int32_t) const override { return nullptr; }
    const std::vector<int32_t>& get_unit_index_list() const override { return ids; }
    void reset_target() override {}
    int32_t get_alive_unit_count(bool, bool) const override { return 0; }
    void update(float, bool) override {}
    int32_t get_right_unit_id() const override { return -1; }
    float get_move_vel_formation() const override { return 0.0f; }
    float get_move_vel_squad(const ns_unit::unit*) const override { return 0.0f; }
    const ns_unit::unit_revival_data* get_last_dead_unit_revival_data(int, int32_t, int32_t) const override {
        return nullptr;
    }
    int32_t add_cooltime(int, float) override { return -1; }
    // A member because get_unit_index_list returns a reference, which must still be valid after
    // the call.
    std::vector<int32_t> ids;
    void dispose() override {
        ++g_disposed;
        // Keep the call to the base. No fake unsubscribes by itself when it is released, and the
        // last test expects a disposed side to be gone from the event's listeners.
        team_abstract::dispose();
    }
};

// Counts idle requests in an int owned by someone else, so one class serves both sides and each
// instance still reports separately.
struct fake_util : ns_team::util_team_abstract {
    explicit fake_util(int& in_count) : count(in_count) {}
    void set_state_idle() override { ++count; }
    int get_team_type() const override { return 0; }
    float crystal_x() const override { return 0.0f; }
    float start_origin_x() const override { return 0.0f; }
    ns_unit::unit* get_unit_using_type(int, int32_t, int32_t) const override { return nullptr; }
    std::vector<ns_unit::unit*> get_unit_list_using_rect(int32_t, const ns_unit::unit*, bool, const ns_unit::unit*,
                                                         float, bool) const override {
        return {};
    }
    std::vector<ns_unit::unit*> get_unit_list_in_squad(const ns_unit::unit*, bool, bool) const override { return {}; }
    std::vector<ns_unit::unit*> get_unit_list_using_squad_id(int32_t) const override { return {}; }
    std::vector<ns_unit::unit*> get_attack_enable_unit_list(const ns_unit::unit*, bool, float, bool) const override {
        return {};
    }
    std::vector<ns_unit::unit*> get_attack_enable_unit_list_using_rect(const ns_unit::unit*, int32_t, bool, float,
                                                                      bool) const override {
        return {};
    }
    bool save_saved_target(const ns_unit::unit*, ns_unit::unit*) override { return false; }
    ns_unit::unit* get_saved_target(const ns_unit::unit*, bool) const override { return nullptr; }
    ns_unit::unit* get_unit_using_id(int32_t) const override { return nullptr; }
    std::vector<ns_unit::unit*> get_unit_list(const ns_unit::unit*, bool, const ns_unit::unit*, float,
                                              bool) const override {
        return {};
    }
    std::vector<ns_unit::unit*> get_unit_list_using_tower_id(int32_t) const override { return {}; }
    ns_unit::unit* get_unit_using_floor(int32_t, int32_t) const override { return nullptr; }
    bool get_is_defense_line_exist() const override { return false; }
    bool set_pos_rect(int32_t, int32_t, int32_t) override { return false; }
    void touch_pos_rect(int32_t) override {}
    int& count;
};
// The utilities hold references to the global counters, so zeroing those in SetUp also restarts
// the counts seen here.
fake_util g_util_my(g_idle_my);
fake_util g_util_enemy(g_idle_enemy);

// Units and stores are only compared by address here, never dereferenced.
unsigned char g_objects[8];
template <class T>
T* fake(int in_slot) {
    // Valid slots are 0 to 7. Units use 0 and 1 and the six stores use 2 to 7, so each fake has
    // its own address and a mixed-up link shows as a mismatch.
    return reinterpret_cast<T*>(&g_objects[in_slot]);
}
ns_unit::unit* my_unit() { return fake<ns_unit::unit>(0); }
ns_unit::unit* enemy_unit() { return fake<ns_unit::unit>(1); }

battle_mgr::team_links fake_team_links() {
    battle_mgr::team_links links;
    // The result is wrapped as a pointer to the base because the lambda must convert to a function
    // pointer with exactly that return type; one returning unique_ptr<fake_team> would not
    // convert.
    links.make_my_team = [] { return std::unique_ptr<ns_team::team_abstract>(std::make_unique<fake_team>()); };
    links.make_enemy_team = [] {
        // An empty pointer plays the part of a factory that could not make its side. Both returns
        // need the same type for the lambda's return type to be deduced.
        if (g_make_enemy_fails) return std::unique_ptr<ns_team::team_abstract>();
        return std::unique_ptr<ns_team::team_abstract>(std::make_unique<fake_team>());
    };
    // The return type is spelled out, since &g_util_my alone would deduce fake_util*, and a
    // function returning that does not convert to the link's type.
    links.util_team_my = []() -> ns_team::util_team_abstract* { return &g_util_my; };
    links.util_team_enemy = []() -> ns_team::util_team_abstract* { return &g_util_enemy; };
    return links;
}

class battle_mgr_test : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives scene_mgr::instance() an object to return. The app_ member is already constructed
        // when SetUp runs.
        engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
        // Has to follow the creation of the scene manager, because apply() dereferences its
        // instance. Each test therefore starts in the lobby and must ask for a battle itself.
        set_scene({});
        g_disposed = g_idle_my = g_idle_enemy = 0;
        g_make_enemy_fails = false;
        mgr.set_team_links(fake_team_links());
        // Only the address of enemy_unit() belongs to the enemy; any other pointer counts as a
        // unit of MY_TEAM.
        mgr.set_unit_links({[](const ns_unit::unit* u) {
            return u == enemy_unit() ? team_enum::ENEMY_TEAM : team_enum::MY_TEAM;
        }});
    }
    void TearDown() override {
        // The manager outlives the fixture, so whatever a test leaves in it would reach the next
        // one. This runs while app_ still exists, since members are destroyed after TearDown.
        mgr.dispose_team();
        mgr.reset();
        // A separate step because reset() does not touch the sleep mode.
        mgr.set_is_sleep_mode(false);
        mgr.set_team_links({});
        mgr.set_store_links({});
        mgr.set_unit_links({});
    }
    static void set_scene(const scene_state& in_scene) { in_scene.apply(); }
    engine::app app_;
    battle_mgr& mgr = battle_mgr::instance();
};

TEST_F(battle_mgr_test, init_team_makes_both_sides_once_until_disposed) {
    set_scene({.battle = true});
    ASSERT_TRUE(mgr.init_team());
    ns_team::team_abstract* my = mgr.my_team();
    ASSERT_NE(my, nullptr);
    ASSERT_NE(mgr.enemy_team(), nullptr);
    EXPECT_FALSE(mgr.init_team());
    // The same address as before shows that the refused second call did not replace the side.
    EXPECT_EQ(mgr.my_team(), my);

    EXPECT_TRUE(mgr.dispose_team());
    // One dispose for each side. The scene is still a battle, so the null answers below mean the
    // sides were forgotten, not hidden by the scene check.
    EXPECT_EQ(g_disposed, 2);
    EXPECT_EQ(mgr.my_team(), nullptr);
    EXPECT_EQ(mgr.enemy_team(), nullptr);
    EXPECT_TRUE(mgr.dispose_team());  // nothing left to dispose
    EXPECT_EQ(g_disposed, 2);
    EXPECT_TRUE(mgr.init_team());
}

TEST_F(battle_mgr_test, init_team_keeps_no_side_when_one_cannot_be_made) {
    set_scene({.battle = true});
    // My side is made first and the enemy factory then returns nothing, so exactly one side has to
    // be disposed.
    g_make_enemy_fails = true;
    EXPECT_FALSE(mgr.init_team());
    EXPECT_EQ(mgr.my_team(), nullptr);
    EXPECT_EQ(g_disposed, 1);  // the side that was made is released
    g_make_enemy_fails = false;
    EXPECT_TRUE(mgr.init_team());

    mgr.dispose_team();
    // The sides are released before the links are cleared. Otherwise init_team would already
    // return false because sides exist, and the unset factories would not be tested.
    mgr.set_team_links({});
    EXPECT_FALSE(mgr.init_team());  // nobody can make sides
}

TEST_F(battle_mgr_test, team_queries_answer_null_outside_battle_scenes) {
    // Succeeds in the lobby because init_team does not look at the scene. Both sides exist, so the
    // null answers that follow come from the scene check alone.
    ASSERT_TRUE(mgr.init_team());
    EXPECT_EQ(mgr.get_team(team_enum::MY_TEAM), nullptr);
    EXPECT_EQ(mgr.get_opponent_team(team_enum::MY_TEAM), nullptr);
    EXPECT_EQ(mgr.get_util_team(team_enum::MY_TEAM), nullptr);
    EXPECT_EQ(mgr.get_opponent_util_team(team_enum::ENEMY_TEAM), nullptr);

    set_scene({.battle = true});
    ns_team::team_abstract* my = mgr.my_team();
    ns_team::team_abstract* enemy = mgr.enemy_team();
    ASSERT_NE(my, enemy);
    EXPECT_EQ(mgr.get_team(team_enum::MY_TEAM), my);
    EXPECT_EQ(mgr.get_team(team_enum::ENEMY_TEAM), enemy);
    // NONE is not MY_TEAM, so get_team treats it as the enemy and get_opponent_team below gives my
    // side for it.
    EXPECT_EQ(mgr.get_team(team_enum::NONE), enemy);
    EXPECT_EQ(mgr.get_opponent_team(team_enum::MY_TEAM), enemy);
    EXPECT_EQ(mgr.get_opponent_team(team_enum::NONE), my);
    EXPECT_EQ(mgr.get_util_team(team_enum::MY_TEAM), &g_util_my);
    EXPECT_EQ(mgr.get_util_team(team_enum::END), &g_util_enemy);
    EXPECT_EQ(mgr.get_opponent_util_team(team_enum::MY_TEAM), &g_util_enemy);
    EXPECT_EQ(mgr.get_opponent_util_team(team_enum::NONE), &g_util_my);
}

// The method is static and looks only at its argument, so neither sides nor a battle scene are
// needed.
TEST_F(battle_mgr_test, opponent_team_type_is_enemy_only_for_my_team) {
    EXPECT_EQ(battle_mgr::get_opponent_team_type(team_enum::MY_TEAM), team_enum::ENEMY_TEAM);
    EXPECT_EQ(battle_mgr::get_opponent_team_type(team_enum::ENEMY_TEAM), team_enum::MY_TEAM);
    EXPECT_EQ(battle_mgr::get_opponent_team_type(team_enum::NONE), team_enum::MY_TEAM);
    EXPECT_EQ(battle_mgr::get_opponent_team_type(team_enum::END), team_enum::MY_TEAM);
}

TEST_F(battle_mgr_test, reset_units_state_idles_both_sides) {
    // Runs in the lobby with no sides made: the utilities are reached straight through their
    // links, once each.
    EXPECT_TRUE(mgr.reset_units_state());
    EXPECT_EQ(g_idle_my, 1);
    EXPECT_EQ(g_idle_enemy, 1);
}

TEST_F(battle_mgr_test, stores_by_side_and_none_for_other_values) {
    battle_mgr::store_links links;
    links.hero_info_mgr_my = [] { return fake<ns_unit::hero::hero_info_mgr>(2); };
    links.hero_info_mgr_enemy = [] { return fake<ns_unit::hero::hero_info_mgr>(3); };
    links.soldier_info_mgr_my = [] { return fake<ns_unit::soldier::soldier_info_mgr>(4); };
    links.soldier_info_mgr_enemy = [] { return fake<ns_unit::soldier::soldier_info_mgr>(5); };
    links.soldier_equip_info_mgr_my = [] { return fake<ns_soldier_equip::soldier_equip_info_mgr>(6); };
    links.soldier_equip_info_mgr_enemy = [] { return fake<ns_soldier_equip::soldier_equip_info_mgr>(7); };
    mgr.set_store_links(links);

    // No scene check for the stores.
    EXPECT_EQ(mgr.get_hero_info_mgr(team_enum::MY_TEAM), fake<ns_unit::hero::hero_info_mgr>(2));
    EXPECT_EQ(mgr.get_hero_info_mgr(team_enum::ENEMY_TEAM), fake<ns_unit::hero::hero_info_mgr>(3));
    EXPECT_EQ(mgr.get_soldier_info_mgr(team_enum::MY_TEAM), fake<ns_unit::soldier::soldier_info_mgr>(4));
    EXPECT_EQ(mgr.get_soldier_info_mgr(team_enum::ENEMY_TEAM), fake<ns_unit::soldier::soldier_info_mgr>(5));
    EXPECT_EQ(mgr.get_soldier_equip_info_mgr(team_enum::MY_TEAM),
              fake<ns_soldier_equip::soldier_equip_info_mgr>(6));
    EXPECT_EQ(mgr.get_soldier_equip_info_mgr(team_enum::ENEMY_TEAM),
              fake<ns_soldier_equip::soldier_equip_info_mgr>(7));
    // All six links are set at this point, so null here comes from the side value and not from an
    // unset link.
    for (auto team : {team_enum::NONE, team_enum::END}) {
        EXPECT_EQ(mgr.get_hero_info_mgr(team), nullptr);
        EXPECT_EQ(mgr.get_soldier_info_mgr(team), nullptr);
        EXPECT_EQ(mgr.get_soldier_equip_info_mgr(team), nullptr);
    }
}

TEST_F(battle_mgr_test, only_the_enemy_outside_pvp_is_played_by_the_computer) {
    struct row {
        bool pvp;
        battle_mgr::team_type team;
        bool cpu;
    };
    // The first row is the only true one. The second changes just the scene, and the others show
    // that no side but the enemy is the computer's.
    const row rows[] = {
        {false, team_enum::ENEMY_TEAM, true}, {true, team_enum::ENEMY_TEAM, false},
        {false, team_enum::MY_TEAM, false},   {false, team_enum::NONE, false},
        {true, team_enum::MY_TEAM, false},
    };
    for (const row& r : rows) {
        // Both flags are given, and scene_state lets pvp win, so a row with pvp set runs in the
        // arena scene.
        set_scene({.battle = true, .pvp = r.pvp});
        EXPECT_EQ(mgr.is_cpu(r.team), r.cpu) << "pvp " << r.pvp << " team " << r.team;
    }
}

TEST_F(battle_mgr_test, no_dispatch_calls_anyone_without_listeners) {
    using ns_unit::hero::hero_enum;
    // Any index but -1 would do. The arguments in this test pass every condition, the enemy unit
    // included, so each false comes from an event without listeners.
    const auto hero = static_cast<hero_enum::index>(3);
    EXPECT_FALSE(mgr.dispatch_unit_add(my_unit()));
    EXPECT_FALSE(mgr.dispatch_unit_dead(ns_unit::unit_enum::HERO, 1, team_enum::MY_TEAM, {}, {}, 1, 1));
    EXPECT_FALSE(mgr.dispatch_boss_gauge_init(enemy_unit()));
    EXPECT_FALSE(mgr.dispatch_boss_gauge_refresh(enemy_unit()));
    EXPECT_FALSE(mgr.dispatch_reward_make(1, 2, false, false, ns_unit::unit_enum::MONSTER, 4));
    EXPECT_FALSE(mgr.dispatch_joker_change_select(hero));
    EXPECT_FALSE(mgr.dispatch_joker_change_cancel());
    EXPECT_FALSE(mgr.dispatch_joker_change_succ(team_enum::MY_TEAM, hero, hero));
    EXPECT_FALSE(mgr.dispatch_scroll_manual_start());
    EXPECT_FALSE(mgr.dispatch_scroll_manual_end());
    EXPECT_FALSE(mgr.dispatch_auto_type_refresh(game_enum::NEXT_NONE));
    EXPECT_FALSE(mgr.dispatch_auto_select_sub_hide());
    EXPECT_FALSE(mgr.dispatch_auto_select_visible(true));
}

TEST_F(battle_mgr_test, boss_gauge_init_reaches_listeners_only_for_an_enemy_unit) {
    std::vector<ns_unit::unit*> heard;
    auto sub = mgr.event_boss_gauge_init.connect([&](ns_unit::unit* u) { heard.push_back(u); });
    // A listener is connected now, so this refusal comes from the unit's side; the null unit on
    // the next line is refused before the link is called.
    EXPECT_FALSE(mgr.dispatch_boss_gauge_init(my_unit()));
    EXPECT_FALSE(mgr.dispatch_boss_gauge_init(nullptr));
    EXPECT_TRUE(mgr.dispatch_boss_gauge_init(enemy_unit()));
    EXPECT_EQ(heard, std::vector<ns_unit::unit*>{enemy_unit()});

    mgr.set_unit_links({});  // a unit of no known side
    EXPECT_FALSE(mgr.dispatch_boss_gauge_init(enemy_unit()));

    int refreshed = 0;
    auto sub2 = mgr.event_boss_gauge_refresh.connect([&](ns_unit::unit*) { ++refreshed; });
    EXPECT_FALSE(mgr.dispatch_boss_gauge_refresh(nullptr));
    // Goes through although the unit is of MY_TEAM and the unit link has just been cleared,
    // because a refresh asks only for a unit that is not null.
    EXPECT_TRUE(mgr.dispatch_boss_gauge_refresh(my_unit()));
    EXPECT_EQ(refreshed, 1);
}

TEST_F(battle_mgr_test, joker_events_refuse_the_index_minus_one) {
    using ns_unit::hero::hero_enum;
    const auto hero = static_cast<hero_enum::index>(2);
    const auto joker = static_cast<hero_enum::index>(5);
    int selects = 0;
    std::vector<int> succ;
    auto s1 = mgr.event_joker_change_select.connect([&](hero_enum::index) { ++selects; });
    auto s2 = mgr.event_joker_change_succ.connect([&](battle_mgr::team_type t, hero_enum::index a, hero_enum::index b) {
        succ = {t, a, b};
    });
    EXPECT_FALSE(mgr.dispatch_joker_change_select(hero_enum::NONE));
    EXPECT_TRUE(mgr.dispatch_joker_change_select(hero));
    EXPECT_EQ(selects, 1);

    // Each of the three calls puts -1 in a different argument, so each part of the condition is
    // tested by itself.
    EXPECT_FALSE(mgr.dispatch_joker_change_succ(team_enum::NONE, hero, joker));
    EXPECT_FALSE(mgr.dispatch_joker_change_succ(team_enum::MY_TEAM, hero_enum::NONE, joker));
    EXPECT_FALSE(mgr.dispatch_joker_change_succ(team_enum::MY_TEAM, hero, hero_enum::NONE));
    EXPECT_TRUE(succ.empty());
    EXPECT_TRUE(mgr.dispatch_joker_change_succ(team_enum::ENEMY_TEAM, hero, joker));
    // ENEMY_TEAM is 1, followed by source 2 and joker 5. Distinct numbers make a swap of the two
    // indexes visible.
    EXPECT_EQ(succ, (std::vector<int>{1, 2, 5}));
}

TEST_F(battle_mgr_test, unit_dead_hands_the_record_in_subscription_order) {
    std::vector<int> order;
    // Every starting value differs from the one dispatched later, so a field that was not handed
    // over would show.
    ns_unit::unit_dead_data seen(ns_unit::unit_enum::NONE, 0, team_enum::NONE, {}, {}, 0, 0);
    auto first = mgr.event_unit_dead.connect([&](const ns_unit::unit_dead_data& d) {
        order.push_back(1);
        // Copied because the record is a local of dispatch_unit_dead and is gone once that
        // returns.
        seen = d;
        return false;  // results are ignored
    });
    auto second = mgr.event_unit_dead.connect([&](const ns_unit::unit_dead_data&) {
        order.push_back(2);
        return true;
    });
    // True although the first handler returns false, and the second handler still runs. The two
    // positions differ only in y, 2.0 against 2.5, which would reveal them being exchanged.
    EXPECT_TRUE(mgr.dispatch_unit_dead(ns_unit::unit_enum::SOLDIER, 7, team_enum::ENEMY_TEAM, {1.5f, 2.0f},
                                       {1.5f, 2.5f}, 42, 9));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(seen.unit_type(), ns_unit::unit_enum::SOLDIER);
    EXPECT_EQ(seen.unit_index(), 7);
    EXPECT_EQ(seen.team(), team_enum::ENEMY_TEAM);
    EXPECT_EQ(seen.unit_pos(), (ns_frame::vec2{1.5f, 2.0f}));
    EXPECT_EQ(seen.unit_center_pos(), (ns_frame::vec2{1.5f, 2.5f}));
    EXPECT_EQ(seen.unit_id(), 42);
    EXPECT_EQ(seen.squad_id(), 9);
}

TEST_F(battle_mgr_test, auto_type_raises_its_event_only_on_change) {
    std::vector<game_enum::auto_type> heard;
    auto sub = mgr.event_auto_type_refresh.connect([&](game_enum::auto_type t) { heard.push_back(t); });
    EXPECT_EQ(mgr.auto_type(), game_enum::NEXT_NONE);
    // Equal to the current value, so the setter returns before storing or raising anything.
    mgr.set_auto_type(game_enum::NEXT_NONE);
    EXPECT_TRUE(heard.empty());
    mgr.set_auto_type(game_enum::NEXT_LV_LAST_LV_REPEAT);
    EXPECT_EQ(heard, std::vector<game_enum::auto_type>{game_enum::NEXT_LV_LAST_LV_REPEAT});
    EXPECT_TRUE(mgr.is_auto_enabled());

    mgr.set_dead_all_team(team_enum::ENEMY_TEAM);
    EXPECT_TRUE(mgr.reset());  // silent
    // Still the single event from the setter: reset() put the choice back to NEXT_NONE without
    // telling the listener.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(mgr.auto_type(), game_enum::NEXT_NONE);
    EXPECT_EQ(mgr.dead_all_team(), team_enum::NONE);
}

TEST_F(battle_mgr_test, auto_is_enabled_for_the_five_active_choices) {
    // Walks the whole enumeration, both end markers included, so the values just outside 1 to 5
    // are checked as well.
    for (int t = game_enum::NONE; t <= game_enum::END; ++t) {
        mgr.set_auto_type(static_cast<game_enum::auto_type>(t));
        EXPECT_EQ(mgr.is_auto_enabled(), t >= 1 && t <= 5) << t;
    }
}

TEST_F(battle_mgr_test, sleep_mode_raises_the_hub_event_once_per_change) {
    std::vector<bool> heard;
    // The listener sits on the game event hub, because battle_mgr has no sleep event of its own.
    auto sub = game_event_mgr::instance().event_sleep_mode_visible.connect([&](bool v) { heard.push_back(v); });
    mgr.set_is_sleep_mode(true);
    // Repeats the current value, so the list below holds one true and not two.
    mgr.set_is_sleep_mode(true);
    EXPECT_TRUE(mgr.is_sleep_mode());
    EXPECT_EQ(heard, std::vector<bool>{true});
    mgr.set_is_sleep_mode(false);
    EXPECT_FALSE(mgr.is_sleep_mode());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(battle_mgr_test, a_side_destroyed_by_dispose_team_is_not_called_by_later_events) {
    struct listening_team : fake_team {
        void init() override {}
        bool add_event() override {
            // Subscribes only when the base call answers true. remove_event follows the same
            // pattern and names the same object and method, which keeps the two calls paired.
            if (!fake_team::add_event()) return false;
            battle_mgr::instance().event_unit_add.subscribe(this, &listening_team::on_unit_add);
            return true;
        }
        bool remove_event() override {
            if (!fake_team::remove_event()) return false;
            battle_mgr::instance().event_unit_add.unsubscribe(this, &listening_team::on_unit_add);
            return true;
        }
        void on_unit_add(ns_unit::unit*) { ++*added; }
        int* added = nullptr;
    };
    // Static for two reasons: the factory lambda below can use it without a capture, and the count
    // remains readable after the side has been deleted.
    static int added = 0;
    // The initializer of a static runs only once, so the count is cleared here in case the test is
    // run again in the same process.
    added = 0;
    battle_mgr::team_links links = fake_team_links();
    links.make_my_team = [] {
        auto team = std::make_unique<listening_team>();
        // Set before add_event, because on_unit_add writes through this pointer as soon as an
        // event arrives.
        team->added = &added;
        team->add_event();
        return std::unique_ptr<ns_team::team_abstract>(std::move(team));
    };
    // Replaces the links from SetUp and must come before init_team, which calls the factory.
    mgr.set_team_links(links);
    ASSERT_TRUE(mgr.init_team());
    EXPECT_TRUE(mgr.dispatch_unit_add(my_unit()));
    EXPECT_EQ(added, 1);
    mgr.dispose_team();
    // False means the event has no listener left. A subscription that remained would make the
    // dispatch call into a deleted side.
    EXPECT_FALSE(mgr.dispatch_unit_add(my_unit()));
    EXPECT_EQ(added, 1);
}

}  // namespace
