#pragma once

#include <string>

namespace game {

// The two pages the privacy policy window links to.
struct PrivacyPolicyWindowModel {
    std::string PolicyUrl;
    std::string TermsUrl;
};

}  // namespace game
