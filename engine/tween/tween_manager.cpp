/*
 * Creates tweens, moves them on each frame and writes their values to the targets. advance takes a
 * short path for tweens staying inside a loop and otherwise calls seek, which renders; for a
 * sequence, rendering moves its timeline, which seeks the nested tweens in turn. tweens_ and
 * infos_ run in parallel: one index, in rising id order, names the same tween in both. Killing
 * only marks a tween, and removal waits for the end of advance, so indexes survive callbacks.
 * References into tweens_ do not, as a callback may add tweens.
 */
#include "engine/tween/tween_manager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.hpp"

namespace engine {

namespace {

// Times this close to a tween's end count as the end, so float rounding in a
// sequence's layout never leaves a step a hair short of completing.
constexpr double kEndSlack = 1e-6;

// Loop types other than Restart alternate: loops 0 and 2 run forward, loop 1 runs back.
bool forwardLoop(const TweenState& w, int loop) {
    return w.loopType == LoopType::Restart || loop % 2 == 0;
}

// The angles read back from a rotation are one of two triples naming it, each
// angle known only up to whole turns. Starting from the one nearest the target
// turns each axis the short way, instead of tumbling through other rotations.
glm::vec3 nearestAngles(const glm::vec3& current, const glm::vec3& target) {
    auto near = [&](glm::vec3 angles) {
        // Shifts each angle by whole turns to within 180 degrees of the target: from 350 to 10,
        // the remainder of 340 is -20, so the start becomes -10.
        for (int i = 0; i < 3; ++i)
            angles[i] = target[i] + std::remainder(angles[i] - target[i], 360.f);
        return angles;
    };
    const glm::vec3 same = near(current);
    // For a current (180, 0, 180) and a target (0, 180, 0), this triple comes out equal to the
    // target, so nothing turns, where the first would swing all three axes by 180.
    const glm::vec3 other = near({180.f - current.x, current.y + 180.f, current.z + 180.f});
    return glm::distance(same, target) <= glm::distance(other, target) ? same : other;
}

}  // namespace

// The forever_ token gives sequences without an owner something to watch that lives as long as the
// manager does.
TweenManager::TweenManager() : forever_(std::make_shared<char>(0)) {}
TweenManager::~TweenManager() = default;

// ---- making tweens ------------------------------------------------------------

std::size_t TweenManager::add(TweenKind kind, const TweenTarget& target) {
    TweenState& w = tweens_.emplace_back();
    w.kind = kind;
    w.object = target.object();
    w.life = target ? target.lifeToken() : std::weak_ptr<char>(forever_);
    TweenInfo& info = infos_.emplace_back();
    // Ids rise with position in the vector; the binary search in indexOf depends on it.
    info.id = nextId_++;
    info.component = target.component();
    return tweens_.size() - 1;
}

Tween TweenManager::make(TweenKind kind, const TweenTarget& target, const glm::vec3& end,
                         float duration) {
    // Without a target there is nothing to drive, and the empty handle returned ignores every
    // call.
    if (!target) return {};
    const std::size_t index = add(kind, target);
    tweens_[index].end = end;
    // A zero duration is allowed: seek treats it as finished as soon as the delay is over.
    tweens_[index].duration = std::max(0.f, duration);
    return Tween(*this, infos_[index].id);
}

Tween TweenManager::move(TweenTarget target, const glm::vec3& to, float duration) {
    return make(TweenKind::Move, target, to, duration);
}

Tween TweenManager::localMove(TweenTarget target, const glm::vec3& to, float duration) {
    return make(TweenKind::LocalMove, target, to, duration);
}

Tween TweenManager::rotate(TweenTarget target, const glm::vec3& eulerDegrees, float duration) {
    return make(TweenKind::Rotate, target, eulerDegrees, duration);
}

Tween TweenManager::localRotate(TweenTarget target, const glm::vec3& eulerDegrees, float duration) {
    return make(TweenKind::LocalRotate, target, eulerDegrees, duration);
}

Tween TweenManager::scale(TweenTarget target, const glm::vec3& to, float duration) {
    return make(TweenKind::Scale, target, to, duration);
}

Tween TweenManager::anchorMove(TweenTarget target, const glm::vec2& to, float duration) {
    // Checked at creation, since only an object with a rect has an anchored position to move.
    if (!target || !target.object()->rect()) return {};
    return make(TweenKind::AnchorMove, target, glm::vec3(to, 0.f), duration);
}

Tween TweenManager::fade(const TweenTarget& target, Fadeable* fadeable, float to, float duration) {
    Tween tween = make(TweenKind::Fade, target, glm::vec3(to), duration);
    // The fadeable is not owned and is used without a check, so it must be non-null and live as
    // long as the target.
    if (auto index = indexOf(tween.id())) infos_[*index].fadeable = fadeable;
    return tween;
}

Tween TweenManager::value(TweenTarget owner, float from, float to, float duration,
                          std::function<void(float)> onValue) {
    if (!onValue) return {};
    Tween tween = make(TweenKind::Value, owner, glm::vec3(to), duration);
    if (TweenState* w = find(tween.id())) {
        w->start = glm::vec3(from);
        // The start is given, so there is nothing to capture. onValue is first called once the
        // tween is played, not here.
        w->started = true;
        w->hooks = std::make_unique<TweenHooks>();
        w->hooks->value = std::move(onValue);
    }
    return tween;
}

Sequence TweenManager::sequence(TweenTarget owner) {
    const std::size_t index = add(TweenKind::Sequence, owner);
    // Linear keeps timeline seconds equal to played seconds. Another ease would bend the timing of
    // all the steps together.
    tweens_[index].ease = Ease::Linear;
    tweens_[index].started = true;
    infos_[index].timeline = std::make_unique<SequenceTimeline>();
    return Sequence(*this, infos_[index].id);
}

void TweenManager::insert(TweenId sequence, float at, Tween tween) {
    auto s = indexOf(sequence);
    // Ids are unique only within one manager, so a handle from another could name the wrong tween
    // here.
    auto c = tween.manager_ == this ? indexOf(tween.id()) : std::nullopt;
    if (!s || !c || *s == *c || !layingOut(*s) || tweens_[*c].nested) return;
    // A sequence cannot go inside itself.
    for (auto up = indexOf(infos_[*s].parent); up; up = indexOf(infos_[*up].parent))
        if (*up == *c) return;

    TweenState& child = tweens_[*c];
    // An endless step would hold the sequence forever: inside one it plays once.
    if (child.loops < 0) child.loops = 1;
    // From here on advance, killAll, pause and play pass the tween over, and only the sequence
    // moves it.
    child.nested = true;
    infos_[*c].parent = sequence;
    SequenceStep step;
    step.at = std::max(0.f, at);
    // Delay 0.5, duration 1 and 2 loops span 2.5 s. The span is fixed now, so set the step's delay
    // and loops before inserting it.
    step.span = child.delay + child.duration * float(std::max(child.loops, 1));
    step.tween = infos_[*c].id;
    place(*s, std::move(step));
}

void TweenManager::insertCallback(TweenId sequence, float at, std::function<void()> callback) {
    auto s = indexOf(sequence);
    if (!s || !layingOut(*s) || !callback) return;
    SequenceStep step;
    step.at = std::max(0.f, at);
    step.callback = std::move(callback);
    place(*s, std::move(step));
}

void TweenManager::extend(TweenId sequence, float seconds) {
    auto s = indexOf(sequence);
    if (!s || !layingOut(*s)) return;
    SequenceTimeline& timeline = *infos_[*s].timeline;
    // The gap counts as the last step: extending a 2 s sequence by 1 s sets lastStart to 2 and the
    // end to 3, so a join then starts with the gap.
    timeline.lastStart = timeline.end;
    timeline.end += std::max(0.f, seconds);
    tweens_[*s].duration = timeline.end;
}

// Open until the first pass sets timeline->loop, and again after a rewind, which puts it back to
// -1. A nested sequence is closed because its parent has already copied its span.
bool TweenManager::layingOut(std::size_t sequence) const {
    return infos_[sequence].timeline && infos_[sequence].timeline->loop < 0 &&
           !tweens_[sequence].nested;
}

void TweenManager::place(std::size_t sequence, SequenceStep step) {
    SequenceTimeline& timeline = *infos_[sequence].timeline;
    timeline.lastStart = step.at;
    // A step that fits inside the present length leaves the end alone.
    timeline.end = std::max(timeline.end, step.at + step.span);
    tweens_[sequence].duration = timeline.end;
    // Keeps steps sorted by start; upper_bound puts a step after those with the same start, so
    // equal ones keep the order they were added in.
    auto at = std::upper_bound(timeline.steps.begin(), timeline.steps.end(), step.at,
                               [](float t, const SequenceStep& s) { return t < s.at; });
    timeline.steps.insert(at, std::move(step));
}

// ---- looking up and killing ---------------------------------------------------

std::optional<std::size_t> TweenManager::indexOf(TweenId id) const {
    auto it = std::lower_bound(infos_.begin(), infos_.end(), id,
                               [](const TweenInfo& info, TweenId key) { return info.id < key; });
    if (it == infos_.end() || it->id != id) return std::nullopt;
    const std::size_t index = std::size_t(it - infos_.begin());
    // Dead entries stay in the vectors until removeDead, but to every lookup by id they are
    // already gone.
    if (tweens_[index].dead) return std::nullopt;
    return index;
}

TweenState* TweenManager::find(TweenId id) {
    auto index = indexOf(id);
    return index ? &tweens_[*index] : nullptr;
}

bool TweenManager::matches(std::size_t index, const TweenTarget& target) const {
    if (tweens_[index].dead || !target) return false;
    // A component target picks only the tweens made for that component; an object target picks
    // those of all its components too.
    if (target.component()) return infos_[index].component == target.component();
    return tweens_[index].object == target.object();
}

void TweenManager::kill(TweenTarget target, bool complete) {
    // Completion callbacks may add tweens; those are not this call's business.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!matches(i, target)) continue;
        if (complete)
            finish(i);
        else
            markDead(i);
    }
}

