#pragma once

#include <algorithm>
#include <vector>

namespace zazodi {

// Moves a member of the list to `position`, or as near to it as the list reaches. False when it is
// there already.
template <typename T>
bool MoveInList(std::vector<T*>& list, T* member, int position) {
    const auto to = std::clamp<std::ptrdiff_t>(position, 0, std::ssize(list) - 1);
    if (list[to] == member)
        return false;
    std::erase(list, member);
    list.insert(list.begin() + to, member);
    return true;
}

}  // namespace zazodi
