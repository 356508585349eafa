#pragma once
// XML property lists (<plist version="1.0">): dict, array, string, integer,
// real, true, false, data (base64) and date (UTC, "YYYY-MM-DDTHH:MM:SSZ").
//
// The file readers never fail: a missing, unreadable or malformed file, or
// one whose top element is of the other kind, gives an empty result and one
// log line.

#include <string>
#include <string_view>

#include "engine/storage/Value.h"

namespace engine {

// Parses a whole property list document into out. On failure out is null and
// error says why.
bool parsePropertyList(std::string_view xml, Value& out, std::string& error);

// A property list file (asset name or path) whose top element is a dict.
ValueMap loadPropertyListDictionary(const std::string& nameOrPath);
// A property list file whose top element is an array.
ValueVector loadPropertyListArray(const std::string& nameOrPath);

}  // namespace engine
