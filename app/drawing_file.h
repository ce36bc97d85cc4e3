// The drawing file: the stand-in host's document as shaftdraw keeps it between runs, or the
// description of a new drawing a person writes (docs/drawing-format.md).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace app {

inline constexpr char kDrawingFormat[] = "shaftdraw-drawing";

// Makes the file's drawing the host's current document, with the shaft's view (the first view in
// state 3) current. A missing file gives a new sheet with a shaft view. Throws InputError
// naming the file and the place of a fault; the host's document is then an empty one.
void LoadDrawing(const std::string& path);

// The current document as a drawing file, written to a temporary file beside path and renamed
// over it, so that the file is either the old drawing or the whole new one. Throws
// std::runtime_error when it cannot be written.
void SaveDrawing(const std::string& path);

// The description of an empty sheet with a shaft view at the sheet's origin, scale 1.
std::string NewDrawingText();

// Writes contents to path through a temporary file in the same folder and a rename.
void WriteFileAtomically(const std::string& path, const std::string& contents);
// The same with the contents made piece by piece: produce hands each piece to the writer it is
// given, so that a large file is never held whole.
using FileWriter = std::function<void(std::string_view)>;
void WriteFileAtomically(const std::string& path,
                         const std::function<void(const FileWriter&)>& produce);

// Opens the shaft's view of the current document (the sheet when there is none).
void OpenShaftView();

}  // namespace app
