/*
 * Fills a dropdown with team options and turns picks into team numbers. The option index is also
 * the index into sort_type_list_, so get_sort_type and get_list_index convert between the two, and
 * a pick travels from onSelect through dispatch_refresh to the event's listeners.
 */
#include "guild/screens/sort_guild_type.h"

#include <algorithm>

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "guild/core/guild_enum.h"
#include "guild/core/guild_mgr.h"
#include "ui/dropdown_list.h"

namespace ns_guild {

void sort_guild_type::awake() {
  // A dropdown given by set_dropdown before this point wins over the one on the own object.
  if (!dropdown_) dropdown_ = owner()->get_component<engine::dropdown>();
  using T = guild_enum::type;
  // This order is the option order; changing one without the other would report the wrong team.
  for (T team : {T::NONE, T::TEAM_1, T::TEAM_2, T::TEAM_3}) sort_type_list_.push_back(guild_enum::to_int(team));
  engine::dropdown* box = dropdown_.get();
  if (!box) return;
  for (int32_t team : sort_type_list_)
    box->add_option(team == -1 ? lang_mgr::instance().get_text("ALL") : guild_mgr::str_name(team));
  box->refresh_shown_value();
  box->add_on_value_changed([this](int in_index) { onSelect(in_index); });
}

void sort_guild_type::onClick() {
  if (engine::dropdown* box = dropdown_.get()) ns_ui::toggle_list(*box);
}

void sort_guild_type::onSelect(int in_index) { dispatch_refresh(get_sort_type(in_index)); }

bool sort_guild_type::dispatch_refresh(int32_t in_team) { return event_refresh.dispatch(in_team); }

// An index out of range gives -1, the same value as the "ALL" option.
int32_t sort_guild_type::get_sort_type(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(sort_type_list_.size())) return -1;
  return sort_type_list_[static_cast<size_t>(in_index)];
}

int sort_guild_type::get_list_index(int32_t in_team) const {
  const auto at = std::find(sort_type_list_.begin(), sort_type_list_.end(), in_team);
  return at == sort_type_list_.end() ? -1 : static_cast<int>(at - sort_type_list_.begin());
}

// A team not in the list leaves the current choice alone and returns false.
bool sort_guild_type::set_info(int32_t in_team) {
  engine::dropdown* box = dropdown_.get();
  const int at = get_list_index(in_team);
  if (!box || at < 0) return false;
  box->set_value_without_notify(at);
  box->refresh_shown_value();
  return true;
}

int32_t sort_guild_type::current_sort_type() const {
  const engine::dropdown* box = dropdown_.get();
  return box ? get_sort_type(box->value()) : -1;
}

}  // namespace ns_guild
