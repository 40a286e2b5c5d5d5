// SOLDIER_MANAGE's PARTY tab over the packaged tables: the first opening
// picks TIRN and shows its slots, the arrows wrap, sorting keeps the
// chosen hero, and a soldier change while hidden reruns the next refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/scene_enum.h"
#include "hero_screens/hero_manage/hero_manage_test_fixture.h"
#include "hero_screens/soldier/soldier_manage.h"
#include "hero_screens/soldier/soldier_party.h"
#include "hero_screens/soldier/soldier_slots.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_mgr.h"

namespace {

using namespace hero_manage_test;
using ns_soldier_ui::manage::soldier_manage;
namespace sp = ns_soldier_ui::manage::soldier_party;

constexpr int32_t TIRN = sp::party::FIRST_HERO;

class soldier_party_tab : public fixture {
 protected:
  soldier_manage* open_party(int32_t in_scene = S::GAME) {
    // The second argument is the tab to open on, so the popup starts on PARTY without a tab click.
    popup_ = open<soldier_manage>(idx::SOLDIER_MANAGE, {in_scene, static_cast<int32_t>(soldier_manage::PARTY)});
    return popup_;
  }
  sp::party* tab() const { return part<sp::party>(popup_, "contents/party"); }
  sp::inventory::have::list* heroes_list() const {
    return part<sp::inventory::have::list>(popup_, "contents/party/inventory/have/list");
  }
  // The chosen entry's hero, -1 for none.
  int32_t chosen() const {
    const auto* entry = heroes_list()->select_item_data();
    return entry ? entry->hero_index() : -1;
  }
  // Heroes whose rows on screen show the mark.
  std::vector<int32_t> marked() const {
    std::vector<int32_t> out;
    // Walks the rows and not the entries, so it checks what is drawn, while chosen() checks what
    // the list has stored.
    for (int i = 0; i < heroes_list()->item_count(); ++i)
      if (auto* row = heroes_list()->item_at(i); row && row->data() && row->is_mark_shown())
        out.push_back(row->data()->hero_index());
    return out;
  }
  // Skips the arrow buttons and makes the manager call that hero_select::dispatch_select ends in,
  // so no click sound is involved.
  static void arrow(int32_t in_offset) { ns_unit::hero::hero_mgr::instance().dispatch_select_change(in_offset); }

  soldier_manage* popup_ = nullptr;
};

TEST_F(soldier_party_tab, the_first_opening_chooses_tirn_and_shows_its_slots_for_the_popups_scene) {
  own({3, TIRN, 4});
  std::vector<std::pair<int32_t, int32_t>> slot_views;
  // Connected before the popup opens, as the first equip event is raised during the opening and
  // front() has to be that one.
  auto sub = ns_soldier_equip::soldier_equip_mgr::instance().event_equip_refresh.connect(
      [&](int32_t in_scene, int32_t in_hero) { slot_views.emplace_back(in_scene, in_hero); });
  ASSERT_NE(open_party(S::LOBBY), nullptr);
  step(3);
  EXPECT_EQ(tab()->hero_index(), TIRN);
  // The popup is opened with LOBBY, yet the tab and the first event are expected to carry GAME.
  // party stores the scene entry it is handed, so the change has to happen before its refresh.
  EXPECT_EQ(tab()->scene_index(), S::GAME);
  ASSERT_FALSE(slot_views.empty());
  EXPECT_EQ(slot_views.front(), std::make_pair(int32_t{S::GAME}, TIRN));
  EXPECT_EQ(chosen(), TIRN);
  EXPECT_EQ(marked(), std::vector<int32_t>{TIRN});
  const std::string name = heroes().get_data(TIRN)->name();
  // The arrows' label is the bare name, while the help line just has to contain it.
  EXPECT_EQ(part<engine::text>(popup_, "contents/party/overview/select/txt")->get_text(), name);
  EXPECT_NE(part<engine::text>(popup_, "contents/party/overview/txt_name")->get_text().find(name), std::string::npos);
  EXPECT_TRUE(active(popup_, "contents/party/slots"));
}

TEST_F(soldier_party_tab, without_tirn_nothing_is_marked_and_the_arrows_wrap) {
  own({3, 4, 5});
  ASSERT_NE(open_party(), nullptr);
  step(3);
  EXPECT_EQ(chosen(), -1);
  EXPECT_TRUE(marked().empty());
  // Read from the list, since the PARTY sort decides the order and not the order passed to own.
  // With three heroes the ends are entries 0 and 2.
  const int32_t first = heroes_list()->GetDataType(0)->hero_index();
  const int32_t last = heroes_list()->GetDataType(2)->hero_index();
  // None chosen: left gives the last, then right wraps to the first.
  arrow(-1);
  EXPECT_EQ(chosen(), last);
  EXPECT_EQ(tab()->hero_index(), last);
  // From entry 2 the step gives 3, which is past the end and becomes 0.
  arrow(1);
  EXPECT_EQ(chosen(), first);
  arrow(-1);
  EXPECT_EQ(chosen(), last);
  // Three moves leave a single mark, which shows that each move cleared the one before.
  EXPECT_EQ(marked(), std::vector<int32_t>{last});
}

TEST_F(soldier_party_tab, sorting_keeps_the_chosen_hero_and_a_second_touch_raises_nothing) {
  own({3, TIRN, 4});
  ASSERT_NE(open_party(), nullptr);
  step(3);
  // Rebuilds the list directly, without the sort chooser. All entries are new after it, so the
  // choice has to be found again by hero index.
  heroes_list()->make_items(ns_sort::sort_enum::TYPE);
  EXPECT_EQ(chosen(), TIRN);
  int selects = 0;
  auto sub = ns_unit::hero::hero_mgr::instance().event_select.connect([&](auto) { ++selects; });
  // The tap counts as a repeat just because the selection is the new entry that the row holds; a
  // leftover old entry would raise a select here.
  for (int i = 0; i < heroes_list()->item_count(); ++i)
    if (auto* row = heroes_list()->item_at(i); row && row->data() && row->data()->hero_index() == TIRN) row->onClick();
  EXPECT_EQ(selects, 0);
}

TEST_F(soldier_party_tab, a_soldier_change_while_hidden_reruns_the_next_refresh) {
  own({3, TIRN});
  ASSERT_NE(open_party(), nullptr);
  step(3);
  // Moves off the default hero, so that the last check can tell a kept choice from a fall back to
  // FIRST_HERO.
  ns_unit::hero::hero_mgr::instance().dispatch_select(static_cast<ns_unit::hero::hero_enum::index>(3));
  EXPECT_EQ(tab()->hero_index(), 3);
  const auto refresh_once = [this] { return popup_->refresh_current_part(); };
  EXPECT_FALSE(refresh_once()) << "already refreshed";
  // Leaving for another tab hides the party tab, so the purchase that follows finds it not live
  // and merely opens the gate for the next refresh.
  popup_->onClickTab(soldier_manage::MANAGE);
  ns_unit::soldier::soldier_mgr::instance().dispatch_buy_complete(0);
  std::vector<int32_t> shown;
  // Connected after the purchase, so the events collected belong to the return visit.
  auto sub = ns_soldier_equip::soldier_equip_mgr::instance().event_equip_refresh.connect(
      [&](int32_t, int32_t in_hero) { shown.push_back(in_hero); });
  popup_->onClickTab(soldier_manage::PARTY);
  EXPECT_FALSE(shown.empty()) << "the visit after the purchase redraws";
  EXPECT_EQ(tab()->hero_index(), 3) << "the chosen hero stays";
}

}  // namespace
