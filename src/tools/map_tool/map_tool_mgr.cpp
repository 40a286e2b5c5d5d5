/*
 * Keeps the stage editor's shared state and carries out its operations on the stage table, telling
 * listeners about the results through events. A copy writes a whole stage into one of the
 * clipboards; a paste decodes it into a temporary stage, lets one clone step take the wanted part,
 * then raises the refresh events. Links are edited in the table first and announced only on
 * success. The counting queries walk the table on demand, and the reward counts can share one
 * tally while a batch object lives.
 */
#include "tools/map_tool/map_tool_mgr.h"

#include "services/trophy_data.h"
#include "services/trophy_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_file.h"

namespace ns_map_tool {

namespace {

int result(bool in_done) { return in_done ? 1 : 0; }

// A count as plain digits; a refused count (-1) as no text.
std::string count_text(int in_count) { return in_count < 0 ? std::string() : std::to_string(in_count); }

::map::stage_data_mgr& table() { return ::map::stage_data_mgr::instance(); }

// The bytes of a table holding only the stage; none when they do not write.
map_tool_mgr::bytes write_one(const ::map::stage_data_ptr& in_stage) {
  ::map::stage_file::table one;
  // The stage is dereferenced here, so a caller must rule out null first, as copy_into() does.
  one.add(in_stage->index(), in_stage);
  std::vector<uint8_t> out;
  if (::map::stage_file::write(one, out) != 1) return std::nullopt;
  return out;
}

// The one stage the bytes hold, read by the fixed-schema reader; null when
// they do not read or hold another count.
::map::stage_data_ptr read_one(const std::vector<uint8_t>& in_bytes) {
  ::map::stage_file::table one;
  // What the reader leaves in why is not used: the caller only gets null, which paste_from() turns
  // into a refusal.
  std::string why;
  if (::map::stage_file::read(in_bytes.data(), in_bytes.size(), one, why) != 1 || one.count() != 1) return nullptr;
  return one.get_item(one.index_list().front());
}

}  // namespace

map_tool_mgr& map_tool_mgr::instance() {
  static map_tool_mgr mgr;  // the language makes the first use thread-safe
  return mgr;
}

void map_tool_mgr::set_select_index(int32_t in_index) {
  // Stored before the event goes out, so a listener that asks for select_stage_data() already gets
  // the new stage. The index is not checked against the table; for one without a record the lookup
  // gives null.
  select_index_ = in_index;
  event_stage_select.dispatch();
}

void map_tool_mgr::set_filter_type(filter_type in_type) {
  filter_type_ = in_type;
  event_filter_refresh.dispatch(-1);
}

::map::stage_data_ptr map_tool_mgr::select_stage_data() const { return table().get_item(select_index_); }

int map_tool_mgr::dispatch_stage_add() const { return result(event_stage_add.dispatch()); }
int map_tool_mgr::dispatch_stage_add_and_paste() const { return result(event_stage_add_and_paste.dispatch()); }
int map_tool_mgr::dispatch_stage_remove() const { return result(event_stage_remove.dispatch()); }
int map_tool_mgr::dispatch_stage_reset() const { return result(event_stage_reset.dispatch()); }
int map_tool_mgr::dispatch_stage_select() const { return result(event_stage_select.dispatch()); }
// Only announces a link and leaves the table alone; connect_item() is the call that edits it. The
// && chain stops at a negative index, so (-1, 2) answers 0 without raising the event.
int map_tool_mgr::dispatch_stage_connect(int32_t in_src_index, int32_t in_dest_index) const {
  return result(in_src_index >= 0 && in_dest_index >= 0 && event_stage_connect.dispatch(in_src_index, in_dest_index));
}
int map_tool_mgr::dispatch_stage_disconnect(int32_t in_src_index, int32_t in_dest_index) const {
  return result(in_src_index >= 0 && in_dest_index >= 0 &&
                event_stage_disconnect.dispatch(in_src_index, in_dest_index));
}
int map_tool_mgr::dispatch_name_refresh() const { return result(event_name_refresh.dispatch()); }
int map_tool_mgr::dispatch_battle_type_select(int32_t in_stage_index) const {
  return result(in_stage_index >= 0 && event_battle_type_select.dispatch(in_stage_index));
}
int map_tool_mgr::dispatch_stage_refresh() const { return result(event_stage_refresh.dispatch()); }
int map_tool_mgr::dispatch_stage_item_refresh(int32_t in_stage_index) const {
  return result(in_stage_index >= 0 && event_stage_item_refresh.dispatch(in_stage_index));
}
int map_tool_mgr::dispatch_enemy_refresh(int32_t in_stage_index) const {
  return result(in_stage_index >= 0 && event_enemy_refresh.dispatch(in_stage_index));
}
int map_tool_mgr::dispatch_reward_refresh(int32_t in_stage_index) const {
  return result(in_stage_index >= 0 && event_reward_refresh.dispatch(in_stage_index));
}
int map_tool_mgr::dispatch_filter_refresh(int32_t in_stage_index) const {
  return result(event_filter_refresh.dispatch(in_stage_index));
}

int map_tool_mgr::save() const { return result(::map::map_mgr::instance().save()); }

int map_tool_mgr::load() {
  if (!::map::map_mgr::instance().load(true)) return 0;
  // The old index may not fit the loaded table, so it is dropped before the listeners of the
  // refresh run. Writing the field directly raises no event_stage_select. The clipboards are left
  // alone, so a stage copied before a load can be pasted after it.
  select_index_ = -1;
  event_stage_refresh.dispatch();
  return 1;
}

void map_tool_mgr::reset_copy_data() {
  copy_data_.reset();
  copy_enemy_data_.reset();
  copy_reward_data_.reset();
  copy_guild_data_.reset();
}

int map_tool_mgr::copy_into(bytes& out_clipboard, int32_t in_stage_index) {
  // out_clipboard is itself one of the four, so the reset has to come before it is filled. It also
  // comes before the lookup, which is why copying an absent stage leaves all four empty.
  reset_copy_data();
  const ::map::stage_data_ptr stage = table().get_item(in_stage_index);
  if (!stage) return 0;
  out_clipboard = write_one(stage);
  return result(out_clipboard.has_value());
}

int map_tool_mgr::copy(int32_t in_stage_index) { return copy_into(copy_data_, in_stage_index); }
// Both enemy copies put the same thing, the whole stage, into the same clipboard; the paste
// decides what is taken from it. So paste_enemy_list() also works after copy_enemy(). The two
// reward copies work the same way.
int map_tool_mgr::copy_enemy(int32_t in_stage_index) { return copy_into(copy_enemy_data_, in_stage_index); }
int map_tool_mgr::copy_enemy_list(int32_t in_stage_index) { return copy_into(copy_enemy_data_, in_stage_index); }
int map_tool_mgr::copy_reward(int32_t in_stage_index) { return copy_into(copy_reward_data_, in_stage_index); }
int map_tool_mgr::copy_reward_list(int32_t in_stage_index) { return copy_into(copy_reward_data_, in_stage_index); }
int map_tool_mgr::copy_guild(int32_t in_stage_index) { return copy_into(copy_guild_data_, in_stage_index); }

// in_step is one of the clone lambdas below; its result decides between a refusal and the events.
// The source is decoded before the step runs, so bytes that do not read leave the target as it
// was.
template <class Step>
int map_tool_mgr::paste_from(const bytes& in_clipboard, int32_t in_stage_index, Step in_step) {
  if (!in_clipboard) return 0;
  const ::map::stage_data_ptr target = table().get_item(in_stage_index);
  if (!target) return 0;
  const ::map::stage_data_ptr source = read_one(*in_clipboard);
  if (!source || !in_step(*target, *source)) return 0;
  // Raised after the step, so listeners read the pasted values. The select event goes out even
  // when the target is not the selected stage, while the item refresh names the target.
  event_stage_select.dispatch();
  event_stage_item_refresh.dispatch(in_stage_index);
  return 1;
}

int map_tool_mgr::paste(int32_t in_stage_index) {
  return paste_from(copy_data_, in_stage_index,
                    [](::map::stage_data& io_to, const ::map::stage_data& in_from) { return io_to.clone(&in_from); });
}
int map_tool_mgr::paste_enemy(int32_t in_stage_index) {
  return paste_from(copy_enemy_data_, in_stage_index,
                    [](::map::stage_data& io_to, const ::map::stage_data& in_from) { return io_to.clone_enemy(&in_from); });
}
int map_tool_mgr::paste_enemy_list(int32_t in_stage_index) {
  // Hands over the enemy items alone, where paste_enemy() passes the whole source stage and leaves
  // the choice to clone_enemy().
  return paste_from(copy_enemy_data_, in_stage_index, [](::map::stage_data& io_to, const ::map::stage_data& in_from) {
    return io_to.clone_enemy_items(&in_from.enemy_items());
  });
}
int map_tool_mgr::paste_reward(int32_t in_stage_index) {
  return paste_from(copy_reward_data_, in_stage_index,
                    [](::map::stage_data& io_to, const ::map::stage_data& in_from) { return io_to.clone_reward(&in_from); });
}
int map_tool_mgr::paste_reward_list(int32_t in_stage_index) {
  return paste_from(copy_reward_data_, in_stage_index, [](::map::stage_data& io_to, const ::map::stage_data& in_from) {
    return io_to.clone_reward_items(&in_from.reward_items());
  });
}
int map_tool_mgr::paste_guild(int32_t in_stage_index) {
  return paste_from(copy_guild_data_, in_stage_index,
                    [](::map::stage_data& io_to, const ::map::stage_data& in_from) { return io_to.clone_guild(&in_from); });
}

int map_tool_mgr::connect_item(int32_t in_src_index, int32_t in_dest_index) {
  // A refusal by the table returns before the event, so listeners are not told of a link that was
  // not made.
  if (!table().connect_item(in_src_index, in_dest_index)) return 0;
  event_stage_connect.dispatch(in_src_index, in_dest_index);
  return 1;
}

int map_tool_mgr::disconnect_item(int32_t in_src_index, int32_t in_dest_index) {
  // Success does not mean a link existed: the table also accepts two unlinked stages, and the
  // event is raised for them too.
  if (!table().disconnect_item(in_src_index, in_dest_index)) return 0;
  event_stage_disconnect.dispatch(in_src_index, in_dest_index);
  return 1;
}

map_tool_mgr::reward_count_batch::~reward_count_batch() {
  map_tool_mgr& self = instance();
  // Batches may nest. Each constructor raises the depth, and only the destructor that brings it
  // back to 0 drops the tally, so the next outermost batch counts afresh and sees the edits made
  // in between.
  if (--self.batch_depth_ == 0) self.batch_counts_.reset();
}

namespace {

// Packs the pair into one map key, the type in the upper 32 bits and the index in the lower: type
// 4 with index 11 gives 4 * 2^32 + 11 = 17179869195. The unsigned cast keeps a negative index from
// sign-extending over the type.
int64_t reward_key(int32_t in_type, int32_t in_index) {
  return (static_cast<int64_t>(in_type) << 32) | static_cast<uint32_t>(in_index);
}

}  // namespace

int map_tool_mgr::get_reward_count(int32_t in_reward_type, int32_t in_reward_index) const {
  if (in_reward_type == -1 || in_reward_index < 0) return -1;
  if (batch_depth_ > 0) {
    // A const method fills the tally on first need, hence the cast; the one instance is not a
    // const object, so writing through it is allowed.
    auto& counts = const_cast<map_tool_mgr*>(this)->batch_counts_;
    if (!counts) {
      counts.emplace();
      // The first query of a batch tallies every reward entry, and later ones only look up. If
      // type 4, index 11 stands once in stage 1 and twice in stage 2, its key ends at 3. An entry
      // edited after this walk would not show until the outermost batch ends.
      for (int32_t index : table().index_list())
        if (const ::map::stage_data_ptr stage = table().get_item(index))
          for (int32_t key : stage->reward_index_list())
            if (const auto* entry = stage->reward_items().find_item(key); entry && *entry)
              ++(*counts)[reward_key((*entry)->type(), (*entry)->index())];
    }
    const auto it = counts->find(reward_key(in_reward_type, in_reward_index));
    // A pair without a key occurs nowhere, so it counts 0, as the walk below would answer.
    return it == counts->end() ? 0 : it->second;
  }
  // Without a batch nothing is kept: each call walks the table again and sees the latest edits.
  int count = 0;
  for (int32_t index : table().index_list())
    count += get_reward_count_internal(table().get_item(index).get(), in_reward_type, in_reward_index);
  return count;
}

std::string map_tool_mgr::str_reward_count(int32_t in_reward_type, int32_t in_reward_index) const {
  return count_text(get_reward_count(in_reward_type, in_reward_index));
}

std::string map_tool_mgr::str_trophy_count(int32_t in_trophy_list_index) const {
  const auto list = ns_trophy::trophy_mgr::instance().get_reward_list_data(in_trophy_list_index);
  return list ? std::to_string(list->trophy_count()) : std::string();
}

int map_tool_mgr::get_reward_count_internal(const ::map::stage_data* in_stage_data, int32_t in_reward_type,
                                            int32_t in_reward_index) {
  // A null stage counts 0, not -1, so that the caller can add up the results even for an index
  // without a record.
  if (!in_stage_data) return 0;
  int count = 0;
  for (int32_t key : in_stage_data->reward_index_list()) {
    const ::map::stage_reward_data_ptr entry = in_stage_data->get_reward_item(key);
    if (entry && entry->type() == in_reward_type && entry->index() == in_reward_index) ++count;
  }
  return count;
}

int map_tool_mgr::get_exp_start(const ::map::stage_data* in_stage_data) {
  if (!in_stage_data) return -1;
  return ::map::map_mgr::instance().get_exp(in_stage_data->scaling().lv_start_);
}

int map_tool_mgr::get_exp_add(const ::map::stage_data* in_stage_data) {
  if (!in_stage_data) return -1;
  const ::map::stage_data::enemy_scaling& s = in_stage_data->scaling();
  // The gain is the difference between two enemy levels. Start 10 with step 2 gives get_exp(12) -
  // get_exp(10) = 89 - 81 = 8; a step of 0 looks up the same level twice and gives 0.
  return ::map::map_mgr::instance().get_exp(s.lv_start_ + s.lv_add_) - ::map::map_mgr::instance().get_exp(s.lv_start_);
}

int map_tool_mgr::get_gold_start(const ::map::stage_data* in_stage_data) {
  if (!in_stage_data) return -1;
  return ::map::map_mgr::instance().get_gold(in_stage_data->scaling().lv_start_);
}

int map_tool_mgr::get_gold_add(const ::map::stage_data* in_stage_data) {
  if (!in_stage_data) return -1;
  const ::map::stage_data::enemy_scaling& s = in_stage_data->scaling();
  // Same scheme as the experience: start 10 with step 2 gives 620 - 580 = 40.
  return ::map::map_mgr::instance().get_gold(s.lv_start_ + s.lv_add_) - ::map::map_mgr::instance().get_gold(s.lv_start_);
}

// in_field picks the number to compare, so both story counts share this walk. The refusal for -1
// stays distinct from an index no stage uses: count_text() makes the first empty text and the
// second "0".
template <class Field>
int map_tool_mgr::count_stages(int32_t in_index, Field in_field) const {
  if (in_index == -1) return -1;
  int count = 0;
  for (int32_t index : table().index_list())
    if (const ::map::stage_data_ptr stage = table().get_item(index); stage && in_field(*stage) == in_index) ++count;
  return count;
}

int map_tool_mgr::get_story_event_count(int32_t in_index) const {
  return count_stages(in_index, [](const ::map::stage_data& in_stage) { return in_stage.story_event_index(); });
}

int map_tool_mgr::get_story_toon_count(int32_t in_index) const {
  return count_stages(in_index, [](const ::map::stage_data& in_stage) { return in_stage.story_toon_index(); });
}

std::string map_tool_mgr::str_story_event_count(int32_t in_index) const {
  return count_text(get_story_event_count(in_index));
}

std::string map_tool_mgr::str_story_toon_count(int32_t in_index) const {
  return count_text(get_story_toon_count(in_index));
}

}  // namespace ns_map_tool
