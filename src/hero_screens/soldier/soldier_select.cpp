/*
 * Provides the widgets for choosing owned soldiers: a grid with a count, a filter of check boxes
 * by type, and a small overview box. Whether a soldier is selected is kept in the row's data and
 * not in the visible row, so it survives scrolling. A click goes from the row to the list, which
 * flips the flag and reports the change; the inventory then rewrites its count and passes the
 * event on. The filter announces changes through the card manager and is read back with
 * type_list(). Templates have to be registered before rows or check boxes can be made from them.
 */
#include "hero_screens/soldier/soldier_select.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/screen_nodes.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"
#include "heroes/soldier_info.h"
#include "items/card_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_soldier_ui::select {

namespace {

// Looks a child up by name and takes its T. A missing child and a child without a T both go to
// check_null() and give null, so callers test the stored pointer before use.
template <class T>
T* widget(engine::game_object* in_root, const char* in_name, std::string_view in_tag) {
  engine::game_object* obj = in_root->find_child(in_name);
  T* found = obj ? obj->get_component<T>() : nullptr;
  util_mgr::instance().check_null(in_tag, found, in_name);
  return found;
}

// Negative counts are shown as 0.
std::string count_text(int32_t in_value) { return util_mgr::instance().str_num(std::max(in_value, 0)); }

}  // namespace

namespace inven {

// --- a row ---------------------------------------------------------------------------------

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  pic_ = widget<ns_pic::pic_soldier>(owner(), "pic", TAG);
  img_dark_ = widget<engine::image>(owner(), "img_dark", TAG);
  img_select_ = widget<engine::image>(owner(), "img_select", TAG);
  // The button sits on the row itself and is optional; without it the row is drawn but takes no
  // clicks.
  if (auto* btn = owner()->get_component<engine::button>())
    btn->add_on_click([self = engine::ref<item>(this)] {
      if (self) self->onClick();
    });
  // Both marks start hidden. unselect() copes with a row that has no data yet.
  unselect();
  return true;
}

void item::dispose() {
  // The subscribers are dropped before the base is disposed, so a late click on this row no longer
  // reaches the list.
  event_click = {};
  ListView::ListViewItem<item_data>::dispose();
}

// Redraws the row from its data. The marks are set in both cases, because a reused row may still
// show those of the soldier it held before. Without data or a soldier it returns false and changes
// nothing.
bool item::refresh() {
  if (!data() || !data()->soldier_info()) return false;
  if (pic_) pic_->set_info(data()->soldier_info()->inventory_index(), ns_team::team_enum::MY_TEAM);
  if (data()->is_select())
    select();
  else
    unselect();
  return true;
}

// Sets the flag in the data and the marks together, so the two cannot drift apart. No event is
// raised here; whoever calls it reports the change.
void item::select() {
  if (data()) data()->set_is_select(true);
  util_mgr::instance().set_visible_obj(img_dark_.get(), true);
  util_mgr::instance().set_visible_obj(img_select_.get(), true);
}

void item::unselect() {
  if (data()) data()->set_is_select(false);
  util_mgr::instance().set_visible_obj(img_dark_.get(), false);
  util_mgr::instance().set_visible_obj(img_select_.get(), false);
}

// The row only reports the click; list::onItemClick() decides whether it counts.
void item::onClick() { event_click.dispatch(this); }

// --- the grid ------------------------------------------------------------------------------

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* row = ListViewControllerUI_HV::MakeItem(in_template);
  // Subscribed where the row is made and not in refresh(), which runs many times on one row and
  // would add a further subscription each time.
  if (row) row->event_click.subscribe(this, &list::onItemClick);
  return row;
}

// Replaces the whole content. Every soldier gets a new data object, so selections made in the
// former list are not carried over. Null entries are skipped, and the result is false when no row
// remains.
bool list::make_items(const info_list& in_items) {
  if (!did_init()) Init();
  RecycleAll();
  for (const auto& info : in_items)
    if (info) AddDataItem(std::make_shared<item_data>(info));
  ViewUpdate(true);
  return data_count() > 0;
}

// A positive in_count limits the change to the first rows; 0 or less means all of them. With five
// rows and in_count 3, rows 0 to 2 are set while 3 and 4 keep their state. No event is raised, so
// the caller has to update its own count.
void list::set_select_all(bool in_is_select, int32_t in_count) {
  for (int i = 0; i < data_count(); ++i) {
    if (in_count > 0 && i >= in_count) break;
    GetDataType(i)->set_is_select(in_is_select);
  }
  // The loop above changed only the data; this brings the rows on screen in line with it.
  refresh(nullptr);
}

