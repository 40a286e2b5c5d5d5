#pragma once
// The platform's analytics-event service, behind a small interface so that
// the game never talks to an analytics SDK directly. local_analytics is the
// one implementation for now: it sends nothing and records every event in
// order, so tests can read what the game reported.
//
// The tutorial events carry the tutorial's id; the level events carry the
// level played and one named whole-number parameter.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class analytics {
 public:
  virtual ~analytics() = default;
  virtual void tutorial_start(std::string_view in_tutorial_id) = 0;
  virtual void tutorial_complete(std::string_view in_tutorial_id) = 0;
  virtual void tutorial_skip(std::string_view in_tutorial_id) = 0;
  virtual void level_start(int32_t in_level, std::string_view in_param_name, int32_t in_param_value) = 0;
  virtual void level_quit(int32_t in_level, std::string_view in_param_name, int32_t in_param_value) = 0;
};

class local_analytics : public analytics {
 public:
  enum class kind { tutorial_start, tutorial_complete, tutorial_skip };
  struct event {
    kind type;
    std::string tutorial_id;
    bool operator==(const event&) const = default;
  };
  enum class level_kind { start, quit };
  struct level_event {
    level_kind type;
    int32_t level;
    std::string param_name;
    int32_t param_value;
    bool operator==(const level_event&) const = default;
  };

  void tutorial_start(std::string_view in_tutorial_id) override { put(kind::tutorial_start, in_tutorial_id); }
  void tutorial_complete(std::string_view in_tutorial_id) override {
    put(kind::tutorial_complete, in_tutorial_id);
  }
  void tutorial_skip(std::string_view in_tutorial_id) override { put(kind::tutorial_skip, in_tutorial_id); }
  void level_start(int32_t in_level, std::string_view in_param_name, int32_t in_param_value) override {
    level_events_.push_back({level_kind::start, in_level, std::string(in_param_name), in_param_value});
  }
  void level_quit(int32_t in_level, std::string_view in_param_name, int32_t in_param_value) override {
    level_events_.push_back({level_kind::quit, in_level, std::string(in_param_name), in_param_value});
  }

  // Every event so far, oldest first.
  const std::vector<event>& events() const noexcept { return events_; }
  const std::vector<level_event>& level_events() const noexcept { return level_events_; }
  void clear() {
    events_.clear();
    level_events_.clear();
  }

 private:
  void put(kind in_kind, std::string_view in_id) { events_.push_back({in_kind, std::string(in_id)}); }

  std::vector<event> events_;
  std::vector<level_event> level_events_;
};

// The service in use: the one installed last, else the process-wide local one.
analytics& analytics_service();
// The process-wide local service (what is in use until another is installed).
local_analytics& local_analytics_service();
// Installs a service the caller keeps alive; null goes back to the local one.
void set_analytics_service(analytics* in_service);

}  // namespace engine
