#pragma once
// A small reader of multipart/form-data bodies (RFC 7578), written for the
// devserver alone so that it never agrees with the client by sharing code.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

struct form_field {
  std::string name;
  std::string value;
  bool operator==(const form_field&) const = default;
};

// The boundary parameter of a multipart Content-Type header, or nothing when
// the header is not multipart/form-data or carries no boundary.
std::optional<std::string> multipart_boundary(std::string_view content_type);

// The fields of a multipart body, in the order they appear. Nothing when the
// body is malformed (no opening delimiter, a part without a closing
// delimiter, a part without a name). Never reads past the end of the body.
std::optional<std::vector<form_field>> read_multipart(std::string_view body,
                                                      std::string_view boundary);

}  // namespace devserver