void TweenManager::killAll(bool complete) {
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A sequence settles the tweens inside it.
        if (tweens_[i].dead || tweens_[i].nested) continue;
        if (complete)
            finish(i);
        else
            markDead(i);
    }
}

void TweenManager::killWhere(const std::function<bool(const GameObject&)>& owned) {
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A sequence without an owner has no object, so it is never matched here.
        const TweenState& w = tweens_[i];
        // A target that is gone is not looked at: its tween goes by itself.
        if (!w.dead && w.object && targetAlive(w) && owned(*w.object)) markDead(i);
    }
}

// Paused tweens and those still in their delay count as well.
bool TweenManager::isTweening(TweenTarget target) const {
    for (std::size_t i = 0; i < tweens_.size(); ++i)
        if (matches(i, target) && targetAlive(tweens_[i])) return true;
    return false;
}

std::size_t TweenManager::count() const {
    return std::size_t(
        std::count_if(tweens_.begin(), tweens_.end(), [](const TweenState& w) { return !w.dead; }));
}

void TweenManager::finish(std::size_t index) {
    TweenState& w = tweens_[index];
    // The finishing flag stops a completion callback that kills its own tween with `complete` from
    // coming back in here.
    if (w.dead || w.finishing) return;
    if (!targetAlive(w)) return markDead(index);
    w.finishing = true;
    // An endless tween ends with its current loop: in loop 3 it gets 4 loops, and the seek below
    // goes to the end of the fourth.
    if (w.loops < 0) w.loops = w.loop + 1;
    seek(index, double(w.delay) + double(w.duration) * std::max(w.loops, 1));
    // Done whatever the callbacks did: a tween restarted by its own completion callback still ends
    // here.
    markDead(index);
}

