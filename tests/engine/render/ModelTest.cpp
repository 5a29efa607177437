/*
 * Checks how model text becomes meshes and how the engine hands those meshes out. The ModelTest
 * cases give a line or two of text to Build, which runs a ModelLibrary without any files, and then
 * look at the volume, the triangle count or the error message. The ModelsTest cases go through
 * Models instead, with assetOverrides standing in for files, and count log entries to see that one
 * fault is reported once.
 */
#include "engine/platform/Resources.h"
#include "engine/render/Models.h"
#include "engine/render/model/ModelLibrary.h"
#include "engine/render/model/ModelPicture.h"
#include "engine/render/model/ModelSyntax.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// The reader knows a single file, so a palette or any other model is absent here. The colour
// "paint" therefore has to work without a palette, and "use other" has to fail.
Model Build(const std::string& text) {
    return ModelLibrary(
               [&](const std::string& file) { return file == "test.model" ? std::optional(text) : std::nullopt; })
        .Load("test");
}

/// Negative where the triangles face inwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // Each triangle forms a tetrahedron with the origin, and this is its signed volume. The
        // parts outside the solid cancel out only if the mesh is closed, which is why most of the
        // cases below stand away from the origin: there a missing face changes the sum.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(ModelTest, ShapesAreClosedAndFaceOutwards) {
    // Some of the volumes: the rounded 2 by 2 box is a cylinder of radius 1 and height 1, so PI;
    // mirroring in x and z makes 4 boxes and the repeat makes them 8; the taper to 0 leaves a
    // wedge, half of 3; the prism is a 3 by 3 square less a 1 by 2 notch, 9 - 2 = 7.
    const std::pair<const char*, float> cases[] = {
        {"box paint 1 2 3 at 5 5 5", 6},
        {"box paint 2 1 2 round 1 at 0 3 0", PI},
        {"box paint 1 1 1 at 2 1 1 mirror xz repeat 2 0 2 0", 8},
        {"box paint 3 1 1 taper 0 1 lean 2 0 at 0 1 0", 1.5f},
        {"cylinder paint 1 2 sides 96 turn 90 0 0 at 0 0 4", 2 * PI},
        {"cone paint 1 3 sides 96 at 3 1 0 around 2", 2 * PI},
        {"sphere paint 1 sides 96", 4 * PI / 3},
        {"prism paint 1 0 0 3 0 3 3 2 3 2 1 1 1 1 3 0 3 at 0 1 0", 7},
        {"profile paint 2 0 0 0 1 1 0 at 1 1 1", 1},
    };
    for (const auto& [line, volume] : cases)
        EXPECT_NEAR(Volume(*Build(std::string("solid\n") + line).mesh), volume, volume * 0.02f) << line;
}

TEST(ModelTest, OnlyFacesThatCannotBeSeenAreDropped) {
    // A box has 12 triangles and loses the 2 of its underside. A box wholly inside another adds
    // nothing. Under the wider box the lower one also loses its covered top, 8 + 10 = 18, while a
    // small flat sheet hides no whole face and adds just its own top, 10 + 2 = 12.
    const std::pair<const char*, size_t> cases[] = {
        {"box paint 1 1 1", 10},
        {"box paint 1 1 1 at 5 0 0\nbox paint .5 .5 .5 at 5 .2 0", 10},
        {"box paint 1 1 1\nbox paint 1.2 1 1.2 at 0 1 0", 18},
        {"box paint 1 1 1\nbox paint .5 0 .5 at 0 1.003 0", 12},
    };
    for (const auto& [text, triangles] : cases)
        EXPECT_EQ(Build(text).mesh->indices.size() / 3, triangles) << text;
}

