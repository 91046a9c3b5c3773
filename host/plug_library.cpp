/*
 * Finds the running program's folder and loads the plug-in's library, binding the exported
 * function that creates instances; if the binding fails, the constructor throws.
 */
#include "host/plug_library.h"

#include "base/errors.h"

namespace zazodi::host {

std::wstring ProgramFolder() {
    std::wstring file(UNICODE_STRING_MAX_CHARS, L'\0');
    file.resize(GetModuleFileNameW(nullptr, file.data(), file.size()));
    return file.substr(0, file.rfind(L'\\') + 1);
}

TPlugLibrary::TPlugLibrary(const std::wstring& file) : module_(LoadLibraryW(file.c_str())) {
    if (!BindExport(create_, module_.get(), "CreatePlugInstance"))
        throw Exception(L"Cannot load the plug-in " + file);
}

}  // namespace zazodi::host
