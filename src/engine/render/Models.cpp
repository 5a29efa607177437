/*
 * Loads models by name, caches them for the current world and builds node trees from them. Attach
 * and AddChild go through Get and then Show, which calls itself for each part. Ahead fills a
 * separate library on another thread, and Hand passes it to the world's library, where later calls
 * to Get can use it.
 */
#include "engine/render/Models.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/render/model/ModelLibrary.h"
#include "engine/render/model/ModelSyntax.h"
#include "engine/scene/Node.h"

#include <set>

namespace Engine::Models {
namespace {

struct LoadedModels {
    ModelLibrary library{[](const std::string& file) { return Resources::TryLoad("models/" + file); }};
    std::map<std::string, const Model*, std::less<>> byName;
    /// A damaged part or palette spoils every model that uses it, but is one fault.
    std::set<std::string, std::less<>> reported;
    Model empty;
};

MeshRenderer& Show(Node& node, const Model& model) {
    auto& renderer = node.Add<MeshRenderer>();
    // Without indices the renderer keeps a null mesh, but it is still added, so callers get one to
    // return or paint.
    if (!model.mesh->indices.empty())
        renderer.mesh = model.mesh;
    renderer.materials = model.materials;
    for (const Model& part : model.parts) {
        Node& child = node.AddChild(part.name);
        child.SetLocalPosition(part.position);
        child.SetLocalRotation(part.rotation);
        child.SetLocalScale(part.scale);
        Show(child, part);
    }
    return renderer;
}

} // namespace

const Model& Get(std::string_view name) {
    auto& loaded = Global<LoadedModels>();
    auto found = loaded.byName.find(name);
    if (found == loaded.byName.end()) {
        // The empty model is entered before loading, so a failed name is found next time and
        // neither loaded nor logged again.
        found = loaded.byName.emplace(name, &loaded.empty).first;
        try {
            found->second = &loaded.library.Load(found->first);
        } catch (const ModelError& error) {
            // Keyed by message, so two models spoiled by the same fault log it once.
            if (loaded.reported.emplace(error.what()).second)
                Log::Error("models/{}", error.what());
        }
    }
    return *found->second;
}

MeshRenderer& Attach(Node& node, std::string_view model) {
    return Show(node, Get(model));
}

Node& AddChild(Node& parent, std::string name, std::string_view model, bool isActive) {
    Node& child = parent.AddChild(std::move(name), isActive);
    Attach(child, model);
    return child;
}

Node& Part(Node& model, std::string_view name) {
    Node* part = model.Find(name);
    // The replacement goes through Show as well, so it has a renderer like a real part.
    return part ? *part : Show(model.AddChild(std::string(name)), Global<LoadedModels>().empty).GetNode();
}

Ahead::Ahead(std::vector<std::string> names) {
    // The thread owns its names and its library, and shares nothing with the world until Hand.
    m_Library = std::async(std::launch::async, [names = std::move(names)] {
        // Resources would look for the platform's replacements, and there may be no platform yet.
        auto library = std::make_unique<ModelLibrary>([](const std::string& file) -> std::optional<std::string> {
            const std::string path = "models/" + file;
            return Files::StaysInside(path) ? Files::Read(Resources::Folder() / path) : std::nullopt;
        });
        for (const std::string& name : names) {
            try {
                library->Load(name);
            } catch (const std::exception&) {
                // Get builds it again, in the world, and reports what is wrong with it.
            }
        }
        return library;
    });
}

Ahead::~Ahead() {
    // False once Hand has taken the result.
    if (m_Library.valid())
        m_Library.wait();
}

void Ahead::Hand() {
    // Taking the result waits for the thread and empties the future, so a second call does
    // nothing.
    if (m_Library.valid())
        Global<LoadedModels>().library.Adopt(std::move(*m_Library.get()));
}

} // namespace Engine::Models
