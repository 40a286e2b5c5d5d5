#pragma once
// Type and library names of the binary object stream, compared the way the
// platform binds them: a library counts by its simple name, so a file written
// against another version, culture or key token of a library still matches.
// Generic names carry their type arguments assembly-qualified
// ("List`1[[System.Int32, mscorlib, Version=4.0.0.0, ...]]").
#include <string>
#include <string_view>

namespace engine::nrbf {

// "client, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null" -> "client".
std::string_view library_simple_name(std::string_view in_library);

// The name with every Version=, Culture= and PublicKeyToken= part dropped and
// no blanks after commas: "List`1[[System.Int32,mscorlib]]".
std::string canonical_type_name(std::string_view in_name);

// "[type, library]": one assembly-qualified type argument.
std::string qualified_argument(std::string_view in_type, std::string_view in_library);

}  // namespace engine::nrbf