void TweenManager::markDead(std::size_t index) {
    if (tweens_[index].dead) return;
    tweens_[index].dead = true;
    // A seek of this tween further up the call stack sees the new epoch and stops.
    ++infos_[index].epoch;
    anyDead_ = true;
    if (const SequenceTimeline* timeline = infos_[index].timeline.get())
        for (const SequenceStep& step : timeline->steps)
            if (auto child = step.tween ? indexOf(step.tween) : std::nullopt) markDead(*child);
}

void TweenManager::restart(std::size_t index) {
    TweenState& w = tweens_[index];
    // As in markDead, this halts a seek in progress, so a callback may restart its own tween
    // without the old pass carrying on.
    ++infos_[index].epoch;
    w.paused = false;
    w.elapsed = 0;
    if (!targetAlive(w)) return markDead(index);
    // A started tween has moved its target, which must go back to the start; one that never
    // started needs only its counters reset.
    if (w.started) return rewind(index);
    w.loop = 0;
    w.completed = false;
}

// Callers note the epoch before running user code. Checking dead alone would miss a restart, which
// leaves the tween alive but makes their loop and position stale.
bool TweenManager::stillPlaying(std::size_t index, std::uint32_t epoch) const {
    return !tweens_[index].dead && infos_[index].epoch == epoch;
}

// ---- playing ------------------------------------------------------------------

// The two steps below are inlined into the per-frame loop by force: as calls
// they cost a good share of a tween's frame.

