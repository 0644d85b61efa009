#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace enginetest {

// What happened, in order: "label.Method" lines written by probes, routines and hooks.
using Journal = std::vector<std::string>;

// A component that writes its lifecycle calls into a journal and runs an optional action inside each.
class Probe : public engine::Component {
public:
    using Action = std::function<void(Probe&)>;

    Probe(Journal& journal, std::string label, int awakeOrder = engine::awake_order::Default)
        : journal(journal), label(std::move(label)), order(awakeOrder) {}

    Action onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    int updates = 0;

    void Note(const std::string& what) { journal.push_back(label + "." + what); }
    const std::string& Label() const { return label; }

    int AwakeOrder() const override { return order; }
    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void Start() override { Run("Start", onStart); }
    void Update() override {
        ++updates;
        Run("Update", onUpdate);
    }
    void LateUpdate() override { Run("LateUpdate", onLateUpdate); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Run(const char* what, const Action& action) {
        Note(what);
        if (action) action(*this);
    }

    Journal& journal;
    std::string label;
    int order;
};

}  // namespace enginetest
