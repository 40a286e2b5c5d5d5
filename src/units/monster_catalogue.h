/*
 * Forwards questions about a monster index to monster_mgr and holds no state of its own.
 */
#pragma once
// The monster kinds as the unit manager asks for them: rows of the monster table.
#include "units/monster_mgr.h"
#include "units/unit_catalogue.h"

namespace ns_unit::monster {

class monster_catalogue final : public ns_unit::unit_catalogue {
 public:
  // Null for an index without a row. The caller gets a bare pointer and does not own the row.
  const ns_unit::unit_local_data* get_local_data(int32_t in_index) const override {
    return monster_mgr::instance().get_data(in_index).get();
  }
  bool is_boss(int32_t in_index) const override { return monster_mgr::instance().is_boss(in_index); }
  bool is_drooby(int32_t in_index) const override { return monster_mgr::is_drooby(in_index); }
  bool is_bomb(int32_t in_index) const override { return monster_mgr::is_bomb_type(in_index); }
  bool is_tanker(int32_t in_index) const override { return monster_mgr::is_tanker(in_index); }
  bool is_dwarf(int32_t in_index) const override { return monster_mgr::is_dwarf(in_index); }
  // A missing row gives -1, the same number checked_type reports for type NONE, so the two cases
  // look alike to the caller.
  int32_t sub_type(int32_t in_index) const override {
    const auto row = monster_mgr::instance().get_data(in_index);
    return row ? static_cast<int32_t>(row->type()) : -1;
  }
};

}  // namespace ns_unit::monster
