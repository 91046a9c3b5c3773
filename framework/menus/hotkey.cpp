/*
 * Finds, compares and assigns the hot keys of captions.
 */
#include "framework/menus/hotkey.h"

#include "base/win32.h"
#include "framework/system/text.h"

namespace zazodi {

wchar_t GetHotkey(std::wstring_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        // The inner step consumes the second character too: in "A&&B&C" the pair is passed over
        // and C is the answer.
        if (caption[i] == L'&' && caption[++i] != L'&')
            return caption[i];
    }
    return 0;
}

bool IsAccel(wchar_t key, std::wstring_view caption) {
    const wchar_t hotkey = GetHotkey(caption);
    return hotkey != 0 && SameText({&key, 1}, {&hotkey, 1});
}

void AssignHotkey(std::wstring& caption, std::wstring& taken) {
    const std::wstring candidates = UpperCase(caption);
    taken = UpperCase(taken);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // With "F" taken, "File" becomes "F&ile" and `taken` becomes "FI".
        if (IsCharAlphaNumericW(candidates[i]) && taken.find(candidates[i]) == taken.npos) {
            taken += candidates[i];
            caption.insert(i, 1, L'&');
            return;
        }
    }
}

}  // namespace zazodi
