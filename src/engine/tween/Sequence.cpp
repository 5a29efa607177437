/*
 * Plays several tweens on one time line by being a tween itself. The `Sequence` methods add
 * entries and stretch `duration`; `Show` turns progress into seconds and seeks each entry to its
 * own local time. Entries are held by `Ref`, and those that are gone are skipped.
 */
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

class SequenceState : public TweenState {
public:
    // The duration grows as entries are added. The linear ease keeps `progress * duration` equal
    // to the time played.
    explicit SequenceState(const Object& owner) : TweenState(owner, 0) { ease = Ease::Linear; }

    void Insert(double start, TweenState& tween) {
        tween.sequence = this;
        tween.loops = std::max(tween.loops, 1);
        // Entries stay sorted by start, and one with an equal start goes behind those already
        // there.
        const auto place = std::ranges::upper_bound(m_Entries, start, {}, &Entry::start);
        m_Entries.insert(place, {start, tween});
        duration = std::max(duration, start + tween.Length());
    }

    // Where the latest append began, which is where `Join` puts its tween.
    double lastAppendTime = 0;

private:
    struct Entry {
        double start;
        Ref<TweenState> tween;
    };

    void Show(double progress) override {
        const double time = progress * duration;
        if (time < m_Shown)
            return Rewind(time);
        m_Shown = time;
        // An entry's callback may stop the sequence, and the later entries must then stay as they
        // are.
        for (size_t i = 0; i < m_Entries.size() && !IsStopped(); ++i)
            if (TweenState* tween = m_Entries[i].tween)
                tween->Seek(time - m_Entries[i].start);
    }

    // At -1 even an entry that starts at 0 is sought to before its beginning.
    void BeginLoop() override { Rewind(-1); }

    /// Last first, so that where tweens share a value the earliest has the last word.
    void Rewind(double time) {
        m_Shown = time;
        for (size_t i = m_Entries.size(); i-- > 0;)
            if (TweenState* tween = m_Entries[i].tween)
                tween->Seek(time - m_Entries[i].start);
    }

    // The entries are killed along with their sequence.
    void Abort() override {
        for (size_t i = 0; i < m_Entries.size(); ++i)
            if (TweenState* tween = m_Entries[i].tween)
                tween->Kill();
    }

    std::vector<Entry> m_Entries;
    double m_Shown = 0;
};

// Unchecked: the state must have come from `NewSequence`. Null stays null.
SequenceState* AsSequence(TweenState* state) {
    return static_cast<SequenceState*>(state);
}

} // namespace

Sequence Tweens::NewSequence(const Object& owner) {
    return Sequence(TweenState::Launch(std::make_unique<SequenceState>(owner)));
}

// The empty interval moves the append time to the current end. After a tween of 1 second, one of 2
// seconds starts at 1 and the duration becomes 3; a `Join` now would start at 1 too.
Sequence Sequence::Append(const Tween& tween) const {
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (SequenceState* state = AsSequence(m_State); state && tween.m_State)
        state->Insert(state->lastAppendTime, *tween.m_State);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (m_State && tween.m_State)
        AsSequence(m_State)->Insert(std::max(atSeconds, 0.f), *tween.m_State);
    return *this;
}

// The append time is the start of the gap, not its end, so a `Join` straight afterwards plays
// during the interval.
Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceState* state = AsSequence(m_State)) {
        state->lastAppendTime = state->duration;
        state->duration += std::max(seconds, 0.f);
    }
    return *this;
}

// A callback is a delay of length 0, owned by the sequence's own state.
Sequence Sequence::AppendCallback(Action action) const {
    return m_State ? Append(Tweens::Delay(*m_State, 0, std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action action) const {
    return m_State ? Insert(atSeconds, Tweens::Delay(*m_State, 0, std::move(action))) : *this;
}

// Repeated here to return a `Sequence`, so that a chain of calls can go on with `Append`.
Sequence Sequence::SetId(std::string_view id) const {
    Tween::SetId(id);
    return *this;
}

Sequence Sequence::SetRealTime(bool isRealTime) const {
    Tween::SetRealTime(isRealTime);
    return *this;
}

} // namespace Engine
