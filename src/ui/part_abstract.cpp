/*
 * Tracks whether a panel's content is current and whether it was ever built.
 */
#include "ui/part_abstract.h"

#include "engine/game_object.h"

bool part_abstract::set_visible(bool in_is_visible) {
  owner()->set_active(in_is_visible);
  return true;
}

part_abstract::refresh_kind part_abstract::begin_refresh() {
  if (did_refresh_) return refresh_kind::SKIP;
  did_refresh_ = true;
  if (!is_first_refresh_) return refresh_kind::AGAIN;
  is_first_refresh_ = false;
  return refresh_kind::FIRST;
}

bool part_abstract::on_data_changed() {
  // A shown panel keeps its flag; the caller must rebuild on true.
  if (is_active_and_enabled()) return true;
  did_refresh_ = false;
  return false;
}
