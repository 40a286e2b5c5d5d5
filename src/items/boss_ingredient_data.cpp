/*
 * Fills one boss ingredient from its JSON record and gives the table that builds such rows; the
 * name text is looked up once, at load, and kept beside its key.
 */
#include "items/boss_ingredient_data.h"

#include "frame/lang_mgr.h"

namespace ns_boss_ingredient {

bool boss_ingredient_data::load(const json_data* in_data) {
  if (!in_data) return false;
  index_ = in_data->i;
  name_lang_ = in_data->n;
  // Must follow the key's assignment, because reset_str reads name_lang_.
  reset_str();
  return true;
}

void boss_ingredient_data::reset_str() { name_ = lang_mgr::instance().get_text(name_lang_); }

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  auto model = std::make_shared<boss_ingredient_data>();
  return model->load(in_data) ? model : nullptr;
}

}  // namespace ns_boss_ingredient
