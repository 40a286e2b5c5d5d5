/*
 * Builds the two note tables and answers lookups in them. Each table fills itself in its
 * constructor, so the first call of instance() does the work and needs the language texts ready by
 * then. Both run the same shared template code and differ in their index type and name keys.
 */
#include "stories/notes/story_note_tables.h"


#include "frame/lang_mgr.h"

namespace ns_story_note {
namespace {

// The one note of this game whose name key is not "STORY_NOTE_{n}".
constexpr int32_t DUNGEON_BOSS_ROW = story_note_enum::INDEX16;

// Appended, not prefixed: GCC's inliner misreads a text put before a
// temporary string as a copy of unbounded size (-Wstringop-overflow).
std::string two_digits(int32_t in_number) {
  // Pads one-digit numbers only: 7 gives "07" and 16 stays "16".
  std::string out = in_number < 10 ? "0" : "";
  out += std::to_string(in_number);
  return out;
}

}  // namespace

template <class Index>
bool note_table<Index>::init_item(Index in_index, std::string_view in_name_key, std::string in_filename,
                                  std::string in_str_index) {
  if (static_cast<int32_t>(in_index) < 0 || in_name_key.empty()) return false;
  // The text is copied into the record here, so a later change of language shows only after init
  // has run again.
  auto made = std::make_shared<const record>(in_index, lang_mgr::instance().get_text(in_name_key),
                                             std::move(in_filename), std::move(in_str_index));
  return items_.add(in_index, std::move(made)) == 1;
}

template <class Index>
typename note_table<Index>::record_ptr note_table<Index>::get_item(Index in_index) const {
  if (static_cast<int32_t>(in_index) < 0) return nullptr;
  return items_.get_item(in_index);
}

template <class Index>
std::string note_table<Index>::str_name(Index in_index) const {
  // A missing record and a record with an empty name both give an empty string; call get_item to
  // tell them apart.
  const record_ptr found = get_item(in_index);
  return found ? found->name() : std::string();
}

template <class Index>
std::string note_table<Index>::get_filename(Index in_index) const {
  const record_ptr found = get_item(in_index);
  return found ? found->filename() : std::string();
}

// The template bodies live in this file, so other files can link only the index types instantiated
// here. A further table type needs its own line.
template class note_table<story_note_enum::index>;
template class note_table<story_note_enum::zv_index>;

story_note_data_mgr& story_note_data_mgr::instance() {
  static story_note_data_mgr one;
  return one;
}

void story_note_data_mgr::init() {
  // Clearing first lets init run again on a filled table and rebuild it from row 0.
  clear();
  for (int32_t at = 0; at < story_note_enum::END; ++at) {
    const int32_t number = at + 1;
    // Row 0 gets the key "STORY_NOTE_1", file name "1" and number "01". Row 15, which is INDEX16,
    // gets "DUNGEON_BOSS" but keeps file name and number "16".
    const std::string key = at == DUNGEON_BOSS_ROW ? "DUNGEON_BOSS" : "STORY_NOTE_" + std::to_string(number);
    init_item(static_cast<story_note_enum::index>(at), key, note_filename(at), two_digits(number));
  }
}

story_note_zv_data_mgr& story_note_zv_data_mgr::instance() {
  static story_note_zv_data_mgr one;
  return one;
}

void story_note_zv_data_mgr::init() {
  clear();
  for (int32_t at = 0; at < static_cast<int32_t>(story_note_enum::zv_index::END); ++at) {
    const int32_t number = at + 1;
    // These keys have no underscore before the number and no exception row: row 0 is "ZV_NOTE1",
    // row 21 is "ZV_NOTE22".
    init_item(static_cast<story_note_enum::zv_index>(at), "ZV_NOTE" + std::to_string(number), note_filename(at),
              two_digits(number));
  }
}

}  // namespace ns_story_note
