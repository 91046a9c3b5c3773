#pragma once

#include <optional>
#include <string>

namespace zazodi::fontcache {

// What Windows has to be asked for to get one particular face.
struct FaceName {
    std::wstring family;
    int weight = 400;
    bool italic = false;
};

// The name of a TrueType or OpenType file, or of a collection's first face. Nothing when it is missing or damaged.
std::optional<FaceName> ReadFaceName(const std::wstring& path);

}  // namespace zazodi::fontcache
