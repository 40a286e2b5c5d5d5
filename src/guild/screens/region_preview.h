#pragma once
// The guild region panel's battle preview: the player's side on the left and
// the region's defenders on the right, each under a team symbol with a name.
// An unowned region shows the player's party against the stage's monsters;
// the player's own region only its saved defence on the right; a region of
// another player the player's party, and on the right that owner's defence
// once it arrives.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "engine/vec.h"
#include "frame/shared_enums.h"
#include "parties/party_data.h"
#include "world_map/team_overview.h"

namespace ns_guild::select::stage {

// A team symbol with a name; on the left TEAM_1 and TEAM_2 are mirrored, on
// the right TEAM_3.
class guild_symbol : public engine::component {
 public:
  static constexpr float SYMBOL_SCALE = 0.64f;

  bool set_img(int32_t in_team, int32_t in_side);
  // The name is another player's text or the player's own nickname; written escaped.
  void set_name(const std::string& in_name);
  bool set_info(int32_t in_team, int32_t in_side, const std::string& in_name);
  static bool check_flip(int32_t in_team, int32_t in_side);
  engine::image* img_symbol() const { return img_symbol_.get(); }
  engine::text* txt_name() const { return txt_name_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::image> img_symbol_;
  engine::ref<engine::text> txt_name_;
};

// The right side made from a saved defence party, facing left.
class util_right_team {
 public:
  static constexpr float SCALE = 0.5f;
  struct defense_obj {
    int32_t index;
    engine::vec2 pos;
  };

  // Heroes by slot, each followed by its soldiers; none without a parent or records.
  std::optional<std::vector<engine::game_object*>> make(engine::game_object* in_parent,
                                                        const ns_party::party_list* in_list, float in_offset_x) const;
  bool make_defense_obj(std::vector<engine::game_object*>* io_list, engine::game_object* in_parent,
                        float in_offset_x) const;
  // Slots 0..8; none for another slot.
  static std::optional<engine::vec2> hero_pos(int32_t in_slot, int32_t in_pos_type, float in_offset_x);
  static std::optional<engine::vec2> soldier_pos(int32_t in_position, engine::vec2 in_hero_pos);
  static std::vector<defense_obj> defense_objs(float in_offset_x);
};

class overview : public map::stage_select::stage::mid::overview_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.select.stage.overview";

  bool init() override;
  bool refresh(const map::stage_data* in_stage) override;
  bool refresh_right_team(const ns_party::party_list* in_list);
  bool refresh_right_team_my_region(int32_t in_stage_index);
  void reset_left();
  guild_symbol* symbol_left() const { return symbol_left_.get(); }
  guild_symbol* symbol_right() const { return symbol_right_.get(); }

 private:
  engine::ref<guild_symbol> symbol_left_;
  engine::ref<guild_symbol> symbol_right_;
  util_right_team util_right_team_;
};

}  // namespace ns_guild::select::stage
