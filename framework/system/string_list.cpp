/*
 * Keeps lines and their objects in two parallel vectors, in which one index belongs to both.
 * Single edits check the index, change the vectors and then call Changed. Sort and SetText first
 * build a separate list, which has no handler, and hand it to Assign, so that the owner hears of
 * one change. Changed comes last because its handler may destroy the list.
 */
#include "framework/system/string_list.h"

#include <algorithm>
#include <numeric>

#include "framework/system/errors.h"
#include "framework/system/file_stream.h"
#include "framework/system/text.h"

namespace zazodi {
namespace {

constexpr std::size_t kLargestTextFile = 16 << 20;

int CheckedIndex(int index, int limit) {
    if (index < 0 || index >= limit)
        throw EListError(index);
    return index;
}

}  // namespace

TStringList::TStringList(std::initializer_list<std::wstring> lines) : lines_(lines), objects_(lines.size()) {}

const std::wstring& TStringList::operator[](int index) const {
    return lines_[CheckedIndex(index, Count())];
}

std::intptr_t TStringList::Objects(int index) const {
    return objects_[CheckedIndex(index, Count())];
}

int TStringList::IndexOf(std::wstring_view line) const {
    const auto found = std::ranges::find_if(lines_, [&](const std::wstring& each) { return SameText(each, line); });
    return found == lines_.end() ? -1 : static_cast<int>(found - lines_.begin());
}

int TStringList::Add(std::wstring line, std::intptr_t object) {
    // Taken before Insert, since the handler that Insert runs may alter or destroy the list.
    const int index = Count();
    Insert(index, std::move(line), object);
    return index;
}

void TStringList::Insert(int index, std::wstring line, std::intptr_t object) {
    // The limit is one higher than elsewhere: an index equal to Count() appends.
    CheckedIndex(index, Count() + 1);
    lines_.insert(lines_.begin() + index, std::move(line));
    objects_.insert(objects_.begin() + index, object);
    Changed();
}

void TStringList::Put(int index, std::wstring line) {
    CheckedIndex(index, Count());
    lines_[index] = std::move(line);
    Changed();
}

void TStringList::Delete(int index) {
    CheckedIndex(index, Count());
    lines_.erase(lines_.begin() + index);
    objects_.erase(objects_.begin() + index);
    Changed();
}

void TStringList::Clear() {
    // An empty list stays as it is, and its handler does not run.
    if (!lines_.empty())
        Assign({});
}

void TStringList::Assign(const TStringList& source) {
    lines_ = source.lines_;
    objects_ = source.objects_;
    Changed();
}

void TStringList::Sort() {
    // Positions are sorted instead of lines, so that objects can follow: "b", "a" gives the order
    // 1, 0.
    std::vector<int> order(lines_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int a, int b) { return CompareText(lines_[a], lines_[b]) < 0; });
    TStringList sorted;
    for (const int index : order)
        sorted.Add(lines_[index], objects_[index]);
    Assign(sorted);
}

void TStringList::SetText(std::wstring_view text) {
    TStringList parsed;
    while (!text.empty()) {
        // When no line ending is left, npos makes this the whole rest.
        const std::wstring_view line = text.substr(0, text.find_first_of(L"\r\n"));
        parsed.Add(std::wstring(line));
        text.remove_prefix(line.size());
        // Testing CR and then LF takes CR LF as one ending, so "a\r\n\r\nb" gives "a", an empty
        // line and "b".
        if (text.starts_with(L'\r'))
            text.remove_prefix(1);
        if (text.starts_with(L'\n'))
            text.remove_prefix(1);
    }
    // The old lines are replaced only now, so `text` may be a view of one of them.
    Assign(parsed);
}

void TStringList::LoadFromFile(const std::wstring& file_name) {
    // Reading and decoding come before SetText, so a failure there leaves the old lines in place.
    const auto bytes = TFileStream(file_name, fmOpenRead).ReadToEnd(kLargestTextFile);
    SetText(DecodeTextFile({reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
}

void TStringList::Changed() {
    // A copy runs, because the handler may destroy the list.
    if (const auto handler = OnChange)
        handler();
}

}  // namespace zazodi
