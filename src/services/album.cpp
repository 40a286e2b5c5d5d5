/*
 * Builds the album popup and runs its five tabs. Opening it selects the hero tab; selecting a tab
 * makes its part fetch ordered row keys from rows_of, give their count to album_pages and
 * instantiate an entry for each position of the current spread. An entry finds its own picture and
 * name, and opens an overview on click. The hero and soldier parts also listen to their managers
 * and recolour the entries on show without rebuilding them. The builders in the second half create
 * objects under the names that the components look up, so a renamed object must change in both
 * halves.
 */
#include "services/album.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "item_screens/card/card_contents.h"
#include "item_screens/card/card_view_template.h"
#include "items/card_mgr.h"
#include "items/equipment_base_data.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "units/monster_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/grid_place.h"
#include "ui/popup_widgets.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_album {
namespace {

using ns_team::team_enum;
constexpr engine::color GRAY{0.45f, 0.45f, 0.45f, 1.0f};
constexpr engine::color NORMAL{1.0f, 1.0f, 1.0f, 1.0f};

struct look {
  engine::sprite_ptr pic;
  std::string name;
};

look look_of(album_kind in_kind, int32_t in_index) {
  switch (in_kind) {
    case album_kind::HERO: {
      const auto& heroes = ns_unit::hero::hero_mgr::instance();
      return {heroes.get_pic(in_index), heroes.str_name(in_index)};
    }
    case album_kind::EQUIPMENT: {
      // Both the row and its base data may be null; the entry then gets an empty name instead of a
      // null dereference.
      const auto row = ns_equipment::local_data::instance().get_data_using_index(in_index);
      const auto base = row ? row->base_data() : nullptr;
      return {ns_equipment::equipment_mgr::instance().get_pic_using_equipment_index(in_index),
              base ? base->name() : std::string()};
    }
    case album_kind::CARD: return {};  // a card entry shows its card view
    case album_kind::SOLDIER: {
      const auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
      return {soldiers.get_pic(in_index), soldiers.str_name(in_index)};
    }
    case album_kind::MONSTER: {
      const auto& monsters = ns_unit::monster::monster_mgr::instance();
      return {monsters.get_pic(in_index), monsters.str_name(in_index)};
    }
  }
  return {};
}

// Only heroes and soldiers are looked up among the player's own records. Other kinds count as
// owned, so their entries stay in normal colour.
bool is_owned(album_kind in_kind, int32_t in_index) {
  if (in_kind == album_kind::HERO)
    return ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<ns_unit::hero::hero_enum::index>(in_index)) !=
           nullptr;
  if (in_kind == album_kind::SOLDIER)
    return ns_unit::soldier::soldier_info_mgr_my::instance().get_item_using_soldier_index(
               static_cast<ns_unit::soldier::soldier_enum::index>(in_index)) != nullptr;
  return true;
}

// Does nothing when the object is null or carries no button, so callers can pass a lookup result
// unchecked.
void hook(engine::game_object* in_obj, std::function<void()> in_click) {
  if (auto* btn = in_obj ? in_obj->get_component<engine::button>() : nullptr) btn->add_on_click(std::move(in_click));
}

}  // namespace

// Returns false when the entry cannot be shown, and set_page then destroys it. A negative index is
// refused before any field changes.
bool item::set_up(album_kind in_kind, int32_t in_index) {
  if (in_index < 0) return false;
  kind_ = in_kind;
  index_ = in_index;
  if (in_kind == album_kind::CARD) {
    // hook_card_view receives card_view_ to fill, so it has to run before the view is read below.
    // The subscription is stored in a member, which ties it to the lifetime of this entry.
    card_click_ = ns_card_ui::overview::hook_card_view(*this, card_view_, [this] { onClick(); });
    auto* view = card_view_.get();
    // A card entry returns here: it has no img_pic or txt_name to fill and is_gray_ keeps its
    // initial false.
    return view && view->set_info(static_cast<ns_card::card_enum::index>(in_index), true);
  }
  const look shown = look_of(in_kind, in_index);
  if (auto* img = owner()->find_child("img_pic")) {
    if (auto* pic = img->get_component<engine::image>()) pic->set_sprite(shown.pic);
  }
  if (auto* name = owner()->find_child("txt_name"))
    if (auto* txt = name->get_component<engine::text>()) txt->set_text(shown.name);
  // set_page sets up each entry once, right after instantiating it, so the click handler is hooked
  // a single time.
  hook(owner(), [this] { onClick(); });
  refresh_owned();
  return true;
}

