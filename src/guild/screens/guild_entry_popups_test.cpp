// The registration, battle result, defence results and reward standards
// popups on loopback: count lines and the full team, the battle tab, the
// confirm and its request, the tutorial start; result texts and colours;
// the defence rows and their single clean request; the reward bands and the
// rebuild on the standards answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "guild/core/guild_test_fixture.h"
#include "guild/screens/guild_battle_result.h"
#include "guild/screens/guild_battle_result_reserved.h"
#include "guild/screens/guild_entry_templates.h"
#include "guild/screens/guild_register.h"
#include "guild/screens/guild_reward_standard.h"
#include "ui/list_view_scroller.h"
#include "ui/notice_mgr.h"
#include "ui/outside_text.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"

namespace {

using popup_test::index;
using test_support::request_session;
namespace select = ns_guild::register_::select;
using ns_guild::register_::guild_register;

const std::string& text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
// Expected texts are built from the language table with the same filler the popups can use, so the
// checks do not depend on the wording of a language.
std::string filled(const char* in_key, const std::string& in_value) {
  return ns_goods::filled_text(text_of(in_key), in_value);
}

class guild_entry_popups : public guild_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    ns_guild::entry::register_guild_entry_templates();
  }
  // Shows a popup and gives it time to come up. The result is null when it was refused or is of
  // another type than P, so callers assert on it before use.
  template <class P>
  P* open(index in_index, std::vector<std::any> in_params) {
    show(in_index, std::move(in_params));
    step(12);
    return dynamic_cast<P*>(mgr().get_item(in_index));
  }
  // Steps a little so that a notice just raised can appear; gives an empty string when there is
  // none.
  std::string toast() {
    step(3);
    ns_popup::popup* notice = mgr().get_item(index::NOTICE);
    return notice ? notice->owner()->find_child("txt")->get_component<engine::text>()->get_text() : std::string();
  }
  // Shown, given a moment for its template, and not kept.
  bool refused(index in_index, std::vector<std::any> in_params) {
    show(in_index, std::move(in_params));
    step(12);
    return !mgr().is_show(in_index);
  }
  static select::list* teams(guild_register* in_popup) {
    return in_popup->owner()->find_child("contents/register/list")->get_component<select::list>();
  }
  // The six counts are three pairs in team order, and the second of a pair is what decides whether
  // the team is full. Each one is stored in its std::any as an int32_t, since std::any only gives
  // back the exact type it holds.
  guild_register* open_register(std::vector<int32_t> in_counts) {
    std::vector<std::any> params(in_counts.begin(), in_counts.end());
    return open<guild_register>(index::GUILD_REGISTER, std::move(params));
  }
};

TEST_F(guild_entry_popups, team_items_show_counts_and_a_full_team_is_refused) {
  // Registering is open only to a player without a team, which is what -1 stands for here.
  state().set_my_team(-1);
  // Pairs (120, 30), (80, 0) and (95, 5): only team 1 has a zero second count and is full.
  guild_register* popup = open_register({120, 30, 80, 0, 95, 5});
  ASSERT_NE(popup, nullptr);
  select::list* view = teams(popup);
  ASSERT_EQ(view->data_count(), 3);
  const util_mgr& util = util_mgr::instance();
  for (int team = 0; team < 3; ++team) {
    select::item* row = view->GetItemType(team);
    ASSERT_NE(row, nullptr) << team;
    EXPECT_EQ(row->data()->type(), team);
    EXPECT_EQ(row->txt_title()->get_text(), util.str_bracket_hard(ns_guild::guild_mgr::str_name(team)));
    const bool is_full = team == 1;
    EXPECT_EQ(row->txt_register()->get_text(), text_of(is_full ? "REGISTER_DISABLE" : "REGISTER")) << team;
    EXPECT_FLOAT_EQ(row->btn_register()->get_component<engine::image>()->alpha(), is_full ? 0.5f : 1.0f) << team;
  }
  // The second line appears only for some counts: 0 leaves just the line break after the first
  // line, while 95 with 5 gives both lines.
  EXPECT_EQ(view->GetItemType(1)->txt_count()->get_text(), filled("GUILD_REGISTER_COUNT", "80") + "\n");
  EXPECT_EQ(view->GetItemType(2)->txt_count()->get_text(),
            filled("GUILD_REGISTER_COUNT", "95") + "\n" + filled("GUILD_REGISTER_COUNT_TO", "5"));
  // Compares only the start of the reward text, so whatever follows its first four bytes is left
  // unchecked.
  EXPECT_NE(view->GetItemType(0)->txt_reward()->get_text().find(text_of("GUILD_JOIN_REWARD_DESC").substr(0, 4)),
            std::string::npos);

  // Clears any earlier notice, so that toast() reads the one raised by the next click.
  ns_notice::notice_mgr::instance().hide_notice();
  // The handler is called directly, so the refusal must come from the handler itself and not from
  // the look of the button.
  view->GetItemType(1)->onRegisterClick();
  EXPECT_EQ(toast(), text_of("REGISTER_DISABLE_NOTICE"));
  EXPECT_FALSE(mgr().is_show(index::COMMON_CONFIRM_POPUP));

  // A missing second count leaves the button enabled; a first count is grouped.
  EXPECT_EQ(select::item::str_count(1234, -1), filled("GUILD_REGISTER_COUNT", "1,234") + "\n");
  // Closed first, because refused() only asks whether the index is shown and would see this popup
  // instead.
  mgr().hide(index::GUILD_REGISTER, false);
  step(3);
  EXPECT_TRUE(refused(index::GUILD_REGISTER, {1, 2, 3, 4, 5})) << "five counts";
}