TEST(ModelTest, AFaultNamesTheFileAndTheLine) {
    // Lines count from 1, and a block left open is reported at the line that opens it, not at the
    // end of the text.
    const std::pair<const char*, const char*> cases[] = {
        {"blob paint 1", "test.model:1: unknown statement"},
        {"\nbox mauve 1 1 1", "test.model:2: unknown colour"},
        {"box #12345g 1 1 1", "unknown colour"},
        {"box", "needs a colour"},
        {"box paint 1 1", "3 positive"},
        {"box paint 1 1 1x", "bad number"},
        {"box paint 1 1 1e30", "bad number"},
        {"box paint 1 1 1 wobble", "unknown option"},
        {"box paint 1 1 1 at 1 2", "takes 3"},
        {"box paint 1 1 1 flat flat", "twice"},
        {"box paint 1 1 1 scale 0", "cannot be 0"},
        {"box paint 1 1 1 mirror", "needs a word"},
        {"sphere paint 1 sides 9999", "runs from"},
        {"sphere paint 1 sides 96 repeat 64 1 0 0 around 64", "too many vertices"},
        {"prism paint 1 0 0 1 1", "pairs"},
        {"group {\nbox paint 1 1 1", "test.model:1: the block is not closed"},
        {"}", "closes a block"},
        {"use test", "uses itself"},
        {"use other", "other.model: there is no such model"},
    };
    for (const auto& [text, message] : cases) {
        // The message matters as well as the type, so the error is caught by hand. Reaching the
        // line after Build means that nothing was thrown.
        try {
            Build(text);
            ADD_FAILURE() << text;
        } catch (const ModelError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(ModelTest, EveryShippedModelBuilds) {
    const std::filesystem::path folder = Resources::Folder() / "models";
    ModelLibrary library = ModelLibrary::InFolder(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).replace_extension();
        // The palette shares the extension but holds colours, so it is not loaded as a model.
        if (entry.path().extension() == ".model" && name != "palette") {
            EXPECT_FALSE(library.Load(name).Flatten().indices.empty()) << name;
        }
    }
}

TEST(ModelTest, APictureShowsThePaint) {
    const ModelPicture picture{.size = {9, 9}, .yaw = 0, .pitch = 90, .materials = {Material{Color::Hex(0x3366cc)}}};
    const std::vector<uint8_t> pixels = picture.Draw(*Build("box paint 1 1 1").mesh);
    // The 9 by 9 picture has 324 bytes, and 324 / 2 - 2 = 160 is the first byte of pixel 40, the
    // middle one. With an even size no pixel would lie in the middle.
    const size_t center = pixels.size() / 2 - 2;
    EXPECT_EQ(std::vector(&pixels[center], &pixels[center + 4]), (std::vector<uint8_t>{0x33, 0x66, 0xcc, 0xff}));
}

using ModelsTest = EngineTest;

TEST_F(ModelsTest, PartsBecomeNodesAndABadFileIsOneError) {
    platform.assetOverrides["models/mill.model"] = "box paint 1 1 1\npart sail at 0 2 0 {\nbox paint 1 1 1\n}";
    platform.assetOverrides["models/bad.model"] = "box";
    EXPECT_EQ(Models::Part(Models::AddChild(Root(), "Mill", "mill"), "sail").Position(), Vec3(0, 2, 0));

    // A model that cannot be read still yields a node and a part with a renderer, just without a
    // mesh, so callers can go on. The second round shows that the failure is remembered and not
    // logged again.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Models::Part(Models::AddChild(Root(), "Bad", "bad"), "sail").Get<MeshRenderer>()->mesh, nullptr);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(Logged("models/bad.model:1"));
}

TEST_F(ModelsTest, ModelsBuiltAheadAreHandedOverAndTheUnreadableAreLeftToGet) {
    Models::Ahead ahead({"showcase/garage", "no/such", "../outside"});
    ahead.Hand();
    // Built again, the garage would be this one box.
    platform.assetOverrides["models/showcase/garage.model"] = "box paint 1 1 1";
    // A single box has at most 12 * 3 = 36 indices, so more than that proves that the mesh built
    // ahead is in use.
    EXPECT_GT(Models::Get("showcase/garage").mesh->indices.size(), 36u);
    // Building ahead stays silent about the two bad names. Their errors appear when Get asks for
    // them below.
    EXPECT_TRUE(log.empty());
    for (const char* missing : {"no/such", "../outside"})
        EXPECT_TRUE(Models::Get(missing).mesh->indices.empty()) << missing;
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ModelsTest, ADamagedPaletteOrPartIsOneErrorForAllItsModels) {
    // The palette is read again until it reads well, so the damaged one comes first.
    for (const std::string damaged : {"palette", "wheel"}) {
        // The names differ between the two rounds, so that nothing kept from the first round can
        // answer in the second.
        const std::string wheel = "parts/wheel-" + damaged, car = "car-" + damaged, van = "van-" + damaged;
        platform.assetOverrides = {{"models/palette.model", "colour body in #ff0000"},
                                   {"models/" + wheel + ".model", "cylinder body .3 .2"},
                                   {"models/" + car + ".model", "use " + wheel + " at 1 0 0"},
                                   {"models/" + van + ".model", "box body 1 1 1\nuse " + wheel + " at 2 0 0"}};
        // The open block is a fault in a palette as well as in a part. Assigning the whole map
        // above has already undone the damage of the round before.
        platform.assetOverrides[damaged == "palette" ? "models/palette.model" : "models/" + wheel + ".model"] =
            "box body 1 1 1 {";
        log.clear();
        for (const std::string& model : {car, van})
            EXPECT_TRUE(Models::Get(model).mesh == nullptr || Models::Get(model).mesh->indices.empty()) << model;
        EXPECT_EQ(log.size(), 1u) << damaged;
        EXPECT_TRUE(Logged(damaged == "palette" ? "models/palette.model:1" : "models/" + wheel + ".model:1"))
            << damaged;
    }
}

} // namespace
