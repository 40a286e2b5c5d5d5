#pragma once
// The last dynamic cast of a registered object, reused while the registration
// is the same object of the same type: battle code asks for the registered
// sides many times a frame, and the cast is dearer than what it asks.
#include <typeinfo>

namespace ns_team {

template <class From, class To>
class side_cast_cache {
 public:
  To* get(From* in_from) const {
    if (in_from == nullptr) return nullptr;
    const std::type_info* type = &typeid(*in_from);
    if (in_from != from_ || type != type_) {
      from_ = in_from;
      type_ = type;
      to_ = dynamic_cast<To*>(in_from);
    }
    return to_;
  }

 private:
  mutable const From* from_ = nullptr;
  mutable const std::type_info* type_ = nullptr;
  mutable To* to_ = nullptr;
};

}  // namespace ns_team
