/*
 * Builds the trails a vehicle can show from one constant table. AddTrails gives the holder an
 * inactive child per table row, each carrying a Trail component that keeps only its row and the
 * tail position. When a child is first activated, Awake reads the row, puts a ribbon on the child
 * itself and adds particles to it at the tail. The caller receives the nodes in table order and
 * shows a trail by activating its node.
 */
#include "scene/zoomjam/Trails.h"

#include "engine/render/effects/TrailRenderer.h"
#include "scene/zoomjam/BoardPieces.h"

namespace Vorn::Board {
namespace {

// The ribbon fields feed the TrailRenderer and the rest feed the particles. Rows are initialised
// by position, so adding or reordering a field means changing every row of the table.
struct TrailLook {
    const char* name;
    const char* ribbon;
    Color ribbonColor;
    float ribbonWidth;
    float ribbonEndWidth;
    const char* particle;
    std::array<uint32_t, 3> particleColors;
    float particleSize;
    float growth;
    float spin;
};

// clang-format off
constexpr TrailLook TRAILS_OF_THE_SHOP[] = {
    {"Smoke",     "board/ribbon_tyres",   Color::Hex(0x1b2540, .3f),  .7f,  1,   "board/puff",      {0xffffff, 0xffffff, 0xe9eef7}, .36f, 1.8f, 90},
    {"Rainbow",   "board/ribbon_rainbow", Color::Hex(0xffffff),       .68f, 1,   "board/sparkle",   {0xffffff, 0xffffff, 0xfff3b0}, .3f,  .4f,  0},
    {"Stars",     "board/ribbon_soft",    Color::Hex(0xffe680, .7f),  .7f,  .3f, "board/star",      {0xffc531, 0xffe066, 0xfff7e6}, .4f,  .5f,  300},
    {"Flames",    "board/ribbon_soft",    Color::Hex(0xff8a24),       .9f,  .2f, "board/flame",     {0xffffff, 0xffe0c0, 0xffb0a0}, .46f, .3f,  0},
    {"Hearts",    "board/ribbon_soft",    Color::Hex(0xff9ec4, .7f),  .7f,  .4f, "board/heart",     {0xff5c8a, 0xff8fb8, 0xf9634f}, .32f, 1.3f, 0},
    {"Bubbles",   "board/ribbon_soft",    Color::Hex(0x5cc8f2, .6f),  .8f,  .6f, "board/bubble",    {0xffffff, 0xc9f0ff, 0xe8d9ff}, .3f,  1.7f, 0},
    {"Leaves",    "board/ribbon_tyres",   Color::Hex(0x7fd65c, .7f),  .7f,  1,   "board/leaf",      {0x6fd14f, 0xb5e04a, 0xff9436}, .34f, .9f,  420},
    {"Snow",      "board/ribbon_soft",    Color::Hex(0xdcf3ff, .85f), .9f,  .9f, "board/snowflake", {0xffffff, 0xbfe8ff, 0x8fd4ff}, .38f, .8f,  200},
    {"Notes",     "board/ribbon_tyres",   Color::Hex(0xc3a4ff, .8f),  .45f, 1,   "board/note",      {0xb48cff, 0x3de0d8, 0xffc531}, .36f, 1.1f, 0},
    {"Lightning", "board/ribbon_zigzag",  Color::Hex(0xffffff),       .8f,  .8f, "board/bolt",      {0xffe14d, 0xffe14d, 0x9fe3ff}, .26f, .5f,  60},
};
// clang-format on

/// Makes its ribbon and particles when it is first switched on: a board has every trail on every vehicle, and shows
/// one.
class Trail : public Component {
public:
    Trail(const TrailLook& look, Vec3 tail) : m_Look(look), m_Tail(tail) {}

private:
    void Awake() override {
        auto& ribbon = GetNode().Add<TrailRenderer>();
        ribbon.sprite = m_Look.ribbon;
        ribbon.color = m_Look.ribbonColor;
        ribbon.width = m_Look.ribbonWidth;
        ribbon.endWidth = m_Look.ribbonEndWidth;
        ribbon.seconds = 0.55f;
        ribbon.order = TRAILS;

        // Unpacking by count ties this to exactly three colours: another array size would no
        // longer compile.
        const auto [first, second, third] = m_Look.particleColors;
        // The row's particleSize scales one common range: 0.36 for Smoke gives sizes from 0.252 to
        // 0.396.
        AddParticles(GetNode(), "particles",
                     {.sprite = m_Look.particle,
                      .perUnit = 3.2f,
                      .life = {0.35f, 0.6f},
                      .size = Vec2(0.7f, 1.1f) * m_Look.particleSize,
                      .growth = m_Look.growth,
                      .area = {0.22f, 0.1f, 0},
                      .velocity = Above(0.7f),
                      .scatter = {0.9f, 0.5f, 0},
                      .drag = 2,
                      .spin = m_Look.spin,
                      .colors = {Color::Hex(first), Color::Hex(second), Color::Hex(third)}},
                     m_Tail + Above(0.1f))
            .order = TRAILS;
    }

    const TrailLook& m_Look;
    Vec3 m_Tail;
};

} // namespace

std::vector<Ref<Node>> AddTrails(Node& holder, Vec3 tail) {
    std::vector<Ref<Node>> trails;
    // The loop variable must refer to the table's own row, because Trail keeps a reference to it
    // and a copy would be gone after the iteration. Row order is also index order in the result:
    // Smoke is 0 and Lightning is 9.
    for (const TrailLook& look : TRAILS_OF_THE_SHOP)
        trails.emplace_back(holder.AddChild(look.name, false).Add<Trail>(look, tail).GetNode());
    return trails;
}

} // namespace Vorn::Board
