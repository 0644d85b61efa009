#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

// Plays clips on its object through states and trigger transitions, on scaled time (unscaled when
// unscaledTime is set), after the frame's LateUpdate.
//
// Triggers are named, case-sensitive, and stay set until a transition takes them; setting one several
// times before that counts once. A trigger set while the animator is not active and enabled is ignored
// with a warning. The float parameter "speed", when set, scales every state's speed. Entering a state
// shows its clip's first frame in that same frame. Disabling clears the triggers; enabling starts over
// from the default state (the first one added).
class Animator : public Component {
public:
    static constexpr const char* SpeedParameter = "speed";

    bool unscaledTime = false;

    Animator();

    Animator& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    // When trigger is set, from the state `from` (empty: from any state) to `to`, restarting it if it is
    // the current one. An empty trigger leaves `from` once its clip (not looping) has played to the end.
    Animator& AddTransition(const std::string& from, const std::string& trigger, const std::string& to);

    void SetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return triggers.count(name) > 0; }
    void SetFloat(const std::string& name, float value) { floats[name] = value; }

    // Goes to the state at once, from its start.
    void Play(const std::string& state);
    const std::string& CurrentState() const;
    // Seconds into the current state's clip.
    float StateTime() const { return stateTime; }

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float deltaTime);
    // Advances every active and enabled animator of the loaded scenes by the frame's time.
    static void AdvanceAll();

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed;
    };
    struct Transition {
        std::string from, trigger, to;
    };

    int IndexOf(const std::string& state) const;
    bool TakeTransition();
    void Enter(int state);
    float Speed() const;
    void FireEvents(float from, float to, bool includeFrom);
    void Dispatch(const std::string& function);
    void Sample(float t);
    GameObject* Target(const std::string& path);

    static EnabledList<Animator>& Enabled();

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::set<std::string> triggers;
    std::map<std::string, float> floats;
    std::map<std::string, Ref<GameObject>> targets;
    std::set<std::string> unanswered;
    int current = -1;
    float stateTime = 0;
    bool entered = false;
};

}  // namespace engine