// Walks the visible rows and not the data, skipping those that hold nothing. The argument is not
// used.
bool list::refresh(const logic::enums::obj_list&) {
  for (int slot = 0; slot < item_count(); ++slot)
    if (item* row = item_at(slot); row && row->data()) row->refresh();
  return true;
}

// Counts over the data, so selected soldiers that are scrolled out of view are included.
int32_t list::select_count() const {
  int32_t count = 0;
  for (int i = 0; i < data_count(); ++i)
    if (GetDataType(i)->is_select()) ++count;
  return count;
}

// Tells two cases apart: no value when the list has no rows at all, an empty list when there are
// rows but none is selected. The soldiers come in row order.
std::optional<info_list> list::select_info_list() const {
  if (data_count() == 0) return std::nullopt;
  info_list out;
  for (int i = 0; i < data_count(); ++i)
    if (const auto row = GetDataType(i); row->is_select()) out.push_back(row->soldier_info());
  return out;
}

void list::onItemClick(item* in_item) {
  // A click that arrives while the list is scrolling is dropped, so dragging the grid does not
  // flip the row under the finger.
  if (!in_item || !in_item->data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (in_item->data()->is_select())
    in_item->unselect();
  else
    in_item->select();
  // Sent after the flip, so a listener that counts the selection sees the new state.
  event_select_changed.dispatch();
}

// --- the inventory -------------------------------------------------------------------------

void soldier_select_inven::awake() {
  // The list has to be found before add_event(), which subscribes to it.
  list_ = widget<list>(owner(), "list", TAG);
  txt_count_ = widget<engine::text>(owner(), "txt_count", TAG);
  add_event();
}

bool soldier_select_inven::add_event() {
  // When the base refuses, nothing is subscribed, so the count handler is not attached.
  if (!ComponentCustomCallback::add_event()) return false;
  if (list_) listen(list_->event_select_changed, this, &soldier_select_inven::onSelectChanged);
  return true;
}

// The own count is rewritten first, so it is already right when outside listeners run.
void soldier_select_inven::onSelectChanged() {
  refresh_count();
  event_select_changed.dispatch();
}

// Returns false only when the list widget is missing; an empty in_items is accepted and shows a
// count of 0/0.
bool soldier_select_inven::set_info(const info_list& in_items) {
  if (!list_) return false;
  list_->make_items(in_items);
  refresh_count();
  return true;
}

// in_count has the meaning it has in set_select_all(). event_select_changed is not raised, so an
// owner that shows totals of its own must refresh them after this call.
void soldier_select_inven::select_all(int32_t in_count) {
  if (list_) list_->set_select_all(true, in_count);
  refresh_count();
}

void soldier_select_inven::select_none() {
  // The -1 lifts the limit, so every row is cleared.
  if (list_) list_->set_select_all(false, -1);
  refresh_count();
}

// With two of five soldiers selected, the translated SELECT text is followed by " : 2/5". Without
// a list both numbers are 0.
void soldier_select_inven::refresh_count() {
  if (!txt_count_) return;
  const int32_t selected = list_ ? list_->select_count() : 0;
  const int32_t total = list_ ? list_->data_count() : 0;
  txt_count_->set_text(lang_mgr::instance().get_text("SELECT") + " : " + count_text(selected) + "/" +
                       count_text(total));
}

// No value stands for a missing list as well as for one without rows.
std::optional<info_list> soldier_select_inven::select_info_list() const {
  return list_ ? list_->select_info_list() : std::nullopt;
}

}  // namespace inven

// --- the type filter -----------------------------------------------------------------------

void soldier_select_item::init() {
  if (did_init_) return;
  // Set before the lookup, so a missing check box is reported once and not searched for again.
  did_init_ = true;
  check_box_ = widget<check_box>(owner(), "check_box", TAG);
  if (!check_box_) return;
  check_box_->set_select(is_select_reserved_);
  check_box_->event_select.subscribe(this, &soldier_select_item::onCheckBoxSelect);
  check_box_->set_select(true);
}

// Calls init() itself, because a box just made from the template may not have been set up yet. An
// empty caption is refused.
bool soldier_select_item::set_info(int32_t in_type, std::string_view in_text) {
  init();
  return !in_text.empty() && check_box_ && check_box_->set_info(in_type, -1, in_text);
}

