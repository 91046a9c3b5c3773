#pragma once

#include <string>

#include "base/handles.h"
#include "plugin/abi/plug_interface.h"

namespace zazodi::host {

// The folder of the running program, with a trailing backslash.
std::wstring ProgramFolder();

// The plug-in's library, loaded for as long as this object lives. It must outlive its instances.
class TPlugLibrary {
public:
    // Throws when the file cannot be loaded or lacks the entry point.
    explicit TPlugLibrary(const std::wstring& file = ProgramFolder() + L"Zazodi_x64.dll");

    HMODULE Module() const { return module_.get(); }
    TCreatePlugInstance* EntryPoint() const { return create_; }

private:
    UniqueModule module_;
    TCreatePlugInstance* create_ = nullptr;
};

}  // namespace zazodi::host
