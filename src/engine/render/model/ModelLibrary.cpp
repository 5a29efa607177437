/*
 * Turns names into built models and keeps them in a map, whose nodes do not move, so a returned
 * reference outlasts later loads. A build holds this library, so Load can be entered again before
 * the first call has finished.
 */
#include "engine/render/model/ModelLibrary.h"

#include "engine/render/model/ModelBuilder.h"

#include <fstream>
#include <iterator>

namespace Engine {

ModelLibrary ModelLibrary::InFolder(std::string folder) {
    return ModelLibrary([folder](const std::string& file) -> std::optional<std::string> {
        std::ifstream stream(folder + '/' + file);
        if (!stream)
            return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(stream), {});
    });
}

const Model& ModelLibrary::Load(const std::string& name) {
    const std::string file = name + ".model";
    const auto [entry, isNew] = m_Models.try_emplace(name);
    // No value means that the build is still running further up the stack: a uses b, b uses a, and
    // the second call for a ends here.
    if (!isNew && !entry->second)
        throw ModelError(file + ": the model uses itself");
    if (isNew) {
        try {
            const auto text = m_Reader(file);
            if (!text)
                throw ModelError(file + ": there is no such model");
            entry->second = ModelBuilder(*this, SharedPalette()).Build(ModelStatement::Parse(*text, file));
            // "cars/van" becomes "van"; without a slash npos + 1 wraps to 0 and keeps the whole
            // name.
            entry->second->name = name.substr(name.rfind('/') + 1);
        } catch (...) {
            // Left behind, the empty entry would make the next Load report a cycle instead of the
            // real fault.
            m_Models.erase(entry);
            throw;
        }
    }
    return *entry->second;
}

const ModelLibrary::Palette& ModelLibrary::SharedPalette() {
    if (!m_Palette) {
        const std::string file = "palette.model";
        ModelBuilder builder(*this, {{"paint", {.paint = {1, 0}}}, {"paint2", {.paint = {0, 1}}}});
        for (const ModelStatement& statement : ModelStatement::Parse(m_Reader(file).value_or(""), file))
            builder.DefineColour(statement);
        m_Palette = builder.Colours();
    }
    return *m_Palette;
}

void ModelLibrary::Adopt(ModelLibrary&& other) {
    std::erase_if(other.m_Models, [](const auto& entry) { return !entry.second; });
    m_Models.merge(other.m_Models);
    if (!m_Palette)
        m_Palette = std::move(other.m_Palette);
}

} // namespace Engine
