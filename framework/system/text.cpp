/*
 * Converts text between UTF-16 and byte encodings through the Windows API, and compares, trims,
 * replaces and splits it. Encode and Decode carry the conversions, and DecodeTextFile chooses
 * among them by looking at the bytes. Lengths are passed explicitly, so views need no terminator.
 */
#include "framework/system/text.h"

#include <algorithm>

#include "base/win32.h"

namespace zazodi {
namespace {

int LengthOf(const auto& text) {
    return static_cast<int>(text.size());
}

std::string Encode(UINT code_page, std::wstring_view text) {
    const auto convert = [&](char* out, int room) {
        return WideCharToMultiByte(code_page, 0, text.data(), LengthOf(text), out, room, nullptr, nullptr);
    };
    // The first call, with no room, answers the size needed, and the second fills the string.
    // Empty input gives 0 and so an empty string.
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), LengthOf(bytes));
    return bytes;
}

// Empty when `flags` ask for strictness and the bytes are malformed.
std::wstring Decode(UINT code_page, std::string_view bytes, DWORD flags = 0) {
    const auto convert = [&](wchar_t* out, int room) {
        return MultiByteToWideChar(code_page, flags, bytes.data(), LengthOf(bytes), out, room);
    };
    std::wstring text(convert(nullptr, 0), L'\0');
    convert(text.data(), LengthOf(text));
    return text;
}

std::wstring DecodeUtf16(std::string_view bytes, bool big_endian) {
    // An odd last byte is dropped.
    std::wstring text(bytes.size() / 2, L'\0');
    // The flag serves as an offset of 0 or 1: for the big-endian bytes 00 41 the low byte is at
    // offset 1 and the high one at 0, giving 0x0041, "A".
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = MAKEWORD(bytes[2 * i + big_endian], bytes[2 * i + !big_endian]);
    return text;
}

}  // namespace

std::string ToUtf8(std::wstring_view text) {
    return Encode(CP_UTF8, text);
}

std::wstring FromUtf8(std::string_view bytes) {
    return Decode(CP_UTF8, bytes);
}

std::string ToAnsi(std::wstring_view text) {
    return Encode(CP_ACP, text);
}

std::wstring FromAnsi(std::string_view bytes) {
    return Decode(CP_ACP, bytes);
}

std::wstring DecodeTextFile(std::string_view bytes) {
    // The mark itself is cut off in each of these cases, so it does not become a character of the
    // text.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return FromUtf8(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE"))
        return DecodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return DecodeUtf16(bytes.substr(2), true);
    const std::wstring text = Decode(CP_UTF8, bytes, MB_ERR_INVALID_CHARS);
    // An empty result means malformed UTF-8 or an empty file; the latter stays empty in the ANSI
    // code page too.
    return text.empty() ? FromAnsi(bytes) : text;
}

std::wstring UpperCase(std::wstring_view text) {
    std::wstring result(text);
    // The conversion works in place and keeps the length.
    CharUpperBuffW(result.data(), LengthOf(result));
    return result;
}

std::wstring LowerCase(std::wstring_view text) {
    std::wstring result(text);
    CharLowerBuffW(result.data(), LengthOf(result));
    return result;
}

bool SameText(std::wstring_view a, std::wstring_view b) {
    // The ordinal comparison matches unit by unit, so texts of different lengths cannot be equal.
    if (a.size() != b.size())
        return false;
    // An empty view may hold a null pointer, so two empty texts are settled without the call.
    return a.empty() || CompareStringOrdinal(a.data(), LengthOf(a), b.data(), LengthOf(b), TRUE) == CSTR_EQUAL;
}

int CompareText(std::wstring_view a, std::wstring_view b) {
    // An empty text comes first: against "abc" it gives -3, and two empty ones give 0.
    if (a.empty() || b.empty())
        return LengthOf(a) - LengthOf(b);
    // The API answers 1, 2 or 3, and taking away CSTR_EQUAL, which is 2, gives -1, 0 or 1.
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), LengthOf(a), b.data(), LengthOf(b)) -
           CSTR_EQUAL;
}

std::wstring Trim(std::wstring_view text) {
    while (!text.empty() && text.front() <= L' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() <= L' ')
        text.remove_suffix(1);
    return std::wstring(text);
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement) {
    std::wstring result;
    // An empty pattern would be found at 0 forever, so it leaves the text unchanged. Replacements
    // are not searched again: "aa" to "a" turns "aaaa" into "aa".
    for (std::size_t at; !pattern.empty() && (at = text.find(pattern)) != text.npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + pattern.size());
    }
    return result.append(text);
}

std::vector<std::wstring> SplitText(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    // What follows the last separator is a piece too, so "a," gives "a" and an empty one, and
    // empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::wstring GetShortHint(std::wstring_view hint) {
    return std::wstring(hint.substr(0, hint.find(L'|')));
}

std::wstring GetLongHint(std::wstring_view hint) {
    // Without a bar, npos + 1 wraps to 0 and the whole hint is kept.
    return std::wstring(hint.substr(hint.find(L'|') + 1));
}

std::wstring SysErrorMessage(unsigned long code) {
    wchar_t buffer[512];
    // No arguments are passed for the placeholders some messages contain, so they must be left as
    // they are.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                        buffer, std::size(buffer), nullptr);
    // System messages end in a line break, which Trim removes. An unknown code has length 0 and
    // gives empty text.
    return Trim({buffer, length});
}

}  // namespace zazodi