// Uses the kind and index stored by set_up, so it can run again whenever ownership changes. The
// flag is updated even if the picture is missing, and is_gray reports that flag.
void item::refresh_owned() {
  is_gray_ = !is_owned(kind_, index_);
  if (auto* img = owner()->find_child("img_pic"))
    if (auto* pic = img->get_component<engine::image>()) pic->set_color(is_gray_ ? GRAY : NORMAL);
}

void item::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  switch (kind_) {
    case album_kind::HERO: {
      // The overview gets a raw pointer, so the member has to keep the record alive after this
      // method returns. The next click on this entry replaces the record.
      hero_ = std::make_shared<ns_unit::hero::hero_info>(static_cast<ns_unit::hero::hero_enum::index>(index_),
                                                          team_enum::NONE);
      ns_unit::hero::hero_mgr::instance().show_overview(hero_.get(), 1, team_enum::NONE, false, false, false);
      return;
    }
    case album_kind::EQUIPMENT: ns_equipment::equipment_mgr::instance().show_overview(index_); return;
    case album_kind::CARD:
      ns_card::card_mgr::instance().show_overview(static_cast<ns_card::card_enum::index>(index_));
      return;
    case album_kind::SOLDIER: ns_unit::soldier::soldier_mgr::instance().show_overview(index_, 1, -1, true); return;
    case album_kind::MONSTER: ns_unit::monster::monster_mgr::instance().show_overview(index_, 1); return;
  }
}

// The lookups are kept as refs that are tested at each use, so a missing widget disables only its
// own function.
void part_album::init() {
  page_left_ = owner()->find_child("page_left");
  page_right_ = owner()->find_child("page_right");
  btn_arrow_left_ = ns_popup::find_widget<engine::button>(owner(), "btn_arrow_left", "ns_album.part_album");
  btn_arrow_right_ = ns_popup::find_widget<engine::button>(owner(), "btn_arrow_right", "ns_album.part_album");
  txt_page_left_ = ns_popup::find_widget<engine::text>(owner(), "txt_page_left", "ns_album.part_album");
  txt_page_right_ = ns_popup::find_widget<engine::text>(owner(), "txt_page_right", "ns_album.part_album");
  // The handlers are hooked here and not in refresh, which runs on each tab selection and would
  // stack up further handlers.
  if (engine::button* left = btn_arrow_left_.get()) left->add_on_click([this] { onArrowLeftClick(); });
  if (engine::button* right = btn_arrow_right_.get()) right->add_on_click([this] { onArrowRightClick(); });
}

// Leaves the tab blank: no rows, no entries, both arrows hidden. refresh starts from this state,
// so an empty table needs no further cleanup.
bool part_album::reset() {
  items_.clear();
  pages_.reset(0);
  clear_pages();
  for (engine::button* arrow : {btn_arrow_left_.get(), btn_arrow_right_.get()})
    if (arrow) arrow->owner()->set_active(false);
  return true;
}

// Reads the rows again and returns to the first spread. The row count must reach pages_ before
// set_page, because the positions to fill are computed from it.
bool part_album::refresh(const logic::enums::obj_list&) {
  reset();
  items_ = rows_of(kind_);
  pages_.reset(static_cast<int>(items_.size()));
  // Without rows there are zero spreads and nothing to fill; reset has already hidden the arrows.
  if (items_.empty()) return true;
  set_page();
  // With nine entries a page, 18 rows fit one spread and leave the arrows hidden, while 19 rows
  // need a second spread and show them.
  for (engine::button* arrow : {btn_arrow_left_.get(), btn_arrow_right_.get()})
    if (arrow) arrow->owner()->set_active(pages_.is_arrow_shown());
  return true;
}

