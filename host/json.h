// The stand-in document saved to and loaded from JSON, so that a later run finds an earlier run's
// results by name and attribute.
#pragma once

#include <string>

namespace host {

// The whole document as JSON (document type, views, objects, groups but temporary ones, names,
// macros, attributes, arrays) and back. Loading replaces the document and keeps the references;
// a malformed document throws HostError and leaves an empty document of type 1.
std::string DocumentToJson();
void DocumentFromJson(const std::string& json);
void SaveDocument(const std::string& path);
void LoadDocument(const std::string& path);

}  // namespace host
