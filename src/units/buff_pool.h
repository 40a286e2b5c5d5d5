#pragma once
// ns_buff::buff_pool: the hidden buff icons of every unit of the battle, found
// by buff index, newest first. The battle scene empties it when it goes.
#include "frame/pool_abstract.h"

namespace ns_buff {

class buff_pool : public ns_pool::pool_abstract {
 public:
  static buff_pool& instance();

 private:
  buff_pool() = default;
};

}  // namespace ns_buff
