#pragma once
// The hero kinds as the unit manager asks for them: rows of the hero table.
#include "heroes/hero_mgr.h"
#include "units/unit_catalogue.h"

namespace ns_unit::hero {

class hero_catalogue final : public ns_unit::unit_catalogue {
 public:
  const ns_unit::unit_local_data* get_local_data(int32_t in_index) const override {
    return hero_mgr::instance().get_data(in_index).get();
  }
  std::shared_ptr<const ns_unit::unit_local_data> get_local_data_ptr(int32_t in_index) const override {
    return hero_mgr::instance().get_data(in_index);
  }
  // The hero type, which hero tactics read.
  int32_t sub_type(int32_t in_index) const override {
    const auto row = hero_mgr::instance().get_data(in_index);
    return row ? static_cast<int32_t>(row->type()) : -1;
  }
  engine::sprite_ptr get_pic_big(int32_t in_index) const override { return hero_mgr::instance().get_pic_big(in_index); }
};

}  // namespace ns_unit::hero
