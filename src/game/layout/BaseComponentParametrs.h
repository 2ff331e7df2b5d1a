#pragma once

#include <string>

namespace game {

// What every set of layout values of a component holds first: the group it is for and whether
// it has values of its own (Custom) or redirects to another group's set (Fallback).
struct BaseComponentParametrs {
    enum class Types { Custom = 0, Fallback = 1 };

    std::string GroupName;
    Types Type = Types::Custom;
    std::string FallbackGroupName;  // used when Type is Fallback
};

}  // namespace game