// Sets the target to where the tween is at `progress` through a loop.
[[gnu::always_inline]] inline void TweenManager::apply(std::size_t index, float progress) {
    TweenState& w = tweens_[index];
    const float eased = ease(w.ease, progress);
    // Returns the end itself at 1, as start + (end - start) can be off by a rounding error.
    const glm::vec3 v = eased == 1.f ? w.end : w.start + (w.end - w.start) * eased;
    Transform& transform = w.object->transform();
    switch (w.kind) {
        case TweenKind::Move:
            transform.setPosition(v);
            break;
        case TweenKind::LocalMove:
            transform.setLocalPosition(v);
            break;
        case TweenKind::Rotate:
            transform.setEulerAngles(v);
            break;
        case TweenKind::LocalRotate:
            transform.setLocalEulerAngles(v);
            break;
        case TweenKind::Scale:
            transform.setLocalScale(v);
            break;
        case TweenKind::AnchorMove:
            if (RectTransform* rect = w.object->rect()) rect->anchoredPosition = glm::vec2(v);
            break;
        case TweenKind::Fade:
            infos_[index].fadeable->setAlpha(v.x);
            break;
        case TweenKind::Value:
            w.hooks->value(v.x);
            break;
        case TweenKind::Sequence:
            break;
    }
}

// Most frames of most tweens: a started tween that stays inside its loop and
// has no per-frame callback, so nothing but its target can change.
[[gnu::always_inline]] inline bool TweenManager::playInsideLoop(std::size_t index, double elapsed) {
    TweenState& w = tweens_[index];
    if (!w.started || w.kind == TweenKind::Sequence || w.updateHook) return false;
    // With delay 1, duration 2 and loop 1, an elapsed time of 4 is 1 s into the loop, a fraction
    // of 0.5.
    const double intoLoop = elapsed - w.delay - double(w.duration) * w.loop;
    // Loop ends are left to seek, which runs the hooks. A zero duration fails this test too, so
    // the division below has a nonzero divisor. Nothing has been written yet when this returns
    // false.
    if (intoLoop < 0 || intoLoop >= w.duration - kEndSlack) return false;
    w.elapsed = elapsed;
    const float fraction = float(intoLoop) / w.duration;
    apply(index, forwardLoop(w, w.loop) ? fraction : 1.f - fraction);
    return true;
}

void TweenManager::advance(const Time& time) {
    // Fixed before the loop, so tweens added by callbacks first move in the next frame.
    const std::size_t count = tweens_.size();
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < count; ++i) {
        // Targets live apart from the tweens: ask for one a few tweens early.
        if (i + kAhead < count) __builtin_prefetch(tweens_[i + kAhead].object, 1);
        const TweenState& w = tweens_[i];
        if (w.dead || w.nested) continue;
        if (!targetAlive(w)) {
            markDead(i);
            continue;
        }
        // Tested after the target's life, so a paused tween still goes away with its target.
        if (w.paused) continue;
        const double delta = time.delta(w.stream);
        // With game time stopped by a zero time scale, its tweens neither render nor run
        // callbacks.
        if (delta <= 0) continue;
        const double elapsed = w.elapsed + delta;
        if (playInsideLoop(i, elapsed)) continue;
        seek(i, elapsed);
        // Indexed afresh, because callbacks inside seek may have added tweens and moved the vector
        // under `w`.
        if (tweens_[i].completed) markDead(i);
    }
    if (anyDead_) removeDead();
}

// Packs the living entries to the front in their old order, which keeps the ids sorted. Both
// vectors must move together. With entry 1 of four dead, 2 moves to 1 and 3 to 2. Every index
// above a removed entry changes, so this runs only after the loop in advance.
void TweenManager::removeDead() {
    anyDead_ = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].dead) continue;
        if (kept != i) {
            tweens_[kept] = std::move(tweens_[i]);
            infos_[kept] = std::move(infos_[i]);
        }
        ++kept;
    }
    tweens_.resize(kept);
    infos_.resize(kept);
}

