/*
 * Composes the text of what() once, at construction, and keeps its four parts for separate
 * reading.
 */
#include "game/data/DatabaseLoadError.h"

namespace game {

namespace {

std::string Describe(const std::string& file, const std::string& pointer, const std::string& record,
                     const std::string& reason) {
    std::string text = file;
    text += ": ";
    // With file "a.json", no pointer, no record and reason "bad", the text is "a.json: (root):
    // bad".
    text += pointer.empty() ? "(root)" : pointer;
    if (!record.empty()) text += " (" + record + ")";
    text += ": ";
    text += reason;
    return text;
}

}  // namespace

// The base is initialised before the members, so Describe reads the parameters before they are
// moved from.
DatabaseLoadError::DatabaseLoadError(std::string file, std::string pointer, std::string record,
                                     std::string reason)
    : std::runtime_error(Describe(file, pointer, record, reason)),
      file(std::move(file)),
      pointer(std::move(pointer)),
      record(std::move(record)),
      reason(std::move(reason)) {}

}  // namespace game
