/*
 * Supplies the soul stone pictures and names to the shared material manager, and adds the name
 * with a count.
 */
#include "items/soul_stone_mgr.h"

#include "frame/util_mgr.h"

namespace ns_soul_stone {

soul_stone_mgr& soul_stone_mgr::instance() {
  static soul_stone_mgr mgr;
  return mgr;
}

// Both lists follow the order of the index enum, blue 0 to purple 3, so reorder them together.
soul_stone_mgr::soul_stone_mgr()
    : material_mgr_base({"soul_stone-blue", "soul_stone-mint", "soul_stone-orange", "soul_stone-purple"},
                        {"SOUL_STONE_BLUE", "SOUL_STONE_MINT", "SOUL_STONE_ORANGE", "SOUL_STONE_PURPLE"}) {}

std::string soul_stone_mgr::str_name(int32_t in_index, int64_t in_count) const {
  if (in_index == soul_stone_enum::NONE || in_count < 0) return {};
  return str_name(in_index) + " x" + util_mgr::instance().str_num(in_count);
}

}  // namespace ns_soul_stone