TEST_F(guild_entry_popups, the_battle_tab_only_says_it_is_coming_and_drags_or_a_team_block_the_register) {
  state().set_my_team(-1);
  guild_register* popup = open_register({10, 2, 12, 3, 9, 1});
  ASSERT_NE(popup, nullptr);
  std::vector<std::string> coming;
  // Stands in for the common popup and records its title and text. It holds a reference to the
  // local vector, so it must be taken out again before the test ends.
  game_mgr::instance().set_common_popup([&coming](const std::string& in_title, const std::string& in_desc) {
    coming = {in_title, in_desc};
    return 1;
  });
  popup->onClickTab(guild_register::BATTLE);
  game_mgr::instance().set_common_popup({});
  // The tab click shows the message but leaves the registration tab current.
  EXPECT_EQ(popup->current_type(), guild_register::REGISTER);
  EXPECT_EQ(coming, (std::vector<std::string>{text_of("BATTLE_SCENE"), text_of("COMING_SOON")}));

  select::item* row = teams(popup)->GetItemType(2);
  // The flag is set for one click only; it is cleared before the next, so that the second click is
  // stopped by the team alone.
  game_info_mgr::instance().set_is_scrolling(true);
  row->onRegisterClick();
  game_info_mgr::instance().set_is_scrolling(false);
  state().set_my_team(0);
  row->onRegisterClick();
  step(14);
  // One check covers both clicks: if either had got through, the confirm popup would be up by now.
  EXPECT_FALSE(mgr().is_show(index::COMMON_CONFIRM_POPUP));

  // The same row with both obstacles gone. That it now opens the confirm popup shows that the two
  // clicks above were stopped by the flag and the team.
  state().set_my_team(-1);
  row->onRegisterClick();
  step(14);
  ns_popup::popup* confirm = mgr().get_item(index::COMMON_CONFIRM_POPUP);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->owner()->find_child("txt_desc")->get_component<engine::text>()->get_text(),
            filled("GUILD_REGISTER_CONFIRM", ns_guild::guild_mgr::str_name(2)));
  // The request is sent on confirming, so the count of one below also shows that the earlier
  // clicks sent nothing.
  confirm->owner()->find_child("btn_confirm")->get_component<engine::button>()->click();
  drain();
  const auto sends = sent("guild_register2_req");
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(request_session::value(sends[0], "guild"), "2");
  EXPECT_EQ(request_session::value(sends[0], "reward_type"), "2");
  // The answer is in after drain(), but closing the popup takes further steps.
  step(12);
  EXPECT_EQ(state().my_team(), 2);
  EXPECT_FALSE(mgr().is_show(index::GUILD_REGISTER)) << "the answer closes it";
}

TEST_F(guild_entry_popups, opening_the_registration_starts_its_tutorial_unforced) {
  using tuto = ns_tutorial::tutorial_enum;
  // Declared before the subscription whose callback writes to it, so it is destroyed after it.
  std::vector<std::pair<tuto::index, bool>> tried;
  subscription controller = ns_tutorial::tutorial_mgr::instance().event_tutorial_ui_init.connect(
      [&tried](tuto::index in_index, bool in_is_force) { tried.emplace_back(in_index, in_is_force); });
  state().set_my_team(-1);
  ASSERT_NE(open_register({1, 1, 1, 1, 1, 1}), nullptr);
  ASSERT_EQ(tried.size(), 1u);
  EXPECT_EQ(tried[0].first, tuto::GUILD_REGISTER_DIRECT);
  EXPECT_FALSE(tried[0].second);
  // The tutorial manager is a singleton; without the reset its state would carry over into later
  // tests.
  ns_tutorial::tutorial_mgr::instance().reset_for_test();
}

