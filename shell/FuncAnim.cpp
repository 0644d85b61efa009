#include "shell/FuncAnim.h"

#include <map>

#include "engine/GameObject.h"

namespace game {

void FuncAnim::HideSelf() {
    GetGameObject().SetActive(false);
}

void FuncAnim::ShowSelf() {
    GetGameObject().SetActive(true);
}

bool FuncAnim::OnAnimationEvent(const std::string& function) {
    static const std::map<std::string, void (FuncAnim::*)()> operations = {
        {HideSelfName, &FuncAnim::HideSelf},
        {ShowSelfName, &FuncAnim::ShowSelf},
    };
    auto it = operations.find(function);
    if (it == operations.end()) return false;
    (this->*it->second)();
    return true;
}

}  // namespace game
