// The upgrade materials' names and pictures, and the refresh a count change
// raises one frame later.
#include "goods/upgrade_ingredient_mgr.h"

#include "goods/counted_stores.h"
#include "goods/goods_test_fixture.h"

namespace goods_test {
namespace {

using ns_upgrade_ingredient::upgrade_ingredient_enum;
using ns_upgrade_ingredient::upgrade_ingredient_mgr;

class upgrade_ingredient_test : public fixture {};

// The indices -1 and 3 lie just outside C..A, which are 0 to 2, so both ends of the range are
// covered. The two counted calls after the loop each break one condition: NONE with a valid count,
// then A with a count of 0.
TEST_F(upgrade_ingredient_test, names_and_pictures_exist_only_for_c_b_and_a) {
  const upgrade_ingredient_mgr& mgr = upgrade_ingredient_mgr::instance();
  for (int32_t index : {-1, 3}) {
    EXPECT_EQ(mgr.str_name(index), "");
    EXPECT_EQ(mgr.get_pic(index), nullptr);
  }
  EXPECT_EQ(mgr.str_name(upgrade_ingredient_enum::NONE, 5), "");
  EXPECT_EQ(mgr.str_name(upgrade_ingredient_enum::A, 0), "");
  // Without a language table the name is empty; the count keeps its grouping.
  EXPECT_EQ(mgr.str_name(upgrade_ingredient_enum::A, 1500), " x1,500");
}

TEST_F(upgrade_ingredient_test, each_count_change_raises_the_refresh_one_frame_later) {
  // The store does not know the manager, so the test makes the link itself; without it no change
  // would reach event_refresh.
  ns_goods::goods_store_links::instance().upgrade_ingredient_refresh = [](int32_t in_index) {
    upgrade_ingredient_mgr::instance().dispatch_refresh(in_index);
  };
  std::vector<upgrade_ingredient_enum::index> raised;
  auto sub = upgrade_ingredient_mgr::instance().event_refresh.connect(
      [&](upgrade_ingredient_enum::index in_index) { raised.push_back(in_index); });
  auto& store = ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance();
  ASSERT_TRUE(store.set_item(upgrade_ingredient_enum::B, 4));
  ASSERT_TRUE(store.sub_item(upgrade_ingredient_enum::B, 1, true, false, "test"));
  EXPECT_TRUE(raised.empty());
  step(2);
  // Setting B to 4 and then taking 1 away are two changes, and both arrive: refreshes of the same
  // material are not merged into one.
  EXPECT_EQ(raised, (std::vector<upgrade_ingredient_enum::index>{upgrade_ingredient_enum::B, upgrade_ingredient_enum::B}));
}

}  // namespace
}  // namespace goods_test