bool soldier_select_item::select() const { return check_box_ && check_box_->select(); }

void soldier_select_item::set_select(bool in_is_select) {
  if (!did_init_) {
    is_select_reserved_ = in_is_select;
    return;
  }
  if (check_box_) check_box_->set_select(in_is_select);
}

// Gives -1 without a check box; type_list() leaves negative types out.
int32_t soldier_select_item::type() const { return check_box_ ? check_box_->type() : -1; }

// The new state is not passed along; listeners of the card manager have to read the ticked types
// back.
void soldier_select_item::onCheckBoxSelect(bool) { ns_card::card_mgr::instance().dispatch_select_changed(); }

void soldier_select_abstract::init() {
  if (did_init_) return;
  did_init_ = true;
  // owner() serves here only as a value that is not null, so that check_null() reports a template
  // that is not registered.
  util_mgr::instance().check_null(TAG, engine::has_template(ITEM_TEMPLATE) ? owner() : nullptr, "template_item");
  contents_transform_ = owner()->find_child("contents_transform");
  util_mgr::instance().check_null(TAG, contents_transform_.get(), "contents_transform");
  // Comes last because init_item() refuses to add anything while contents_transform_ is null.
  init_items();
}

// Adds one check box to the filter. It joins items_ only after it has accepted its type and
// caption, so select_index_list() deals with usable boxes alone. A negative type or an empty
// caption is turned down before anything is made.
bool soldier_select_abstract::init_item(int32_t in_type, std::string_view in_text) {
  if (!contents_transform_ || !engine::has_template(ITEM_TEMPLATE) || in_type < 0 || in_text.empty()) return false;
  engine::game_object* obj = engine::instantiate(ITEM_TEMPLATE, contents_transform_.get());
  auto* box = obj ? obj->get_component<soldier_select_item>() : nullptr;
  if (!box || !box->set_info(in_type, in_text)) return false;
  items_.emplace_back(box);
  return true;
}

void soldier_select_abstract::select_all() {
  for (const auto& box : items_)
    if (box) box->set_select(true);
}

// No value means the filter has no boxes; an empty list means it has boxes but none is ticked.
std::optional<std::vector<int32_t>> soldier_select_abstract::select_index_list() const {
  if (items_.empty()) return std::nullopt;
  std::vector<int32_t> out;
  for (const auto& box : items_)
    if (box && box->select()) out.push_back(box->type());
  return out;
}

void soldier_select_type::init() {
  // The type is set first because the base init() goes on to init_items(), which would otherwise
  // run without it.
  set_type(group_type::TYPE);
  soldier_select_abstract::init();
}

// Looked up through the base class, so the group works with whichever filter sits on that child.
void soldier_select_group::awake() { select_type_ = widget<soldier_select_abstract>(owner(), "select_type", TAG); }

void soldier_select_group::select_all() {
  if (select_type_) select_type_->select_all();
}

std::optional<std::vector<int32_t>> soldier_select_group::get_select_index_list(
    const soldier_select_abstract* in_group) const {
  return in_group ? in_group->select_index_list() : std::nullopt;
}

// Unlike select_index_list(), this gives no value both for a filter without boxes and for one with
// nothing ticked, so a returned list holds at least one type. Ticked boxes of types 0 and 2 give
// {0, 2}.
std::optional<std::vector<ns_unit::soldier::soldier_enum::type>> soldier_select_group::type_list() const {
  const auto ticked = get_select_index_list(select_type_.get());
  if (!ticked) return std::nullopt;
  std::vector<ns_unit::soldier::soldier_enum::type> out;
  for (int32_t type : *ticked)
    if (type >= 0) out.push_back(static_cast<ns_unit::soldier::soldier_enum::type>(type));
  if (out.empty()) return std::nullopt;
  return out;
}

// --- the overview box ----------------------------------------------------------------------

void soldier_select_overview::awake() {
  card_ = owner()->find_child("card");
  util_mgr::instance().check_null(TAG, card_.get(), "card");
  txt_name_ = widget<engine::text>(owner(), "txt_name", TAG);
  btn_help_ = owner()->find_child("btn_help");
  util_mgr::instance().check_null(TAG, btn_help_.get(), "btn_help");
  add_event();
  // The box starts blank; this has to follow the lookups, as reset() works on the widgets they
  // found.
  reset();
}

