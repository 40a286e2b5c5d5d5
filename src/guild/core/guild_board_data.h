#pragma once
// One message of the team board. Writer, name and text are other players':
// kept raw, escaped by the board screen.
#include <string>
#include <vector>

namespace ns_guild {

class guild_board_data {
 public:
  guild_board_data(std::string in_uid, std::string in_name, std::string in_desc, std::string in_str_time)
      : uid_(std::move(in_uid)), name_(std::move(in_name)), desc_(std::move(in_desc)), str_time_(std::move(in_str_time)) {}

  const std::string& uid() const { return uid_; }
  const std::string& name() const { return name_; }
  const std::string& desc() const { return desc_; }
  const std::string& str_time() const { return str_time_; }

 private:
  std::string uid_;
  std::string name_;
  std::string desc_;
  std::string str_time_;
};

}  // namespace ns_guild