void part_album::clear_pages() {
  for (engine::game_object* page : {page_left_.get(), page_right_.get()}) {
    if (!page) continue;
    // Inactive at once, so the page's grid lays out only the new entries.
    for (engine::game_object* entry : page->children()) {
      entry->set_active(false);
      engine::destroy(entry);
    }
  }
}

// Rebuilds both pages for the spread pages_ currently points at, so callers move pages_ first.
// With 19 heroes the second spread puts position 18 on the left page and leaves the right one
// empty.
void part_album::set_page() {
  clear_pages();
  const std::string_view entry_template = kind_ == album_kind::CARD ? CARD_TEMPLATE : ITEM_TEMPLATE;
  const auto fill = [this, entry_template](engine::game_object* in_page, const std::vector<int>& in_positions) {
    if (!in_page) return;
    for (int at : in_positions) {
      engine::game_object* obj = engine::instantiate(entry_template, in_page);
      item* entry = obj ? obj->get_component<item>() : nullptr;
      // A position indexes items_, whose value is the table key handed to the entry. The cast is
      // in range because positions stop at the row count, which refresh took from items_.size().
      // An object that lacks the item component or fails its setup is removed, so it leaves no
      // blank cell.
      if (!entry || !entry->set_up(kind_, items_[static_cast<size_t>(at)])) {
        if (obj) engine::destroy(obj);
      }
    }
    // Runs once for each page, after the last entry has been added, so the layout takes in the
    // whole page.
    ns_ui::rebuild_filled(*in_page);
  };
  fill(page_left_.get(), pages_.left_positions());
  fill(page_right_.get(), pages_.right_positions());
  if (engine::text* left = txt_page_left_.get()) left->set_text(pages_.txt_page_left());
  if (engine::text* right = txt_page_right_.get()) right->set_text(pages_.txt_page_right());
  // The captions name the page each arrow leads to, so they change with every turn and are
  // rewritten here along with the page numbers.
  for (const auto& [arrow, is_left] : {std::pair{btn_arrow_left_.get(), true}, std::pair{btn_arrow_right_.get(), false}})
    if (arrow)
      if (engine::game_object* label = arrow->owner()->find_child("txt"))
        if (auto* txt = label->get_component<engine::text>()) txt->set_text(txt_arrow(is_left));
}

std::string part_album::txt_arrow(bool in_is_left) const {
  return in_is_left ? pages_.txt_arrow_left() : pages_.txt_arrow_right();
}

// Reads the widget and not pages_, so it returns what is on screen, or an empty string if the
// widget is missing.
std::string part_album::txt_page(bool in_is_left) const {
  const engine::text* txt = in_is_left ? txt_page_left_.get() : txt_page_right_.get();
  return txt ? txt->get_text() : std::string();
}

// Checking the left arrow is enough, since reset and refresh switch both arrows together.
bool part_album::is_arrow_shown() const {
  const engine::button* left = btn_arrow_left_.get();
  return left && left->owner()->active_self();
}

std::vector<item*> part_album::page_items(bool in_is_left) const {
  std::vector<item*> out;
  engine::game_object* page = in_is_left ? page_left_.get() : page_right_.get();
  if (!page) return out;
  // Entries removed by clear_pages may still be listed as children while their destruction is
  // pending. Without this test the previous spread would be returned together with the new one.
  for (engine::game_object* entry : page->children())
    if (!entry->is_destroying())
      if (item* shown = entry->get_component<item>()) out.push_back(shown);
  return out;
}

// Turning a page reuses items_ without reading the table again. Going left from spread 0 wraps to
// max_page - 1, which needs at least one spread; the arrows are shown only when there are two or
// more.
void part_album::onArrowLeftClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  pages_.go_left();
  set_page();
}

void part_album::onArrowRightClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  pages_.go_right();
  set_page();
}

// Only the entries on show need recolouring. Those of other spreads check ownership in set_up when
// their page is built.
void part_album::refresh_owned() {
  for (bool left : {true, false})
    for (item* entry : page_items(left)) entry->refresh_owned();
}

// Subscribes only after the base class has accepted the call. The event passes a hero index, which
// on_hero_refresh drops in order to recheck the whole spread.
bool hero::part_hero::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(ns_unit::hero::hero_mgr::instance().event_refresh, this, &part_hero::on_hero_refresh);
  return true;
}

