/*
 * Copies a unit's identity, levels and position into a record, together with the hp ratio the
 * caller passes in.
 */
#include "units/unit_revival_data.h"

#include "units/unit.h"

namespace ns_unit {

unit_revival_data::unit_revival_data(const unit* in_unit, float in_hp_ratio) {
  const unit_data* data = in_unit != nullptr ? in_unit->data() : nullptr;
  // A null unit, or one without data, ends here with nothing copied, not even in_hp_ratio.
  if (data == nullptr) return;
  team_ = data->team_;
  unit_type_ = in_unit->unit_type();
  unit_index_ = data->index_;
  unit_id_ = data->id_;
  inventory_index_ = data->inventory_index_;
  squad_id_ = data->squad_id_;
  maker_id_ = data->maker_id_;
  make_type_ = data->make_type_;
  lv_ = data->lv();
  awakening_lv_ = data->awakening_lv();
  transcedence_lv_ = data->transcedence_lv();
  star_ = data->star();
  pos_ = {in_unit->x(), in_unit->y()};
  hp_ratio_ = in_hp_ratio;
}

}  // namespace ns_unit
