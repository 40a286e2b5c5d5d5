#pragma once
// Small steps every in-battle control repeats: the click sound, pointing a
// tutorial at a control, the two text colours of the automatic toggles, and
// looking up a named child with a log line when it is missing.
#include <string_view>

#include "engine/color.h"
#include "engine/game_object.h"
#include "frame/game_enum.h"

namespace ns_scene_ingame::controls {

inline constexpr engine::color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

engine::color to_color(const game_enum::rgba& in_rgba);
// White when the automatic setting is on, GRAY when it is off.
engine::color auto_text_color(bool in_is_auto);

void click_sound();
// Points the running tutorial at the object with no inset; ends the tutorial
// (not skipped) when the object is missing or the engine refuses. The answer
// of the pointing.
bool point_at(const engine::game_object* in_obj);
// Logs in_name under in_tag when in_present is false; answers in_present.
bool check_part(bool in_present, std::string_view in_tag, std::string_view in_name);

}  // namespace ns_scene_ingame::controls
