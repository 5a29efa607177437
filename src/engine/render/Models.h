#pragma once

#include "engine/render/MeshRenderer.h"

#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Model;
class ModelLibrary;

/// The files of assets/models (docs/models.md), named by their path without the extension: "cars/van".
namespace Models {

/// A model that cannot be read is logged once and stays empty.
const Model& Get(std::string_view name);

/// Shows the model at the node, and gives the node a child for each named part.
MeshRenderer& Attach(Node& node, std::string_view model);
/// The same on a new last child of `parent`.
Node& AddChild(Node& parent, std::string name, std::string_view model, bool isActive = true);
/// The named part of an attached model; an empty node in its place when the model has none.
Node& Part(Node& model, std::string_view name);

/// Builds models on a thread of its own before there is a world to show them, such as while the window opens. It
/// reads the files beside the executable, and leaves out any that cannot be read: Get builds those and reports them.
class Ahead {
public:
    explicit Ahead(std::vector<std::string> names);
    ~Ahead();

    /// Waits for the models and gives them to the current world.
    void Hand();

private:
    std::future<std::unique_ptr<ModelLibrary>> m_Library;
};

} // namespace Models
} // namespace Engine
