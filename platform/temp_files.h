// Safe temporary files: a private per-user folder under $TMPDIR (or /tmp) and files in it that
// cannot be redirected through a planted link. The calculation data files live here.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The folder (with a trailing "/"), made with mode 0700 when missing. Throws std::runtime_error
// when it is a link or no folder, belongs to another user, or cannot be made private.
std::string PrivateTempFolder();

// Writes contents to the file name in the private folder: any old file of that name is
// unlinked, then the file is made with O_CREAT | O_EXCL | O_NOFOLLOW and mode 0600. Returns
// the full path. Throws std::runtime_error on a name that is not a plain file name or when the
// file cannot be written.
std::string WritePrivateTempFile(std::string_view name, std::string_view contents);

}  // namespace platform
