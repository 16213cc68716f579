// How every baseline converts a text: one iconv pass into a buffer of the given room.
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace qx {

inline std::string BareConvert(iconv_t converter, std::string_view text, std::size_t room)
{
    std::string converted(room, '\0');
    char* in = const_cast<char*>(text.data()); // iconv does not write its input
    char* out = converted.data();
    std::size_t inLeft = text.size();
    std::size_t outLeft = converted.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    converted.resize(out - converted.data());
    return converted;
}

} // namespace qx
