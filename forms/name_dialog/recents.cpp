#include "forms/name_dialog/recents.h"

#include <algorithm>

#include "forms/name_dialog/name_edit.h"

namespace zazodi {
namespace {

// An equal entry makes room, or else the last one.
template <typename T>
void PutFirst(std::array<T, kRecentCount>& list, const T& entry) {
    const auto dropped = std::find(list.begin(), list.end() - 1, entry);
    std::move_backward(list.begin(), dropped, dropped + 1);
    list.front() = entry;
}

}  // namespace

void NoteRecent(const TNameColor& used) {
    if (used.Color != kHiddenColor)
        PutFirst(RecentColors, used.Color);
    if (!used.Name.empty())
        PutFirst(RecentNames, used);
}

}  // namespace zazodi
