/*
 * Forwards the game's calls to the Android class and, the other way, raises the account id event
 * for its listeners.
 */
#include "platform/bridge/KrGamePlugin.h"

#include "platform/bridge/KrGamePlugin_Android.h"

std::string KrGamePlugin::GetAccountId() { return KrGamePlugin_Android::GetAccountId(); }

void KrGamePlugin::SendGameState(const std::string& state) { KrGamePlugin_Android::SendGameState(state); }

bool KrGamePlugin::IsAppPausedByUser() { return KrGamePlugin_Android::IsAppPausedByUser(); }

// An id that arrives before anyone listens is not stored here; a late listener has to ask
// GetAccountId.
void KrGamePlugin::OnAccountIdChanged(const std::string& accountId) {
    if (eventAccountId.HasListeners()) eventAccountId.Invoke(accountId);
}
