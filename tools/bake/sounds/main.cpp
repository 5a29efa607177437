/*
 * Bakes one recipe into a wave file: reads the voices and the recipe into the same Recipe, renders
 * it and writes a header followed by the samples. Any failure is printed and gives exit code 1.
 */
#include "Synth.h"

#include "engine/audio/WaveHeader.h"

#include <cstdio>
#include <fstream>

namespace {

void WriteWave(const std::filesystem::path& file, const std::vector<int16_t>& samples) {
    const Engine::WaveHeader header(2, Bake::SAMPLE_RATE, static_cast<uint32_t>(samples.size() * sizeof(int16_t)));
    // A bare file name has no parent folder until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(&header), sizeof header);
    stream.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
    if (!stream.flush())
        throw std::runtime_error(file.string() + ": cannot be written");
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4)
            throw std::runtime_error("usage: bake_sound VOICES RECIPE CLIP");
        Bake::Recipe recipe;
        // The voices come first because scores look them up while being read.
        recipe.Read(argv[1]);
        recipe.Read(argv[2]);
        WriteWave(argv[3], Bake::Render(recipe));
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "%s\n", problem.what());
        return 1;
    }
}
