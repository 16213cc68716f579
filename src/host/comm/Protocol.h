// The sections and keys that every exchange with the back end has (see docs/formats.md).
#pragma once

namespace qx {

inline constexpr char IDENTITY_SECTION[] = "SYCOMREQX";
inline constexpr char RETURN_SECTION[] = "SYCOMRETZ";
inline constexpr char CONTINUATION_SECTION[] = "SYCONTRSY";
inline constexpr char SUCCESS_CODE[] = "0000000";

// The first line of a TException's text that carries the back end's return code, message and detail.
inline constexpr char SERVER_ERROR_MARK[] = "%SERVER%";

} // namespace qx
