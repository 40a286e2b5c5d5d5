#pragma once
// Shared pieces of the engine's own tests: a component that writes its
// life-cycle calls into a log.
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine::test_kit {

using call_log = std::vector<std::string>;

class recorder : public component {
 public:
  recorder(call_log& in_log, std::string in_name) : log_(in_log), name_(std::move(in_name)) {}

 protected:
  void awake() override { put("awake"); }
  void on_enable() override { put("on_enable"); }
  void start() override { put("start"); }
  void update() override { put("update"); }
  void late_update() override { put("late_update"); }
  void on_disable() override { put("on_disable"); }
  void on_destroy() override { put("on_destroy"); }

  void put(const char* in_call) { log_.push_back(name_ + ":" + in_call); }

 private:
  call_log& log_;
  std::string name_;
};

}  // namespace engine::test_kit
