#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zazodi {

// Lines of text, each with an integer of the caller's. A bad index raises EListError.
class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::wstring> lines);
    // A copy has the lines and their objects, but not the change handler.
    TStringList(const TStringList& other) : lines_(other.lines_), objects_(other.objects_) {}
    TStringList& operator=(const TStringList&) = delete;

    // Runs once after each operation that changes the list.
    std::function<void()> OnChange;

    int Count() const { return static_cast<int>(lines_.size()); }
    const std::wstring& operator[](int index) const;
    std::intptr_t Objects(int index) const;
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

    // Ignores case; -1 when absent.
    int IndexOf(std::wstring_view line) const;

    // Answers the new line's index.
    int Add(std::wstring line, std::intptr_t object = 0);
    void Insert(int index, std::wstring line, std::intptr_t object = 0);
    // Replaces the line and keeps its object.
    void Put(int index, std::wstring line);
    void Delete(int index);
    void Clear();
    void Assign(const TStringList& source);

    // Alphabetically, ignoring case. Equal lines keep their order and objects stay with their lines.
    void Sort();

    // Lines end in CR LF, CR or LF; an ending after the last line adds no empty one.
    void SetText(std::wstring_view text);
    void LoadFromFile(const std::wstring& file_name);

private:
    void Changed();

    std::vector<std::wstring> lines_;
    std::vector<std::intptr_t> objects_;
};

using TStrings = TStringList;

}  // namespace zazodi
