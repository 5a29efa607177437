#pragma once

#include "engine/base/Geometry.h"
#include "engine/platform/Resources.h"
#include "engine/render/atlas/BakedFormat.h"

namespace Engine {

/// Reads one of the bake step's index files word by word. Whatever goes wrong is an AssetError that names the file.
class BakedIndex {
public:
    explicit BakedIndex(std::string_view name);

    bool IsAtEnd();
    std::string_view Word();
    float Number();
    uint32_t Count();
    Rect Area();
    /// An area measured from the top of a page, turned into the coordinates of an upright picture.
    Rect Uv();

private:
    template <class T>
    T Parse();

    std::string m_Path;
    std::string m_Text;
    size_t m_Position = 0;
};

} // namespace Engine
