/*
 * Runs a small state machine whose states play clips. Each frame AdvanceAll goes over the enabled
 * animators; Advance first takes at most one transition, then moves the state's time, samples the
 * curves onto their targets and fires the events passed. Sampling and events can run code that
 * destroys or deactivates the animator, so Advance checks a reference to itself after such steps
 * before touching its members again. Curve values reach the objects through a table of functions
 * indexed by AnimatedProperty, so the table and the enum must change together.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Colored.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
using Apply = void (*)(GameObject&, float);

Colored* ColorTarget(GameObject& o) {
    // The first component that has a colour wins, in the order of the object's component list.
    for (const auto& c : o.Components())
        if (auto* colored = dynamic_cast<Colored*>(c.get())) return colored;
    return nullptr;
}

constexpr std::array<float Color::*, 4> ColorChannels = {&Color::r, &Color::g, &Color::b, &Color::a};
constexpr std::array<float Vec2::*, 2> Vec2Axes = {&Vec2::x, &Vec2::y};
constexpr std::array<float Vec3::*, 3> Vec3Axes = {&Vec3::x, &Vec3::y, &Vec3::z};

template <int Channel>
void SetColorChannel(GameObject& o, float v) {
    Colored* target = ColorTarget(o);
    if (!target) return;
    // The whole colour is read and written back with one channel changed, so that separate curves
    // for r, g, b and a don't overwrite each other.
    Color c = target->GetColor();
    c.*ColorChannels[Channel] = v;
    target->SetColor(c);
}

template <int Axis>
void SetAnchored(GameObject& o, float v) {
    if (auto* rt = o.GetComponent<RectTransform>()) rt->anchoredPosition.*Vec2Axes[Axis] = v;
}

template <int Axis>
void SetSizeDelta(GameObject& o, float v) {
    if (auto* rt = o.GetComponent<RectTransform>()) rt->sizeDelta.*Vec2Axes[Axis] = v;
}

template <int Axis>
void SetLocalPosition(GameObject& o, float v) {
    Vec3 p = o.GetTransform().LocalPosition();
    p.*Vec3Axes[Axis] = v;
    o.GetTransform().SetLocalPosition(p);
}

template <int Axis>
void SetLocalScale(GameObject& o, float v) {
    Vec3 s = o.GetTransform().LocalScale();
    s.*Vec3Axes[Axis] = v;
    o.GetTransform().SetLocalScale(s);
}

void SetRotationZ(GameObject& o, float v) {
    Vec3 e = o.GetTransform().LocalEulerAngles();
    // Only z is animated; x and y are passed back as they were read.
    o.GetTransform().SetLocalEulerAngles({e.x, e.y, v});
}

void SetFill(GameObject& o, float v) {
    if (auto* image = o.GetComponent<Image>()) image->SetFillAmount(v);
}

void SetActive(GameObject& o, float v) {
    o.SetActive(v >= 0.5f);
}

// In the order of AnimatedProperty.
constexpr std::array<Apply, 17> Appliers = {&SetAnchored<0>,
                                            &SetAnchored<1>,
                                            &SetSizeDelta<0>,
                                            &SetSizeDelta<1>,
                                            &SetLocalPosition<0>,
                                            &SetLocalPosition<1>,
                                            &SetLocalPosition<2>,
                                            &SetLocalScale<0>,
                                            &SetLocalScale<1>,
                                            &SetLocalScale<2>,
                                            &SetRotationZ,
                                            &SetColorChannel<0>,
                                            &SetColorChannel<1>,
                                            &SetColorChannel<2>,
                                            &SetColorChannel<3>,
                                            &SetFill,
                                            &SetActive};
}  // namespace

Animator::Animator() {
    Presentation::Attach();
}

Animator& Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                             float speed) {
    states.push_back({name, std::move(clip), speed});
    // The first state added becomes the default and is entered at once. Until then current is -1,
    // which Advance and CurrentState check for before indexing states.
    if (current < 0) Enter(0);
    return *this;
}

Animator& Animator::AddTransition(const std::string& from, const std::string& trigger,
                                  const std::string& to) {
    transitions.push_back({from, trigger, to});
    return *this;
}

void Animator::SetTrigger(const std::string& name) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Animator of '" + GetGameObject().Path() + "' is not active: trigger '" + name +
                     "' ignored");
        return;
    }
    triggers.insert(name);
}

int Animator::IndexOf(const std::string& state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

void Animator::Play(const std::string& state) {
    int i = IndexOf(state);
    if (i < 0) {
        Log::Warning("Animator of '" + GetGameObject().Path() + "' has no state '" + state + "'");
        return;
    }
    Enter(i);
}

const std::string& Animator::CurrentState() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    return current < 0 ? none : states[static_cast<size_t>(current)].name;
}

void Animator::Enter(int state) {
    current = state;
    stateTime = 0;
    // Marks that the first frame is still to be shown: the next Advance samples time 0 whatever
    // its deltaTime.
    entered = true;
}

EnabledList<Animator>& Animator::Enabled() {
    static EnabledList<Animator> enabled;
    return enabled;
}

void Animator::OnEnable() {
    Enabled().Add(this);
    // Restarts from the default state. An animator enabled before it has states is started by
    // AddState instead.
    if (!states.empty()) Enter(0);
}

void Animator::OnDisable() {
    Enabled().Remove(this);
    // Float parameters and the current state are kept; only pending triggers are dropped.
    triggers.clear();
}

float Animator::Speed() const {
    auto it = floats.find(SpeedParameter);
    float factor = it == floats.end() ? 1.0f : it->second;
    // Clamped at 0, so a negative speed holds the clip still instead of playing it backwards. A
    // state must be current.
    return std::max(0.0f, states[static_cast<size_t>(current)].speed * factor);
}

bool Animator::TakeTransition() {
    const State& now = states[static_cast<size_t>(current)];
    // Without the check on entered, a clip of length 0 would count as ended before its first frame
    // was shown. A state with no clip doesn't end by itself and needs a trigger to leave.
    bool ended = !entered && now.clip && !now.clip->loop && stateTime >= now.clip->Length();
    // Transitions from any state come first.
    for (bool fromAny : {true, false})
        for (const Transition& t : transitions) {
            // The first pass accepts only transitions with an empty from, the second only those
            // from the current state.
            if (t.from.empty() != fromAny || (!fromAny && t.from != now.name)) continue;
            // An empty trigger means "when the clip has ended" and works only from a named state,
            // so a transition from any state without a trigger doesn't fire.
            bool fires = t.trigger.empty() ? !fromAny && ended : triggers.count(t.trigger) > 0;
            int to = IndexOf(t.to);
            // A transition to an unknown state is skipped before its trigger is erased, so the
            // trigger stays set for another transition.
            if (!fires || to < 0) continue;
            triggers.erase(t.trigger);
            Enter(to);
            // One transition per call; other triggers wait for a later frame.
            return true;
        }
    return false;
}

void Animator::Advance(float deltaTime) {
    if (current < 0) return;
    TakeTransition();
    const State& state = states[static_cast<size_t>(current)];
    if (!state.clip) return;
    Ref<Component> self(this);
    if (entered) {
        entered = false;
        Sample(0);
        // Equal bounds with the start included fire just the events at time 0. Sampling may have
        // deactivated this object through an Active curve, hence the check.
        if (self && IsActiveAndEnabled()) FireEvents(0, 0, true);
        return;
    }
    float length = state.clip->Length();
    float from = stateTime, to = stateTime + deltaTime * Speed();
    bool wrapped = false;
    if (state.clip->loop && length > 0) {
        // Each pass fires the events up to the clip's end and takes one length off. With length 1,
        // from 0.9 and to 1.2, it fires those in (0.9, 1], then leaves from = 0 and to = 0.2.
        // Setting wrapped includes the start of the new lap, so events at time 0 fire on every
        // lap. Reaching the length exactly shows the last frame and wraps on a later advance.
        for (; to > length && self && IsActiveAndEnabled(); to -= length, from = 0, wrapped = true)
            FireEvents(from, length, wrapped);
    } else {
        // A finished clip stays on its last frame; from and to are then equal, so its last event
        // doesn't fire again.
        to = std::min(to, length);
    }
    if (!self || !IsActiveAndEnabled()) return;
    // Stored before sampling and events, so a handler that calls Play resets the time and isn't
    // overwritten afterwards.
    stateTime = to;
    Sample(to);
    if (self && IsActiveAndEnabled()) FireEvents(from, to, wrapped);
}

void Animator::FireEvents(float from, float to, bool includeFrom) {
    const State& state = states[static_cast<size_t>(current)];
    auto clip = state.clip;  // a handler may replace the states
    Ref<Component> self(this);
    for (const AnimationClip::AnimationEvent& e : clip->Events()) {
        // The start is normally excluded because the previous advance already fired events at that
        // time; the end is included.
        bool inside = (includeFrom ? e.time >= from : e.time > from) && e.time <= to;
        if (!inside) continue;
        Dispatch(e.function);
        // Stops the remaining events once a handler has destroyed or switched off the animator.
        if (!self || !IsActiveAndEnabled()) return;
    }
}

void Animator::Dispatch(const std::string& function) {
    // References are collected first, since a handler may add or destroy components while the list
    // is being walked.
    std::vector<Ref<Component>> comps;
    for (const auto& c : GetGameObject().Components()) comps.emplace_back(c.get());
    bool answered = false;
    for (auto& r : comps) {
        Component* c = r.Get();
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(c);
        // The call stands before "|| answered" so that every active receiver gets the event, even
        // after another has answered.
        if (receiver && c->IsActiveAndEnabled()) answered = receiver->OnAnimationEvent(function) || answered;
    }
    // The insert succeeds only the first time for a name, which limits the warning to once per
    // animator.
    if (!answered && unanswered.insert(function).second)
        Log::Warning("Animation event '" + function + "' on '" + GetGameObject().Path() +
                     "': no component of the object runs it");
}

GameObject* Animator::Target(const std::string& path) {
    if (path.empty()) return &GetGameObject();
    Ref<GameObject>& cached = targets[path];
    // A path that finds nothing is searched again at every sample, so a child created later is
    // picked up.
    if (!cached) cached = GetGameObject().Find(path);
    return cached.Get();
}

void Animator::Sample(float t) {
    // Holds its own share of the clip, because setting a property may run code that changes the
    // states.
    auto clip = states[static_cast<size_t>(current)].clip;
    for (const AnimationClip::Curve& curve : clip->Curves())
        if (GameObject* target = Target(curve.path))
            Appliers[static_cast<size_t>(curve.property)](*target, curve.Sample(t));
}

void Animator::AdvanceAll() {
    Engine& engine = Engine::Current();
    const auto& time = engine.GetTime();
    // Unscaled time gets the maximum step applied here, so a long stall doesn't skip through a
    // clip in one frame.
    float unscaled = std::min(time.unscaledDeltaTime, engine.GetSettings().maximumDeltaTime);
    for (auto& r : Enabled().Snapshot())
        if (Animator* a = r.Get(); a && engine.Runs(*a))
            a->Advance(a->unscaledTime ? unscaled : time.deltaTime);
}

}  // namespace engine
