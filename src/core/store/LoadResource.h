#pragma once

#include "core/Vorn.h"
#include "engine/platform/Resources.h"
#include "engine/render/Picture.h"

#include <string>

namespace Vorn {

class ILoadResourceService {
public:
    virtual ~ILoadResourceService() = default;
    /// The path is below assets/resources and has no extension. Nothing when no picture is there.
    virtual std::optional<Picture> LoadTexture2D(std::string_view path) const = 0;
};

/// Loads PNG files.
class EngineLoadResource : public ILoadResourceService {
public:
    std::optional<Picture> LoadTexture2D(std::string_view path) const override {
        return Picture::Decode(Resources::TryLoad("resources/" + std::string(path) + ".png").value_or(""));
    }
};

/// Loads pictures that are shipped as text resources.
class BinaryLoadResource : public ILoadResourceService {
public:
    std::optional<Picture> LoadTexture2D(std::string_view path) const override {
        return Picture::Decode(Resources::FindText(path).value_or(""));
    }
};

} // namespace Vorn