TEST_F(guild_entry_popups, the_battle_result_names_the_outcome_in_its_colours) {
  using R = ns_guild::battle_result::guild_battle_result;
  const std::string stage = map::map_mgr::instance().str_stage_name(0);
  // Fills both placeholders of a text, {0} first and then {1}.
  const auto two = [](const char* in_key, const std::string& in_0, const std::string& in_1) {
    std::string out = text_of(in_key);
    ns_goods::fill_text(out, "{0}", in_0);
    ns_goods::fill_text(out, "{1}", in_1);
    return out;
  };
  // Two things pick the text: the change in score and whether an enemy name is given. An unchanged
  // score counts as a loss and shows (0) without a plus sign. An empty name selects the monster
  // text for a win and the text without an opponent for a loss.
  const struct {
    int32_t score_prev, score;
    const char* enemy;
    const char* result;
    std::string desc, score_text;
  } cases[] = {
      {1000, 1020, "<b>x</b>", "WIN", two("GUILD_BATTLE_WIN", ns_ui::escape_outside_text("<b>x</b>"), stage),
       filled("SCORE", "1,020") + "<color=#00FFFF>(+20)</color>"},
      {1000, 1000, "Rival", "LOSE", two("PVP_RESULT2", "Rival", text_of("LOSE2")),
       filled("SCORE", "1,000") + "<color=#FF0000>(0)</color>"},
      {1000, 1020, "", "WIN", filled("GUILD_BATTLE_MONSTER_WIN", stage),
       filled("SCORE", "1,020") + "<color=#00FFFF>(+20)</color>"},
      {1000, 900, "", "LOSE", filled("PVP_RESULT", text_of("LOSE2")),
       filled("SCORE", "900") + "<color=#FF0000>(-100)</color>"},
  };
  for (const auto& c : cases) {
    // The popup takes the new score before the previous one, the reverse of the order in the
    // table. The name is wrapped in std::string because a const char* would be another type inside
    // std::any.
    R* popup = open<R>(index::GUILD_BATTLE_RESULT, {int32_t{0}, c.score, c.score_prev, std::string(c.enemy), 1234});
    ASSERT_NE(popup, nullptr) << c.score;
    const bool is_win = std::string(c.result) == "WIN";
    EXPECT_EQ(popup->txt_result()->get_text(), text_of(c.result));
    // The same cyan and red as the #00FFFF and #FF0000 in the score text, given as components from
    // 0 to 1.
    const engine::color want = is_win ? engine::color{0, 1, 1, 1} : engine::color{1, 0, 0, 1};
    EXPECT_EQ(popup->txt_result()->get_color(), want) << c.result;
    EXPECT_EQ(popup->txt_desc()->get_color(), want) << c.result;
    EXPECT_EQ(popup->txt_desc()->get_text(), c.desc);
    EXPECT_EQ(popup->txt_score()->get_text(), c.score_text);
    EXPECT_EQ(popup->txt_rank()->get_text(), "1,234");
    // Closed after each case, so that the next open() builds its texts from new parameters.
    mgr().hide(index::GUILD_BATTLE_RESULT, false);
    step(3);
  }
  // With -1 as the stage there is nothing to name, and the description stays empty even for a win.
  EXPECT_EQ(R::str_desc(true, -1, "Rival"), "");
  // Three of the five parameters are not enough to open it.
  EXPECT_TRUE(refused(index::GUILD_BATTLE_RESULT, {int32_t{0}, 1, 2}));
}

TEST_F(guild_entry_popups, defence_rows_and_one_clean_request_however_the_popup_goes) {
  using P = ns_guild::battle_result_reserved::guild_battle_result_reserved;
  auto records = std::make_shared<ns_guild::battle_result_reserved::record_list>();
  // Here the previous score comes before the new one. The three records cover a gain (990 to 1000,
  // +10), no change (0, which counts as a loss) and a drop (1000 to 980, -20).
  records->emplace_back(0, 990, 1000, "<color=red>A</color>", 1500, "2026-12-28 10:00");
  records->emplace_back(1, 1000, 1000, "B", 900, "2026-12-28 11:00");
  records->emplace_back(1, 1000, 980, "C", 900, "2026-12-28 12:00");
  P* popup = open<P>(index::GUILD_BATTLE_RESULT_RESERVED, {records});
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->view()->data_count(), 3);
  const std::string score = filled("SCORE", "1,000");
  const struct {
    const char* result;
    std::string score;
  } rows[] = {{"<color=#00CCCC>W</color>", score + "(<color=#00CCCC>+10</color>)"},
              {"<color=#FF0000>L</color>", score + "(<color=#FF0000>0</color>)"},
              {"<color=#FF0000>L</color>", filled("SCORE", "980") + "(<color=#FF0000>-20</color>)"}};
  for (int k = 0; k < 3; ++k) {
    auto* row = popup->view()->GetItemType(k);
    ASSERT_NE(row, nullptr) << k;
    EXPECT_EQ(row->txt_result()->get_text(), rows[k].result) << k;
    EXPECT_EQ(row->txt_score()->get_text(), rows[k].score) << k;
  }
  auto* first = popup->view()->GetItemType(0);
  // Only the enemy's name is escaped; the bracket with the score, 1500 grouped as 1,500, is added
  // after it.
  EXPECT_EQ(first->txt_enemy_name()->get_text(),
            ns_ui::escape_outside_text("<color=red>A</color>") + "(" + filled("SCORE", "1,500") + ")");
  EXPECT_EQ(first->txt_stage()->get_text(), map::map_mgr::instance().str_stage_name(0));
  EXPECT_EQ(first->txt_time()->get_text(), "2026-12-28 10:00");

  popup->onConfirmClick();
  // A second hide before the first has finished. Both calls reach the clean request, and
  // need_send_clean_ must let just one of them send it.
  popup->hide(true);  // the back key while the closing fade runs
  step(12);
  drain();
  EXPECT_EQ(sent("guild_battle_result_clean_req").size(), 1u);
  EXPECT_FALSE(mgr().is_show(index::GUILD_BATTLE_RESULT_RESERVED));

  // The list was never shown, so hiding or refusing this popup must not ask the server to forget
  // anything; the total stays at the one request from above.
  EXPECT_TRUE(refused(index::GUILD_BATTLE_RESULT_RESERVED,
                      {std::make_shared<ns_guild::battle_result_reserved::record_list>()}));
  drain();
  EXPECT_EQ(sent("guild_battle_result_clean_req").size(), 1u) << "an empty list sends nothing";
}

