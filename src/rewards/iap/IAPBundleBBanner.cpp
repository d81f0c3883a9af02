#include "rewards/iap/IAPBundleBBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

engine::GameObject* IAPBundleBBanner::BuildTemplate() {
    auto* go = engine::GameObject::Create("IAPBundleBBanner");
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>()->set_sizeDelta({900, 200});
    go->AddComponent<IAPBundleBBanner>();
    return go;
}
