// Texts that the record formats, the messages and the forms share.
#pragma once

namespace qx {

inline constexpr char PROPERTY_SEPARATOR[] = " ;";
inline constexpr char LINE_BREAK[] = "\r\n";
inline constexpr char EMPTY_TEXT[] = "";

// What stands for CR LF, and for a lone LF, inside a value of a record text.
inline constexpr char CRLF_MARKER[] = "<+Rx7Ytsc/>";
inline constexpr char LF_MARKER[] = "<+Nx7Ytsc/>";

} // namespace qx