// Puts a tween where it is `elapsed` seconds after it began, running the
// callbacks of everything passed on the way. User code runs inside, so the
// tween is looked up again by index after every callback.
void TweenManager::seek(std::size_t index, double elapsed) {
    TweenState* w = &tweens_[index];
    const double previous = w->elapsed;
    w->elapsed = elapsed;
    const double t = elapsed - w->delay;
    if (t < 0) {
        // Sent back into its delay by a rewinding sequence: it waits at its start.
        if (w->started && previous >= w->delay) rewind(index);
        return;
    }
    if (!w->started) {
        // Captured when the delay is over, so the motion starts from where the target is then, not
        // where it was when the tween was made.
        captureStart(index);
        w->started = true;
    }

    const double length = w->duration;
    // An endless tween of zero length would divide by zero below, so it counts as a single loop
    // and finishes.
    const bool endless = w->loops < 0 && length > 0;
    const int loopCount = std::max(w->loops, 1);
    // These defaults describe the finished state, the last loop at its end; a tween still under
    // way replaces them.
    int loop = loopCount - 1;
    double fraction = 1;
    const bool finished = !endless && t >= length * loopCount - kEndSlack;
    if (!finished) {
        // At t = 2.5 with a length of 1, cycles is 2.5, so loop is 2 and fraction 0.5. The limit
        // matters because converting a double too large for an int is undefined.
        const double cycles = t / length;
        loop = cycles < double(std::numeric_limits<int>::max()) ? int(cycles)
                                                                : std::numeric_limits<int>::max();
        if (!endless) loop = std::min(loop, loopCount - 1);
        fraction = std::min(1.0, cycles - loop);
    }

    const std::uint32_t epoch = infos_[index].epoch;
    // Each loop passed on the way ends on its last frame.
    while (w->loop < loop) {
        // A frame that jumps from loop 0 to loop 2 shows the end of loops 0 and 1 and runs
        // stepComplete for both, so the number of calls does not depend on the frame rate.
        render(index, forwardLoop(*w, w->loop) ? 1.f : 0.f);
        if (!stillPlaying(index, epoch)) return;
        ++tweens_[index].loop;
        if (!fire(index, epoch, &TweenHooks::stepComplete)) return;
        w = &tweens_[index];
    }
    if (w->loop > loop) w->loop = loop;  // sent back by a rewinding sequence
    // Lets the completion hooks run again when a sequence replays this tween.
    if (!finished) w->completed = false;

    // An alternating tween of 2 loops finishes on a backward loop, where 1 - 1 = 0 leaves the
    // target at its start.
    render(index, float(forwardLoop(*w, loop) ? fraction : 1 - fraction));
    // Hooks run after the render, so they see the target's new value.
    if (!stillPlaying(index, epoch) || !fireUpdate(index, epoch)) return;
    w = &tweens_[index];
    // A sequence may seek a step to its end several times; the flag makes the completion hooks run
    // once.
    if (finished && !w->completed) {
        w->completed = true;
        if (fire(index, epoch, &TweenHooks::stepComplete))
            fire(index, epoch, &TweenHooks::complete);
    }
}

bool TweenManager::fire(std::size_t index, std::uint32_t epoch,
                        std::function<void()> TweenHooks::*hook) {
    // From a copy, so that a callback may replace itself.
    if (TweenHooks* hooks = tweens_[index].hooks.get(); hooks && hooks->*hook)
        std::function<void()>(hooks->*hook)();
    return stillPlaying(index, epoch);
}

bool TweenManager::fireUpdate(std::size_t index, std::uint32_t epoch) {
    if (TweenHooks* hooks = tweens_[index].hooks.get(); hooks && hooks->update) {
        // Copies only the shared pointer, cheaper each frame than copying the function, and holds
        // the callable while it runs.
        const auto update = hooks->update;
        (*update)();
    }
    return stillPlaying(index, epoch);
}

void TweenManager::captureStart(std::size_t index) {
    TweenState& w = tweens_[index];
    Transform& transform = w.object->transform();
    switch (w.kind) {
        case TweenKind::Move:
            w.start = transform.position();
            break;
        case TweenKind::LocalMove:
            w.start = transform.localPosition();
            break;
        case TweenKind::Rotate:
            // Measured toward the end angles, so the tween needs `end` set before it starts.
            w.start = nearestAngles(transform.eulerAngles(), w.end);
            break;
        case TweenKind::LocalRotate:
            w.start = nearestAngles(transform.localEulerAngles(), w.end);
            break;
        case TweenKind::Scale:
            w.start = transform.localScale();
            break;
        case TweenKind::AnchorMove:
            if (const RectTransform* rect = w.object->rect())
                w.start = glm::vec3(rect->anchoredPosition, 0.f);
            break;
        case TweenKind::Fade:
            w.start = glm::vec3(infos_[index].fadeable->alpha());
            break;
        case TweenKind::Value:
        case TweenKind::Sequence:
            break;
    }
}

