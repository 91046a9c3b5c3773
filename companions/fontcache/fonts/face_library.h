#pragma once

#include <map>
#include <memory>
#include <string>

#include "companions/fontcache/fonts/face.h"

namespace zazodi::fontcache {

// Opens each face once, and shares it for as long as a font uses it.
class FaceLibrary {
public:
    // The face of that file; else of the file of that name among our own fonts; else Open Sans; else whatever Windows
    // has. Null only on a system without outline fonts.
    std::shared_ptr<Face> Open(const std::wstring& path);

    // An installed face that has a character which a font's own face lacks, or null.
    const Face* FindStandIn(wchar_t c);

private:
    std::shared_ptr<Face> OpenFile(const std::wstring& path);
    std::shared_ptr<Face> OpenFamily(const std::wstring& family);

    std::map<std::wstring, std::weak_ptr<Face>> files_;
    std::map<std::wstring, std::shared_ptr<Face>> families_;
};

}  // namespace zazodi::fontcache
