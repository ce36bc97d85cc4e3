// Loading a drawing file (a saved document or a description of a new drawing), saving it in
// one piece, and the description of an empty sheet.
#include "app/drawing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include "app/json_input.h"
#include "host/document.h"

namespace app {

using nlohmann::json;

namespace {

// The view state that marks the shaft's view, in descriptions and in the host's own view list
// alike.
constexpr int32_t kShaftViewState = 3;
// A document type, compared with "type" and unrelated to the view state of the same value.
constexpr int32_t kFragment = 3;
// The designation text of a section line's item holds 127 bytes and its NUL.
constexpr size_t kMaxItemText = sizeof(host::TextItemBlock::text) - 1;
constexpr size_t kMaxViewName = sizeof(host::ViewBlock::name) - 1;

// Each item is either a bare text, which keeps the default flags of DesignationItem, or an object
// with "text" and optional "flags".
std::vector<host::DesignationItem> DesignationItems(const JsonPlace& list) {
  std::vector<host::DesignationItem> items;
  for (size_t i = 0; i < list.ArraySize(); ++i) {
    const JsonPlace item = list.Item(i);
    host::DesignationItem out;
    if (item.Value().is_string()) {
      out.text = item.String();
    } else {
      item.RequireObject({"text", "flags"});
      out.text = item.Field("text").String();
      if (const auto flags = item.Optional("flags"))
        out.flags = static_cast<int32_t>(flags->Integer(std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }
    // The limit counts bytes, not characters: 64 letters of two UTF-8 bytes each make 128 bytes
    // and are refused.
    if (out.text.size() > kMaxItemText)
      item.Fail("a designation item holds at most " + std::to_string(kMaxItemText) + " bytes");
    items.push_back(std::move(out));
  }
  return items;
}

// Builds a new document from a description: its type, its sheet views, its section lines.
void BuildDescribed(const JsonPlace& top) {
  // Integer checks the range 1 to 3 before the cast, so the narrowing loses nothing. Without the
  // key the type is 1.
  const int32_t type = top.Has("type") ? static_cast<int32_t>(top.Field("type").Integer(1, 3)) : 1;
  host::ResetDocument(type);

  std::vector<host::ViewRef> views;
  // 0 stands for no shaft view found, and section lines without a "view" then go to the sheet.
  host::ViewRef shaftView = 0;
  if (const auto list = top.Optional("views")) {
    // An empty list passes for a fragment, since it asks for no view.
    if (type == kFragment && list->ArraySize() > 0)
      list->Fail("a fragment (type 3) has no sheet views");
    for (size_t i = 0; i < list->ArraySize(); ++i) {
      const JsonPlace view = list->Item(i);
      view.RequireObject({"name", "state", "x", "y", "scale", "angle"});
      host::ViewSpec spec;
      if (const auto name = view.Optional("name")) spec.name = name->String();
      if (spec.name.size() > kMaxViewName)
        view.Field("name").Fail("a view name holds at most " + std::to_string(kMaxViewName) +
                                " bytes");
      spec.state = static_cast<int16_t>(
          view.Has("state") ? view.Field("state").Integer(std::numeric_limits<int16_t>::min(),
                                                          std::numeric_limits<int16_t>::max())
                            : 0);
      spec.x = view.Has("x") ? view.Field("x").Number() : 0.0;
      spec.y = view.Has("y") ? view.Field("y").Number() : 0.0;
      spec.scale = view.Has("scale") ? view.Field("scale").Number() : 1.0;
      // The default of 1.0 passes this test, so a failure means the key is there and Field can
      // name its place.
      if (!(spec.scale > 0)) view.Field("scale").Fail("the scale must be above 0");
      spec.angle = view.Has("angle") ? view.Field("angle").Number() : 0.0;
      views.push_back(host::AddView(spec));
      // The first view in state 3 wins; later ones are added like any other view.
      if (shaftView == 0 && spec.state == kShaftViewState) shaftView = views.back();
    }
  }

  // Section lines come after all views, because they refer to them by index and fall back on the
  // shaft's view, wherever it stands in the list.
  if (const auto lines = top.Optional("sectionLines")) {
    for (size_t i = 0; i < lines->ArraySize(); ++i) {
      const JsonPlace line = lines->Item(i);
      line.RequireObject({"view", "points", "designation"});
      // In the view it names, else in the shaft's view, else on the sheet.
      host::ViewRef view = shaftView;
      if (const auto index = line.Optional("view")) {
        // Checked first, because without views the upper bound below would be -1 and the message
        // would speak of a range 0 .. -1.
        if (views.empty()) index->Fail("the drawing has no sheet views");
        // The index counts from 0 in the order of the "views" list: with three views, 0 to 2 are
        // accepted.
        view =
            views[static_cast<size_t>(index->Integer(0, static_cast<int64_t>(views.size()) - 1))];
      }
      const JsonPlace points = line.Field("points");
      if (points.ArraySize() < 2) points.Fail("a section line has at least two points");
      std::vector<host::geom::Pt> pts;
      for (size_t k = 0; k < points.ArraySize(); ++k) {
        const JsonPlace p = points.Item(k);
        if (p.ArraySize() != 2) p.Fail("a point is an array of two numbers [x, y]");
        pts.push_back({p.Item(0).Number(), p.Item(1).Number()});
      }
      std::vector<host::DesignationItem> items;
      if (const auto designation = line.Optional("designation"))
        items = DesignationItems(*designation);
      // AddSectionLine is given no view, so the right one has to be opened before each line. The
      // last one opened stays current, which is why LoadDrawing calls OpenShaftView at the end.
      host::OpenView(view != 0 ? host::GetViewNumber(view) : 0);
      host::AddSectionLine(pts, items);
    }
  }
}

// Closes the file descriptor and removes the temporary file when the write did not finish.
struct TemporaryFile {
  // Empty until the file exists, so that a failed creation leaves nothing to unlink.
  std::string path;
  int fd = -1;
  bool renamed = false;
  // Runs on every way out of WriteFileAtomically, including exceptions thrown by the producer.
  ~TemporaryFile() {
    if (fd >= 0) ::close(fd);
    if (!renamed && !path.empty()) ::unlink(path.c_str());
  }
};

// The error number is passed in, so errno is read at the failing call, before building the message
// can change it. The path is the target's, not the temporary file's.
[[noreturn]] void WriteFailed(const std::string& path, int error) {
  throw std::runtime_error(path + ": cannot be written: " + std::strerror(error));
}

}  // namespace

void LoadDrawing(const std::string& path) {
  std::error_code ec;
  // When the check itself fails, ec is set and the path is not taken for a missing file;
  // ReadJsonFile then tries to open it and reports the trouble.
  if (!std::filesystem::exists(path, ec) && !ec) {
    const json description = json::parse(NewDrawingText());
    BuildDescribed(JsonPlace(path, description));
    OpenShaftView();
    return;
  }
  const json document = ReadJsonFile(path);
  // JsonPlace keeps references to the path and the value, so both must outlive it and every place
  // derived from it.
  const JsonPlace top(path, document);
  try {
    top.RequireObject({"format", "document", "type", "views", "sectionLines"});
    if (top.Field("format").String() != kDrawingFormat)
      top.Field("format").Fail(std::string("the format is \"") + kDrawingFormat + "\"");
    if (const auto saved = top.Optional("document")) {
      if (top.Has("type") || top.Has("views") || top.Has("sectionLines"))
        top.Fail("a drawing holds either a saved document or a description, not both");
      // The inner catch turns the host's refusal into an InputError that names "document" as the
      // place; the outer handler then still empties the host's document.
      try {
        host::DocumentFromJson(saved->Value());
      } catch (const host::HostError& e) {
        saved->Fail(PlainMessage(e.what()));
      }
    } else {
      BuildDescribed(top);
    }
  } catch (const InputError&) {
    // Drops whatever was built before the fault, so that no half-loaded drawing stays current.
    host::ResetDocument(1);
    throw;
  } catch (const host::HostError& e) {
    // A value the host refuses while building the description.
    host::ResetDocument(1);
    throw InputError(path + ": " + PlainMessage(e.what()));
  }
  OpenShaftView();
}

// Takes the first match in the order of the host's list, as BuildDescribed does with the described
// views.
void OpenShaftView() {
  for (const host::ViewRef view : host::Views()) {
    if (host::ViewInfo(view).state == kShaftViewState) {
      host::OpenView(host::GetViewNumber(view));
      return;
    }
  }
  host::OpenView(0);
}

void SaveDrawing(const std::string& path) {
  try {
    WriteFileAtomically(path, [](const FileWriter& write) {
      // The outer object is written by hand so that the document can follow in pieces. It has no
      // "type", "views" or "sectionLines" beside "document", a mix LoadDrawing refuses.
      write("{\n \"format\": " + nlohmann::json(kDrawingFormat).dump() + ",\n \"document\": ");
      host::WriteDocumentJson(write, /*depth=*/1);
      write("\n}\n");
    });
  } catch (const host::HostError& e) {
    // Refused while written out: the temporary file goes, the drawing keeps its bytes.
    throw std::runtime_error(path +
                             ": not saved, the file is left as it was: " + PlainMessage(e.what()));
  }
}

std::string NewDrawingText() {
  // The ordered variant keeps the keys as listed here; plain json would sort them by name.
  const nlohmann::ordered_json description = {
      {"format", kDrawingFormat},
      {"type", 1},
      {"views", nlohmann::ordered_json::array({{{"name", "Main view"},
                                                {"state", kShaftViewState},
                                                {"x", 0},
                                                {"y", 0},
                                                {"scale", 1},
                                                {"angle", 0}}})},
      {"sectionLines", nlohmann::ordered_json::array()}};
  return description.dump(2) + "\n";
}

void WriteFileAtomically(const std::string& path, const std::string& contents) {
  WriteFileAtomically(path, [&contents](const FileWriter& write) { write(contents); });
}

// The order matters: create, write, flush to disk, close, rename. A failure at any step throws
// before the target is replaced, and TemporaryFile cleans up.
void WriteFileAtomically(const std::string& path,
                         const std::function<void(const FileWriter&)>& produce) {
  const std::filesystem::path target(path);
  // The temporary file must be in the target's folder, as rename cannot move a file between file
  // systems.
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  TemporaryFile tmp;
  // For "out/a.json" this is "out/.a.json.tmp-XXXXXX". DrawingLock finds leftovers by this same
  // pattern, so the two must change together.
  std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
  // mkstemp writes the chosen characters over the X's, so it needs a writable, NUL-ended copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  tmp.fd = ::mkstemp(name.data());
  if (tmp.fd < 0) WriteFailed(path, errno);
  tmp.path = name.data();
  // As a file made afresh would be: readable by all that the umask allows.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(tmp.fd, 0666 & ~mask);
  // A write may take fewer bytes than asked: if 60 of 100 go out, the next round sends the other
  // 40.
  const auto writeAll = [&](const char* data, size_t left) {
    while (left > 0) {
      const ssize_t n = ::write(tmp.fd, data, left);
      if (n < 0 && errno == EINTR) continue;
      // A return of 0 sets no errno and could repeat forever, so it is reported as an I/O error.
      if (n <= 0) WriteFailed(path, n < 0 ? errno : EIO);
      data += n;
      left -= static_cast<size_t>(n);
    }
  };
  // Small pieces gather in a buffer, so that there are few writes.
  constexpr size_t kBufferSize = 1 << 16;
  std::string buffer;
  buffer.reserve(kBufferSize);
  produce([&](std::string_view piece) {
    // With 60000 bytes gathered, a piece of 10000 would pass 65536, so the buffer goes out first
    // and then holds just the new piece.
    if (buffer.size() + piece.size() > kBufferSize) {
      writeAll(buffer.data(), buffer.size());
      buffer.clear();
    }
    // The buffer is empty here, since any gathered bytes plus a piece this large exceed the limit
    // above; writing directly therefore keeps the order.
    if (piece.size() >= kBufferSize) {
      writeAll(piece.data(), piece.size());
    } else {
      buffer.append(piece);
    }
  });
  writeAll(buffer.data(), buffer.size());
  // Before the rename, so that after a system crash the drawing's name does not lead to data that
  // never reached the disk.
  if (::fsync(tmp.fd) != 0) WriteFailed(path, errno);
  const int fd = tmp.fd;
  // Cleared before the close, so that the destructor does not close the same number again when
  // close reports an error.
  tmp.fd = -1;
  if (::close(fd) != 0) WriteFailed(path, errno);
  if (::rename(tmp.path.c_str(), path.c_str()) != 0) WriteFailed(path, errno);
  // The temporary name is gone now; the flag keeps the destructor from unlinking it.
  tmp.renamed = true;
}

}  // namespace app
