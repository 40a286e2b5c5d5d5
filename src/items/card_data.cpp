/*
 * Fills a catalogue card from its JSON row, then uses the card type to choose the table that
 * supplies the sub-row, which is copied into the card. Later queries read that copy and fall back
 * to null or false when the card is of the other kind.
 */
#include "items/card_data.h"

#include "frame/lang_mgr.h"
#include "items/card_links.h"
#include "items/card_local_data.h"

namespace ns_card {

// The type must be set before load_sub_data, which branches on it. A false result can still leave
// the basic fields filled, for instance when the sub-row index is negative.
bool card_data::load(const json_data* in_data) {
  if (!in_data) return false;
  index_ = static_cast<card_enum::index>(in_data->i);
  name_lang_ = in_data->n;
  type_ = static_cast<card_enum::type>(in_data->t);
  file_index_ = in_data->f_i;
  pick_enable_ = in_data->p_e == 1;
  reset_str();
  return load_sub_data(in_data->s_i);
}

// Looks the name up again from the stored key, so it can be repeated without reloading the row.
void card_data::reset_str() { name_ = lang_mgr::instance().get_text(name_lang_); }

bool card_data::load_sub_data(int32_t in_position) {
  if (in_position < 0) return false;
  if (card_enum::is_normal_type(type_)) return load_normal_data(in_position);
  if (type_ == card_enum::type::MONSTER) return load_monster_data(in_position);
  return false;
}

bool card_data::load_normal_data(int32_t in_position) {
  if (in_position < 0) return false;
  auto row = local_normal_data::instance().get_data_using_index(in_position);
  if (!row) return false;
  normal_data_.emplace(*row);
  return true;
}

bool card_data::load_monster_data(int32_t in_position) {
  if (in_position < 0) return false;
  auto row = local_monster_data::instance().get_data_using_index(in_position);
  if (!row) return false;
  monster_data_.emplace(*row);
  return true;
}

bool card_data::check_exception() {
  if (!pick_enable_ || !normal_data_ || normal_data_->has_ability()) return false;
  pick_enable_ = false;
  return true;
}

const std::vector<card_normal_data::ability_ptr>* card_data::ability_list() const {
  return normal_data_ ? &normal_data_->ability_list() : nullptr;
}

// The answer comes from a replaceable link; while none is set, no card counts as a boss.
bool card_data::is_boss_card() const {
  if (type_ != card_enum::type::MONSTER || !monster_data_) return false;
  const auto& is_boss = card_links::instance().is_boss_monster;
  return is_boss && is_boss(monster_data_->monster_index());
}

card_normal_data::ability_ptr card_data::get_ability_using_index(int32_t in_list_index) const {
  return normal_data_ ? normal_data_->get_ability_using_index(in_list_index) : nullptr;
}

}  // namespace ns_card
