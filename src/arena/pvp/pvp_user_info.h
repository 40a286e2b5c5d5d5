#pragma once
// One player's record in a player-against-player mode: the player's own or an
// opponent's. Names are other players' text and are kept raw; screens escape them.
#include <cstdint>
#include <string>

namespace ns_pvp {

class pvp_user_info {
 public:
  virtual ~pvp_user_info() = default;

  // Every field back to its empty value. True.
  virtual bool reset();

  const std::string& uid() const { return uid_; }
  void set_uid(std::string in_value) { uid_ = std::move(in_value); }
  int32_t db_index() const { return db_index_; }
  void set_db_index(int32_t in_value) { db_index_ = in_value; }
  std::string str_db_index() const { return std::to_string(db_index_); }
  const std::string& name() const { return name_; }
  void set_name(std::string in_value) { name_ = std::move(in_value); }
  int32_t win() const { return win_; }
  void set_win(int32_t in_value) { win_ = in_value; }
  int32_t lose() const { return lose_; }
  void set_lose(int32_t in_value) { lose_ = in_value; }
  int32_t rank() const { return rank_; }
  void set_rank(int32_t in_value) { rank_ = in_value; }
  int32_t score() const { return score_; }
  void set_score(int32_t in_value) { score_ = in_value; }

 private:
  std::string uid_;
  int32_t db_index_ = -1;
  std::string name_;
  int32_t win_ = -1;
  int32_t lose_ = -1;
  int32_t rank_ = -1;
  int32_t score_ = -1;
};

}  // namespace ns_pvp
