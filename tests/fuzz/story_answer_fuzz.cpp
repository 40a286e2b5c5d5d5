// Any answer behind a selector byte, handed to one of the four story
// answers (the comic and note add and get answers) over a few earlier
// marks (there is no transport: a refetch a handler asks for is refused).
// No handler may read outside the fields or crash; the sets hold only
// indexes of 0 or more, each once; a get answer that is refused or whose
// list is not whole leaves its set exactly as it was, and an add answer
// never changes one.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "answer_handlers.h"
#include "stories/comics/story_connect_mgr.h"
#include "stories/comics/story_info_mgr.h"
#include "stories/notes/story_note_connect_mgr.h"
#include "stories/notes/story_note_info_mgr.h"
#include "stories/set_sync.h"

namespace {

using ns_story::story_connect_mgr;
using ns_story::story_enum;
using ns_story::story_info_mgr;
using ns_story_note::story_note_connect_mgr;
using ns_story_note::story_note_enum;
using ns_story_note::story_note_info_mgr;

// Whether the get answer given may replace its set (read while it lives).
bool may_replace = false;

const std::vector<fuzz_support::answer_handler>& handlers() {
  static const std::vector<fuzz_support::answer_handler> list = {
      [](const lib_network::packet* f) { story_connect_mgr::instance().onStoryAddAns(f); },
      [](const lib_network::packet* f) {
        may_replace = ns_story::set_sync::is_whole_get(f);
        story_connect_mgr::instance().onStoryGetAns(f);
      },
      [](const lib_network::packet* f) { story_note_connect_mgr::instance().onStoryNoteAddAns(f); },
      [](const lib_network::packet* f) {
        may_replace = ns_story::set_sync::is_whole_get(f);
        story_note_connect_mgr::instance().onStoryNoteGetAns(f);
      },
  };
  return list;
}

template <class Index>
std::vector<int32_t> numbers(const std::vector<Index>& in_keys) {
  return {in_keys.begin(), in_keys.end()};
}

void check_set(const std::vector<int32_t>& in_numbers) {
  std::set<int32_t> once;
  for (int32_t number : in_numbers)
    if (number < 0 || !once.insert(number).second) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::prepare_answer_handlers();
  story_info_mgr& comics = story_info_mgr::instance();
  story_note_info_mgr& notes = story_note_info_mgr::instance();
  comics.reset();
  notes.reset();
  comics.push_data(story_enum::SCENE_6, false, false);
  comics.push_data(story_enum::SCENE_1, false, false);
  notes.push_data(story_note_enum::INDEX4, false, false);
  const std::vector<int32_t> comics_before = numbers(comics.index_list());
  const std::vector<int32_t> notes_before = numbers(notes.index_list());
  may_replace = false;
  const size_t which = fuzz_support::run_selected_answer(data, size, handlers());
  const std::vector<int32_t> comics_after = numbers(comics.index_list());
  const std::vector<int32_t> notes_after = numbers(notes.index_list());
  check_set(comics_after);
  check_set(notes_after);
  const bool is_comic = which < 2;
  if (!may_replace && (is_comic ? comics_after != comics_before : notes_after != notes_before)) std::abort();
  if (is_comic ? notes_after != notes_before : comics_after != comics_before) std::abort();
  return 0;
}
