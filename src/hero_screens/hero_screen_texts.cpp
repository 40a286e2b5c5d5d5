/*
 * Turns the loose inputs of the hero screens into values they can use: a language key into filled
 * text, a position in a parameter list into a number or hero, a hero index into a record. A lookup
 * that finds nothing answers with a default, -1 or null, so callers test the result. Hero records
 * come from the player's own store first and else from a map inside hero_to_show, the state here
 * that outlives a call.
 */
#include "hero_screens/hero_screen_texts.h"

#include <any>
#include <map>
#include <memory>

#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "ui/tutorial_mgr.h"
#include "units/util_str.h"

namespace ns_hero_ui {

// Each value is filled into the result of the one before, so a value that holds a later
// placeholder is filled too: "{0}" with "{1}" and "x" ends as "x". A placeholder without a value
// stays in the text.
std::string str_fill(std::string in_template, std::initializer_list<std::string_view> in_values) {
  int at = 0;
  for (std::string_view value : in_values)
    in_template = ns_unit::util_str::replace(std::move(in_template), "{" + std::to_string(at++) + "}", value);
  return in_template;
}

std::string str_key(std::string_view in_key, std::initializer_list<std::string_view> in_values) {
  return str_fill(lang_mgr::instance().get_text(in_key), in_values);
}

int32_t party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index_for_party() : ns_scene::scene_enum::GAME;
}

ns_unit::hero::hero_info* owned_hero(int32_t in_hero_index) {
  if (in_hero_index < 0) return nullptr;
  auto& store = ns_unit::hero::hero_info_mgr::get_info_mgr(ns_team::team_enum::MY_TEAM);
  return store.get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index)).get();
}

// Ownership is asked on every call, so a hero gained later yields the store's record from then on.
ns_unit::hero::hero_info* hero_to_show(int32_t in_hero_index) {
  if (ns_unit::hero::hero_info* owned = owned_hero(in_hero_index)) return owned;
  if (in_hero_index < 0) return nullptr;
  // One record per hero, kept for good: a popup still loading when the
  // next hero is asked for (a second tap) reads the one it was given.
  static std::map<int32_t, std::unique_ptr<ns_unit::hero::hero_info>> shown;
  // The first request for a hero inserts an empty slot, and the reference lets the new record go
  // straight into it.
  std::unique_ptr<ns_unit::hero::hero_info>& record = shown[in_hero_index];
  if (!record)
    record = std::make_unique<ns_unit::hero::hero_info>(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index),
                                                        ns_team::team_enum::MY_TEAM);
  return record.get();
}

}  // namespace ns_hero_ui

namespace ns_hero_ui {

// The stored type has to match exactly: in {3, true} position 0 gives 3, while position 1 gives
// the default.
int32_t int_at(const logic::enums::obj_list& in_obj_list, int in_at, int32_t in_default) {
  if (!in_obj_list || in_at < 0 || static_cast<size_t>(in_at) >= in_obj_list->size()) return in_default;
  const std::any& value = (*in_obj_list)[static_cast<size_t>(in_at)];
  if (const auto* v = std::any_cast<int32_t>(&value)) return *v;
  if (const auto* v = std::any_cast<ns_unit::hero::hero_enum::index>(&value)) return static_cast<int32_t>(*v);
  return in_default;
}

// A null record answers -1 at once; int_at is asked just when the value is no record pointer.
int32_t hero_at(const logic::enums::obj_list& in_obj_list, int in_at) {
  if (in_obj_list && in_at >= 0 && static_cast<size_t>(in_at) < in_obj_list->size())
    if (const auto* info = std::any_cast<ns_unit::hero::hero_info*>(&(*in_obj_list)[static_cast<size_t>(in_at)]))
      return *info ? static_cast<int32_t>((*info)->index()) : -1;
  return int_at(in_obj_list, in_at);
}

}  // namespace ns_hero_ui

namespace ns_hero_ui {

bool tutorial_point_or_end(const engine::component* in_obj, float in_inset) {
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  if (in_obj && tutorial.next_step_using_obj(in_obj, in_inset)) return true;
  tutorial.end(false);
  return false;
}

}  // namespace ns_hero_ui
