/*
 * Start stores the anchored position, where the transform is a RectTransform, and then switches
 * the object off.
 */
#include "shell/ButtonAutoComplete.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void ButtonAutoComplete::Start()
{
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) m_anchoredPosition = rt->anchoredPosition();
    gameObject()->SetActive(false);
}
