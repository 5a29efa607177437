/*
 * Renders models to PNG files, either as the single pictures listed in pictures.txt or as one
 * contact sheet. Run chooses between Bake and DrawSheet, which both load through a ModelLibrary,
 * flatten the model to a mesh, draw it with a ModelPicture and hand the pixels to Save. Errors
 * travel as exceptions to main, which prints them and returns 1, as it does after the usage.
 */
#include "engine/render/model/ModelBuilder.h"
#include "engine/render/model/ModelPicture.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <set>
#include <stb/stb_image_write.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* USAGE = R"(usage: model_pictures bake MODEL_FOLDER OUTPUT_FOLDER
       model_pictures sheet MODEL_FOLDER OUTPUT.png [NAME_PREFIX [YAW PITCH]]
)";

constexpr int CELL = 300, COLUMNS = 6;

// Divides the colours by their alpha before writing, since PNG stores them unmultiplied. `i | 3`
// is the index of the pixel's alpha byte, which itself is left alone; a colour of 64 at alpha 128
// becomes 127. Pixels with alpha 0 are skipped, as they would divide by zero.
void Save(const fs::path& file, Vec2i size, std::vector<uint8_t> pixels) {
    for (size_t i = 0; i < pixels.size(); ++i)
        if (const int alpha = pixels[i | 3]; i % 4 != 3 && alpha > 0)
            pixels[i] = uint8_t(std::min(pixels[i] * 255 / alpha, 255));
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, pixels.data(), 0))
        throw std::runtime_error(file.string() + ": cannot be written");
}

void Bake(const fs::path& folder, const fs::path& output) {
    ModelLibrary library = ModelLibrary::InFolder(folder);
    library.fineness = 2;
    std::ifstream list(folder / "pictures.txt");
    const std::string text(std::istreambuf_iterator<char>(list), {});
    fs::create_directories(output);
    for (const ModelStatement& line : ModelStatement::Parse(text, "pictures.txt")) {
        const auto& [name, n] = line.Subject();
        // The count is tested first, so that n[0] and n[1] exist when the size is held to 1 to
        // 2048.
        if (n.size() != 4 || std::min(n[0], n[1]) < 1 || std::max(n[0], n[1]) > 2048)
            line.Fail("expected NAME MODEL WIDTH HEIGHT YAW PITCH");
        const Model& model = library.Load(name);
        const MaterialSlots materials = ModelBuilder(library, library.SharedPalette()).Repaint(line, model.materials);
        const ModelPicture picture{Vec2i(n[0], n[1]), n[2], n[3], materials};
        Save(output / (line.Verb() + ".png"), picture.size, picture.Draw(model.Flatten()));
    }
}

std::set<std::string> FindModels(const fs::path& folder, std::string_view prefix) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // The subfolder stays in the name, so a prefix can select one, and only the palette at the
        // top level is left out.
        const std::string name = entry.path().lexically_relative(folder).replace_extension();
        if (entry.path().extension() == ".model" && name != "palette" && name.starts_with(prefix))
            names.insert(name);
    }
    return names;
}

void DrawSheet(const fs::path& folder, const fs::path& output, std::string_view prefix, ModelPicture picture) {
    ModelLibrary library = ModelLibrary::InFolder(folder);
    const std::set<std::string> names = FindModels(folder, prefix);
    // Rounds the rows up: 13 models take 3 rows of 6, and none still takes one, so the image is
    // never empty.
    const Vec2i size = CELL * Vec2i(COLUMNS, std::max<int>((names.size() + COLUMNS - 1) / COLUMNS, 1));
    std::vector<uint8_t> sheet(size.x * size.y * 4);
    for (int cell = 0; const std::string& name : names) {
        const Model& model = library.Load(name);
        const Mesh mesh = model.Flatten();
        fmt::print("{}: {} triangles\n", name, mesh.indices.size() / 3);
        picture.materials = model.materials;
        const std::vector<uint8_t> pixels = picture.Draw(mesh);
        // Cells fill row by row: cell 8 starts 600 pixels across and 300 down.
        for (int row = 0; row < CELL; ++row)
            std::copy_n(&pixels[row * CELL * 4], CELL * 4,
                        &sheet[((cell / COLUMNS * CELL + row) * size.x + cell % COLUMNS * CELL) * 4]);
        ++cell;
    }
    Save(output, size, std::move(sheet));
}

/// False when the arguments fit no command.
bool Run(const std::vector<std::string>& words) {
    if (words.size() == 3 && words[0] == "bake") {
        Bake(words[1], words[2]);
    } else if (words.size() >= 3 && words[0] == "sheet") {
        ModelPicture picture{.size = {CELL, CELL}};
        // The angles count only as a pair; text that is not a number makes stof throw.
        if (words.size() > 5) {
            picture.yaw = std::stof(words[4]);
            picture.pitch = std::stof(words[5]);
        }
        DrawSheet(words[1], words[2], words.size() > 3 ? words[3] : "", picture);
    } else {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (Run({argv + 1, argv + argc}))
            return 0;
        fmt::print(stderr, "{}", USAGE);
    } catch (const std::exception& error) {
        fmt::print(stderr, "model_pictures: {}\n", error.what());
    }
    return 1;
}
