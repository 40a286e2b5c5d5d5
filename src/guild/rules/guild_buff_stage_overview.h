#pragma once
// The region stat buff overview: a team's buff symbol and one line per
// summed stat bonus ("{stat} +{percent}%"), in the order the stats were
// first met. A team without any bonus shows nothing (the popup refuses).
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "guild/rules/guild_buffs.h"
#include "ui/popup.h"

namespace engine {
class image;
class text;
}  // namespace engine

namespace ns_guild {

class guild_buff_stage_overview : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_guild.guild_buff_stage_overview";

  // Parameter 0: the team (TEAM_1 when absent).
  bool set_info(const obj_list& in_obj_list) override;
  static std::string str_buff(const stage_buff_items& in_items);

 protected:
  void init() override;

 private:
  bool set_slot(int32_t in_team);
  void set_desc(const std::string& in_text);

  engine::ref<engine::image> img_slot_;
  engine::ref<engine::text> txt_desc_;
};

}  // namespace ns_guild
