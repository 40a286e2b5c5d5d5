#pragma once
// The equipment the client reported with "equipment_add2_req", kept from the
// server's start (or reset) and given back after the fixture's own rows in
// every "equipment_get4_req" answer: the client refetches its equipment after
// an add, and the game server's list holds the new item, so the client's
// store keeps it.
#include <string>
#include <vector>

#include "devserver/multipart_reader.h"

namespace devserver {

class kept_equipment {
 public:
  // Keeps the item, stat and ability rows of an add request's fields.
  void add(const std::vector<form_field>& in_fields);
  // The get answer with the kept rows put at the ends of its item, stat and
  // ability lists (each closed by "end"); an answer without the three lists
  // is given back as it is.
  std::string with_kept(const std::string& in_answer) const;
  void clear();

 private:
  std::vector<std::string> items_, stats_, abilities_;
};

}  // namespace devserver
