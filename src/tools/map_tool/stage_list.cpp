/*
 * Mirrors the stage table on the map, with a stage_item for a stage and a line for a link between
 * two. awake connects the list to the events of map_tool_mgr, and update starts it one frame late
 * with a single new stage. Most events patch one item or line, while refresh rebuilds everything
 * from the table, items before lines because a line takes its ends from the items. Clicks travel
 * the other way, from an item through onItemClick to the tool's select index.
 */
#include "tools/map_tool/stage_list.h"

#include <algorithm>

#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "tools/map_tool/line.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "tools/map_tool/stage_item.h"
#include "world_map/stage_data_mgr.h"

namespace ns_map_tool {

namespace {

::map::stage_data_mgr& table() { return ::map::stage_data_mgr::instance(); }
map_tool_mgr& tool() { return map_tool_mgr::instance(); }

}  // namespace

void stage_list::set_info(engine::rect_transform* in_view_rect, engine::game_object* in_obj_stage_list,
                          engine::game_object* in_obj_line_list) {
  view_rect_ = in_view_rect;
  obj_stage_list_ = in_obj_stage_list;
  obj_line_list_ = in_obj_line_list;
}

void stage_list::awake() {
  // The lambdas hold a plain this and the tool is a singleton that can outlive the list, so the
  // connections are kept in subscriptions_ and dropped in on_destroy.
  map_tool_mgr& t = tool();
  subscriptions_.push_back(t.event_stage_add.connect([this] { onStageAdd(); }));
  subscriptions_.push_back(t.event_stage_add_and_paste.connect([this] { onStageAddAndPaste(); }));
  subscriptions_.push_back(t.event_stage_remove.connect([this] { onStageRemove(); }));
  subscriptions_.push_back(t.event_stage_reset.connect([this] { onStageReset(); }));
  subscriptions_.push_back(t.event_stage_connect.connect([this](int32_t s, int32_t d) { onStageConnect(s, d); }));
  subscriptions_.push_back(t.event_stage_disconnect.connect([this](int32_t s, int32_t d) { onStageDisconnect(s, d); }));
  subscriptions_.push_back(t.event_stage_refresh.connect([this] { onStageRefresh(); }));
  subscriptions_.push_back(t.event_stage_item_refresh.connect([this](int32_t i) { onStageItemRefresh(i); }));
  subscriptions_.push_back(t.event_reward_refresh.connect([this](int32_t i) { onRewardRefresh(i); }));
  subscriptions_.push_back(t.event_filter_refresh.connect([this](int32_t i) { onFilterRefresh(i); }));
  subscriptions_.push_back(t.event_battle_type_select.connect([this](int32_t i) { onBattleTypeSelect(i); }));
}

void stage_list::on_destroy() {
  subscriptions_.clear();
  // Items that outlive the list must not call it.
  for (int32_t index : stage_items_.index_list()) {
    get_item(index)->event_click.clear();
    get_item(index)->event_line_redraw.clear();
  }
}

// Start: check the references, wait a frame, then begin with stage 0.
void stage_list::update() {
  if (started_) return;
  // The first call sees 0, checks and returns; the second sees 1 and starts. A missing reference
  // is only reported here, so the methods that create objects test for their own parent again.
  if (start_step_++ == 0) {
    if (!view_rect_ || !obj_stage_list_ || !obj_line_list_ || !engine::has_template(PREFAB_STAGE) ||
        !engine::has_template(PREFAB_LINE))
      engine::report(TAG, "a reference is missing");
    return;
  }
  started_ = true;
  reset();
}

// Finds the point in the map's own coordinates that lies at the middle of the view, by dividing
// size and offset by the zoom. With size 1000 by 800, scale 2 and offset (100, -50), x is 250 - 50
// = 200 and y is -(200 - 25) = -175. The y result is negated because positions run downward from
// the top. The scale must not be zero.
engine::vec2 stage_list::calc_pos_center() const {
  if (!view_rect_) return {};
  const engine::vec2 size = view_rect_->size();
  const engine::vec3 scale = view_rect_->owner()->local_scale();
  const engine::vec2 at = view_rect_->anchored_position();
  return {(size.x / scale.x) * 0.5f - at.x / scale.x, -((size.y / scale.y) * 0.5f + at.y / scale.y)};
}

::map::stage_data_ptr stage_list::add_stage() {
  // Tested before the table grows, so a missing parent or template does not leave a new stage that
  // cannot be shown.
  if (!obj_stage_list_ || !engine::has_template(PREFAB_STAGE)) return nullptr;
  ::map::stage_data_ptr stage = table().add_item();
  if (!stage) return nullptr;
  // Must come before add_item, which copies the stage's position to the new object.
  stage->set_pos(calc_pos_center());
  add_item(stage);
  return stage;
}

void stage_list::onStageAdd() { add_stage(); }

void stage_list::onStageAddAndPaste() {
  // With an empty stage clipboard the new stage stays blank.
  if (const ::map::stage_data_ptr stage = add_stage()) tool().paste(stage->index());
}

int stage_list::add_item(const ::map::stage_data_ptr& in_stage_data) {
  if (!in_stage_data || !obj_stage_list_) return 0;
  engine::game_object* obj = engine::instantiate(PREFAB_STAGE, obj_stage_list_);
  stage_item* item = obj ? obj->get_component<stage_item>() : nullptr;
  // An object without a stage_item or its rect cannot be placed, so it is destroyed here and never
  // enters stage_items_.
  if (!item || !item->rect()) {
    if (obj) engine::destroy(obj);
    return 0;
  }
  item->set_stage_data(in_stage_data);
  item->event_click.subscribe(this, &stage_list::onItemClick);
  item->event_line_redraw.subscribe(this, &stage_list::onLineRedraw);
  item->rect()->set_anchored_position(in_stage_data->pos());
  stage_items_.add(in_stage_data->index(), item);
  return 1;
}

stage_item* stage_list::get_item(int32_t in_index) const { return stage_items_.get_item(in_index); }

int stage_list::remove_item(int32_t in_index) {
  stage_item* item = get_item(in_index);
  if (!item) return 0;
  // Dropped before the object is destroyed, or unselect_current_item would later call into a dead
  // item.
  if (select_item_ == item) select_item_ = nullptr;
  engine::destroy(item->owner());
  stage_items_.remove(in_index);
  return 1;
}

void stage_list::onStageRemove() {
  const int32_t index = tool().select_index();
  // Nothing selected, or the start stage, which is never removed.
  if (index < 1) return;
  remove_item(index);
  // Removes each line that includes the stage, so none stays tied to an item that is gone.
  remove_line(index);
  table().remove_item(index);
  select_item_ = nullptr;
  tool().set_select_index(-1);
}

void stage_list::onStageReset() {
  tool().set_select_index(-1);
  // reset() below clears only the objects and then adds a stage to the table, so the table has to
  // be emptied first.
  table().reset();
  reset();
}

void stage_list::reset() {
  select_item_ = nullptr;
  clear_items();
  clear_lines();
  onStageAdd();
}

void stage_list::clear_items() {
  // Iterates over a copy, because remove_item takes entries out of the container that owns the
  // index list.
  for (int32_t index : std::vector<int32_t>(stage_items_.index_list())) remove_item(index);
}

void stage_list::clear_lines() {
  for (line* l : line_items_) engine::destroy(l->owner());
  line_items_.clear();
}

void stage_list::add_line(int32_t in_src_index, int32_t in_dest_index) {
  if (!obj_line_list_) return;
  engine::game_object* obj = engine::instantiate(PREFAB_LINE, obj_line_list_);
  line* l = obj ? obj->get_component<line>() : nullptr;
  if (!l) {
    if (obj) engine::destroy(obj);
    return;
  }
  // The indices go in first, since draw_line uses them to find the two items.
  l->set_info(in_src_index, in_dest_index);
  draw_line(l);
  line_items_.push_back(l);
}

void stage_list::onStageConnect(int32_t in_src_index, int32_t in_dest_index) {
  if (in_src_index >= 0 && in_dest_index >= 0) add_line(in_src_index, in_dest_index);
}

void stage_list::onStageDisconnect(int32_t in_src_index, int32_t in_dest_index) {
  if (in_src_index >= 0 && in_dest_index >= 0) remove_line(in_src_index, in_dest_index);
}

int stage_list::remove_line(int32_t in_stage_index) {
  int removed = 0;
  // std::erase_if applies the test once to each element, so destroying and counting inside it
  // happens once per line.
  std::erase_if(line_items_, [&](line* l) {
    if (!l->is_include(in_stage_index)) return false;
    engine::destroy(l->owner());
    ++removed;
    return true;
  });
  return removed > 0 ? 1 : 0;
}

// Matches the direction as well: a line from 3 to 5 is not found by asking for 5 to 3. At most one
// line is removed.
int stage_list::remove_line(int32_t in_src_index, int32_t in_dest_index) {
  const auto it = std::find_if(line_items_.begin(), line_items_.end(), [&](line* l) {
    return l->src_index() == in_src_index && l->dest_index() == in_dest_index;
  });
  if (it == line_items_.end()) return 0;
  engine::destroy((*it)->owner());
  line_items_.erase(it);
  return 1;
}

// Both items share the parent obj_stage_list_, so their anchored positions can be compared
// directly. Returns 0 and leaves the line as it was when either item or its rect is missing.
int stage_list::draw_line(line* in_line) {
  if (!in_line) return 0;
  const stage_item* src = get_item(in_line->src_index());
  const stage_item* dest = get_item(in_line->dest_index());
  if (!src || !dest || !src->rect() || !dest->rect()) return 0;
  return line::draw(in_line->owner()->get_component<engine::rect_transform>(), src->rect()->anchored_position(),
                    dest->rect()->anchored_position());
}

// Runs on every move of a dragged item and touches only the lines at that stage. An item without a
// stage sends -1 and is ignored.
void stage_list::onLineRedraw(int32_t in_stage_index) {
  if (in_stage_index < 0) return;
  for (line* l : line_items_)
    if (l->is_include(in_stage_index)) draw_line(l);
}

void stage_list::onStageRefresh() { refresh(); }

int stage_list::refresh() {
  select_item_ = nullptr;
  clear_items();
  for (int32_t index : table().index_list()) add_item(table().get_item(index));
  clear_lines();
  // A second pass, because a link may point to a later stage: a line from 0 to 4 needs item 4 to
  // exist already. Negative entries in the next list are no links.
  for (int32_t index : table().index_list())
    for (int32_t next : table().get_item(index)->stage_index_next_list())
      if (next >= 0) add_line(index, next);
  return 1;
}

void stage_list::onStageItemRefresh(int32_t in_stage_index) {
  stage_item* item = get_item(in_stage_index);
  if (!item) return;
  item->refresh();
  // refresh() ends with the link tint, so the selected stage gets its blue back here.
  if (in_stage_index == tool().select_index()) item->select();
}

void stage_list::onRewardRefresh(int32_t in_stage_index) {
  if (stage_item* item = get_item(in_stage_index)) item->set_filter(tool().get_filter_type());
}

// Redraws only the kind picture, so caption, reward, flag and tint stay as they are.
void stage_list::onBattleTypeSelect(int32_t in_stage_index) {
  if (stage_item* item = get_item(in_stage_index)) item->refresh_stage_type();
}

// A negative index means all items: -1 updates the whole map, 3 only stage 3.
void stage_list::onFilterRefresh(int32_t in_stage_index) {
  for (int32_t index : stage_items_.index_list())
    if (in_stage_index < 0 || in_stage_index == index) get_item(index)->set_filter(tool().get_filter_type());
}

void stage_list::unselect_current_item() {
  if (select_item_) select_item_->unselect();
  select_item_ = nullptr;
}

// A second click on the selected item changes nothing. Otherwise the old item gets its link tint
// back first, and the tool learns the new index last, when select_item_ already names the new
// item.
void stage_list::onItemClick(stage_item* in_item) {
  if (!in_item || in_item == select_item_) return;
  unselect_current_item();
  in_item->select();
  select_item_ = in_item;
  tool().set_select_index(in_item->index());
}

}  // namespace ns_map_tool
