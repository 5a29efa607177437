/*
 * Checks the conversion between described structs and JSON text in its two manners. Stored data is
 * read leniently: unknown names are skipped, lists and maps are merged into the defaults, and
 * unusable text gives nothing at all. Configuration is read strictly, with short forms, replaced
 * defaults and errors that name the file and field. Van, with nested Wheel, Point and Paint,
 * covers the kinds of field; the last tests look at the parser and at writing a single member.
 */
#include "engine/base/Json.h"

#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// The values are 0, 4 and 5, so a number such as 2 lies within the range and still names nothing.
NAMED_ENUM(Fuel, Petrol, Diesel = 4, Electric);

struct Point {
    float x = 0, y = 0;
};

struct Paint {
    float r = 0, g = 0, b = 0, a = 1;
};

struct Wheel {
    int size = 15;
    bool isSpare = false;

    // In configuration a missing size is an error, while isSpare may be left out. The rule on size
    // is reported under the field's own path, such as wheels[0].size.
    void Describe(Fields& fields) {
        FIELDS(fields, size);
        OPTIONAL_FIELDS(fields, isSpare);
        fields.Require(size > 0, "size", "must be positive");
    }
};

// stops and accepts are not empty by default, which tells merging from replacing. load is not a
// field itself and is reached only through the properties: IsLoaded can only be read, and Load
// caps what is written at 9.
struct Van {
    int64_t mileage = 0;
    float speed = 0.1f;
    std::optional<std::string> owner;
    Fuel fuel = Fuel::Electric;
    std::vector<Wheel> wheels;
    std::vector<int> stops = {1};
    std::map<Fuel, bool> accepts = {{Fuel::Petrol, true}};
    std::set<int> zones;
    Point position;
    Paint paint;
    int load = 0;

    void Describe(Fields& fields) {
        OPTIONAL_FIELDS(fields, mileage, speed, owner, fuel, wheels, stops, accepts, zones, position, paint);
        fields.AddProperty("IsLoaded", [this] { return load > 0; });
        fields.AddProperty(
            "Load", [this] { return load; }, [this](int value) { load = std::min(value, 9); });
    }
};

TEST(Json, WritesFieldsThenPropertiesAndReadsThemBack) {
    Van van;
    // Above 2^53 and odd, so it would lose its last digits if it passed through a double.
    van.mileage = 638000000000000001;
    van.wheels = {{17, true}};
    van.stops.clear();
    van.zones = {3, 2};
    van.load = 4;
    const std::string text = ToJson(van);
    EXPECT_EQ(text, R"({"mileage":638000000000000001,"speed":0.1,"owner":null,"fuel":5,)"
                    R"("wheels":[{"size":17,"isSpare":true}],"stops":[],"accepts":{"Petrol":true},"zones":[2,3],)"
                    R"("position":{"x":0.0,"y":0.0},"paint":{"r":0.0,"g":0.0,"b":0.0,"a":1.0},)"
                    R"("IsLoaded":true,"Load":4})");
    Van copy;
    // Reading adds to a list, so the default 1 would otherwise remain and the texts would differ.
    copy.stops.clear();
    ReadJson(text, copy);
    EXPECT_EQ(ToJson(copy), text);
}

TEST(Json, StoredDataMergesIntoDefaults) {
    // later is unknown and IsLoaded has no setter, so both are skipped. The stored 2 is added
    // after the default 1, and the 50 is cut to 9 by the setter of Load.
    const auto van = FromJson<Van>(R"({"later":[1],"stops":[2],"accepts":{"Diesel":false},"IsLoaded":0,"Load":50})");
    ASSERT_TRUE(van);
    EXPECT_EQ(van->stops, (std::vector{1, 2}));
    EXPECT_EQ(van->accepts, (std::map<Fuel, bool>{{Fuel::Petrol, true}, {Fuel::Diesel, false}}));
    EXPECT_EQ(van->load, 9);
    EXPECT_EQ(van->speed, 0.1f);
}

TEST(Json, UnreadableTextGivesNothing) {
    // The 100,000 levels stand under a name that Van does not have, yet the depth must still be
    // refused without exhausting the stack.
    const std::string deep = R"({"later":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"a":1})";
    // Besides broken text, these are values that do not fit: 1e300 for a float, 3000000000 and 1.5
    // for an int, 1e19 for an int64_t and a name that Fuel lacks.
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[]", "{", R"({"speed":"fast"})", R"({"speed":1e300})", R"({"stops":[3000000000]})",
             R"({"stops":[1.5]})", R"({"mileage":1e19})", R"({"accepts":{"Coal":true}})", deep})
        EXPECT_FALSE(FromJson<Van>(text)) << text.substr(0, 40);
}

