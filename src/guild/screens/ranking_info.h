#pragma once
// The guild ranking's information tab: five inner tabs (rules, scores, score
// rewards, team rewards, daily reward), each one text composed once per
// opening from the standards held at that moment.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "guild/rules/standard_data_mgr.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"

namespace ns_guild::ranking {

class part_info_text : public part_abstract {
 public:
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  engine::text* txt_desc() const { return txt_desc_.get(); }

 protected:
  virtual std::string set_desc() const = 0;

 private:
  engine::ref<engine::text> txt_desc_;
};

class part_rule : public part_info_text {
 protected:
  std::string set_desc() const override;
};
class part_score : public part_info_text {
 protected:
  std::string set_desc() const override;
};
class part_reward_score : public part_info_text {
 public:
  // R(r), "R(r) ~ ", "R(r) ~ R(n - 1)" by the next entry's rank n (-1 for none); empty below 1.
  static std::string str_rank_range(int32_t in_rank, int32_t in_next_rank);
  // "{range} : {reward}" rows joined by line breaks; single ranks when asked.
  static std::string str_rows(const standard_data_mgr::reward_list* in_list, bool in_is_range);

 protected:
  std::string set_desc() const override;
};
class part_reward_team : public part_info_text {
 protected:
  std::string set_desc() const override;
};
class part_reward_daily : public part_info_text {
 protected:
  std::string set_desc() const override;
};

class part_info : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.ranking.part_info";
  enum type : int32_t { RULE = 0, SCORE = 1, REWARD_SCORE = 2, REWARD_TEAM = 3, REWARD_DAILY = 4 };
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool set_part(type in_type);
  void dispose() override;
  type current_type() const { return part_base_ ? part_base_->current_type() : RULE; }

 private:
  std::unique_ptr<part_base<type>> part_base_;
};

}  // namespace ns_guild::ranking