void soldier_select_overview::reset() {
  util_mgr::instance().set_visible_obj(card_.get(), false);
  if (txt_name_) txt_name_->set_text("");
  util_mgr::instance().set_visible_obj(btn_help_.get(), false);
}

// --- templates -----------------------------------------------------------------------------

int register_soldier_select_templates() {
  // Templates that are already registered are skipped and not counted, so calling this again is
  // harmless and adds 0.
  int count = 0;
  if (!engine::has_template(inven::list::ITEM_TEMPLATE))
    count += engine::register_template(inven::list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
      in_root.add_component<engine::rect_transform>()->set_size_delta({100.0f, 100.0f});
      ns_ui::make_cell(*in_root.add_component<engine::image>());
      in_root.add_component<engine::button>();
      // The child names pic, img_dark and img_select are the ones item::init() searches for;
      // renaming one here leaves its pointer null there.
      engine::game_object* pic = ns_hero_ui::node(in_root, "pic", {90.0f, 90.0f});
      pic->add_component<ns_pic::pic_soldier>()->set_img_pic(ns_hero_ui::image_of(*pic, "img_pic"));
      ns_ui::make_veil(*ns_hero_ui::image_of(in_root, "img_dark"));
      ns_ui::make_selection_frame(*ns_hero_ui::image_of(in_root, "img_select"));
      // Added last, when the button and the children it looks up are in place.
      in_root.add_component<inven::item>();
    });
  if (!engine::has_template(soldier_select_abstract::ITEM_TEMPLATE))
    count += engine::register_template(soldier_select_abstract::ITEM_TEMPLATE, [](engine::game_object& in_root) {
      in_root.add_component<engine::rect_transform>()->set_size_delta({120.0f, 40.0f});
      // soldier_select_item::init() finds the box by this name.
      engine::game_object* box = ns_hero_ui::node(in_root, "check_box", {120.0f, 40.0f});
      box->add_component<engine::button>();
      ns_hero_ui::text_of(*box, "txt");
      make_tick_box(*box);
      in_root.add_component<soldier_select_item>();
    });
  return count;
}

engine::game_object* build_select_inven(engine::game_object& io_inven) {
  // The count along the placed part's top, the grid filling the rest below it.
  constexpr float COUNT_HEIGHT = 36.0f;
  engine::game_object* list = ns_ui::add_part(io_inven, "list");
  engine::rect_transform* rect = ns_ui::stretch_over_parent(*list);
  // The list is shortened by the count's height and moved down by half of it. In a parent 300 high
  // it becomes 264 high and moves down 18, so its top lies 36 below the parent's top and its
  // bottom edges still meet.
  rect->set_size_delta({0.0f, -COUNT_HEIGHT});
  rect->set_anchored_position({0.0f, -COUNT_HEIGHT / 2.0f});
  auto* cells = list->add_component<inven::list>();
  cells->templates = {std::string(inven::list::ITEM_TEMPLATE)};
  engine::game_object* count = ns_hero_ui::text_of(io_inven, "txt_count")->owner();
  ns_ui::pin_in_parent(*count, ns_ui::at::TOP_RIGHT, {0.0f, 0.0f}, {200.0f, COUNT_HEIGHT});
  ns_ui::make_decoration(*count);
  // awake() looks up "list" and "txt_count", so both are built before this component is added.
  io_inven.add_component<inven::soldier_select_inven>();
  return &io_inven;
}

// Builds the tree from the inside out: contents_transform exists before the filter that fills it,
// and select_type before the group that looks it up.
engine::game_object* build_select_group(engine::game_object& in_parent) {
  engine::game_object* root = ns_hero_ui::node(in_parent, "soldier_select");
  engine::game_object* type = ns_hero_ui::node(*root, "select_type");
  ns_hero_ui::node(*type, "contents_transform");
  type->add_component<soldier_select_type>();
  root->add_component<soldier_select_group>();
  return root;
}

engine::game_object* build_select_overview(engine::game_object& in_parent) {
  engine::game_object* root = ns_hero_ui::node(in_parent, "overview");
  ns_hero_ui::node(*root, "card");
  ns_hero_ui::text_of(*root, "txt_name");
  ns_hero_ui::button_of(*root, "btn_help");
  // Follows the three children because awake() looks them up by name and then blanks them.
  root->add_component<soldier_select_overview>();
  return root;
}

}  // namespace ns_soldier_ui::select