void TweenManager::render(std::size_t index, float progress, bool callbacks) {
    const TweenState& w = tweens_[index];
    if (w.kind != TweenKind::Sequence) return apply(index, progress);
    // Easing bends the playhead: halfway through a 4 s sequence, OutQuad gives 0.75 and puts it at
    // 3 s.
    seekTimeline(index, ease(w.ease, progress) * w.duration, callbacks);
}

void TweenManager::rewind(std::size_t index) {
    TweenState& w = tweens_[index];
    w.loop = 0;
    w.completed = false;
    SequenceTimeline* timeline = infos_[index].timeline.get();
    if (!timeline) return render(index, 0.f);
    // Moving back to 0 against a forward pass returns the steps to their starts, last first, and
    // lets timeline callbacks fire again without running them.
    moveTimeline(index, 0, false, true);
    // Makes the next seekTimeline begin a new pass.
    timeline->loop = -1;
}

// ---- sequences ----------------------------------------------------------------

void TweenManager::seekTimeline(std::size_t index, float position, bool callbacks) {
    const TweenState& w = tweens_[index];
    SequenceTimeline* timeline = infos_[index].timeline.get();  // stays put while tweens_ grows
    // Copied out now, as `w` may dangle once moveTimeline has run user code.
    const int loop = w.loop;
    const bool forwardPass = forwardLoop(w, loop);
    const std::uint32_t epoch = infos_[index].epoch;
    if (loop != timeline->loop) {
        // A new pass. A Restart loop, or a rewound sequence, begins from the first frame.
        if (timeline->loop < 0 || w.loopType == LoopType::Restart)
            if (!moveTimeline(index, 0, false, true)) return;
        timeline->loop = loop;
        // Lets every timeline callback fire once more without visiting each step. An alternating
        // loop gets here without moving the playhead, since it turns round where the last pass
        // ended.
        ++timeline->passSerial;
    }
    if (stillPlaying(index, epoch)) moveTimeline(index, position, callbacks, forwardPass);
}

// Moves the playhead, seeking each step it passes (in the order of travel)
// and running each callback it reaches once per pass. False when the
// sequence was stopped meanwhile.
bool TweenManager::moveTimeline(std::size_t index, double to, bool callbacks, bool forwardPass) {
    SequenceTimeline& timeline = *infos_[index].timeline;
    const std::uint32_t epoch = infos_[index].epoch;
    const double from = timeline.playhead;
    // Set before any step runs, so a callback that restarts the sequence rewinds from the new
    // position.
    timeline.playhead = to;
    const bool forward = to >= from;
    // True when the playhead moves opposite to its pass, as in a rewind; a backward loop moving
    // down is not against.
    const bool against = forwardPass ? to < from : to > from;
    const double low = std::min(from, to), high = std::max(from, to);
    const std::size_t count = timeline.steps.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Going back visits the last step first. When several steps move one target, the earliest
        // then writes last and its value stands.
        SequenceStep& step = timeline.steps[forward ? k : count - 1 - k];
        if (step.tween) {
            // Touching the range is enough. For a step from 1 to 3, a move from 2.9 to 3.4 still
            // reaches it, while one from 3.5 to 4 does not.
            if (step.at > high || step.at + step.span < low) continue;
            auto child = indexOf(step.tween);
            if (!child) continue;
            if (!targetAlive(tweens_[*child])) {
                // Only this step is lost; the rest of the sequence plays on.
                markDead(*child);
                continue;
            }
            // The clamp lands a step that was passed exactly on its end: at 3.4, a step from 1 to
            // 3 is sought to 2, not 2.4. The child's delay is part of this time.
            seek(*child, std::clamp(to - step.at, 0.0, double(step.span)));
        } else {
            if (against) {
                // Sent back against the pass (a rewind): what it passed may fire again.
                if (step.at >= low && step.at <= high) step.firedPass = 0;
                continue;
            }
            if (!callbacks || step.firedPass == timeline.passSerial) continue;
            // Not reached yet in the direction of the pass. A callback placed exactly at the
            // playhead does fire.
            if (forwardPass ? step.at > to : step.at < to) continue;
            // Marked before the call, so a callback that leads back into this pass does not run
            // itself again.
            step.firedPass = timeline.passSerial;
            std::function<void()>(step.callback)();
        }
        // The step just run may have killed or restarted the sequence, and going on would move
        // steps by an outdated position.
        if (!stillPlaying(index, epoch)) return false;
    }
    return true;
}

}  // namespace engine
