#pragma once

#include <string>
#include <vector>

#include "platform/links/UrlOpener.h"

namespace testing_support {

// A browser that only remembers the addresses it was asked to open.
class RecordingUrlOpener final : public platform::UrlOpener {
public:
    bool Open(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace testing_support
