#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace zazodi::test {

// A file kept with the tests, by its path below tests/.
std::filesystem::path FixturePath(std::string_view name);

// Where to write a picture that a person should look at: build/pictures/<name>.
std::filesystem::path PicturePath(std::string_view name);

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);

}  // namespace zazodi::test
