/*
 * Holds the lines of ten story scenes as constant tables and finds a table by its tutorial index.
 * Making a script runs the constructor of its class template, which calls story_talk_rows() with
 * the template's index and passes the rows found in TALK_SCRIPTS to the story table base. A new
 * scene therefore needs its rows, an entry in TALK_SCRIPTS, an alias in the header and a
 * registration here.
 */
#include "stories/tutorials/story_talk_scripts.h"

#include <array>

#include "frame/battle_enums.h"
#include "ui/tuto_type_factory.h"

namespace ns_tutorial {

namespace {

using hero = ns_unit::hero::hero_enum;
constexpr auto L = tutorial_enum::LEFT;
constexpr auto R = tutorial_enum::RIGHT;
// Speakers come from two sets: playable heroes are looked up by hero_enum, story figures by
// tutorial_enum. A line does not care which kind it gets, since both helpers yield a speaker.
constexpr speaker ARINA = hero_speaker(hero::ARINA);
constexpr speaker LENA = hero_speaker(hero::LENA);
constexpr speaker PRING = hero_speaker(hero::PRING);
constexpr speaker TIRN = hero_speaker(hero::TIRN);
constexpr speaker DNISS = hero_speaker(hero::DNISS);
constexpr speaker AARON = story_speaker(tutorial_enum::AARON);
constexpr speaker IZARIA = story_speaker(tutorial_enum::IZARIA);
constexpr speaker PETER = story_speaker(tutorial_enum::PETER);
constexpr speaker NOEL = story_speaker(tutorial_enum::NOEL);

// The figure's fall plays in the scene meanwhile.
constexpr float FALL_DELAY = 2.0f;

constexpr std::array MORVELANE_1{
    open_row(),
    talk_row(1, "STORY_MORVELANE_1_TALK_1", AARON, L),
    talk_row(2, "STORY_MORVELANE_1_TALK_2", AARON, L),
    talk_row(3, "STORY_MORVELANE_1_TALK_3", AARON, L),
    timed_row(4, FALL_DELAY),
};

// Step and key numbers part at step 10, which shows TALK_9_1. From there the key lags by one: step
// 11 shows TALK_10 and step 13 shows TALK_12. Look up a line by its key, not by its step.
constexpr std::array MORVELANE_2{
    open_row(),
    talk_row(1, "STORY_MORVELANE_2_TALK_1", AARON, L),
    talk_row(2, "STORY_MORVELANE_2_TALK_2", IZARIA, R),
    talk_row(3, "STORY_MORVELANE_2_TALK_3", AARON, L),
    talk_row(4, "STORY_MORVELANE_2_TALK_4", IZARIA, R),
    talk_row(5, "STORY_MORVELANE_2_TALK_5", AARON, L),
    talk_row(6, "STORY_MORVELANE_2_TALK_6", IZARIA, R),
    talk_row(7, "STORY_MORVELANE_2_TALK_7", AARON, L),
    talk_row(8, "STORY_MORVELANE_2_TALK_8", IZARIA, R),
    talk_row(9, "STORY_MORVELANE_2_TALK_9", IZARIA, R),
    talk_row(10, "STORY_MORVELANE_2_TALK_9_1", IZARIA, R),
    talk_row(11, "STORY_MORVELANE_2_TALK_10", AARON, L),
    talk_row(12, "STORY_MORVELANE_2_TALK_11", IZARIA, R),
    talk_row(13, "STORY_MORVELANE_2_TALK_12", IZARIA, R),
};

constexpr std::array PETER_AS_1{
    open_row(),
    talk_row(1, "STORY_PETER_AS_1_TALK_1", PETER, R),
    talk_row(2, "STORY_PETER_AS_1_TALK_2", PETER, R),
};

constexpr std::array PETER_AS_2{
    open_row(),
    talk_row(1, "STORY_PETER_AS_2_TALK_1", PETER, R),
    talk_row(2, "STORY_PETER_AS_2_TALK_2", PETER, R),
};

// The keys of this table say NOTE_1 and those of the next say NOTE_2, while the indices are
// STORY_NOTE_1_1 and STORY_NOTE_1_2. The key text must stay as the language file has it.
constexpr std::array NOTE_1_1{
    open_row(),
    talk_row(1, "STORY_NOTE_1_TALK_1", PRING, L),
    talk_row(2, "STORY_NOTE_1_TALK_2", PRING, L),
    talk_row(3, "STORY_NOTE_1_TALK_3", ARINA, R),
};

// The side belongs to the line, not to the speaker: TIRN opens on the left at step 1 and answers
// on the right at step 4.
constexpr std::array NOTE_1_2{
    open_row(),
    talk_row(1, "STORY_NOTE_2_TALK_1", TIRN, L),
    talk_row(2, "STORY_NOTE_2_TALK_2", DNISS, R),
    talk_row(3, "STORY_NOTE_2_TALK_3", PRING, L),
    talk_row(4, "STORY_NOTE_2_TALK_4", TIRN, R),
};

constexpr std::array AS_REVIVAL_BEFORE{
    open_row(),
    talk_row(1, "STORY_AS_REVIVAL_BEFORE_1", PRING, L),
    talk_row(2, "STORY_AS_REVIVAL_BEFORE_2", DNISS, R),
    talk_row(3, "STORY_AS_REVIVAL_BEFORE_3", TIRN, L),
    talk_row(4, "STORY_AS_REVIVAL_BEFORE_4", ARINA, R),
    talk_row(5, "STORY_AS_REVIVAL_BEFORE_5", TIRN, L),
    talk_row(6, "STORY_AS_REVIVAL_BEFORE_6", PRING, R),
    talk_row(7, "STORY_AS_REVIVAL_BEFORE_7", TIRN, L),
};

// Two lines in a row by one speaker keep their side, as ARINA does at steps 3 and 4 and DNISS at 5
// and 6; ARINA returns on the right at step 8.
constexpr std::array MOON{
    open_row(),
    talk_row(1, "STORY_MOON_1", TIRN, L),
    talk_row(2, "STORY_MOON_2", PRING, R),
    talk_row(3, "STORY_MOON_3", ARINA, L),
    talk_row(4, "STORY_MOON_4", ARINA, L),
    talk_row(5, "STORY_MOON_5", DNISS, R),
    talk_row(6, "STORY_MOON_6", DNISS, R),
    talk_row(7, "STORY_MOON_7", PRING, L),
    talk_row(8, "STORY_MOON_8", ARINA, R),
    talk_row(9, "STORY_MOON_9", TIRN, L),
};

// The longest script, 30 steps with the mask. Keys with a suffix push the numbers apart: steps 16
// and 17 show 15_1 and 15_2, so step 18 shows 16; step 22 shows 19_1, so step 23 shows 20 and the
// last step, 29, shows 26. NOEL changes to the right for step 16 alone.
constexpr std::array AS_REVIVAL_AFTER_1{
    open_row(),
    talk_row(1, "STORY_AS_REVIVAL_AFTER_1_1", TIRN, L),
    talk_row(2, "STORY_AS_REVIVAL_AFTER_1_2", PRING, R),
    talk_row(3, "STORY_AS_REVIVAL_AFTER_1_3", NOEL, L),
    talk_row(4, "STORY_AS_REVIVAL_AFTER_1_4", LENA, R),
    talk_row(5, "STORY_AS_REVIVAL_AFTER_1_5", TIRN, L),
    talk_row(6, "STORY_AS_REVIVAL_AFTER_1_6", NOEL, L),
    talk_row(7, "STORY_AS_REVIVAL_AFTER_1_7", ARINA, L),
    talk_row(8, "STORY_AS_REVIVAL_AFTER_1_8", NOEL, L),
    talk_row(9, "STORY_AS_REVIVAL_AFTER_1_9", NOEL, L),
    talk_row(10, "STORY_AS_REVIVAL_AFTER_1_10", NOEL, L),
    talk_row(11, "STORY_AS_REVIVAL_AFTER_1_11", NOEL, L),
    talk_row(12, "STORY_AS_REVIVAL_AFTER_1_12", DNISS, L),
    talk_row(13, "STORY_AS_REVIVAL_AFTER_1_13", DNISS, L),
    talk_row(14, "STORY_AS_REVIVAL_AFTER_1_14", NOEL, L),
    talk_row(15, "STORY_AS_REVIVAL_AFTER_1_15", NOEL, L),
    talk_row(16, "STORY_AS_REVIVAL_AFTER_1_15_1", NOEL, R),
    talk_row(17, "STORY_AS_REVIVAL_AFTER_1_15_2", NOEL, L),
    talk_row(18, "STORY_AS_REVIVAL_AFTER_1_16", TIRN, L),
    talk_row(19, "STORY_AS_REVIVAL_AFTER_1_17", PRING, R),
    talk_row(20, "STORY_AS_REVIVAL_AFTER_1_18", NOEL, L),
    talk_row(21, "STORY_AS_REVIVAL_AFTER_1_19", NOEL, L),
    talk_row(22, "STORY_AS_REVIVAL_AFTER_1_19_1", NOEL, L),
    talk_row(23, "STORY_AS_REVIVAL_AFTER_1_20", TIRN, R),
    talk_row(24, "STORY_AS_REVIVAL_AFTER_1_21", NOEL, L),
    talk_row(25, "STORY_AS_REVIVAL_AFTER_1_22", NOEL, L),
    talk_row(26, "STORY_AS_REVIVAL_AFTER_1_23", NOEL, L),
    talk_row(27, "STORY_AS_REVIVAL_AFTER_1_24", TIRN, R),
    talk_row(28, "STORY_AS_REVIVAL_AFTER_1_25", NOEL, L),
    talk_row(29, "STORY_AS_REVIVAL_AFTER_1_26", NOEL, L),
};

constexpr std::array AS_REVIVAL_AFTER_2{
    open_row(),
    talk_row(1, "STORY_AS_REVIVAL_AFTER_2_1", TIRN, L),
    talk_row(2, "STORY_AS_REVIVAL_AFTER_2_2", PRING, R),
    talk_row(3, "STORY_AS_REVIVAL_AFTER_2_3", DNISS, L),
};

// Ties an index to its table. The span owns nothing; it stays valid because the tables above are
// namespace constants that live as long as the program.
struct talk_script {
  tutorial_enum::index index;
  std::span<const step_row> rows;
};

// The size is written out, so an eleventh entry does not compile until the 10 is raised. Raising
// it without adding an entry would leave a zero index with empty rows at the end.
constexpr std::array<talk_script, 10> TALK_SCRIPTS{{
    {tutorial_enum::STORY_MORVELANE_1, MORVELANE_1},
    {tutorial_enum::STORY_MORVELANE_2, MORVELANE_2},
    {tutorial_enum::STORY_PETER_AS_1, PETER_AS_1},
    {tutorial_enum::STORY_PETER_AS_2, PETER_AS_2},
    {tutorial_enum::STORY_NOTE_1_1, NOTE_1_1},
    {tutorial_enum::STORY_NOTE_1_2, NOTE_1_2},
    {tutorial_enum::STORY_AS_REVIVAL_BEFORE, AS_REVIVAL_BEFORE},
    {tutorial_enum::STORY_MOON, MOON},
    {tutorial_enum::STORY_AS_REVIVAL_AFTER_1, AS_REVIVAL_AFTER_1},
    {tutorial_enum::STORY_AS_REVIVAL_AFTER_2, AS_REVIVAL_AFTER_2},
}};

}  // namespace

// A linear search in which the first match wins, so a second entry for the same index would never
// be reached.
std::span<const step_row> story_talk_rows(tutorial_enum::index in_index) {
  for (const talk_script& script : TALK_SCRIPTS)
    if (script.index == in_index) return script.rows;
  // An index without a table yields an empty span rather than an error, so a class made for such
  // an index would hand its base no rows at all.
  return {};
}

// Each alias already carries its index as a template argument, and the key given here must be the
// same one. If they differed, asking for one scene would make the script of another.
void register_story_talk_scripts() {
  tuto_type_factory::set_script<tuto_type_morvelane_1>(tutorial_enum::STORY_MORVELANE_1);
  tuto_type_factory::set_script<tuto_type_morvelane_2>(tutorial_enum::STORY_MORVELANE_2);
  tuto_type_factory::set_script<tuto_type_peter_as_1>(tutorial_enum::STORY_PETER_AS_1);
  tuto_type_factory::set_script<tuto_type_peter_as_2>(tutorial_enum::STORY_PETER_AS_2);
  tuto_type_factory::set_script<tuto_type_note_1_1>(tutorial_enum::STORY_NOTE_1_1);
  tuto_type_factory::set_script<tuto_type_note_1_2>(tutorial_enum::STORY_NOTE_1_2);
  tuto_type_factory::set_script<tuto_type_as_revival_before>(tutorial_enum::STORY_AS_REVIVAL_BEFORE);
  tuto_type_factory::set_script<tuto_type_moon>(tutorial_enum::STORY_MOON);
  tuto_type_factory::set_script<tuto_type_as_revival_after_1>(tutorial_enum::STORY_AS_REVIVAL_AFTER_1);
  tuto_type_factory::set_script<tuto_type_as_revival_after_2>(tutorial_enum::STORY_AS_REVIVAL_AFTER_2);
}

}  // namespace ns_tutorial
