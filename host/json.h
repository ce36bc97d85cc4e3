// The stand-in document saved to and loaded from JSON, so that a later run finds an earlier run's
// results by name and attribute.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace host {

// The whole document as JSON (document type, views, objects, groups but temporary ones, names,
// macros, attributes, arrays) and back. Loading replaces the document and keeps the references;
// a malformed document throws HostError and leaves an empty document of type 1. A document that
// holds a number that is not finite is never written: HostError names the object and the place.
std::string DocumentToJson();
void DocumentFromJson(const std::string& json);
// The same as a JSON value, for a caller that embeds the document in a file of its own or has
// parsed one already: no text is written or parsed twice. DocumentToJson() is
// DocumentJson().dump(1).
nlohmann::json DocumentJson();
void DocumentFromJson(const nlohmann::json& value);
void SaveDocument(const std::string& path);
void LoadDocument(const std::string& path);

// Bytes as lower-case hex, two digits a byte: how the document JSON keeps attribute values and
// array items, and how the text dump shows them.
std::string ToHex(const std::vector<uint8_t>& bytes);

}  // namespace host
