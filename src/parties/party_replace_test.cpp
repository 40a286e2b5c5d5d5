/*
 * Opens the replace popup with a scene, stage, set and slot, then reads back what its rows show
 * and what the party store holds. The tests cover refused openings, an empty slot, a filled slot,
 * and rebuilding through the check box and the sort. They share one starting state: six owned
 * heroes, two of them placed. Stat numbers go through a stub, which keeps the expected texts
 * independent of the real number format.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/stat_format_links.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "heroes/hero_info.h"
#include "parties/party_manage_test_support.h"
#include "parties/party_replace.h"
#include "parties/party_replace_templates.h"
#include "parties/party_set_test_kit.h"

namespace {

using namespace party_manage_test;
using ns_party::relace::party_replace;
using ns_party::relace::replace;
using stat_index = ns_unit::stat_enum;

class replace_popup : public party_popup_fixture {
 protected:
  void SetUp() override {
    party_popup_fixture::SetUp();
    // The panel builder makes the sort control only when this hook is set, so it has to be plugged
    // before a popup is opened.
    party_set_test::plug_hero_sort();
    ns_party::relace::register_party_replace_templates();
    // Heroes 0..5, each with attack 10 x (index + 1); 0 and 1 stand in slots 0 and 1 of GAME set 0.
    for (int32_t hero = 0; hero < 6; ++hero) {
      party_test::own(hero);
      auto* stats = party_test::heroes().get_item(static_cast<ns_unit::hero::hero_enum::index>(hero))->stat();
      stats->set_origin_value(stat_index::ATTACK, 10.0f * static_cast<float>(hero + 1));
    }
    party_test::fill_party(S::GAME, 0, {0, 1});
    // Returns the bare whole number and drops the fraction; the brackets and plus sign in an
    // expected "(+20)" are therefore added outside this function.
    ns_stat::stat_format_links::instance().str_stat = [](int32_t, float in_value, bool, bool, bool) {
      return std::to_string(static_cast<int>(in_value));
    };
  }
  void TearDown() override {
    ns_stat::stat_format_links::instance().reset_to_defaults();
    party_set_test::unplug_editor_kit();
    party_popup_fixture::TearDown();
  }
  party_replace* open_replace(std::vector<std::any> in_params) {
    return open<party_replace>(index::PARTY_REPLACE, std::move(in_params));
  }
  static replace* panel(party_replace* in_popup) { return find<replace>(in_popup, "contents/replace"); }
  struct row_view {
    int32_t hero;
    std::string button;
    bool equipped;
    std::string diffs[3];  // the shown difference texts of attack, defence and health ("" when hidden)
  };
  // in_stat is 0 for attack, 1 for defence, 2 for health. A null view, a missing text and a
  // switched-off text all give the empty string.
  static std::string diff_text(const ns_party::relace::item* in_view, int in_stat) {
    const engine::game_object* txt = in_view ? in_view->stat(in_stat)->owner()->find_child("txt_diff") : nullptr;
    return txt && txt->active_self() ? txt->get_component<engine::text>()->get_text() : std::string();
  }
  // Walks the records, not the views, because the list is only five rows high and a record may
  // have no view. Such a record still gives an entry, with "?" as its button text, so comparing it
  // with a caption fails.
  static std::vector<row_view> rows(party_replace* in_popup) {
    std::vector<row_view> out;
    ns_party::relace::list* list = panel(in_popup)->list_view();
    for (int i = 0; i < list->data_count(); ++i) {
      const auto record = list->GetDataType(i);
      const ns_party::relace::item* view = list->get_item_using_data(record.get());
      out.push_back({record->hero_index(),
                     view ? view->txt_btn_replace()->get_text() : "?",
                     view && shown(view->txt_equipped()),
                     {diff_text(view, 0), diff_text(view, 1), diff_text(view, 2)}});
    }
    return out;
  }
  static std::vector<int32_t> heroes_of(const std::vector<row_view>& in_rows) {
    std::vector<int32_t> out;
    for (const row_view& r : in_rows) out.push_back(r.hero);
    return out;
  }
  static std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
  static std::string tab_text(party_replace* in_popup) {
    return find<engine::text>(in_popup, "contents/tab/item_replace/txt")->get_text();
  }
};

TEST_F(replace_popup, bad_openings_leave_it_unfilled) {
  ns_party::party_links::instance().is_my_region = [](int32_t scene, int32_t stage) {
    return scene == S::GUILD_BATTLE && stage == 2;
  };
  // Parameters go scene, stage, set, slot. In turn: no slot, scene -1, set -1, slot -1, slot 9, a
  // stage given for GAME, and a guild stage the hook above rejects. The casts make std::any hold
  // int32_t and not the scene constant's enum type.
  const std::vector<std::vector<std::any>> cases = {
      {int32_t(S::GAME), int32_t(-1), int32_t(0)},
      {int32_t(-1), int32_t(-1), int32_t(0), int32_t(0)},
      {int32_t(S::GAME), int32_t(-1), int32_t(-1), int32_t(0)},
      {int32_t(S::GAME), int32_t(-1), int32_t(0), int32_t(-1)},
      {int32_t(S::GAME), int32_t(-1), int32_t(0), int32_t(9)},
      {int32_t(S::GAME), int32_t(3), int32_t(0), int32_t(0)},
      {int32_t(S::GUILD_BATTLE), int32_t(3), int32_t(0), int32_t(0)},
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(open_replace(cases[i]), nullptr) << i;
  // The same guild opening with the stage the hook accepts, so the refusal of stage 3 comes from
  // the region check.
  EXPECT_NE(open_replace({int32_t(S::GUILD_BATTLE), int32_t(2), int32_t(0), int32_t(0)}), nullptr);
}

TEST_F(replace_popup, an_empty_slot_lists_heroes_to_deploy) {
  party_replace* popup = open_replace({int32_t(S::GAME), int32_t(-1), int32_t(0), int32_t(4)});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(tab_text(popup), text("HERO_DEPLOY"));
  const auto listed = rows(popup);
  auto heroes = heroes_of(listed);
  std::sort(heroes.begin(), heroes.end());
  EXPECT_EQ(heroes, (std::vector<int32_t>{2, 3, 4, 5}));  // the set's heroes are left out
  for (const row_view& r : listed) {
    EXPECT_EQ(r.button, text("DEPLOY2")) << r.hero;
    EXPECT_FALSE(r.equipped);
    for (const std::string& diff : r.diffs) EXPECT_EQ(diff, "") << r.hero;
  }
}

TEST_F(replace_popup, a_filled_slot_starts_with_its_hero_and_can_empty_the_slot) {
  party_replace* popup = open_replace({int32_t(S::GAME), int32_t(-1), int32_t(0), int32_t(0)});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(tab_text(popup), text("HERO_REPLACE"));
  const auto listed = rows(popup);
  // Hero 0 has the slot's own row and heroes 2 to 5 follow; hero 1 is left out because it stands
  // in slot 1.
  ASSERT_EQ(listed.size(), 5u);
  EXPECT_EQ(listed[0].hero, 0);
  EXPECT_EQ(listed[0].button, text("UNEQUIP2"));
  EXPECT_TRUE(listed[0].equipped);
  for (size_t i = 1; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i].button, text("REPLACE2"));
    EXPECT_FALSE(listed[i].equipped);
    // Attack is 10 x (index + 1): hero h differs from hero 0 by 10 x h.
    EXPECT_EQ(listed[i].diffs[0], "(+" + std::to_string(10 * listed[i].hero) + ")");
  }
  // The first row carries the popup's scene, so its info button opens the hero screen.
  EXPECT_EQ(panel(popup)->list_view()->GetDataType(0)->scene_index(), S::GAME);
  panel(popup)->list_view()->GetItemType(0)->onInfoClick();
  step(3);
  EXPECT_TRUE(mgr().is_show(index::HERO_MANAGE));
  // Clicks the button object, so its wiring is covered too. On the current hero's row this places
  // -1, which empties slot 0 at once; the popup's closing is checked only after more steps.
  panel(popup)->list_view()->GetItemType(0)->owner()->find_child("btn_replace")->get_component<engine::button>()->click();
  EXPECT_EQ(party_test::store().get_party_hero_index(S::GAME, 0, 0), -1);
  step(12);
  EXPECT_FALSE(mgr().is_show(index::PARTY_REPLACE));
}

TEST_F(replace_popup, the_check_box_and_sort_rebuild_the_list) {
  party_replace* popup = open_replace({int32_t(S::GAME), int32_t(-1), int32_t(0), int32_t(2)});
  ASSERT_NE(popup, nullptr);
  replace* part = panel(popup);
  EXPECT_EQ(part->sort_list()->current_sort_type(), ns_sort::sort_enum::LV);
  EXPECT_EQ(rows(popup).size(), 4u);
  // The box starts ticked, as the four rows above show. Unticking it adds heroes 0 and 1, so 4 + 2
  // = 6.
  part->slot_empty_only()->onClick();  // off: the set's heroes come back
  const auto all = rows(popup);
  ASSERT_EQ(all.size(), 6u);
  // Placing hero 1 (slot 1) into the empty slot 2 goes through the set rules, which move it.
  ns_party::relace::list* list = part->list_view();
  for (int i = 0; i < list->data_count(); ++i)
    if (list->GetDataType(i)->hero_index() == 1) list->onItemReplaceClick(list->GetItemType(i));
  EXPECT_EQ(party_test::store().get_party_hero_index(S::GAME, 0, 2), 1);
  // Hero 1 leaves slot 1 as it enters slot 2, so it does not stand in the set twice.
  EXPECT_EQ(party_test::store().get_party_hero_index(S::GAME, 0, 1), -1);
  // Right after a refresh the list is in level order again.
  part->sort_list()->set_current_sort_type(ns_sort::sort_enum::TYPE);
  // The panel is refreshed directly with slot 3, without reopening the popup; the sort chosen just
  // before must not survive.
  EXPECT_TRUE(part->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{
      int32_t(S::GAME), int32_t(-1), int32_t(0), int32_t(3)})));
  EXPECT_EQ(part->sort_list()->current_sort_type(), ns_sort::sort_enum::LV);
}

}  // namespace
