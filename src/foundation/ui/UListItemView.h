#pragma once
// The plain item of a slot-based list.
#include "foundation/ui/IUListItemView.h"

namespace Tessel {

class UListItemView : public IUListItemView {
public:
    UListItemView() = default;
};

}  // namespace Tessel
