/*
 * Keeps the running tweens in one list, advances them every step and offers the makers and
 * searches that work on that list. Launch puts a tween into the Runner, whose Step advances those
 * not driven by a sequence and then sweeps out the ended ones. Callbacks may add tweens in the
 * middle of a pass, so passes go by index up to the count they began with.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Log.h"
#include "engine/scene/Global.h"
#include "engine/scene/System.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenState.h"

#include <algorithm>

namespace Engine {
namespace {

/// Owns every tween. Ended ones are freed only between steps, so none goes from under its own callback.
struct Runner : System {
    struct Entry {
        std::unique_ptr<TweenState> tween;
        // Stays true once set. That is how a tween whose sequence is gone is told from one that
        // never had any, and it is swept instead of running on by itself.
        bool isNested = false;

        bool IsLive() const { return tween->IsActive() && (!isNested || tween->sequence); }
    };

    Runner() : System(Phase::Tweens) {}

    void Step() override {
        const double delta = Time::Delta(), realDelta = Time::RealDelta();
        // Tweens launched by a callback lie beyond count and first move in the next step.
        for (size_t i = 0, count = entries.size(); i < count; ++i) {
            // Refers to the tween and not to its entry, so it stays valid when a callback makes
            // the list grow.
            TweenState& tween = *entries[i].tween;
            entries[i].isNested |= static_cast<bool>(tween.sequence);
            // A nested tween gets its time from its sequence; advancing it here as well would run
            // it twice.
            if (entries[i].isNested || tween.isPaused)
                continue;
            try {
                tween.Advance(tween.isRealTime ? realDelta : delta);
            } catch (const std::exception& exception) {
                Log::Write(LogLevel::Exception, exception.what());
                // One failing tween is ended and the others still get their step. Its kill
                // callback may throw too, hence the guard.
                Guarded([&] { tween.Kill(); });
            }
        }
        Sweep();
    }

    void Sweep() {
        // Catches tweens that joined a sequence after Step had passed them, before IsLive is
        // asked.
        for (Entry& entry : entries)
            entry.isNested |= static_cast<bool>(entry.tween->sequence);
        // Freeing a sequence empties its children's references, and a child earlier in the list
        // has been judged live by then. The passes go on until one removes nothing, which also
        // handles sequences inside sequences.
        while (std::erase_if(entries, [](const Entry& entry) { return !entry.IsLive(); }) > 0) {
        }
    }

    /// Tweens that `apply` itself makes are left alone.
    template <class Match, class Apply>
    void ForEach(Match match, Apply apply) {
        // Liveness is tested just before each call, so a tween ended by an earlier one is passed
        // over.
        for (size_t i = 0, count = entries.size(); i < count; ++i)
            if (entries[i].IsLive() && match(*entries[i].tween))
                apply(*entries[i].tween);
    }

    std::vector<Entry> entries;
};

// Tweens without an id hold the empty one, so searching for it would hit all of them; it is
// refused.
template <class Apply>
void ForEachWithId(std::string_view id, Apply apply) {
    // Copied, since a kill callback may change the text that the caller passed.
    if (!id.empty())
        Global<Runner>().ForEach([id = std::string(id)](TweenState& tween) { return tween.id == id; }, apply);
}

class DrivenTween : public TweenState {
public:
    DrivenTween(const Object& owner, float duration, std::function<void(double)> show, Action begin)
        : TweenState(owner, duration), m_Show(std::move(show)), m_Begin(std::move(begin)) {}

private:
    // Moved out, as TweenState calls Begin only once.
    void Begin() override { Invoke(std::move(m_Begin)); }

    void Show(double progress) override {
        // Delay passes no function, since it needs only the clock.
        if (m_Show)
            m_Show(progress);
    }

    std::function<void(double)> m_Show;
    Action m_Begin;
};

template <class T>
class ValueTween : public TweenState {
public:
    ValueTween(const Object& owner, float duration, std::function<T()> get, std::function<void(T)> set, T to)
        : TweenState(owner, duration), m_Get(std::move(get)), m_Set(std::move(set)), m_To(to) {}

private:
    using Factor = std::conditional_t<std::is_arithmetic_v<T>, double, float>;

    void Begin() override { m_From = m_Get(); }

    void Show(double progress) override {
        // At progress 1 the target itself is set, because from + (to - from) may miss it by
        // rounding.
        m_Set(progress == 1 ? m_To : static_cast<T>(m_From + (m_To - m_From) * static_cast<Factor>(progress)));
    }

    std::function<T()> m_Get;
    std::function<void(T)> m_Set;
    T m_From{}, m_To;
};

} // namespace

TweenState& TweenState::Launch(std::unique_ptr<TweenState> state) {
    // The reference is to the tween on the heap, so it outlasts any move of the entries.
    return *Global<Runner>().entries.emplace_back(Runner::Entry{std::move(state)}).tween;
}

namespace Tweens {

Tween Drive(const Object& owner, float duration, std::function<void(double)> show, Action begin) {
    return Tween(TweenState::Launch(std::make_unique<DrivenTween>(owner, duration, std::move(show), std::move(begin))));
}

// T is deduced from `to` alone, which lets callers pass plain lambdas for get and set.
template <class T>
Tween To(const Object& owner, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
    return Tween(
        TweenState::Launch(std::make_unique<ValueTween<T>>(owner, duration, std::move(get), std::move(set), to)));
}

// The template's body is in this source file, so other files can link only against the types
// listed here; a new T needs its own line.
template Tween To(const Object&, std::function<float()>, std::function<void(float)>, float, float);
template Tween To(const Object&, std::function<double()>, std::function<void(double)>, double, float);
template Tween To(const Object&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween To(const Object&, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween To(const Object&, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> set) {
    const auto get = [from] { return from; };
    return To(owner, get, std::move(set), to, duration);
}

Tween Delay(const Object& owner, float seconds, Action action) {
    // Being a step callback, the action runs again at loop ends if the caller sets loops, and
    // OnComplete stays free for the caller.
    return Drive(owner, seconds, {}).SetRealTime().OnStepComplete(std::move(action));
}

void Kill(std::string_view id) {
    ForEachWithId(id, [](TweenState& tween) { tween.Kill(); });
}

void Pause(std::string_view id) {
    ForEachWithId(id, [](TweenState& tween) { tween.isPaused = true; });
}

void Play(std::string_view id) {
    ForEachWithId(id, [](TweenState& tween) { tween.isPaused = false; });
}

// Matches the first or the added owner. Kill callbacks run here, whereas the death of an owner
// ends a tween without them.
void KillOwnedBy(const Object& owner) {
    Global<Runner>().ForEach([&](TweenState& tween) { return tween.IsOwnedBy(owner); },
                             [](TweenState& tween) { tween.Kill(); });
}

// Counts paused and nested tweens too, but not ended ones that await the next sweep.
int ActiveCount() {
    return static_cast<int>(std::ranges::count_if(Global<Runner>().entries, &Runner::Entry::IsLive));
}

} // namespace Tweens
} // namespace Engine
