/*
 * Converts shortcuts to text and back, and reads them from key messages. Both directions share
 * NameOfKey and kModifiers, so a key is parsed by the same name that it is shown with.
 */
#include "framework/menus/shortcut.h"

#include "framework/system/text.h"

namespace zazodi {
namespace {

struct KeyName {
    TShortCut code;
    std::wstring_view name;
};

constexpr TShortCut kKeyBits = 0xFF;

// This order is also the order in the text: Ctrl and Shift with Z give "Shift+Ctrl+Z".
constexpr KeyName kModifiers[] = {{scShift, L"Shift+"}, {scCtrl, L"Ctrl+"}, {scAlt, L"Alt+"}};

constexpr KeyName kNamedKeys[] = {
    {VK_BACK, L"BkSp"},  {VK_TAB, L"Tab"},     {VK_RETURN, L"Enter"}, {VK_ESCAPE, L"Esc"}, {VK_SPACE, L"Space"},
    {VK_PRIOR, L"PgUp"}, {VK_NEXT, L"PgDn"},   {VK_END, L"End"},      {VK_HOME, L"Home"},  {VK_LEFT, L"Left"},
    {VK_UP, L"Up"},      {VK_RIGHT, L"Right"}, {VK_DOWN, L"Down"},    {VK_INSERT, L"Ins"}, {VK_DELETE, L"Del"}};

std::wstring NameOfKey(int key) {
    for (const KeyName& named : kNamedKeys) {
        if (named.code == key)
            return std::wstring(named.name);
    }
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return {static_cast<wchar_t>(key)};
    if (key >= VK_F1 && key <= VK_F24)
        return L'F' + std::to_wstring(key - VK_F1 + 1);

    // The other keys are called what the keyboard layout calls them.
    wchar_t name[32];
    // The scan code belongs in the high word, as in a key message. A key without a name gives
    // length 0 and so an empty string.
    const int length = GetKeyNameTextW(MAKELONG(0, MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), name, std::size(name));
    return {name, name + length};
}

TShortCut TakeModifier(std::wstring_view& text) {
    for (const KeyName& modifier : kModifiers) {
        if (SameText(text.substr(0, modifier.name.size()), modifier.name)) {
            text.remove_prefix(modifier.name.size());
            return modifier.code;
        }
    }
    return 0;
}

}  // namespace

std::wstring ShortCutToText(TShortCut shortcut) {
    const std::wstring key = shortcut & kKeyBits ? NameOfKey(shortcut & kKeyBits) : L"";
    // A key without a name gives no text at all, rather than a lone "Ctrl+".
    if (key.empty())
        return {};
    std::wstring text;
    for (const KeyName& modifier : kModifiers) {
        if (shortcut & modifier.code)
            text += modifier.name;
    }
    return text + key;
}

TShortCut TextToShortCut(std::wstring_view text) {
    TShortCut modifiers = 0;
    // Modifiers may come in any order: "Ctrl+Shift+Z" leaves "Z" and 0x6000, and the result is
    // 0x605A.
    while (const TShortCut modifier = TakeModifier(text))
        modifiers |= modifier;
    // Starting at VK_BACK leaves out the mouse buttons. Text must be left over, or it would match
    // the first key without a name.
    for (int key = VK_BACK; key <= kKeyBits && !text.empty(); ++key) {
        if (SameText(text, NameOfKey(key)))
            return modifiers | key;
    }
    return 0;
}

TShortCut ShortCutFromKeyMessage(WPARAM key, LPARAM key_data) {
    if (key == 0 || key > kKeyBits)
        return 0;
    // A negative key state means that the key is down. Alt is read from the message itself.
    return key | (GetKeyState(VK_SHIFT) < 0 ? scShift : 0) | (GetKeyState(VK_CONTROL) < 0 ? scCtrl : 0) |
           (HIWORD(key_data) & KF_ALTDOWN ? scAlt : 0);
}

}  // namespace zazodi
