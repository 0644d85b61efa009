#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"

namespace engine {

// One run of the engine: the loaded scene and its survivors, the clock, routines, input, physics and
// the platform's services. There is one current engine; components reach it through Engine::Current().
//
// A frame (Frame) runs, in order: platform events already queued, a scene load requested earlier,
// pending Starts, 0..n fixed steps (triggers, then routines waiting for a fixed step), pointer
// dispatch, Update, routines waiting for the next frame or for seconds, LateUpdate, animators,
// drawing, routines waiting for the end of the frame, deferred destruction, the store's commit.
class Engine {
public:
    struct Settings {
        float fixedDeltaTime = 0.02f;
        // A long pause is not one giant step.
        float maximumDeltaTime = 1.0f / 3.0f;
    };

    explicit Engine(Platform platform);
    Engine(Platform platform, Settings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Scenes are built by code from their registered builders.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Takes effect at the start of the next frame.
    void LoadScene(const std::string& name);
    // Replaces the loaded scene at once: for start-up and tests.
    void LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return active->Name(); }
    Scene& ActiveScene() { return *active; }
    Scene& Survivors() { return *survivors; }

    // A new root object in the loaded scene (components added to it wake at once).
    GameObject* CreateObject(const std::string& name);
    // Builds an object from a template under parent (or at the root), then wakes it.
    GameObject* Instantiate(const Prefab& prefab, const std::string& name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, const std::string& name, Vec3 position);
    // Deferred to the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    // Look-ups by type are answered from a cache that any change of the scene's structure (objects
    // made, destroyed, moved, activated; components added, enabled, removed) throws away.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        const auto& found = Found<T>(includeInactive);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        const auto& found = Found<T>(includeInactive);
        std::vector<T*> out;
        out.reserve(found.size());
        for (void* p : found) out.push_back(static_cast<T*>(p));
        return out;
    }
    // Called wherever the objects or their components change, so cached look-ups are redone.
    void NoteStructureChange() { ++structureVersion; }
    uint64_t StructureVersion() const { return structureVersion; }
    // Active object by name, anywhere in the loaded scenes.
    GameObject* FindObject(const std::string& name) const;
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;
    // What a search by type would find: active, enabled, not being destroyed, and in one of this
    // engine's scenes (lists of enabled components are shared by engines).
    bool Runs(const Component& c) const {
        const GameObject& o = c.GetGameObject();
        return c.IsActiveAndEnabled() && !o.IsPendingDestroy() &&
               (o.GetScene() == active.get() || o.GetScene() == survivors.get());
    }

    // One frame of realDelta seconds of wall-clock time; nothing at all while the window is hidden.
    void Frame(double realDelta);
    // The app went to the background (true) or came back (false), as around a full-screen advert.
    // Frames go on. Pausing commits the store.
    void Pause(bool paused);
    // The window was minimised or hidden (true) or shown again (false): a hidden game is paused and
    // not stepped, as a phone's game in the background. A window that only lost focus is neither.
    void SetHidden(bool hidden);
    bool Hidden() const { return hidden; }
    // Tells every component the app quits and commits the store.
    void Quit();

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    Scheduler& GetScheduler() { return scheduler; }
    Input& GetInput() { return input; }
    Physics2D& GetPhysics() { return physics; }
    Platform& GetPlatform() { return platform; }
    KeyValueStore& Store() { return *platform.store; }

    // Presentation systems plug in here: animators advance after LateUpdate, drawing follows.
    std::vector<std::function<void()>> animateHooks;
    std::vector<std::function<void()>> renderHooks;

    struct TimeState {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double time = 0;
        double realTime = 0;
        double fixedTime = 0;
        float timeScale = 1;
        uint64_t frameCount = 0;
        uint64_t fixedStepCount = 0;
        uint64_t endOfFramePasses = 0;
        bool inFixedStep = false;
    };
    const TimeState& GetTime() const { return time; }
    void SetTimeScale(float scale) { time.timeScale = scale < 0 ? 0 : scale; }
    const Settings& GetSettings() const { return settings; }

    // Lifecycle plumbing used by GameObject and Component.
    bool IsBuilding() const { return buildDepth > 0; }
    void OnComponentAdded(Component& c);
    void OnActivationChanged(GameObject& root, bool nowActive);
    void OnEnabledChanged(Component& c);

private:
    struct FoundCache {
        uint64_t version = ~uint64_t{0};
        std::vector<void*> items;
    };
    template <class T>
    const std::vector<void*>& Found(bool includeInactive) const {
        FoundCache& slot = findCache[{std::type_index(typeid(T)), includeInactive}];
        if (slot.version == structureVersion) return slot.items;
        slot.items.clear();
        ForEachObject([&](GameObject& o) {
            if (o.IsPendingDestroy() || (!includeInactive && !o.ActiveInHierarchy())) return;
            for (T* t : o.GetComponents<T>()) slot.items.push_back(static_cast<void*>(t));
        });
        slot.version = structureVersion;
        return slot.items;
    }

    Scheduler::Clocks Clocks() const;
    void PerformSceneLoad(const std::string& name);
    void WakeSubtree(GameObject& root);
    void Wake(Component& c);
    void RunPendingStarts();
    void FixedSteps();
    // Every component of the active objects in tree order. Rebuilt only after a structure change,
    // since most frames change nothing and the scene holds thousands of components.
    struct Snapshot {
        uint64_t version = ~uint64_t{0};
        std::vector<Component*> components;
    };
    const std::vector<Component*>& TakeSnapshot(Snapshot& snapshot) const;
    void DestroyNow(GameObject& object);
    void TearDown(GameObject& object);
    void LeaveEnabledState(Component& c);
    // Stops its routines, runs OnDisable and OnDestroy as due, and marks it destroyed.
    void Retire(Component& c);
    void FlushDestroyed();
    // Components hear of a pause once, however many causes overlap (an advert, then a minimise).
    void TellPause();

    Platform platform;
    Settings settings;
    std::map<std::string, SceneBuilder> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> survivors;
    std::string pendingLoad;
    bool loadRequested = false;
    std::vector<Ref<GameObject>> toDestroy;
    std::vector<Ref<Component>> componentsToDestroy;
    std::vector<Ref<Component>> pendingStarts;
    // The per-frame snapshots keep their capacity so that a frame allocates nothing.
    Snapshot frameComponents, fixedComponents;
    Scheduler scheduler;
    Input input;
    Physics2D physics;
    TimeState time;
    int buildDepth = 0;
    uint64_t structureVersion = 0;
    bool pausedByApp = false;
    bool hidden = false;
    bool toldPaused = false;
    mutable std::map<std::pair<std::type_index, bool>, FoundCache> findCache;
    Engine* previous = nullptr;
};

}  // namespace engine
