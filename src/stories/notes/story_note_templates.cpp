/*
 * Registers builders for the two note popups and for one picture per note. A builder runs when its
 * template is made, not at registration. The popup builders create children under the names the
 * popup classes search for, and the pictures are registered under the same paths the viewer later
 * asks for, so names and paths must change on both sides together.
 */
#include "stories/notes/story_note_templates.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "stories/notes/story_note_mgr.h"
#include "stories/notes/story_note_overview.h"
#include "stories/notes/story_note_tables.h"
#include "stories/notes/story_note_viewer.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_story_note {
namespace {

// The picture's area inside the panel, above the close help.
constexpr engine::vec2 PICTURE_SIZE{600.0f, 340.0f};
constexpr engine::vec2 PICTURE_OFFSET{0.0f, 20.0f};
constexpr engine::color PAGE_COLOR{0.86f, 0.8f, 0.66f, 1.0f};
constexpr int NOTE_FONT_SIZE = 28;

void build_viewer(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // Named by the viewer's own constant, because its init finds the picture parent by that name.
  engine::game_object* pictures = engine::create_object(std::string(story_note_viewer::IMG_TRANSFORM), &in_root);
  ns_ui::pin_in_parent(*pictures, ns_ui::at::MIDDLE, PICTURE_OFFSET, PICTURE_SIZE);
  ns_popup::build_text(in_root, "txt_close_help");
  ns_popup::build_button(in_root, "btn_close");
  // Added last, so the children its init looks up by name already exist.
  in_root.add_component<story_note_viewer>();
}

void build_overview(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_text(in_root, "txt_name");
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<story_note_overview>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::STORY_NOTE_VIEWER, build_viewer},
    {ns_popup::popup_enum::index::STORY_NOTE_OVERVIEW, build_overview},
};

// A stand-in picture: a page filling the picture area with the note's
// number and name, read when it is made (the table is built on first use,
// after the language has loaded).
template <class Table, class Index>
engine::template_builder picture_of(Index in_index) {
  // Captures just the index. Looking the record up at registration instead would build the table,
  // and fix its names, too early.
  return [in_index](engine::game_object& in_root) {
    ns_ui::stretch_over_parent(in_root);
    in_root.add_component<engine::image>()->set_color(PAGE_COLOR);
    const auto record = Table::instance().get_item(in_index);
    engine::game_object* label = ns_popup::build_text(in_root, "txt_note");
    // Without a record the picture is still a coloured page, with its label left as build_text
    // made it.
    if (!record || !label) return;
    ns_ui::stretch_over_parent(*label);
    auto* txt = label->get_component<engine::text>();
    // For example "03 Abc", with the same two-digit number as the overview but no quotes or
    // underscore.
    txt->set_text(record->str_index() + " " + record->name());
    txt->set_font_size(NOTE_FONT_SIZE);
    txt->set_alignment(engine::text_anchor::middle_center);
  };
}

// Index is deduced from the end value while Table is named by the caller, so both must belong to
// the same enum.
template <class Table, class Index>
int register_pictures(std::string_view in_folder, Index in_end) {
  int made = 0;
  for (int32_t at = 0; at < static_cast<int32_t>(in_end); ++at) {
    // Built from the row number rather than through get_path, which would create the table. Row 0
    // of this game gives "prefab/popup/story_note/type/1", the same string get_path returns for
    // INDEX1.
    const std::string path = story_note_mgr::path_in(in_folder, note_filename(at));
    // Counts only a result of 1, so the total covers what this call newly registered.
    if (engine::register_template(path, picture_of<Table>(static_cast<Index>(at))) == 1) ++made;
  }
  return made;
}

}  // namespace

// The note pictures add at most 19 and 22 to the count of popup builders.
int register_story_note_templates() {
  return ns_popup::register_popup_builders(BUILDERS) +
         register_pictures<story_note_data_mgr>(story_note_mgr::FOLDER, story_note_enum::END) +
         register_pictures<story_note_zv_data_mgr>(story_note_mgr::FOLDER_ZV, story_note_enum::zv_index::END);
}

}  // namespace ns_story_note
