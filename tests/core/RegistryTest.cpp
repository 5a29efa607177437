/*
 * Checks how shared objects are found: plain records are made on first use, while scene objects
 * must exist and are found only as long as they live. The caches of a behaviour keep what they
 * first answered, even when that was nothing.
 */
#include "core/config/GameConfig.h"
#include "core/hub/Controller.h"
#include "support/EngineTest.h"

namespace Vorn {
namespace {

struct Garage : Group<Garage> {};

using RegistryTest = EngineTest;

TEST_F(RegistryTest, PoolMakesPlainRecordsAndNothingElse) {
    Pool::Get<PlayerSecret>().gold = 7;
    // A null is logged and leaves the record in place, so the 7 gold are still there.
    Pool::Set(std::shared_ptr<PlayerSecret>());
    EXPECT_TRUE(Logged("Cannot set null object to Pool"));
    EXPECT_EQ(GameAccess::PlayerData().gold, 7);
    EXPECT_THROW(Pool::Get<Garage>(), std::logic_error);
    EXPECT_THROW(GameAccess::Config(), std::logic_error);
}

TEST_F(RegistryTest, ASceneObjectIsFoundByItsOwnTypeWhileItLives) {
    Garage& garage = Root().AddChild("garage").Add<Garage>();
    Component& base = garage;
    // typeid of the reference gives the real type, Garage, which is why the search by that type
    // succeeds.
    Pool::Set(typeid(base), &base);
    EXPECT_EQ(Pool::Find<Garage>(), &garage);
    garage.GetNode().Destroy();
    Step();
    EXPECT_EQ(Pool::Find<Garage>(), nullptr);
}

// The first SingleGet stores the null, so adding the component later changes nothing for it.
// SingleGetChild has its own cache and finds it.
TEST_F(RegistryTest, CachesKeepTheirFirstAnswer) {
    Node& node = Root().AddChild("node");
    auto& behaviour = node.Add<GameBehaviour>();
    EXPECT_EQ(behaviour.SingleGet<Garage>(), nullptr);
    Garage& garage = node.Add<Garage>();
    EXPECT_EQ(behaviour.SingleGet<Garage>(), nullptr);
    EXPECT_EQ(behaviour.SingleGetChild<Garage>(), &garage);

    int made = 0;
    const auto make = [&] { return ++made; };
    // The maker runs once for each key, and type and name both belong to the key: "named" makes 2,
    // and a float of that name is absent. After the clear the maker runs again and gives 3.
    behaviour.SingleCreateIfNotExist<int>(make);
    EXPECT_EQ(*behaviour.SingleCreateIfNotExist<int>(make), 1);
    EXPECT_EQ(*behaviour.SingleCreateIfNotExist<int>("named", make), 2);
    EXPECT_EQ(behaviour.GetSingleCreate<float>("named"), nullptr);
    behaviour.SingleClear<int>();
    EXPECT_EQ(*behaviour.SingleCreateIfNotExist<int>(make), 3);
}

} // namespace
} // namespace Vorn