// This event binds straight to the inherited refresh_owned, with no wrapper to drop an argument.
bool soldier::part_soldier::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(ns_unit::soldier::soldier_mgr::instance().event_refresh, this, &part_soldier::refresh_owned);
  return true;
}

void album::init() {
  if (auto* close = owner()->find_child("btn_close")) hook(close, [this] { onCloseClick(); });
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  // Without the tab strip neither tabs nor parts are registered.
  if (!tabs) return;
  const lang_mgr& lang = lang_mgr::instance();
  // Each name serves twice: with the "item_" prefix it is the tab button, and alone it is the part
  // under "contents". Both have to match the names used in build_album.
  const std::pair<type, const char*> kinds[] = {
      {HERO, "hero"}, {EQUIPMENT, "equipment"}, {CARD, "card"}, {SOLDIER, "soldier"}, {MONSTER, "monster"}};
  // Indexed by the numeric value of type, so the order must follow the enum from HERO = 0 to
  // MONSTER = 4.
  const char* captions[] = {"HERO", "EQUIPMENT", "CARD", "SOLDIER", "MONSTER"};
  for (const auto& [kind, name] : kinds) {
    // The kind is copied into the callback, which runs long after the loop variable is gone.
    part_base_.add_tab(kind, tabs, std::string("item_") + name, [this, tab = kind] { onClickTab(tab); },
                       lang.get_text(captions[kind]));
    part_base_.add_part(kind, contents, name);
  }
}

// The popup takes no parameters, so the list is ignored and each opening starts on the hero tab.
bool album::set_info(const obj_list&) {
  set_part(HERO);
  return true;
}

// Events and parts go first and the base popup last, so the base teardown runs when the album's
// own state is already released.
void album::dispose() {
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

// The type is set first because the refresh acts on whichever part is current. part_album::refresh
// ignores its list, so nullptr is enough.
void album::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  part_base_.refresh_current_part(nullptr);
}

void album::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

