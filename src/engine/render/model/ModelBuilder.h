#pragma once

#include "engine/render/model/ModelLibrary.h"
#include "engine/render/model/ModelSyntax.h"

namespace Engine {

/// Carries out the statements of one model file. Every fault is a ModelError.
class ModelBuilder {
public:
    ModelBuilder(ModelLibrary& library, ModelLibrary::Palette palette)
        : m_Library(library), m_Palette(std::move(palette)) {}

    Model Build(const std::vector<ModelStatement>& statements);
    void DefineColour(const ModelStatement& statement);
    const ModelLibrary::Palette& Colours() const { return m_Palette; }
    /// A palette name or #rrggbb.
    Finish Colour(const ModelStatement& statement, const std::string& name) const;
    /// The materials, with those that the statement's `in` and `and` options name put in their place.
    MaterialSlots Repaint(const ModelStatement& statement, MaterialSlots materials) const;

private:
    void Run(const ModelStatement& statement, Model& model);
    Model BuildPart(const ModelStatement& statement);
    Mesh BuildGroup(const ModelStatement& statement);
    Mesh BuildUse(const ModelStatement& statement);
    Mesh BuildShape(const ModelStatement& statement) const;

    ModelLibrary& m_Library;
    ModelLibrary::Palette m_Palette;
    MaterialSlots m_Materials;
    Mesh::Layer m_Layer = Mesh::Layer::Prop;
    bool m_Solid = false;
};

} // namespace Engine
