#pragma once
// The one hook every singleton base offers: called once on a fresh instance right after creation.

namespace Tessel {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

}  // namespace Tessel
