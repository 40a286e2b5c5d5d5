#pragma once
// One player review of a hero, as the server sent it. Author names and texts
// come from other players and are kept raw: whatever shows them as rich text
// passes them through escape_outside_text (ui/outside_text.h).
#include <cstdint>
#include <string>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/logic_enums.h"

namespace ns_unit::hero {

class hero_review_data {
 public:
  using like_type = logic::enums::LIKE_TYPE::value;

  hero_review_data(hero_enum::index in_hero_index, std::string in_uid, std::string in_name, int32_t in_score,
                   int32_t in_like_count, int32_t in_unlike_count, std::string in_desc, std::string in_str_time)
      : hero_index_(in_hero_index), uid_(std::move(in_uid)), name_(std::move(in_name)), score_(in_score),
        like_count_(in_like_count), unlike_count_(in_unlike_count), desc_(std::move(in_desc)),
        str_time_(std::move(in_str_time)) {}

  hero_enum::index hero_index() const { return hero_index_; }
  const std::string& uid() const { return uid_; }
  const std::string& name() const { return name_; }
  int32_t score() const { return score_; }
  int32_t like_count() const { return like_count_; }
  void set_like_count(int32_t in_value) { like_count_ = in_value; }
  int32_t unlike_count() const { return unlike_count_; }
  void set_unlike_count(int32_t in_value) { unlike_count_ = in_value; }
  const std::string& desc() const { return desc_; }
  const std::string& str_time() const { return str_time_; }
  like_type my_like_type() const { return my_like_type_; }
  void set_my_like_type(like_type in_value) { my_like_type_ = in_value; }

 private:
  hero_enum::index hero_index_;
  std::string uid_;
  std::string name_;
  int32_t score_;
  int32_t like_count_;
  int32_t unlike_count_;
  std::string desc_;
  std::string str_time_;
  like_type my_like_type_ = logic::enums::LIKE_TYPE::NONE;
};

using hero_review_list = std::vector<hero_review_data>;

}  // namespace ns_unit::hero
