/*
 * Drives component lifecycles, scene loading, the clock and deferred destruction. Objects and
 * components report their changes here, and Wake turns them into Awake and OnEnable calls and a
 * queued Start; while a builder or prefab runs, waking is held back until its tree is complete.
 * Frame advances time and runs its phases in a fixed order, walking component lists that
 * TakeSnapshot rebuilds once structureVersion has moved. Destroy only queues, and FlushDestroyed
 * deletes at the end of the frame. The loops that wake or pause components hold Refs, because a
 * handler may remove components still to be visited.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {
Engine* current = nullptr;

void Preorder(GameObject& root, bool activeOnly, std::vector<Component*>& out) {
    if (activeOnly && !root.ActiveSelf()) return;
    for (const auto& c : root.Components()) out.push_back(c.get());
    for (size_t i = 0; i < root.ChildCount(); ++i) Preorder(*root.GetChild(i), activeOnly, out);
}

}  // namespace

Engine::Engine(Platform platform) : Engine(std::move(platform), Settings{}) {}

Engine::Engine(Platform p, Settings s)
    : platform(std::move(p)),
      settings(s),
      active(std::make_unique<Scene>("")),
      survivors(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // Engines nest: one built while another is current takes over and hands it back in its
    // destructor, so they must be destroyed in reverse order of construction.
    previous = current;
    current = this;
}

// The engine stays current until the last line, so handlers and destructors that run on the way
// can still reach it. The store is committed after teardown to include what OnDestroy wrote.
Engine::~Engine() {
    for (Scene* scene : {active.get(), survivors.get()})
        for (size_t i = 0; i < scene->roots.size(); ++i) TearDown(*scene->roots[i]);
    scheduler.StopAll();
    active.reset();
    survivors.reset();
    if (platform.store) platform.store->Commit();
    current = previous;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const {
    return builders.count(name) > 0;
}

void Engine::LoadScene(const std::string& name) {
    pendingLoad = name;
    loadRequested = true;
}

void Engine::LoadSceneNow(const std::string& name) {
    loadRequested = false;
    PerformSceneLoad(name);
}

void Engine::PerformSceneLoad(const std::string& name) {
    auto it = builders.find(name);
    if (it == builders.end()) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    for (size_t i = 0; i < active->roots.size(); ++i) TearDown(*active->roots[i]);
    active = std::make_unique<Scene>(name);
    NoteStructureChange();
    pendingStarts.erase(
        std::remove_if(pendingStarts.begin(), pendingStarts.end(), [](const auto& r) { return !r; }),
        pendingStarts.end());
    ++buildDepth;
    it->second(*active);
    --buildDepth;
    std::vector<Component*> all;
    for (size_t i = 0; i < active->roots.size(); ++i) Preorder(*active->roots[i], true, all);
    // Stability matters: equal orders keep the tree order of Preorder. With orders 0, -900, 0,
    // -1000 the fourth component wakes first, then the second, the first and the third.
    std::stable_sort(all.begin(), all.end(), [](const Component* a, const Component* b) {
        return a->AwakeOrder() < b->AwakeOrder();
    });
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& r : refs)
        if (Component* c = r.Get()) Wake(*c);
    RunPendingStarts();
}

GameObject* Engine::CreateObject(const std::string& name) {
    return active->CreateObject(name);
}

// A prefab may itself call Instantiate under its own object: the inner call ends at depth 1 and
// wakes nothing, and the outer one reaches 0 and wakes the whole subtree.
GameObject* Engine::Instantiate(const Prefab& prefab, const std::string& name, GameObject* parent) {
    GameObject* object = parent ? parent->CreateChild(name) : active->CreateObject(name);
    ++buildDepth;
    prefab(*object);
    --buildDepth;
    if (buildDepth == 0) WakeSubtree(*object);
    return object;
}

GameObject* Engine::Instantiate(const Prefab& prefab, const std::string& name, Vec3 position) {
    GameObject* object = active->CreateObject(name);
    object->GetTransform().SetPosition(position);
    ++buildDepth;
    prefab(*object);
    --buildDepth;
    if (buildDepth == 0) WakeSubtree(*object);
    return object;
}

// Wakes in plain tree order; AwakeOrder counts only in a scene load. Under an inactive ancestor
// nothing happens yet, and OnActivationChanged wakes the components later.
void Engine::WakeSubtree(GameObject& root) {
    if (!root.ActiveInHierarchy()) return;
    std::vector<Component*> all;
    Preorder(root, true, all);
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& r : refs)
        if (Component* c = r.Get()) Wake(*c);
}

// Can be called repeatedly: the flags let each stage pass once, whether load, activation or
// enabling gets here first. Awake runs even on a disabled component, OnEnable does not. Start is
// only queued, so that it follows the Awake and OnEnable of the components woken together with
// this one.
void Engine::Wake(Component& c) {
    if (c.destroyed || !c.owner->ActiveInHierarchy()) return;
    Ref<Component> guard(&c);
    if (!c.awoken) {
        c.awoken = true;
        c.Awake();
        if (!guard) return;
    }
    // Awake may have disabled the component or deactivated its object, so the conditions are read
    // again.
    if (c.enabled && !c.inEnabledState && c.owner->ActiveInHierarchy() && !c.destroyed) {
        c.inEnabledState = true;
        c.OnEnable();
        if (!guard) return;
    }
    if (c.inEnabledState && !c.started && !c.startPending) {
        c.startPending = true;
        pendingStarts.emplace_back(&c);
    }
}

void Engine::OnComponentAdded(Component& c) {
    NoteStructureChange();
    if (IsBuilding() || c.owner->IsPendingDestroy()) return;
    Wake(c);
}

void Engine::OnActivationChanged(GameObject& root, bool nowActive) {
    NoteStructureChange();
    if (IsBuilding()) return;
    std::vector<Component*> all;
    Preorder(root, true, all);
    // Preorder skips inactive children; the root itself is walked even when it was just deactivated.
    if (!nowActive) {
        // A root moved under an inactive parent is still active itself, so Preorder has filled the
        // list already; without clearing, its components would be listed twice.
        all.clear();
        std::vector<GameObject*> stack{&root};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            for (const auto& c : g->Components()) all.push_back(c.get());
            for (size_t i = g->ChildCount(); i-- > 0;)
                if (g->GetChild(i)->ActiveSelf()) stack.push_back(g->GetChild(i));
        }
    }
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& r : refs) {
        Component* c = r.Get();
        if (!c) continue;
        if (nowActive) {
            Wake(*c);
        } else {
            // Routines end with deactivation, before OnDisable runs. OnEnabledChanged has no such
            // step.
            scheduler.StopAllOf(c);
            LeaveEnabledState(*c);
        }
    }
}

void Engine::OnEnabledChanged(Component& c) {
    if (IsBuilding() || !c.awoken || !c.owner->ActiveInHierarchy()) return;
    if (c.enabled) {
        Wake(c);
    } else {
        LeaveEnabledState(c);
    }
}

void Engine::RunPendingStarts() {
    std::vector<Ref<Component>> batch;
    // Swapped out first, so components woken by a Start join the next batch instead of growing the
    // vector being walked.
    batch.swap(pendingStarts);
    for (auto& r : batch) {
        Component* c = r.Get();
        if (!c) continue;
        // Cleared even when Start is skipped below, so that Wake can queue the component again
        // once it is re-enabled.
        c->startPending = false;
        if (c->started || c->destroyed || !c->IsActiveAndEnabled()) continue;
        c->started = true;
        c->Start();
    }
}

// The whole subtree is marked at once, so look-ups skip it for the rest of the frame, but only the
// top object is queued, since deleting it deletes the rest.
void Engine::Destroy(GameObject* object) {
    if (!object || object->pendingDestroy) return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->pendingDestroy = true;
        for (const auto& c : g->Children()) stack.push_back(c.get());
    }
    NoteStructureChange();
    toDestroy.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyed) return;
    componentsToDestroy.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->Parent()) root = root->Parent();
    if (root->GetScene() == survivors.get()) return;
    auto owned = root->GetScene()->Take(root);
    if (owned) survivors->Adopt(std::move(owned));
    NoteStructureChange();
}

GameObject* Engine::FindObject(const std::string& name) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (!found && o.Name() == name && o.ActiveInHierarchy() && !o.IsPendingDestroy()) found = &o;
    });
    return found;
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    std::vector<GameObject*> stack;
    for (Scene* scene : {active.get(), survivors.get()}) {
        for (size_t i = scene->roots.size(); i-- > 0;) stack.push_back(scene->roots[i].get());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (o->destroyed) continue;
            fn(*o);
            for (size_t i = o->ChildCount(); i-- > 0;) stack.push_back(o->GetChild(i));
        }
    }
}

void Engine::LeaveEnabledState(Component& c) {
    if (!c.inEnabledState) return;
    c.inEnabledState = false;
    c.OnDisable();
}

// OnDisable comes before OnDestroy, and a component that never awoke gets neither.
void Engine::Retire(Component& c) {
    NoteStructureChange();
    scheduler.StopAllOf(&c);
    LeaveEnabledState(c);
    if (c.awoken) c.OnDestroy();
    c.destroyed = true;
}

void Engine::TearDown(GameObject& object) {
    if (object.destroyed) return;
    NoteStructureChange();
    object.destroyed = true;
    object.pendingDestroy = true;
    for (const auto& c : object.Components()) Retire(*c);
    for (size_t i = 0; i < object.ChildCount(); ++i) TearDown(*object.GetChild(i));
}

void Engine::DestroyNow(GameObject& object) {
    TearDown(object);
    // Voids what handlers cached during TearDown, before the object is deleted.
    NoteStructureChange();
    if (GameObject* parent = object.parent) {
        auto& list = parent->children;
        list.erase(std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &object; }));
    } else {
        object.scene->Take(&object);  // the returned owner deletes it here
    }
}

// Objects are swapped out after the component pass, so one that a component's OnDestroy passes to
// Destroy still goes in this flush.
void Engine::FlushDestroyed() {
    std::vector<Ref<Component>> comps;
    comps.swap(componentsToDestroy);
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c) continue;
        Retire(*c);
        auto& list = c->owner->components;
        list.erase(std::find_if(list.begin(), list.end(), [&](const auto& u) { return u.get() == c; }));
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(toDestroy);
    for (auto& r : objects)
        if (GameObject* o = r.Get()) DestroyNow(*o);
}

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
    return scheduler.Start(owner, std::move(routine), Clocks());
}

Scheduler::Clocks Engine::Clocks() const {
    return {time.frameCount, time.fixedStepCount, time.endOfFramePasses, time.time, time.realTime};
}

const std::vector<Component*>& Engine::TakeSnapshot(Snapshot& snapshot) const {
    if (snapshot.version == structureVersion) return snapshot.components;
    snapshot.components.clear();
    for (Scene* scene : {active.get(), survivors.get()})
        for (size_t i = 0; i < scene->roots.size(); ++i)
            Preorder(*scene->roots[i], true, snapshot.components);
    snapshot.version = structureVersion;
    return snapshot.components;
}

// Catches fixed time up with game time and carries the rest over. With steps of 0.02, fixedTime 0
// and time 0.05, it runs at 0.02 and 0.04 and leaves 0.01 for the next frame. The 1e-9 keeps
// rounding from postponing a step that is due.
void Engine::FixedSteps() {
    while (time.fixedTime + settings.fixedDeltaTime <= time.time + 1e-9) {
        time.fixedTime += settings.fixedDeltaTime;
        ++time.fixedStepCount;
        time.inFixedStep = true;
        for (Component* c : TakeSnapshot(fixedComponents))
            if (c->inEnabledState && c->started && !c->destroyed) c->FixedUpdate();
        physics.DetectTriggers(structureVersion);
        scheduler.RunFixedStep(Clocks());
        time.inFixedStep = false;
    }
}

void Engine::Frame(double realDelta) {
    if (hidden) return;
    Engine* outer = current;
    current = this;
    if (realDelta < 0) realDelta = 0;

    input.BeginFrame();
    time.unscaledDeltaTime = static_cast<float>(realDelta);
    time.realTime += realDelta;
    // The cap comes before the scale. A 2 s hitch with the default cap and timeScale 0.5 gives
    // about 0.167 s of game time, while realTime gains the full 2 s.
    time.deltaTime = std::min(static_cast<float>(realDelta), settings.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;
    ++time.frameCount;

    if (loadRequested) {
        // Cleared first, so a LoadScene made by an Awake during the load stays pending for the
        // next frame.
        loadRequested = false;
        PerformSceneLoad(pendingLoad);
    }
    RunPendingStarts();
    FixedSteps();
    input.Dispatch();

    // Update may change the structure; LateUpdate still walks the frame's own list.
    const std::vector<Component*>& comps = TakeSnapshot(frameComponents);
    // The list holds plain pointers, which last as long as deletion waits for FlushDestroyed. A
    // component added during Update is not in it, and one disabled meanwhile fails the test.
    for (Component* c : comps)
        if (c->inEnabledState && c->started && !c->destroyed) c->Update();
    scheduler.RunUpdate(Clocks());
    for (Component* c : comps)
        if (c->inEnabledState && c->started && !c->destroyed) c->LateUpdate();

    for (auto& hook : animateHooks) hook();
    for (auto& hook : renderHooks) hook();
    ++time.endOfFramePasses;
    scheduler.RunEndOfFrame(Clocks());

    FlushDestroyed();
    if (platform.store) platform.store->Commit();
    current = outer;
}

void Engine::Pause(bool paused) {
    pausedByApp = paused;
    TellPause();
}

void Engine::SetHidden(bool value) {
    hidden = value;
    TellPause();
}

// Two causes fold into one state. Pause(true), SetHidden(true), Pause(false), SetHidden(false)
// gives one call with true at the first and one with false at the last.
void Engine::TellPause() {
    const bool paused = pausedByApp || hidden;
    if (paused == toldPaused) return;
    toldPaused = paused;
    // A local snapshot, since refilling frameComponents during a Frame would change the list under
    // its loops.
    Snapshot snapshot;
    const std::vector<Component*>& comps = TakeSnapshot(snapshot);
    std::vector<Ref<Component>> refs(comps.begin(), comps.end());
    for (auto& r : refs)
        if (Component* c = r.Get(); c && c->awoken) c->OnApplicationPause(paused);
    if (paused && platform.store) platform.store->Commit();
}

void Engine::Quit() {
    Snapshot snapshot;
    const std::vector<Component*>& comps = TakeSnapshot(snapshot);
    std::vector<Ref<Component>> refs(comps.begin(), comps.end());
    for (auto& r : refs)
        if (Component* c = r.Get(); c && c->awoken) c->OnApplicationQuit();
    if (platform.store) platform.store->Commit();
}

}  // namespace engine
