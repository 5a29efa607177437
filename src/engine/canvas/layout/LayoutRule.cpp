/*
 * Keeps the enabled rules in one list ordered by depth and applies them in two passes at each
 * step. Enabling a rule inserts it and disabling removes it. A rebuild on demand runs the same two
 * passes over a single subtree, gathering its rules from the nodes instead of the list.
 */
#include "engine/canvas/layout/LayoutRule.h"

#include "engine/scene/Global.h"
#include "engine/scene/Node.h"
#include "engine/scene/System.h"

#include <algorithm>

namespace Engine {

namespace {

/// The rules must come parents first.
void ApplyRules(const std::vector<LayoutRule*>& rules) {
    // Sizes settle before anything is placed, since a parent's size may depend on its children's.
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule)
        (*rule)->Measure();
    for (LayoutRule* rule : rules)
        rule->Arrange();
}

int DepthOf(const LayoutRule* rule) {
    int depth = 0;
    for (const Node* node = &rule->GetNode(); node; node = node->Parent())
        ++depth;
    return depth;
}

class LayoutSystem : public System {
public:
    LayoutSystem() : System(Phase::Layout) {}

    // A rule goes behind those of equal depth, so rules on one node arrange in the order they were
    // enabled and measure in the reverse.
    void Add(LayoutRule* rule) { m_Rules.insert(std::ranges::upper_bound(m_Rules, DepthOf(rule), {}, DepthOf), rule); }
    void Remove(LayoutRule* rule) { std::erase(m_Rules, rule); }
    void Step() override { ApplyRules(m_Rules); }

private:
    std::vector<LayoutRule*> m_Rules;
};

} // namespace

void LayoutRule::RebuildNow(Node& root) {
    std::vector<LayoutRule*> rules = root.GetAllInChildren<LayoutRule>();
    std::erase_if(rules, [](const LayoutRule* rule) { return !rule->IsEnabled(); });
    ApplyRules(rules);
}

void LayoutRule::OnEnable() {
    Global<LayoutSystem>().Add(this);
}

void LayoutRule::OnDisable() {
    Global<LayoutSystem>().Remove(this);
}

} // namespace Engine