TEST(Json, ConfigurationUsesShortFormsAndReplacesDefaults) {
    Van van;
    // Short forms: an enum by name, a point as a list and a colour as hex digits. In the colour 33
    // is 51 / 255 = 0.2 and 80 is 128 / 255. The list [7] replaces the default instead of joining
    // it.
    ReadConfigJson(R"({"fuel":"Diesel","stops":[7],"position":[1,2],"paint":"#ff003380"})", "van.json", van);
    EXPECT_EQ(van.fuel, Fuel::Diesel);
    EXPECT_EQ(van.stops, std::vector{7});
    EXPECT_EQ(van.position.y, 2);
    EXPECT_FLOAT_EQ(van.paint.b, 0.2f);
    EXPECT_FLOAT_EQ(van.paint.a, 128 / 255.0f);
}

TEST(Json, ConfigurationErrorsNameFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sped":1})", "van.json: sped: unknown field"},
        {R"({"wheels":[{"size":1},{}]})", "van.json: wheels[1].size: missing"},
        {R"({"wheels":[{"size":0}]})", "van.json: wheels[0].size: must be positive"},
        {R"({"fuel":2})", "van.json: fuel: expected one of the named values"},
        {R"({"position":[1]})", "van.json: position: expected 2 numbers"},
        {R"({"stops":null})", "van.json: stops: expected a list"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Van van;
            ReadConfigJson(text, "van.json", van);
            ADD_FAILURE() << text;
        } catch (const JsonError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(Json, ParsingKeepsMemberOrderAndTheLastOfTwinMembers) {
    // The second b takes the place of the first, so it stays in front of a but has the later
    // value.
    EXPECT_EQ(ParseJson(R"({"b":1,"a":[{"y":2,"x":{}}],"b":{"c":3},"d":null})").dump(),
              R"({"b":{"c":3},"a":[{"y":2,"x":{}}],"d":null})");
    // Past the size where members are found by name rather than one by one.
    std::string text = "{";
    // Members 70000 to 99999 repeat the names m0 to m29999. So m29999 ends with 99999, while
    // m30000 occurs once and keeps 30000.
    for (int member = 0; member < 100000; ++member)
        text += fmt::format(R"("m{}":{},)", member % 70000, member);
    // Turns the comma after the last member into the closing brace.
    text.back() = '}';
    const Json tree = ParseJson(text);
    ASSERT_EQ(tree.size(), 70000u);
    EXPECT_EQ(tree.begin().key(), "m0");
    EXPECT_EQ(tree.begin().value(), 70000);
    EXPECT_EQ(tree.get_ref<const Json::object_t&>().back().first, "m69999");
    EXPECT_EQ(tree.at("m29999"), 99999);
    EXPECT_EQ(tree.at("m30000"), 30000);
}

TEST(Json, ParsingRefusesBrokenAndDeepTexts) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "unexpected end of input"},
        {R"({"a":1,})", "syntax error"},
        {"[1] 2", "expected end of input"},
        {"1e999", "number overflow"},
        {std::string(66, '[') + std::string(66, ']'), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseJson(text);
            ADD_FAILURE() << text;
        } catch (const JsonError& error) {
            EXPECT_NE(std::string_view(error.what()).find(message), std::string_view::npos) << error.what();
            // The JSON library starts its messages with a tag in brackets, which must not reach
            // the reader.
            EXPECT_FALSE(std::string_view(error.what()).starts_with("[json")) << error.what();
        }
    }
    // 64 levels are still accepted: 64 + 1 + 64 characters make 129.
    EXPECT_EQ(ParseJson(std::string(64, '[') + "1" + std::string(64, ']')).dump().size(), 129u);
}

TEST(Json, WriteMemberReplacesAListAndRefusesUnknownNames) {
    Van van;
    WriteMember(van, "stops", "[5]");
    EXPECT_EQ(van.stops, std::vector{5});
    // ToJson writes IsLoaded, but it is a property without a setter, so writing to it is an error
    // here and not skipped as in stored data.
    EXPECT_THROW(WriteMember(van, "IsLoaded", "true"), JsonError);
}

} // namespace
} // namespace Engine
