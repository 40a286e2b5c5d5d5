#pragma once
// The log service. Ordinary log lines are dropped: the client keeps its log
// silent. Errors (a missing resource, scene or template, a refused popup, a
// table that does not parse) are reported once each with the class's TAG
// through the engine's diagnostics, so a maintainer sees them. Errors that
// must reach the server go as a request through the session, never through
// here.
#include <string_view>

class log_mgr {
 public:
  static log_mgr& instance();

  template <class T>
  void log(const T&) const {}
  void log(std::string_view, std::string_view) const {}
  void log_error(std::string_view in_text) const;
  void log_error(std::string_view in_tag, std::string_view in_text) const;

 private:
  log_mgr() = default;
};
