// The node's choice of label writer by stage type, mode and filter.
#include "frame/game_info_mgr.h"
#include "world_map/map_node.h"

namespace ns_scene_map::stage {

namespace {

using filter = map::map_enum::filter_type;
using stage_type = map::map_enum::stage_type;

}  // namespace

// The single entry to both helpers below: they dereference the stage and the writers unchecked,
// relying on the test here. Special stage types ignore the requested filter and show their own
// name.
bool item_abstract::set_filter(filter in_type, int32_t in_party_highest_lv) {
  if (!stage_data_ || !util_map_filter_ || !util_map_filter_guild_) return false;
  engine::text* label = txt_info_.get();
  const map::stage_data& stage = *stage_data_;
  switch (stage.stage_type()) {
    case stage_type::DUNGEON:
      return util_map_filter_->set_filter_dungeon_name(label, stage);
    case stage_type::DARK_EYE:
      return util_map_filter_->set_filter_dark_eye_name(label, stage);
    case stage_type::INFINITY_TOWER:
      return util_map_filter_->set_filter_infinity_tower_name(label);
    case stage_type::HOLLY:
      return util_map_filter_->set_filter_holly_name(label, stage);
    case stage_type::ETC2:
      // Leaving the reward filter puts back the picture drawn outside it, and this must be tested
      // before prev_filter_type_ is overwritten.
      if (prev_filter_type_ == filter::REWARD) draw_reward(find_reward(false));
      prev_filter_type_ = filter::DEFAULT;
      hide_label(label);
      // True although the label is hidden, since for this type an empty label is the wanted
      // outcome.
      return true;
    case stage_type::NORMAL:
      break;
  }
  return game_info_mgr::instance().is_guild_mode() ? set_filter_guild(in_type, in_party_highest_lv)
                                                   : set_filter_normal(in_type, in_party_highest_lv);
}

// The reward picture is redrawn only on entering or leaving REWARD, while the label is rewritten
// on each call. Going GOLD, REWARD, REWARD, EXP draws find_reward(true) once at the second step
// and find_reward(false) once at the last.
bool item_abstract::set_filter_normal(filter in_type, int32_t in_party_highest_lv) {
  engine::text* label = txt_info_.get();
  const map::stage_data& stage = *stage_data_;
  const util_map_filter& writer = *util_map_filter_;
  if (in_type == filter::REWARD) {
    if (prev_filter_type_ != filter::REWARD) draw_reward(find_reward(true));
    prev_filter_type_ = filter::REWARD;
    // The object returned by find_reward lives until this whole expression ends, so the raw
    // pointer stays valid during the call.
    return writer.set_filter_reward(label, find_reward(true).get());
  }
  // Compare first, then store: with the two lines swapped, the change away from REWARD would go
  // unnoticed.
  if (prev_filter_type_ == filter::REWARD) draw_reward(find_reward(false));
  prev_filter_type_ = in_type;
  switch (in_type) {
    case filter::DEFAULT: hide_label(label); return true;
    case filter::STAGE_NAME: return writer.set_filter_stage_name(label, stage);
    case filter::STAGE_LV: return writer.set_filter_stage_lv(label, stage);
    case filter::MONSTER_LV: return writer.set_filter_monster_lv(label, stage, in_party_highest_lv);
    case filter::GOLD: return writer.set_filter_gold(label, stage);
    case filter::EXP: return writer.set_filter_exp(label, stage);
    case filter::GUILD_STAGE_REWARD: return util_map_filter_guild_->set_filter_stage_reward(label, stage);
    case filter::GUILD_PARTY_INFO: return util_map_filter_guild_->set_filter_party_info(label, stage);
    case filter::GUILD_USER: return util_map_filter_guild_->set_filter_user(label, stage);
    case filter::GUILD_BUFF: return util_map_filter_guild_->set_filter_buff(label, stage);
    case filter::STAGE_INDEX: return writer.set_filter_stage_index(label, stage);
    case filter::STORY: return writer.set_filter_story(label, stage);
    // The label keeps its former state here, but prev_filter_type_ has already taken the new
    // value.
    default: return false;
  }
}

// In guild mode GUILD_STAGE_REWARD plays the part that REWARD has in normal mode: its picture is
// drawn on entry only, and repeated calls just rewrite the label.
bool item_abstract::set_filter_guild(filter in_type, int32_t in_party_highest_lv) {
  engine::text* label = txt_info_.get();
  const map::stage_data& stage = *stage_data_;
  const util_map_filter_guild& writer = *util_map_filter_guild_;
  if (in_type == filter::GUILD_STAGE_REWARD) {
    if (prev_filter_type_ != filter::GUILD_STAGE_REWARD) draw_region_reward();
    prev_filter_type_ = filter::GUILD_STAGE_REWARD;
    return writer.set_filter_stage_reward(label, stage);
  }
  // Runs for each other filter, whether or not a reward picture was showing before.
  clear_reward();
  prev_filter_type_ = in_type;
  switch (in_type) {
    case filter::DEFAULT: hide_label(label); return true;
    case filter::STAGE_NAME: return writer.set_filter_stage_name(label, stage);
    case filter::STAGE_LV: return util_map_filter_->set_filter_stage_lv(label, stage);
    case filter::MONSTER_LV: {
      // The downcast is valid only behind is_guild(). Other nodes give -1, the one value for which
      // the writer shows a level.
      const int32_t owner = is_guild() ? static_cast<const item_guild*>(this)->guild_type() : -1;
      return writer.set_filter_monster_lv(label, stage, in_party_highest_lv, owner);
    }
    // No gold is shown in guild mode, yet this counts as handled.
    case filter::GOLD: hide_label(label); return true;
    case filter::EXP: return writer.set_filter_exp(label, stage);
    // Writes the reward's text only; the picture was cleared above and isn't drawn again.
    case filter::REWARD: return util_map_filter_->set_filter_reward(label, find_reward(true).get());
    case filter::GUILD_PARTY_INFO: return writer.set_filter_party_info(label, stage);
    case filter::GUILD_USER: return writer.set_filter_user(label, stage);
    case filter::GUILD_BUFF: return writer.set_filter_buff(label, stage);
    case filter::STAGE_INDEX: return util_map_filter_->set_filter_stage_index(label, stage);
    case filter::STORY: return util_map_filter_->set_filter_story(label, stage);
    default: return false;
  }
}

}  // namespace ns_scene_map::stage
