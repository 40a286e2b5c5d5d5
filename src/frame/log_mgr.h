#pragma once
// The log service. This client keeps it silent: every operation accepts its
// message and drops it. Errors that must reach the server go as a request
// through the session, never through here.
#include <string_view>

class log_mgr {
 public:
  static log_mgr& instance();

  template <class T>
  void log(const T&) const {}
  void log(std::string_view, std::string_view) const {}
  template <class T>
  void log_error(const T&) const {}
  void log_error(std::string_view, std::string_view) const {}

 private:
  log_mgr() = default;
};
