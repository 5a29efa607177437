/*
 * Turns the parsed statements of a model into a Model, one after another. Run checks a statement's
 * options and then either changes the builder's state (palette, layer, materials, whether to
 * trim), adds a part, or makes a mesh that Place copies to each placement in the model's mesh.
 * Statements see the state left by those before them, so a colour must be defined before it is
 * used. Groups run on the same builder and parts on a copy of it. Build trims and measures the
 * mesh once its statements have run.
 */
#include "engine/render/model/ModelBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "engine/render/model/MeshTrimming.h"

namespace Engine {
namespace {

constexpr size_t MOST_VERTICES = 100000;
constexpr std::string_view PLAIN_OPTIONS[] = {"at",    "turn",  "scale", "repeat", "around", "round",
                                              "bevel", "sides", "sweep", "taper",  "lean",   "shade",
                                              "gloss", "glow",  "flat",  "apart",  "slant",  "shadowless"};
constexpr std::string_view WORD_OPTIONS[] = {"mirror", "fade", "in", "and"};

void CheckOptions(const ModelStatement& statement) {
    std::set<std::string_view> seen;
    for (size_t i = statement.Verb() == "group" ? 1 : 2; i < statement.clauses.size(); ++i) {
        const std::string& word = statement.clauses[i].word;
        if (!seen.insert(word).second)
            statement.Fail(fmt::format("'{}' is given twice", word));
        // These take the next word as their value. It is skipped, so a colour that shares its name
        // with an option passes.
        if (std::ranges::count(WORD_OPTIONS, word))
            ++i;
        else if (!std::ranges::count(PLAIN_OPTIONS, word))
            statement.Fail(fmt::format("unknown option '{}'", word));
    }
}

std::vector<Vec2> Points(const ModelStatement& statement, size_t skipped, size_t least) {
    const std::vector<float>& numbers = statement.Subject().numbers;
    // The size is checked first, since the subtraction would wrap round on too few numbers. A
    // prism skips 1 and needs 3 pairs, so 7 numbers pass and 8 do not.
    if (numbers.size() < skipped + least * 2 || numbers.size() > 400 || (numbers.size() - skipped) % 2)
        statement.Fail(fmt::format("'{}' needs {} or more pairs of numbers", statement.Verb(), least));
    std::vector<Vec2> points;
    for (size_t i = skipped; i < numbers.size(); i += 2)
        points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

/// A side view of (z, y) points, as wide as the first number.
Surface Profile(const ModelStatement& statement) {
    const std::vector<Vec2> outline = Points(statement, 1, 3);
    const float width = statement.Subject().numbers[0];
    Surface surface = Surface::Prism(outline, width, 0);
    // Stands the prism on its side and centres it: a width of 2 runs from x = -1 to 1. The axes
    // are cycled, not swapped, so the triangles keep their winding.
    for (Vec3& point : surface.points)
        point = {point.y - width / 2, point.z, point.x};
    return surface;
}

Surface ShapeSurface(const ModelStatement& statement, int fineness) {
    const std::string& verb = statement.Verb();
    const std::vector<float>& n = statement.Subject().numbers;
    const auto expect = [&](size_t count) {
        // The count goes first because n[0] may not exist. The second number may be 0, as in a box
        // of 1 0 1.
        if (n.size() != count || n[0] <= 0 || std::ranges::min(n) < 0 || (count == 3 && n[2] <= 0))
            statement.Fail(fmt::format("'{}' takes {} positive number(s)", verb, count));
    };
    // A flat shape shows its facets, so it gets just the sides it asks for; with a fineness of 3,
    // 8 sides otherwise become 24.
    const int sides = statement.Count("sides", 10, 2, 96) * (statement.Has("flat") ? 1 : fineness);
    const float bevel = statement.Number("bevel", 0);
    if (verb == "box")
        return expect(3), Surface::Box({n[0], n[1], n[2]}, statement.Number("round", 0), bevel);
    if (verb == "cylinder")
        return expect(2), Surface::Cylinder(n[0], n[1], bevel, std::max(sides, 3));
    if (verb == "cone")
        return expect(2), Surface::Lathe(std::array{Vec2(0), Vec2(n[0], 0), Vec2(0, n[1])}, sides);
    if (verb == "sphere")
        return expect(1), Surface::Sphere(n[0], sides);
    if (verb == "lathe")
        return Surface::Lathe(Points(statement, 0, 2), sides, statement.Number("sweep", 360));
    if (verb == "profile")
        return Profile(statement);
    if (verb != "prism")
        statement.Fail(fmt::format("unknown statement '{}'", verb));
    std::vector<Vec2> outline = Points(statement, 1, 3);
    return Surface::Prism(std::move(outline), n[0], bevel);
}

void ReadPose(const ModelStatement& statement, Model& model) {
    model.position = statement.Triple("at", 0);
    model.rotation = Euler(statement.Triple("turn", 0));
    model.scale = statement.Triple("scale", 1);
    // Append inverts the matrix for the normals, which a scale of 0 would make impossible.
    if (model.scale.x * model.scale.y * model.scale.z == 0)
        statement.Fail("a scale cannot be 0");
}

/// Where the copies of a statement's mesh go: its pose, then `slant`, `repeat`, then `around`, then `mirror`.
std::vector<Mat4> Placements(const ModelStatement& statement) {
    Model pose;
    ReadPose(statement, pose);
    Mat4 slant(1);
    // Shears z by height: with 0.5, a point at y = 2 moves 1 along z.
    slant[1].z = statement.Number("slant", 0);
    std::vector<Mat4> placements{slant * pose.LocalMatrix()};
    const auto multiply = [&](int copies, const Mat4& step) {
        const size_t count = placements.size();
        // The list grows as it is read, so each round applies the step to the round before: one
        // placement P and 3 copies give P, step * P, step * step * P.
        for (size_t i = 0; i < count * (copies - 1); ++i)
            placements.push_back(step * placements[i]);
    };
    if (const auto repeat = statement.Numbers("repeat", 4); !repeat.empty()) {
        if (repeat[0] < 1 || repeat[0] > 64)
            statement.Fail("'repeat' runs from 1 to 64");
        multiply(int(repeat[0]), glm::translate(Mat4(1), {repeat[1], repeat[2], repeat[3]}));
    }
    const int around = statement.Count("around", 1, 1, 64);
    // The step is applied after the pose, so it turns about the vertical axis of the mesh being
    // built, not the piece's own: 4 copies stand 90 degrees apart.
    multiply(around, glm::mat4_cast(Euler({0, 360.f / around, 0})));
    const std::string axes = statement.Word("mirror").value_or("");
    if (!axes.empty() && axes != "x" && axes != "z" && axes != "xz")
        statement.Fail("'mirror' takes x, z or xz");
    for (char axis : axes)
        multiply(2, glm::scale(Mat4(1), axis == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1)));
    return placements;
}

/// While a mesh is built, its first hull gathers the shadow of everything that is not set apart.
void Place(const ModelStatement& statement, Mesh piece, Mesh& mesh) {
    if (statement.Has("shadowless"))
        piece.shadowHulls.clear();
    // Hull 0 must exist before the first piece, or that piece's own hull would be taken for it,
    // merged into itself and erased. If it stays empty, SimplifyShadowHulls drops it.
    mesh.shadowHulls.resize(std::max<size_t>(mesh.shadowHulls.size(), 1));
    for (const Mat4& placement : Placements(statement)) {
        if (mesh.vertices.size() + piece.vertices.size() > MOST_VERTICES)
            statement.Fail("the model has too many vertices");
        const size_t added = mesh.shadowHulls.size();
        mesh.Append(piece, placement);
        if (statement.Has("apart") || added == mesh.shadowHulls.size())
            continue;
        // Only the first new hull is merged. Any after it, such as those set apart inside a group,
        // stay on their own.
        auto& shared = mesh.shadowHulls[0];
        shared.insert(shared.end(), mesh.shadowHulls[added].begin(), mesh.shadowHulls[added].end());
        mesh.shadowHulls.erase(mesh.shadowHulls.begin() + added);
    }
}

} // namespace

Model ModelBuilder::Build(const std::vector<ModelStatement>& statements) {
    Model model;
    for (const ModelStatement& statement : statements)
        Run(statement, model);
    model.materials = m_Materials;
    Mesh& mesh = *model.mesh;
    mesh.layer = m_Layer;
    if (m_Layer == Mesh::Layer::Ground)
        mesh.shadowHulls.clear();
    // Trimming needs the solids, so it comes before they are cleared, and the bounds come last
    // because trimming drops vertices.
    if (!m_Solid)
        RemoveHiddenTriangles(mesh);
    mesh.solids.clear();
    SimplifyShadowHulls(mesh);
    mesh.UpdateBounds();
    return model;
}

void ModelBuilder::Run(const ModelStatement& statement, Model& model) {
    const std::string& verb = statement.Verb();
    if (!statement.block.empty() && verb != "part" && verb != "group")
        statement.Fail(fmt::format("'{}' takes no block", verb));
    CheckOptions(statement);
    if (verb == "colour")
        DefineColour(statement);
    else if (verb == "ground")
        m_Layer = Mesh::Layer::Ground;
    else if (verb == "solid")
        m_Solid = true;
    else if (verb == "wear")
        m_Materials = Repaint(statement, m_Materials);
    else if (verb == "part")
        model.parts.push_back(BuildPart(statement));
    else if (verb == "group")
        Place(statement, BuildGroup(statement), *model.mesh);
    else if (verb == "use")
        Place(statement, BuildUse(statement), *model.mesh);
    else
        Place(statement, BuildShape(statement), *model.mesh);
}

Model ModelBuilder::BuildPart(const ModelStatement& statement) {
    // The copy starts with the colours known so far, while those defined in the block stay inside
    // it.
    Model part = ModelBuilder(*this).Build(statement.block);
    part.name = statement.Subject().word;
    ReadPose(statement, part);
    return part;
}

Mesh ModelBuilder::BuildGroup(const ModelStatement& statement) {
    Model group;
    // Runs the statements without Build, so the solids and hulls stay for the outer Build, whose
    // trimming also tests the group against its neighbours.
    for (const ModelStatement& inner : statement.block)
        Run(inner, group);
    if (!group.parts.empty())
        statement.Fail("a group cannot hold a part");
    return std::move(*group.mesh);
}

Mesh ModelBuilder::BuildUse(const ModelStatement& statement) {
    const Model& used = m_Library.Load(statement.Subject().word);
    if (!statement.Has("in"))
        return used.Flatten();
    const MaterialSlots materials = Repaint(statement, used.materials);
    Mesh painted;
    // Baking fixes the new colours in the vertices, so the materials of the outer model no longer
    // change them. A slot left unnamed takes the used model's own material.
    painted.Append(used.Flatten(), Mat4(1), &materials);
    return painted;
}

Mesh ModelBuilder::BuildShape(const ModelStatement& statement) const {
    Surface surface = ShapeSurface(statement, m_Library.fineness);
    surface.Deform(statement.Pair("taper", 1), statement.Pair("lean", 0));
    // Cover normalises these normals, which has no meaning at length 0. The negated test also
    // drops a normal that is not a number.
    std::erase_if(surface.triangles, [&](auto triangle) { return !(glm::length(surface.Normal(triangle)) > 1e-9f); });

    const auto finish = [&](const std::string& name, float shade) {
        Finish result = Colour(statement, name).Shaded(shade);
        result.gloss = statement.Number("gloss", result.gloss);
        result.glow = statement.Number("glow", result.glow);
        return result;
    };
    const std::string& bottom = statement.Subject().word;
    const Vec2 shade = statement.Pair("shade", 1);
    // Normals blend between faces that turn by less than this: the 36 degrees of a 10-sided
    // cylinder look round, the 90 of a box stay sharp.
    const float creaseAngle = statement.Has("flat") ? 2 : statement.Verb() == "sphere" ? 120 : 55;
    const Finish top = finish(statement.Word("fade").value_or(bottom), shade.y);
    Mesh mesh = finish(bottom, shade.x).Cover(surface, top, creaseAngle);
    if (statement.Verb() != "lathe" && std::ranges::count(surface.RelativeHeights(), 1.f) > 0 &&
        !surface.points.empty()) {
        Solid& solid = mesh.solids.emplace_back(Solid{surface.Planes(), surface.points[0], surface.points[0]});
        for (Vec3 point : surface.points) {
            solid.boxMin = glm::min(solid.boxMin, point);
            solid.boxMax = glm::max(solid.boxMax, point);
        }
    }
    mesh.shadowHulls.push_back(std::move(surface.points));
    return mesh;
}

void ModelBuilder::DefineColour(const ModelStatement& statement) {
    const auto value = statement.Word("in");
    if (statement.Verb() != "colour" || !value)
        statement.Fail("expected 'colour NAME in COLOUR'");
    Finish finish = Colour(statement, *value).Shaded(statement.Number("shade", 1));
    finish.gloss = statement.Number("gloss", finish.gloss);
    finish.glow = statement.Number("glow", finish.glow);
    // Stored after the lookup, so a colour may be redefined from itself; shapes already built keep
    // the old one.
    m_Palette[statement.Subject().word] = finish;
}

Finish ModelBuilder::Colour(const ModelStatement& statement, const std::string& name) const {
    if (const auto found = m_Palette.find(name); found != m_Palette.end())
        return found->second;
    unsigned rgb = 0;
    // All six digits must be read: in #12g456 the parse stops at g and the name fails.
    if (name.size() != 7 || name[0] != '#' || std::from_chars(&name[1], &name[7], rgb, 16).ptr != &name[7])
        statement.Fail(fmt::format("unknown colour '{}'", name));
    return {Vec3(rgb >> 16, rgb >> 8 & 255, rgb & 255) / 255.f};
}

MaterialSlots ModelBuilder::Repaint(const ModelStatement& statement, MaterialSlots materials) const {
    // 'wear' names slot 0 by its subject and 'use' by 'in'; 'and' names slot 1. An unnamed slot
    // keeps what it had.
    const std::optional<std::string> names[] = {
        statement.Verb() == "wear" ? statement.Subject().word : statement.Word("in"), statement.Word("and")};
    for (size_t slot = 0; slot < materials.size(); ++slot)
        if (names[slot]) {
            const Finish finish = Colour(statement, *names[slot]);
            materials[slot] = {{finish.color.x, finish.color.y, finish.color.z, 1}, finish.glow};
        }
    return materials;
}

} // namespace Engine
