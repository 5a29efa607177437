#pragma once

#include "engine/render/MeshRenderer.h"

#include <string_view>

namespace Engine {

struct Model;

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

} // namespace Models
} // namespace Engine
