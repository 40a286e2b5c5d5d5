/*
 * Fills the album's three tabs and gives each picture its look, name and click. A list turns an
 * order table or a counted range into records of kind and index, and an item shows the record it
 * is bound to: refresh() draws it, onClick() checks it and calls the tab's open(). The kind
 * decides which manager receives the index, so the same number means different things for a comic,
 * a note and an event. The varo items also ask the player's records, both for the grey look and
 * before opening.
 */
#include "stories/comics/story_album_lists.h"

#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/material_mgr.h"
#include "frame/scene_mgr.h"
#include "goods/text_fill.h"
#include "stories/comics/story_info_mgr.h"
#include "stories/comics/story_mgr.h"
#include "stories/notes/story_note_info_mgr.h"
#include "stories/notes/story_note_mgr.h"
#include "stories/notes/story_note_tables.h"
#include "ui/list_view_scroller.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_info_mgr.h"

namespace ns_story {
namespace {

using kind = story_manage::sub_type;
using note_enum = ns_story_note::story_note_enum;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// "SCENE" with the comic's number, for the sister games' comics.
std::string str_sister_toon(int32_t in_index) {
  // Indices count from 0 and the shown number from 1: comic 0 is filled in as 1.
  return ns_goods::filled_text(text_of("SCENE"), story_mgr::str_num(in_index + 1));
}

// The album's order of the zv tab: C = comic, N = note, by zv index.
struct entry {
  kind sub_type;
  int32_t index;
};
// C and T build the same TOON entry; whose comic it is depends on the list that reads the table.
constexpr entry C(int32_t in_index) { return {kind::TOON, in_index}; }
constexpr entry N(int32_t in_index) { return {kind::NOTE, in_index}; }
constexpr entry T(int32_t in_index) { return {kind::TOON, in_index}; }
constexpr entry E(int32_t in_index) { return {kind::EVENT, in_index}; }

// The position here sets only the place in the row; picture, name and viewer follow the index.
// N(9) therefore stands before N(8) and still opens note 9.
constexpr entry ZV_ORDER[] = {C(0),  N(0),  N(1),  N(2),  C(1),  N(3),  N(4),  C(2),  N(5),  C(3),  N(6),  C(4),
                              N(7),  C(5),  N(9),  C(6),  N(8),  C(7),  N(10), C(8),  N(11), N(13), N(14), C(9),
                              N(12), C(10), N(15), C(11), N(16), C(12), N(17), N(18), N(19), N(20), N(21)};

// This game's order: T = comic, E = story event by tutorial index, N = note.
// SCENE_13_PREVIEW (12) has no item.
constexpr entry VARO_ORDER[] = {T(0),  E(21), N(0),  N(1),  E(38), N(2),  N(3),  T(1),  T(2),  N(4),  N(5),
                                N(6),  E(39), N(7),  N(8),  T(3),  T(4),  N(10), N(11), E(40), T(5),  T(6),
                                N(13), N(14), E(45), T(7),  T(8),  T(9),  N(9),  E(42), T(10), N(12), E(41),
                                E(44), T(11), E(46), T(13), T(14), N(15), N(16), N(17), N(18)};

}  // namespace

// --- the items ----------------------------------------------------------------------------

bool album_item::init() {
  if (!ListViewItem::init()) return false;
  img_pic_ = ns_popup::find_widget<engine::image>(owner(), "img_pic", tag());
  txt_ = ns_popup::find_widget<engine::text>(owner(), "txt", tag());
  // The button sits on the item's own object, not on a named child, and an item without one simply
  // takes no clicks.
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  return true;
}

// The result of set_pic() is not passed on: a record whose picture can't be set still gets its
// name, and refresh() returns true.
bool album_item::refresh() {
  if (!data_) return false;
  set_pic(data_->sprite());
  set_text();
  return true;
}

bool album_item::set_pic(const engine::sprite_ptr& in_sprite) {
  engine::image* pic = img_pic_.get();
  if (pic == nullptr || !in_sprite) return false;
  pic->set_sprite(in_sprite);
  // Both looks are set explicitly, so an image left grey by an earlier refresh returns to the
  // default when its record may be opened.
  if (const lib_material::material_mgr* materials = lib_material::material_mgr::instance()) {
    if (is_default_look())
      materials->set_default(pic);
    else
      materials->set_gray(pic);
  }
  return true;
}

bool album_item::set_text() { return ns_popup::set_text_if(txt_.get(), str_name()); }

void album_item::onClick() {
  if (!data_) return;
  // Either scrolling flag is enough to drop the click, before the sound is played.
  if (game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling()) return;
  ns_popup::links::play_click_sound();
  open();
}

std::string zv::item::str_name() const {
  if (!data_) return {};
  if (data_->sub_type() == kind::TOON) return str_sister_toon(data_->index());
  if (data_->sub_type() != kind::NOTE) return {};
  // The zv notes have their own table and enum; the varo notes below read the same record field as
  // note_enum::index.
  const auto note = ns_story_note::story_note_zv_data_mgr::instance().get_item(
      static_cast<note_enum::zv_index>(data_->index()));
  if (!note) return {};
  // The name last, so a name holding "{0}" is not filled in again.
  std::string out = text_of("ZV_NOTE_ALBUM_NAME");
  ns_goods::fill_text(out, "{0}", note->str_index());
  ns_goods::fill_text(out, "{1}", note->name());
  return out;
}

// Reads data_ unchecked, relying on onClick() to have returned without a record. An EVENT record
// opens nothing here.
void zv::item::open() {
  if (data_->sub_type() == kind::TOON) story_mgr::instance().show_viewer(story_enum::ZV, data_->index());
  else if (data_->sub_type() == kind::NOTE)
    ns_story_note::story_note_mgr::instance().show_viewer(story_enum::ZV, data_->index());
}

std::string tirn::item::str_name() const {
  return data_ && data_->sub_type() == kind::TOON ? str_sister_toon(data_->index()) : std::string();
}

void tirn::item::open() {
  if (data_->sub_type() == kind::TOON) story_mgr::instance().show_viewer(story_enum::TIRN, data_->index());
}

std::string varo::item::str_name() const {
  if (!data_) return {};
  switch (data_->sub_type()) {
    case kind::TOON: return map::map_mgr::instance().str_story_toon(data_->index());
    case kind::EVENT: return map::map_mgr::instance().str_story_event(data_->index());
    case kind::NOTE: {
      const auto note =
          ns_story_note::story_note_data_mgr::instance().get_item(static_cast<note_enum::index>(data_->index()));
      // Joins number and name with an underscore: "7" and "Rain" give "7_Rain". A note absent from
      // the table gives an empty name.
      return note ? note->str_index() + "_" + note->name() : std::string();
    }
  }
  return {};
}

// Each kind has its own record store, and the index is cast to that store's enum. For an event it
// is the tutorial index, not the event's number.
bool varo::item::has_item() const {
  if (!data_) return false;
  switch (data_->sub_type()) {
    case kind::TOON: return story_info_mgr::instance().is_exist(static_cast<story_enum::index>(data_->index()));
    case kind::NOTE:
      return ns_story_note::story_note_info_mgr::instance().is_exist(static_cast<note_enum::index>(data_->index()));
    case kind::EVENT: return ns_tutorial::tutorial_info_mgr::instance().is_exist(
          static_cast<ns_tutorial::tutorial_enum::index>(data_->index()));
  }
  return false;
}

bool varo::item::show_popup_not_have() {
  return ns_popup::popup_mgr::instance().show_common_popup(text_of("STORY"), text_of("STORY_NOT_HAVE"), {}, nullptr,
                                                           {}, nullptr, true, false);
}

bool varo::item::show_event(int32_t in_tutorial_index) {
  // -1 marks a tutorial without a story scene, so no change is requested for it.
  const int32_t scene = map::map_mgr::get_story_scene_index(in_tutorial_index);
  if (scene == -1) return false;
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->change_scene(scene, true, true, true) == 1;
}

void varo::item::open() {
  // Asked again at the click, so a record gained since the item was drawn opens even if the
  // picture is still grey. It also covers a missing record, which the switch below relies on.
  if (!has_item()) {
    show_popup_not_have();
    return;
  }
  switch (data_->sub_type()) {
    case kind::TOON: story_mgr::instance().show_viewer(story_enum::VARO, data_->index()); return;
    case kind::NOTE: ns_story_note::story_note_mgr::instance().show_viewer(story_enum::VARO, data_->index()); return;
    case kind::EVENT: show_event(data_->index()); return;
  }
}

// --- the lists ----------------------------------------------------------------------------

bool zv::list::make_items() {
  // An entry without a picture is skipped by the add call and the rest still follow; the view is
  // updated once, after the last.
  for (const entry& shown : ZV_ORDER)
    shown.sub_type == kind::TOON ? add_toon(shown.index) : add_note(shown.index);
  return ViewUpdate(true);
}

bool tirn::list::make_items() {
  // END is the count, not a comic, so the loop stops one before it.
  for (int32_t at = 0; at < static_cast<int32_t>(story_enum::tirn_index::END); ++at) add_toon(at);
  return ViewUpdate(true);
}

bool varo::list::make_items() {
  if (!data_items_) return false;
  // The old items go before the table is added again, so a repeated call refills the list instead
  // of appending to it.
  RecycleAll();
  for (const entry& shown : VARO_ORDER) {
    switch (shown.sub_type) {
      case kind::TOON: add_toon(shown.index); break;
      case kind::NOTE: add_note(shown.index); break;
      // The record keeps the tutorial index, as has_item() and show_event() need it; only the
      // picture is looked up by the event's number.
      case kind::EVENT: add_story_event(shown.index); break;
    }
  }
  return ViewUpdate(true);
}

}  // namespace ns_story