namespace {

using engine::vec2;
namespace at = ns_ui::at;
// Three entries with two gaps take 3 * 100 + 2 * 10 = 320 by 3 * 90 + 2 * 10 = 290; two cards with
// one gap take 330 by 300. Both grids fit, the cards with no height to spare, so a larger card or
// gap needs a larger page.
constexpr vec2 PAGE_SIZE{340.0f, 300.0f};
// Nine entries a page in three rows of three; four cards in two rows of two.
constexpr vec2 ENTRY_SIZE{100.0f, 90.0f};
// An entry's name band holds two lines ("Bone necklace" breaks at the
// entry's width); the picture takes the room above it.
constexpr vec2 NAME_BAND{ENTRY_SIZE.x, 38.0f};
// 90 - 38 leaves a square picture with sides of 52.
constexpr float ENTRY_PIC = ENTRY_SIZE.y - NAME_BAND.y;
constexpr vec2 CARD_SIZE{160.0f, 145.0f};
constexpr float ENTRY_GAP = 10.0f;

engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

// The column count goes with the half-page size each part gives album_pages: three columns for 9
// entries, two for 4. Changing one without the other breaks the rows described above.
void build_page(engine::game_object& io_part, const char* in_name, vec2 in_anchor, float in_x, bool in_is_card) {
  engine::game_object* page = child(io_part, in_name);
  ns_ui::pin_in_parent(*page, in_anchor, {in_x, 0.0f}, PAGE_SIZE);
  page->add_component<ns_ui::grid_place>()->set_grid(in_is_card ? 2 : 3, in_is_card ? CARD_SIZE : ENTRY_SIZE,
                                                     ENTRY_GAP);
}

// Builds one tab's content, inactive until it is complete. The 340 high part sits at the bottom of
// the 390 high contents, which leaves 50 for the 48 high tab strip. Its 300 high pages leave 40
// below them for the page numbers and arrows.
template <class Part>
void build_part(engine::game_object& in_contents, const char* in_name) {
  engine::game_object* part = child(in_contents, in_name);
  part->set_active(false);
  ns_ui::pin_in_parent(*part, at::BOTTOM, {0.0f, 0.0f}, {720.0f, 340.0f});
  // The string_view makes this a comparison of characters, not of pointers.
  const bool is_card = std::string_view(in_name) == "card";
  build_page(*part, "page_left", at::TOP_LEFT, 10.0f, is_card);
  build_page(*part, "page_right", at::TOP_RIGHT, -10.0f, is_card);
  ns_ui::pin_in_parent(*ns_popup::build_text(*part, "txt_page_left"), at::BOTTOM_LEFT, {150.0f, 0.0f}, {80.0f, 30.0f});
  ns_ui::pin_in_parent(*ns_popup::build_text(*part, "txt_page_right"), at::BOTTOM_RIGHT, {-150.0f, 0.0f},
                       {80.0f, 30.0f});
  ns_ui::pin_in_parent(*ns_popup::build_button(*part, "btn_arrow_left"), at::BOTTOM_LEFT, {0.0f, 0.0f}, {60.0f, 30.0f});
  ns_ui::pin_in_parent(*ns_popup::build_button(*part, "btn_arrow_right"), at::BOTTOM_RIGHT, {0.0f, 0.0f},
                       {60.0f, 30.0f});
  // Added after the widgets, because part_album::init finds them by name.
  part->add_component<Part>();
  part->set_active(true);
}

void build_album(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_close_button(in_root);
  engine::game_object* contents = child(in_root, "contents");
  ns_ui::pin_in_parent(*contents, at::MIDDLE, {0.0f, -20.0f}, {720.0f, 390.0f});
  engine::game_object* tabs = child(*contents, "tab");
  ns_ui::pin_in_parent(*tabs, at::TOP, {0.0f, 0.0f}, {720.0f, 48.0f});
  int slot = 0;
  for (const char* name : {"item_hero", "item_equipment", "item_card", "item_soldier", "item_monster"}) {
    engine::game_object* tab = ns_popup::build_button(*tabs, name);
    // Tabs are 132 wide at a step of 140, which leaves gaps of 8. The fifth starts at 8 + 4 * 140
    // = 568 and ends at 700, inside the 720 wide strip.
    ns_ui::pin_in_parent(*tab, at::TOP_LEFT, {8.0f + static_cast<float>(slot++) * 140.0f, -2.0f}, {132.0f, 44.0f});
    tab->add_component<tab_abstract>();
  }
  build_part<hero::part_hero>(*contents, "hero");
  build_part<equipment::part_equipment>(*contents, "equipment");
  build_part<card::part_card>(*contents, "card");
  build_part<soldier::part_soldier>(*contents, "soldier");
  build_part<monster::part_monster>(*contents, "monster");
  // The popup component comes last, when the close button, tabs and parts its init searches for
  // exist.
  in_root.add_component<album>();
}

void build_entry(engine::game_object& in_root) {
  in_root.get_or_add_component<engine::rect_transform>()->set_size_delta(ENTRY_SIZE);
  // item::set_up hooks its click to this button on the root, and it looks up the two children
  // below by name.
  in_root.add_component<engine::button>();
  ns_ui::pin_in_parent(*child(in_root, "img_pic"), at::TOP, {0.0f, 0.0f}, {ENTRY_PIC, ENTRY_PIC});
  in_root.find_child("img_pic")->add_component<engine::image>();
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_name"), at::BOTTOM, {0.0f, 0.0f}, NAME_BAND);
  in_root.add_component<item>();
}

// The card view on "contents", tapped as a whole; no info button on it.
void build_card_entry(engine::game_object& in_root) {
  in_root.get_or_add_component<engine::rect_transform>()->set_size_delta(CARD_SIZE);
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  ns_ui::stretch_over_parent(*contents);
  // The root gets no button of its own: for cards, item::set_up takes the click from the view
  // through hook_card_view.
  ns_card_ui::overview::build_card_view(*contents, CARD_SIZE,
                                        {.is_owned = false, .use_click = true, .use_info = false});
  in_root.add_component<item>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {{ns_popup::popup_enum::index::ALBUM, build_album}};

}  // namespace

int register_album_templates() {
  return engine::register_template(part_album::ITEM_TEMPLATE, build_entry) +
         engine::register_template(part_album::CARD_TEMPLATE, build_card_entry) +
         ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_album
