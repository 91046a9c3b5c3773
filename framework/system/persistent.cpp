/*
 * Supplies the fallback of the assignment protocol: Assign calls the source's AssignTo, which
 * raises an error naming both classes unless a subclass overrides it.
 */
#include "framework/system/persistent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "framework/system/errors.h"

namespace zazodi {
namespace {

std::wstring ClassNameOf(const TPersistent& object) {
    // The class is polymorphic, so typeid gives the object's actual class.
    const char* mangled = typeid(object).name();
    // The demangled name is allocated with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free);
    std::string_view name = readable ? readable.get() : mangled;
    // Drops the namespaces: "zazodi::TPersistent" becomes "TPersistent". Without a colon, npos + 1
    // wraps to 0 and nothing is dropped.
    name.remove_prefix(name.rfind(':') + 1);
    return {name.begin(), name.end()};
}

}  // namespace

void TPersistent::Assign(const TPersistent* source) {
    if (!source)
        throw EConvertError(L"Cannot assign nothing to a " + ClassNameOf(*this));
    source->AssignTo(*this);
}

void TPersistent::AssignTo(TPersistent& dest) const {
    throw EConvertError(L"Cannot assign a " + ClassNameOf(*this) + L" to a " + ClassNameOf(dest));
}

}  // namespace zazodi
