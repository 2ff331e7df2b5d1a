#pragma once

#include <stdexcept>
#include <string>

namespace game {

// The authored data file could not be turned into the database. what() reads
// "<file>: <JSON pointer> (<record>): <reason>", enough for a designer to find and fix the field.
class DatabaseLoadError : public std::runtime_error {
public:
    DatabaseLoadError(std::string file, std::string pointer, std::string record,
                      std::string reason);

    const std::string& File() const { return file; }
    const std::string& Pointer() const { return pointer; }  // "" for the whole file
    const std::string& Record() const { return record; }    // e.g. planet "Planet_Terra", or ""
    const std::string& Reason() const { return reason; }

private:
    std::string file;
    std::string pointer;
    std::string record;
    std::string reason;
};

}  // namespace game
