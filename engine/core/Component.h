#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

// Behaviour attached to a scene object. The engine calls the lifecycle methods at fixed moments:
// Awake once when the object is first active, OnEnable/OnDisable on every change of "active and
// enabled", Start once before the first Update, then Update/FixedUpdate/LateUpdate each frame.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component; its first step runs at once, inside this call.
    // Refused (with an error in the log) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    // Stops this component's own routines only.
    void StopRoutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    // Awakes of one load run by ascending order, then by creation; storage and the player's level
    // wake before the managers that read them.
    virtual int AwakeOrder() const { return 0; }

    bool HasAwoken() const { return awoken; }
    bool HasStarted() const { return started; }

private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool inEnabledState = false;
    bool destroyed = false;
    bool startPending = false;
};

// Awake order of the engine's own services and the game's early managers.
namespace awake_order {
inline constexpr int Storage = -1000;
inline constexpr int PlayerLevel = -900;
inline constexpr int Default = 0;
}  // namespace awake_order

}  // namespace engine
