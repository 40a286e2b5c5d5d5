/*
 * Checks that a deck editor refresh reaches the panel's part even while the panel is hidden, and
 * that the subscription is made once and ends with the panel.
 */
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "item_screens/card/card_inventory_panel.h"
#include "item_screens/card/card_manage.h"
#include "items/card_equip_mgr.h"

namespace ns_card_ui {
namespace {

// The panel's empty part, counting what reaches it.
class counting_part : public part_all {
 public:
  bool refresh(const logic::enums::obj_list& in_list) override {
    ++count;
    // The fallback -9 differs from the panel's own unset -1, so a missing parameter can't pass for
    // one that was sent.
    last_scene = util_mgr::instance().convert_to_type<int32_t>(in_list, 0, -9);
    last_set = util_mgr::instance().convert_to_type<int32_t>(in_list, 1, -9);
    return true;
  }
  int count = 0;
  int32_t last_scene = -9, last_set = -9;
};

TEST(card_inventory_panel, refreshes_reach_its_part_hidden_or_not_and_it_subscribes_once) {
  engine::app app;
  engine::game_object* panel = engine::create_object("inventory");
  // Kept inactive until the part is in place, because awake() looks for it.
  panel->set_active(false);
  auto* part = engine::create_object("part_all", panel)->add_component<counting_part>();
  auto* shown = panel->add_component<inventory>();
  panel->set_active(true);
  EXPECT_EQ(shown->add_event(), 0) << "already subscribed";
  // Waking has already refreshed the part, so only the increase after this point counts.
  const int before = part->count;
  panel->set_active(false);
  ns_card_equip::card_equip_mgr::instance().dispatch_inventory_refresh(2, 3);
  EXPECT_EQ(part->count, before + 1);
  EXPECT_EQ(part->last_scene, 2);
  EXPECT_EQ(part->last_set, 3);
  engine::destroy(panel);
  // A frame passes so that the destruction is complete before the next dispatch.
  app.step(1.0f / 60.0f);
  EXPECT_FALSE(ns_card_equip::card_equip_mgr::instance().dispatch_inventory_refresh(2, 0)) << "nobody listens after";
}

}  // namespace
}  // namespace ns_card_ui
