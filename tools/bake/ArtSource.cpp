/*
 * Reads one picture's size, border and fingerprint when it is constructed, and draws its pixels
 * only when Rasterise is called. An SVG's size comes from its root element and a PNG's from its
 * header; either way the constructor rejects what is empty or too large for a page. Drawn SVGs are
 * kept in the cache under the fingerprint of their contents, so an unchanged file is not drawn
 * again.
 */
#include "ArtSource.h"

#include "Files.h"
#include "engine/render/atlas/BakedFormat.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#include <stb/stb_image.h>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <sstream>

namespace Bake {
namespace {

/// Leaves room for the margins on the largest page.
constexpr int LONGEST_SIDE = Engine::Baked::MAX_PAGE_SIDE - 16;

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), reason));
}

/// The text of the root element from the value of the attribute on, ready for reading numbers.
std::istringstream Attribute(const std::string& root, const std::string& name) {
    for (size_t at = root.find(name + '='); at != std::string::npos; at = root.find(name + '=', at + 1)) {
        // The character before must be a space, or "width" would also match inside
        // "stroke-width=". The text starts with "<svg", so there is always one before a match. The
        // 2 skips the equals sign and the opening quote.
        if (std::isspace(static_cast<unsigned char>(root[at - 1])))
            return std::istringstream(root.substr(std::min(at + name.size() + 2, root.size())));
    }
    // Reading from an empty stream leaves the target as it was, so a missing data-scale stays 1, a
    // missing data-slice stays all zeros, and a missing width stays 0 for the constructor to
    // reject.
    return {};
}

bool Run(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    // The argument list must end with a null pointer. The others point into the strings of words,
    // which therefore has to outlive the call.
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

ArtSource::ArtSource(const std::filesystem::path& file, std::string name) : file(file), name(std::move(name)) {
    const std::string text = ReadFile(file);
    fingerprint = Fingerprint(text);
    // The atlas index separates its fields with spaces, so a name with one would shift the fields
    // after it.
    if (this->name.find(' ') != std::string::npos)
        Fail(file, "has a space in its name");
    if (file.extension() == ".svg") {
        ReadSvgRoot(text);
    } else if (stbi_info(file.c_str(), &pixelWidth, &pixelHeight, nullptr)) {
        width = static_cast<float>(pixelWidth);
        height = static_cast<float>(pixelHeight);
    }
    // Also catches a file that stbi_info could not read, since its pixel sizes are still 0.
    if (std::min(pixelWidth, pixelHeight) < 1 || std::max(pixelWidth, pixelHeight) > LONGEST_SIDE)
        Fail(file, fmt::format("needs a width and a height of 1 to {} pixels", LONGEST_SIDE));
}

void ArtSource::ReadSvgRoot(const std::string& text) {
    const size_t start = text.find("<svg");
    if (start == std::string::npos)
        Fail(file, "has no <svg> element");

    const std::string root = text.substr(start, text.find('>', start) - start);
    float scale = 1;
    Attribute(root, "width") >> width;
    Attribute(root, "height") >> height;
    Attribute(root, "data-scale") >> scale;
    Attribute(root, "data-slice") >> slice[0] >> slice[1] >> slice[2] >> slice[3];

    // The order is left, top, right, bottom, so 0 and 2 share the width and 1 and 3 the height.
    if (slice[0] + slice[2] > width || slice[1] + slice[3] > height)
        Fail(file, "has a data-slice border wider than itself");
    pixelWidth = static_cast<int>(std::lround(width * scale));
    pixelHeight = static_cast<int>(std::lround(height * scale));
}

Bitmap ArtSource::Rasterise(const std::filesystem::path& cache) const {
    const std::filesystem::path picture = file.extension() == ".png" ? file : cache / (fingerprint + ".png");
    if (!std::filesystem::exists(picture)) {
        // Drawn under another name and renamed once complete, so an interrupted run leaves no
        // half-written picture that the check above would accept.
        const std::string draft = DraftOf(picture);
        if (!Run({"rsvg-convert", "-w", std::to_string(pixelWidth), "-h", std::to_string(pixelHeight), "-o", draft,
                  file.string()}))
            Fail(file, "rsvg-convert could not draw it");
        std::filesystem::rename(draft, picture);
    }

    int readWidth = 0, readHeight = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(picture.c_str(), &readWidth, &readHeight, &channels, 4), stbi_image_free);
    if (!pixels || readWidth != pixelWidth || readHeight != pixelHeight)
        Fail(picture, "is damaged; delete it");

    // Premultiplied, so that filtering does not drag the black of clear pixels into the edges.
    Bitmap bitmap(pixelWidth, pixelHeight, 4);
    for (size_t i = 0; i < bitmap.bytes.size(); i += 4) {
        const stbi_uc* pixel = pixels.get() + i;
        // Adding 127 rounds to the nearest value: a colour of 200 at alpha 128 gives (25600 + 127)
        // / 255 = 100.
        for (size_t c = 0; c < 3; ++c)
            bitmap.bytes[i + c] = (pixel[c] * pixel[3] + 127) / 255;
        bitmap.bytes[i + 3] = pixel[3];
    }
    return bitmap;
}

} // namespace Bake
