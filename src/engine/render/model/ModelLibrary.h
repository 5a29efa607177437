#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/render/model/Finish.h"
#include "engine/render/model/Model.h"

namespace Engine {

/// Builds each model from its file on first use and keeps it. Needs neither a world nor a GL context.
class ModelLibrary {
public:
    using Palette = std::map<std::string, Finish, std::less<>>;
    /// Returns the text of a file of the models folder, such as "cars/van.model", or nothing when there is none.
    using Reader = std::function<std::optional<std::string>(const std::string& file)>;

    /// Multiplies the sides of round shapes, for close-ups.
    int fineness = 1;

    explicit ModelLibrary(Reader reader) : m_Reader(std::move(reader)) {}
    /// For tools, which read the sources where they lie.
    static ModelLibrary InFolder(std::string folder);

    /// Throws ModelError when the file, or one that it uses, is missing or malformed.
    const Model& Load(const std::string& name);
    /// The colours that palette.model names for every model.
    const Palette& SharedPalette();
    /// Takes the models that the other library has built and this one has not, and its palette if this has none.
    void Adopt(ModelLibrary&& other);

private:
    Reader m_Reader;
    /// A model that is still being built has no value.
    std::map<std::string, std::optional<Model>> m_Models;
    std::optional<Palette> m_Palette;
};

} // namespace Engine
