/*
 * Drives ability_container through grants, removals, copies and clones and checks what its queries
 * answer afterwards. Most tests fill box_, which is new and empty for each test, through grant(),
 * which fixes the team and passes the unit id as the maker. Further containers are made locally
 * where a copy, a second holder or an untargeted ability is needed. The held-anywhere test adds
 * entries directly under an unused index, because the answer it checks spans every container of
 * the process.
 */
#include "abilities/ability_container.h"

#include "abilities/ability_test_fixture.h"
#include "engine/random.h"

namespace {

using ns_ability::ability_container;
using ns_ability::ability_enum;
using ns_team::team_enum;
using ns_unit::stat_enum;

constexpr auto MY = team_enum::MY_TEAM;

class ability_container_test : public ability_test {
 protected:
  // Hands back refresh_ability's own answer, so a test can expect a refusal as well as a success.
  // Team-wide buffs are not permitted unless a test passes true for in_global.
  bool grant(const ns_ability::ability_stat_data& in_data, int32_t in_unit, bool in_global = false,
             stat_enum::buff_type in_buff = stat_enum::EQUIPMENT) {
    return box_.refresh_ability(&in_data, in_global, in_buff, MY, in_unit);
  }
  ability_container box_;
};

TEST_F(ability_container_test, stat_shares_add_per_maker_and_source_and_leave_with_their_maker) {
  ASSERT_TRUE(grant(numbers(ability_enum::STAT_ATK_ADD, 0.1f), 1));
  ASSERT_TRUE(grant(numbers(ability_enum::STAT_ATK_ADD, 0.2f), 2));
  ASSERT_TRUE(grant(numbers(ability_enum::STAT_ATK_ADD, 0.05f), 2, false, stat_enum::CARD));
  ASSERT_TRUE(grant(numbers(ability_enum::STAT_ATK_ADD, 0.0f), 3));  // an item, but no value
  // The cast relies on STAT_ATK_ADD being held as a stat entry; count() and the per-maker sums do
  // not exist on the base class.
  auto* entry = static_cast<ns_ability::ability_container_data_stat*>(box_.get_item(ability_enum::STAT_ATK_ADD));
  ASSERT_NE(entry, nullptr);
  // Three items for four grants: unit 2's CARD grant went into the item it already had from
  // EQUIPMENT.
  EXPECT_EQ(entry->count(), 3);
  // Unit 1 gives 0.1, unit 2 gives 0.2 + 0.05 and unit 3 gives 0, which makes 0.35.
  EXPECT_FLOAT_EQ(box_.get_stat_value(ability_enum::STAT_ATK_ADD), 0.35f);
  EXPECT_FLOAT_EQ(box_.get_ratio(ability_enum::STAT_ATK_ADD, true), 0.35f);
  EXPECT_FLOAT_EQ(entry->get_value_using_maker(MY, 2), 0.25f);

  EXPECT_FALSE(box_.remove_item(ability_enum::STAT_ATK_ADD, MY, 9, false));  // not a maker
  EXPECT_TRUE(box_.remove_item(ability_enum::STAT_ATK_ADD, MY, 1, false));
  // Unit 3 added no value but does have an item, so its removal succeeds and the sum falls only by
  // unit 1's 0.1, from 0.35 to 0.25.
  EXPECT_TRUE(box_.remove_item(ability_enum::STAT_ATK_ADD, MY, 3, false));
  EXPECT_FLOAT_EQ(box_.get_stat_value(ability_enum::STAT_ATK_ADD), 0.25f);
  EXPECT_TRUE(box_.remove_item(ability_enum::STAT_ATK_ADD, MY, 2, false));
  // With its last maker gone the whole entry leaves the container, rather than staying as an empty
  // one.
  EXPECT_EQ(box_.get_item(ability_enum::STAT_ATK_ADD), nullptr);
}

TEST_F(ability_container_test, prob_numbers_merge_field_by_field_and_name_the_last_improver) {
  // The arguments after the index are ratio, probability, cooltime and duration, in that order.
  const auto a = numbers(ability_enum::SLOW, 0.2f, 0.5f, 10.0f, 3.0f);
  ASSERT_TRUE(grant(a, 1));
  ASSERT_TRUE(grant(numbers(ability_enum::SLOW, 0.1f, 0.6f, 12.0f, 5.0f), 2));
  const ns_ability::ability_stat_data* held = box_.get_ability_stat_data(ability_enum::SLOW);
  ASSERT_NE(held, nullptr);
  // Unit 1's ratio (0.2 against 0.1) and shorter cooltime (10 against 12) survive, while
  // probability 0.6 and duration 5 come from unit 2.
  EXPECT_FLOAT_EQ(held->ratio(), 0.2f);
  EXPECT_FLOAT_EQ(held->probability(), 0.6f);
  EXPECT_FLOAT_EQ(held->cooltime(), 10.0f);
  EXPECT_FLOAT_EQ(held->duration(), 5.0f);
  // Improving a single field is enough to take over as maker, so unit 2 now answers for the whole
  // entry, unit 1's numbers included.
  EXPECT_EQ(box_.get_item(ability_enum::SLOW)->maker_unit_id(), 2);

  // All worse or equal: nothing changes, and the worse maker cannot remove it.
  ASSERT_TRUE(grant(numbers(ability_enum::SLOW, 0.1f, 0.6f, 12.0f, 5.0f), 3));
  EXPECT_EQ(box_.get_item(ability_enum::SLOW)->maker_unit_id(), 2);
  EXPECT_FALSE(box_.remove_item(ability_enum::SLOW, MY, 3, false));
  EXPECT_FALSE(box_.remove_item(ability_enum::SLOW, MY, 1, false));  // overtaken, leaves with 2
  // The entry goes as a whole: unit 1's ratio of 0.2 is not restored when unit 2 leaves.
  EXPECT_TRUE(box_.remove_item(ability_enum::SLOW, MY, 2, false));
  EXPECT_EQ(box_.get_item(ability_enum::SLOW), nullptr);
}

TEST_F(ability_container_test, flags_once_abilities_and_team_wide_permission) {
  ASSERT_TRUE(grant(numbers(ability_enum::REVIVAL_DIRECT, 1.0f), 1));
  EXPECT_FALSE(grant(numbers(ability_enum::REVIVAL_DIRECT, 1.0f), 2));  // the first maker keeps it
  EXPECT_TRUE(box_.has_ability_bool(ability_enum::REVIVAL_DIRECT));
  EXPECT_FALSE(box_.remove_item(ability_enum::REVIVAL_DIRECT, MY, 2, false));

  EXPECT_FALSE(grant(numbers(ability_enum::SELF_DESTRUCT, 1.0f), 1));  // ONCE: never held
  EXPECT_FALSE(grant(numbers(ability_enum::GOLD_ADD, 0.1f), 1));       // team-wide without permission
  EXPECT_TRUE(grant(numbers(ability_enum::GOLD_ADD, 0.1f), 1, true));
  EXPECT_FALSE(grant(numbers(static_cast<ability_enum::index>(7), 1.0f), 1));  // no row

  // Kind mismatches answer "absent".
  EXPECT_FLOAT_EQ(box_.get_stat_value(ability_enum::REVIVAL_DIRECT), 0.0f);
  EXPECT_EQ(box_.get_ability_stat_data(ability_enum::REVIVAL_DIRECT), nullptr);
  EXPECT_FLOAT_EQ(box_.get_ratio(ability_enum::NONE, false), 0.0f);

  // Refused grants leave no index behind, so just the two accepted ones are listed, in the order
  // they were granted.
  const std::vector<int32_t> order = {ability_enum::REVIVAL_DIRECT, ability_enum::GOLD_ADD};
  EXPECT_EQ(*box_.index_list(), order);
  // The index list has to be compared before this call, since index_list() is null after a
  // dispose.
  box_.dispose();
  EXPECT_FALSE(grant(numbers(ability_enum::STAT_ATK_ADD, 0.1f), 1));
  EXPECT_FALSE(box_.has_ability_bool(ability_enum::REVIVAL_DIRECT));
}

TEST_F(ability_container_test, use_check_rolls_unless_the_ability_carries_a_buff) {
  engine::logic_random().seed(7);
  // A probability of 0 settles the outcome whatever the generator yields: unchecked queries give
  // the stored numbers, checked ones give 0.
  ASSERT_TRUE(grant(numbers(ability_enum::SLOW, 0.3f, 0.0f, 10.0f, 2.0f), 1));
  EXPECT_FLOAT_EQ(box_.get_ratio(ability_enum::SLOW, false), 0.3f);
  EXPECT_FLOAT_EQ(box_.get_ratio(ability_enum::SLOW, true), 0.0f);
  EXPECT_FLOAT_EQ(box_.get_duration(ability_enum::SLOW, true), 0.0f);
  // Once the link names a buff index for SLOW, the checked queries return 0.3 and 2.0 although the
  // probability is still 0.
  ns_ability::ability_links::instance().buff_index_of = [](int32_t in_index) {
    return in_index == ability_enum::SLOW ? 4 : -1;
  };
  EXPECT_FLOAT_EQ(box_.get_ratio(ability_enum::SLOW, true), 0.3f);
  EXPECT_FLOAT_EQ(box_.get_duration(ability_enum::SLOW, true), 2.0f);

  // A separate container is needed, because a grant into box_ would merge with the SLOW held
  // there, and merge() takes over only ratio, probability, cooltime and duration.
  ability_container no_target;
  const auto untargeted = numbers(ability_enum::SLOW, 0.3f, 1.0f, 10.0f, 2.0f, -1);
  ASSERT_TRUE(no_target.refresh_ability(&untargeted, false, stat_enum::HERO, MY, 1));
  // Probability is 1 and the buff link is still set, so neither a failed roll nor a missing buff
  // explains the 0; the final -1 in the numbers does.
  EXPECT_FLOAT_EQ(no_target.get_ratio(ability_enum::SLOW, true), 0.0f);
}

TEST_F(ability_container_test, clone_is_deep_and_copy_merges_again_each_time) {
  ASSERT_TRUE(grant(numbers(ability_enum::STAT_ATK_ADD, 0.1f), 1));
  ASSERT_TRUE(grant(numbers(ability_enum::SLOW, 0.2f), 1));
  ASSERT_TRUE(grant(numbers(ability_enum::REVIVAL_DIRECT, 1.0f), 1));

  ability_container copy;
  ASSERT_TRUE(copy.clone(&box_));
  EXPECT_EQ(*copy.index_list(), *box_.index_list());
  // Changes the original after cloning, so a shared stat entry would show up as a missing value in
  // the copy.
  box_.remove_item(ability_enum::STAT_ATK_ADD, MY, 1, false);
  EXPECT_FLOAT_EQ(copy.get_stat_value(ability_enum::STAT_ATK_ADD), 0.1f);  // shares nothing

  ability_container target;
  ASSERT_TRUE(target.copy(&copy, nullptr));
  // The second copy adds the stat share again (0.1 + 0.1 = 0.2), but SLOW stays at 0.2, since an
  // equal ratio improves nothing, and the flag simply stays set.
  ASSERT_TRUE(target.copy(&copy, nullptr));
  EXPECT_FLOAT_EQ(target.get_stat_value(ability_enum::STAT_ATK_ADD), 0.2f);
  EXPECT_FLOAT_EQ(target.get_ratio(ability_enum::SLOW, false), 0.2f);
  EXPECT_TRUE(target.has_ability_bool(ability_enum::REVIVAL_DIRECT));

  ability_container empty;
  // The copy held three entries until now; a failed clone still drops them.
  EXPECT_FALSE(copy.clone(&empty));
  EXPECT_TRUE(copy.index_list()->empty());
}

// Stand-ins for battle units: the links read side and id from the address.
struct fake_unit {
  team_enum::team_type team;
  int32_t id;
  bool alive;
};
// The result must not be dereferenced as a unit. It is only a handle that the link functions below
// turn back with of().
const ns_unit::unit* as_unit(const fake_unit& in_unit) { return reinterpret_cast<const ns_unit::unit*>(&in_unit); }
const fake_unit& of(const ns_unit::unit* in_unit) { return *reinterpret_cast<const fake_unit*>(in_unit); }

TEST_F(ability_container_test, unit_forms_read_the_unit_links_and_copy_keeps_makers_still_in_battle) {
  const fake_unit one{MY, 1, true};
  const fake_unit gone{MY, 2, false};
  const auto atk = numbers(ability_enum::STAT_ATK_ADD, 0.1f);
  EXPECT_FALSE(box_.refresh_ability(&atk, false, stat_enum::HERO, as_unit(one)));  // no links yet

  ns_ability::ability_links& links = ns_ability::ability_links::instance();
  links.unit_team = [](const ns_unit::unit* u) { return of(u).team; };
  links.unit_id = [](const ns_unit::unit* u) { return of(u).id; };
  links.unit_exists = [](const ns_unit::unit* u) { return of(u).alive; };
  ASSERT_TRUE(box_.refresh_ability(&atk, false, stat_enum::HERO, as_unit(one)));
  // Granting does not ask whether the maker still exists, so the unit marked as not alive is
  // accepted here; only the copy below checks that.
  ASSERT_TRUE(box_.refresh_ability(&atk, false, stat_enum::HERO, as_unit(gone)));
  const auto revival = numbers(ability_enum::REVIVAL_DIRECT, 1.0f);
  ASSERT_TRUE(box_.refresh_ability(&revival, false, stat_enum::HERO, as_unit(gone)));

  // Both units are listed, so what keeps the revival flag out of the copy is unit_exists answering
  // false for unit 2.
  const ability_container::unit_list battle = {as_unit(one), as_unit(gone)};
  ability_container target;
  ASSERT_TRUE(target.copy(&box_, &battle));
  // A stat entry is judged by the maker that created it and then copied whole, so unit 2's 0.1
  // comes along with unit 1's 0.1.
  EXPECT_FLOAT_EQ(target.get_stat_value(ability_enum::STAT_ATK_ADD), 0.2f);  // the entry's maker is unit 1
  EXPECT_FALSE(target.has_ability_bool(ability_enum::REVIVAL_DIRECT));     // made by a unit that is gone

  EXPECT_FALSE(box_.reset_after_revival(nullptr));
  EXPECT_TRUE(box_.reset_after_revival(as_unit(one)));  // forced: whoever made it
  EXPECT_FALSE(box_.has_ability_bool(ability_enum::REVIVAL_DIRECT));
}

}  // namespace

