#pragma once
// One-shot sound effects named by the three sound enumerations. The engine plays no audio yet, so
// for now every call is accepted and nothing is heard; the callers already name their sounds.
#include "foundation/core/TSingleton.h"
#include "foundation/services/BasicSound.h"
#include "foundation/services/EffectSound.h"
#include "foundation/services/GameSound.h"

class SFXMgr : public Tessel::TSingleton<SFXMgr> {
public:
    void Basic(BasicSound type);
    void Game(GameSound type);
    void Effect(EffectSound type);
    void Pause();
    void Resume();
    void Stop();

private:
    friend class Tessel::TSingleton<SFXMgr>;
    SFXMgr() = default;
};
