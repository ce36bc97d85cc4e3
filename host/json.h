// The stand-in document saved to and loaded from JSON, so that a later run finds an earlier run's
// results by name and attribute.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The whole document as JSON (document type, views, objects, groups but temporary ones, names,
// macros, attributes, arrays) and back. Loading replaces the document and keeps the references;
// a malformed document throws HostError and leaves an empty document of type 1. A document that
// holds a number that is not finite is never written: HostError names the object and the place.
std::string DocumentToJson();
// The same text handed to sink piece by piece (an object at a time), as it would stand `depth`
// levels down in a dump with indent 1 (its lines after the first moved in by depth), so that a
// large document is written out without ever being held whole as text.
void WriteDocumentJson(const std::function<void(std::string_view)>& sink, int depth = 0);
void DocumentFromJson(const std::string& json);
// Loading from a value the caller has parsed already (a drawing file that embeds the document),
// so that no text is parsed twice.
void DocumentFromJson(const nlohmann::json& value);
void SaveDocument(const std::string& path);
void LoadDocument(const std::string& path);

// Bytes as lower-case hex, two digits a byte: how the document JSON keeps attribute values and
// array items, and how the text dump shows them.
std::string ToHex(const std::vector<uint8_t>& bytes);

}  // namespace host
