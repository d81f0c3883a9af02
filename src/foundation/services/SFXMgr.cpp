#include "foundation/services/SFXMgr.h"

void SFXMgr::Basic(BasicSound) {}
void SFXMgr::Game(GameSound) {}
void SFXMgr::Effect(EffectSound) {}
void SFXMgr::Pause() {}
void SFXMgr::Resume() {}
void SFXMgr::Stop() {}
