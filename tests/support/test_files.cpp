#include "tests/support/test_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zazodi::test {

namespace {

// Wine shows the build machine's root on the current drive, so the same path serves both builds.
std::filesystem::path Below(const char* folder, std::string_view name) {
    return std::filesystem::absolute(std::filesystem::path(folder) / name).make_preferred();
}

}  // namespace

std::filesystem::path FixturePath(std::string_view name) {
    return Below(TESTS_FOLDER, name);
}

std::filesystem::path PicturePath(std::string_view name) {
    std::filesystem::path file = Below(PICTURES_FOLDER, name);
    std::filesystem::create_directories(file.parent_path());
    return file;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace zazodi::test
