#pragma once
// Push messages, behind an interface. This build registers with no push
// service and handles no message: the one implementation does nothing.
namespace engine {

class push_service {
 public:
  virtual ~push_service() = default;
  // Registers the device for push messages; 0: no push service here.
  virtual int register_device() { return 0; }
};

// The process-wide push service (the one that does nothing).
inline push_service& push() {
  static push_service none;
  return none;
}

}  // namespace engine
