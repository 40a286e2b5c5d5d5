/*
 * Builds the table with `init` and compares hand-picked rows with what the getters return, then
 * checks indices that have no row and the rules of `init_item`. Each test fills its own local
 * table, so a row overwritten in one cannot show up in the other.
 */
#include "ui/util_popup_info.h"

#include <gtest/gtest.h>

namespace ns_popup {
namespace {

using index = popup_enum::index;
using layer = popup_enum::layer;

TEST(util_popup_info_test, rows_carry_path_layer_and_flags) {
  util_popup_info table;
  table.init();
  // Indices 0..192 make 193 slots; the three toasts without a template are refused, which leaves
  // 190.
  EXPECT_EQ(table.count(), 190);
  struct row {
    index type;
    const char* path;
    const char* filename;
    layer layer_type;
    bool real, goods, back;
  };
  // `path` holds the folder alone, so the equipment row stands for
  // prefab/popup/equipment/equipment_overview. Template names need not follow the index name, as
  // DISCONNECT with disconnect_popup shows.
  const row rows[] = {
      {index::COMMON_POPUP, "common_popup", "common_popup", layer::POPUP_COMMON, true, false, true},
      {index::NOTICE, "notice", "notice", layer::NOTICE, false, true, false},
      {index::EQUIPMENT_OVERVIEW_SET, "equipment", "equipment_overview", layer::POPUP, true, false, true},
      {index::GAME_RESULT_CLEAR, "scene", "result_clear", layer::RESULT, true, true, false},
      {index::DISCONNECT, "session", "disconnect_popup", layer::NOTICE, true, false, false},
      {index::EXIT_CONFIRM, "session", "exit_confirm", layer::NOTICE, true, false, true},
      {index::GACHA_BOX_PICk_PROB, "gacha_box", "gacha_box_pick_prob", layer::POPUP, true, false, true},
      {index::PICK_SHOP, "pick_shop", "pick_shop", layer::POPUP_BTM, true, true, true},
      {index::HERO_COMPOSE_RESULT, "hero", "hero_compose_result", layer::POPUP, true, false, true},
  };
  for (const row& r : rows) {
    // Names the row in a failure message, since the checks below share the same lines for all
    // rows.
    SCOPED_TRACE(r.filename);
    EXPECT_EQ(table.get_path(r.type), r.path);
    EXPECT_EQ(table.get_filename(r.type), r.filename);
    EXPECT_EQ(table.get_layer(r.type), r.layer_type);
    EXPECT_EQ(table.is_real_popup(r.type), r.real);
    EXPECT_EQ(table.is_goods_show_enable(r.type), r.goods);
    EXPECT_EQ(table.is_showing_index_list_add_enable(r.type), r.back);
  }
}

TEST(util_popup_info_test, indices_without_a_row_answer_the_defaults) {
  util_popup_info table;
  table.init();
  for (index i : {index::NONE, index::END, index::NOTICE_WITH_TALK_IMAGE, index::NOTICE_MISSION,
                  index::NOTICE_DAILY_MISSION}) {
    EXPECT_EQ(table.get_item(i), nullptr);
    EXPECT_EQ(table.get_path(i), "");
    // POPUP is also the layer of real rows, so only a null `get_item` tells that a row is absent.
    EXPECT_EQ(table.get_layer(i), layer::POPUP);
    EXPECT_FALSE(table.is_real_popup(i));
  }
  EXPECT_FALSE(table.init_item(index::SHOP, "", "shop", layer::POPUP, true, true, true));
  // `init` has already stored a SHOP row, so this call exercises replacement, not insertion.
  EXPECT_TRUE(table.init_item(index::SHOP, "shop", "other", layer::POPUP_BTM, true, true, true));
  EXPECT_EQ(table.get_filename(index::SHOP), "other");
}

}  // namespace
}  // namespace ns_popup
