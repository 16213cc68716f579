// The open password of a workbook: ECMA-376 agile encryption with AES-256 and SHA-512. Any thread may call it.
#pragma once

#include <string>
#include <string_view>

namespace qx {

// The file that holds the package, the bytes of a plain .xlsx file, under the password. Throws Exception.
std::string EncryptPackage(std::string_view package, std::u16string_view password);

} // namespace qx
