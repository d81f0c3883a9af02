#pragma once
// Something an object pool can hold: reset on its way into the pool, flagged while it sits there.

namespace Tessel {

class ICacheAble {
public:
    virtual ~ICacheAble() = default;
    virtual void OnCacheReset() = 0;
    virtual bool cacheFlag() const = 0;
    virtual void set_cacheFlag(bool flag) = 0;
};

}  // namespace Tessel
