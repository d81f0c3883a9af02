#pragma once
// A leftover of the page: keeps the coin count it shows; nothing reads or sets it but DisplayValue.
#include "engine/core/Component.h"

class InGameTopBar : public engine::Component {
public:
    int displayedCoins = 0;
    void Start() override;
    void DisplayValue(int value) { displayedCoins = value; }
};
