#pragma once
// ns_op_tool::op_tool_enum: the operator tool's own enumerations live with
// the classes that use them; this holder stays for their common name.
namespace ns_op_tool {

class op_tool_enum {};

}  // namespace ns_op_tool
