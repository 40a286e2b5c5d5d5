#pragma once
// The talk scripts of the scripted story scenes: each the opening full mask
// and then its lines, one per tap (tuto_type_morvelane_1 adds a timed fall
// after its third line). All are story scripts, so each is recorded as
// finished when made; the scenes start them forced.
#include <span>

#include "stories/tutorials/script_step.h"

namespace ns_tutorial {

// The rows of a talk script; empty for an index without one.
std::span<const step_row> story_talk_rows(tutorial_enum::index in_index);

template <tutorial_enum::index INDEX>
class tuto_type_story_talk final : public tuto_type_story_table {
 public:
  tuto_type_story_talk() : tuto_type_story_table(INDEX, story_talk_rows(INDEX)) {}
};

using tuto_type_morvelane_1 = tuto_type_story_talk<tutorial_enum::STORY_MORVELANE_1>;
using tuto_type_morvelane_2 = tuto_type_story_talk<tutorial_enum::STORY_MORVELANE_2>;
using tuto_type_peter_as_1 = tuto_type_story_talk<tutorial_enum::STORY_PETER_AS_1>;
using tuto_type_peter_as_2 = tuto_type_story_talk<tutorial_enum::STORY_PETER_AS_2>;
using tuto_type_note_1_1 = tuto_type_story_talk<tutorial_enum::STORY_NOTE_1_1>;
using tuto_type_note_1_2 = tuto_type_story_talk<tutorial_enum::STORY_NOTE_1_2>;
using tuto_type_as_revival_before = tuto_type_story_talk<tutorial_enum::STORY_AS_REVIVAL_BEFORE>;
using tuto_type_moon = tuto_type_story_talk<tutorial_enum::STORY_MOON>;
using tuto_type_as_revival_after_1 = tuto_type_story_talk<tutorial_enum::STORY_AS_REVIVAL_AFTER_1>;
using tuto_type_as_revival_after_2 = tuto_type_story_talk<tutorial_enum::STORY_AS_REVIVAL_AFTER_2>;

// Registers the ten with the script factory.
void register_story_talk_scripts();

}  // namespace ns_tutorial
