// Brings the installation's eight enciphered parameter files into the host's store.
#pragma once

#include "host/EncipheredFiles.h"
#include "types/QXIniPlus.h"

namespace qx {

// A file that cannot be read counts as empty.
void LoadParameterFiles(const EncipheredFiles& files);
void ClearStoredParameters();

// Turns those fields into the current character set, in every record that has them.
void MapFields(QXIniPlus& set, const QXStringVector& fields);

// The file-manage parameters in the form in which they are stored; see docs/formats.md.
QXString FileManageText(std::string_view deciphered);

} // namespace qx