TEST_F(ability_container_test, an_index_counts_as_held_anywhere_exactly_while_some_container_holds_it) {
  // An index no table row or other test uses.
  constexpr int32_t INDEX = 777;
  auto flag = [] { return std::make_shared<ns_ability::ability_container_data_bool>(MY, 1, true); };
  ASSERT_FALSE(ability_container::is_held_anywhere(INDEX));
  ability_container other;
  ASSERT_TRUE(box_.add_item(INDEX, flag()));
  ASSERT_TRUE(box_.add_item(INDEX, flag()));  // replaced in place: still one holder
  ASSERT_TRUE(other.add_item(INDEX, flag()));
  // Two containers held the index, and this leaves one. Had the replacement above been counted as
  // a second entry, the count would not reach zero after the reset below.
  EXPECT_TRUE(box_.remove_item(INDEX, MY, 1, true));
  EXPECT_TRUE(ability_container::is_held_anywhere(INDEX)) << "the other container still holds it";
  other.reset();
  EXPECT_FALSE(ability_container::is_held_anywhere(INDEX)) << "a replaced entry counted twice, or reset kept it";
  {
    ability_container copy;
    // A container can be filled again after reset(), unlike after dispose().
    ASSERT_TRUE(other.add_item(INDEX, flag()));
    ASSERT_TRUE(copy.clone(&other));
    // The holders go from two to one here, and to none when the copy leaves its scope.
    other.dispose();
    EXPECT_TRUE(ability_container::is_held_anywhere(INDEX)) << "the clone holds it";
  }
  EXPECT_FALSE(ability_container::is_held_anywhere(INDEX)) << "a container's end takes its entries along";
  // Indexes past the counted ones are always asked of the containers.
  EXPECT_TRUE(ability_container::is_held_anywhere(5000));
}
