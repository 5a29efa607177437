#pragma once

#include "core/hub/Controller.h"
#include "services/abtest/ABTestBase.h"
#include "services/abtest/ABTestConfig.h"

namespace Vorn {

struct UserVersionData;

/// Rebuilds the feature flags at every start: the outcomes of all tests older than the player's, then the player's
/// variant of their own test. At an override date, players left on older tests are moved onto the active one.
class ABTestController : public Controller<ABTestController>,
                         public IEventListener,
                         public IEventAwake,
                         public IEventStart {
public:
    static constexpr char SEMI_OVERRIDE_KEY[] = "Override.";
    static constexpr char SEMI_OVERRIDE_CHEAT_VERSION[] = "CheatOverride";
    /// In the encrypted store: the key of a test that a tester chose over the assigned one.
    static constexpr char FORCE_SET_KEY[] = "ForceSetAB";

    Ref<ABTestBase> abAndroid;
    Ref<ABTestBase> abTestIOS;

    /// Does nothing: the profile and the assignments are complete only once every awake step has run.
    void BehaviourAwake() override {}
    void BehaviourStart() override;
    /// No event concerns it.
    void OnEventRaise(std::string_view, EventParam) override {}

    /// Registers a new `Game` for the test and raises APPLY_AB_TEST.
    void ApplyAbTest(const ABTestConfig* test);
    /// Applies the test now and at every later start, whatever the player was assigned.
    void ForceAbTest(const ABTestConfig& test);
    /// Makes the variant the player's and applies its test.
    void ForceVariant(const ABTestConfig& test, int variant);
    /// Draws a variant of the active test for a player of an older one, the first time its date is an override date.
    void CheckSemiOverride(const ABTestDate& current, const ABTestDate& active, const OverrideTable& overrides);

    ABTestBase& GetAbTestFunction() const;
    static UserVersionData& UserVersion();

private:
    const ABTestConfig* ChooseTest();
    void AddCheatCodes(const ABTestConfig* chosen);
    void AddCheatCodeVersionAB(const ABTestConfig& test, int variant);
    void RunSteps(const ABTestList& tests, const ABTestDate& current, int variant, const ABTestConfig& active);
};

} // namespace Vorn
