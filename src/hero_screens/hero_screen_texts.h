#pragma once
// What the hero screens share: the localised text with its placeholders
// "{0}", "{1}", ... filled in order, the party scene, the owned hero.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ns_unit::hero {
class hero_info;
}

namespace ns_hero_ui {

// The text of the key with "{0}", "{1}", ... replaced by the values.
std::string str_key(std::string_view in_key, std::initializer_list<std::string_view> in_values = {});
// The same for a ready template.
std::string str_fill(std::string in_template, std::initializer_list<std::string_view> in_values);
// The battle scene whose party and equipment apply now (GAME without a scene manager).
int32_t party_scene();
// The player's owned hero; null when not owned.
ns_unit::hero::hero_info* owned_hero(int32_t in_hero_index);
// The owned hero, else a record of it the screens keep, one per hero, for
// as long as the client runs; null for -1.
ns_unit::hero::hero_info* hero_to_show(int32_t in_hero_index);

}  // namespace ns_hero_ui

#include "frame/logic_enums.h"

namespace ns_hero_ui {

// The integer at the position, given as an int or a hero index; the default otherwise.
int32_t int_at(const logic::enums::obj_list& in_obj_list, int in_at, int32_t in_default = -1);
// The hero at the position: the hero manager hands a hero record (owned or
// made for the screen), other callers may give the index; -1 otherwise.
int32_t hero_at(const logic::enums::obj_list& in_obj_list, int in_at);

}  // namespace ns_hero_ui

namespace engine {
class component;
}

namespace ns_hero_ui {

// Points the running tutorial at the control with that inset; a missing
// control ends the tutorial as completed, not skipped. False then.
bool tutorial_point_or_end(const engine::component* in_obj, float in_inset);

}  // namespace ns_hero_ui
