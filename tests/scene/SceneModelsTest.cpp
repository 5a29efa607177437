/*
 * Hands over the scene's list of models built ahead and checks that each has triangles and that
 * nothing was logged on the way.
 */
#include "engine/render/Models.h"
#include "engine/render/model/Model.h"
#include "scene/Scene.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using SceneModelsTest = EngineTest;

TEST_F(SceneModelsTest, TheModelsBuiltAheadAreShippedAndWhole) {
    Models::Ahead ahead(Vorn::SceneModels());
    ahead.Hand();
    for (const std::string& name : Vorn::SceneModels())
        EXPECT_FALSE(Models::Get(name).mesh->indices.empty()) << name;
    EXPECT_TRUE(log.empty());
}

} // namespace