TEST_F(guild_entry_popups, reward_bands_and_the_rebuild_on_the_standards_answer) {
  using P = ns_guild::reward_standard::guild_reward_standard;
  devserver::scripted_answer late;  // so the opening's frames cannot see the answer in
  late.delay_ms = 1000;
  link.server->script("guild_standard_get_req", late);
  P* popup = open<P>(index::GUILD_REWARD_STANDARD, {true});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txt_title()->get_text(), text_of("GUILD_REWARD_SCORE"));
  EXPECT_EQ(popup->view()->data_count(), 0) << "nothing held yet";
  // Waits out the delayed answer. Until then the list is empty, which proves that the rows seen
  // afterwards come from the rebuild and not from the opening.
  drain();
  ASSERT_EQ(sent("guild_standard_get_req").size(), 1u);
  step(2);
  EXPECT_EQ(popup->view()->data_count(), 2) << "the answer's two score rewards";

  ns_guild::standard_data_mgr& store = ns_guild::standard_data_mgr::instance();
  // Replaces the server's standards with known ones: five score bands and three team ranks. The
  // dispatch that follows makes the open popup rebuild from the store, without a request.
  store.reset();
  for (int32_t rank : {1, 2, 3, 11, 51}) store.add_item_reward_score(0, rank, 0, 0, 25000);
  for (int32_t rank : {1, 2, 3}) store.add_item_reward_team(0, rank, 0, 0, 100);
  guild().dispatch_standard_refresh();
  step(2);
  const auto rank = [](int32_t in_rank) { return filled("RANK", std::to_string(in_rank)); };
  // Each band ends one below the next one's first rank: 3 followed by 11 reads 3 ~ 10, and 11
  // followed by 51 reads 11 ~ 50. Ranks 1 and 2 have a direct neighbour and stand alone, and the
  // last band has no upper end.
  const std::vector<std::string> score_rows{rank(1), rank(2), rank(3) + " ~ " + rank(10), rank(11) + " ~ " + rank(50),
                                            rank(51) + " ~ "};
  ASSERT_EQ(popup->view()->data_count(), 5);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(popup->view()->GetItemType(k)->txt_rank()->get_text(), score_rows[k]) << k;
  EXPECT_EQ(popup->view()->GetItemType(0)->txt_reward_value()->get_text(), "25,000");
  mgr().hide(index::GUILD_REWARD_STANDARD, false);
  step(3);

  late.delay_ms = 3000;  // the reopening asks again; the held rows are shown meanwhile
  link.server->script("guild_standard_get_req", late);
  // The parameter picks the table: true for score rewards, false for team rewards. The store still
  // holds the three team ranks added above, so the rows are there before the answer.
  P* team = open<P>(index::GUILD_REWARD_STANDARD, {false});
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(team->txt_title()->get_text(), text_of("GUILD_REWARD_TEAM"));
  ASSERT_EQ(team->view()->data_count(), 3);
  // Team rows show a single rank each, the last one included, where the score table would leave
  // its band open.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(team->view()->GetItemType(k)->txt_rank()->get_text(), rank(k + 1)) << k;
  mgr().hide(index::GUILD_REWARD_STANDARD, false);
  step(3);
  // Without the parameter there is no table to choose, so the popup does not open.
  EXPECT_TRUE(refused(index::GUILD_REWARD_STANDARD, {}));
}

}  // namespace
