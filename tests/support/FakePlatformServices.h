/*
 * Answers platform calls from public fields and notes the others in lists, so a test sets the
 * fields first, runs the code and then reads the lists. Creating one installs it at once. Several
 * may be nested, but they must go in the reverse order of their creation, since each puts back the
 * one it found. Account id listeners are called only through RaiseAccountId.
 */
#pragma once
// A stand-in for the native fronts, installed while alive: the answers a test sets, and a record of
// what the foundation asked. Whatever was installed before comes back when it goes.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/services/PlatformServices.h"

namespace test_support {

class FakePlatformServices : public PlatformServices {
public:
    // The previous services are read in the initializer, before Install replaces them; read
    // afterwards, the pointer would be to this object itself.
    FakePlatformServices() : m_previous(PlatformServices::installed()) { PlatformServices::Install(this); }
    ~FakePlatformServices() override { PlatformServices::Install(m_previous); }
    // A copy would run the destructor a second time and put the previous services back while this
    // one is still in use.
    FakePlatformServices(const FakePlatformServices&) = delete;
    FakePlatformServices& operator=(const FakePlatformServices&) = delete;

    // Answers.
    bool hapticsSupported = false;
    std::string deviceId;
    std::map<std::string, bool> testSwitches;
    std::string accountId;
    std::string distinctId;
    bool deviceIsTablet = false;
    // A key missing here has no answer; a negative value makes the native call fail.
    std::map<std::string, int> osSettings;
    int todayWatchVideoCount = 0;
    // None: the built-in table.
    std::optional<ABVersionTables::ABTable> abVersionOriginal;
    std::optional<ABVersionTables::ABChangeTable> abVersionChange;

    // What was asked, in order: "call(argument)".
    std::vector<std::string> calls;
    std::vector<int> pulses;
    std::vector<std::string> toasts;
    std::vector<std::pair<engine::ListenerId, AccountIdListener>> accountIdListeners;

    // The native side learns the account id: every listener present hears it.
    void RaiseAccountId(const std::string& id) {
        // Walks a copy, so a listener may add or remove listeners while it is called. One removed
        // during the walk still hears this id. The accountId field is left as it is, so a test
        // that wants GetAccountId to agree sets it too.
        auto snapshot = accountIdListeners;
        for (auto& [listenerId, listener] : snapshot) listener(id);
    }

    bool IsHapticFeedBackSupported() override { return hapticsSupported; }
    void HapticFeedBackOccurre(int type) override { pulses.push_back(type); }
    std::string GetDeviceId() override { return deviceId; }
    bool IsTestOn(const std::string& key) override {
        // A switch that was never set is off, and find avoids adding it to the map.
        auto it = testSwitches.find(key);
        return it != testSwitches.end() && it->second;
    }
    void Toast(const std::string& text) override { toasts.push_back(text); }
    std::string GetAccountId() override { return accountId; }
    void AddAccountIdListener(const engine::ListenerId& id, AccountIdListener listener) override {
        accountIdListeners.emplace_back(id, std::move(listener));
    }
    void RemoveAccountIdListener(const engine::ListenerId& id) override {
        // Searches from the newest, so if an id was added twice only its latest listener goes.
        for (auto it = accountIdListeners.rbegin(); it != accountIdListeners.rend(); ++it)
            if (it->first == id) {
                // A reverse iterator's base lies one past its element, so the next one's base is
                // the element itself. The erase invalidates the iterators, hence the return at
                // once.
                accountIdListeners.erase(std::next(it).base());
                return;
            }
    }
    void Login(const std::string& id) override { calls.push_back("Login(" + id + ")"); }
    std::string GetDistinctId() override { return distinctId; }
    void SetAnalyticsStage(int totalWinCount) override {
        calls.push_back("SetAnalyticsStage(" + std::to_string(totalWinCount) + ")");
    }
    bool DeviceIsTablet() override {
        calls.push_back("DeviceIsTablet()");
        return deviceIsTablet;
    }
    void OnAppUpdate() override { calls.push_back("OnAppUpdate()"); }
    int GetTodayWatchVideoCount() override { return todayWatchVideoCount; }
    void SetTodayWatchVideoCount(int count) override { todayWatchVideoCount = count; }
    std::optional<int> GetOSSetting(const std::string& key) override {
        auto it = osSettings.find(key);
        if (it == osSettings.end()) return std::nullopt;
        if (it->second < 0) throw std::runtime_error("settings provider gone");
        return it->second;
    }
    void OnUserData(const std::string& json) override { calls.push_back("OnUserData(" + json + ")"); }
    ABVersionTables::ABTable GetABVersionOriginal() override {
        // The qualified name calls the base class's version directly; an unqualified call would
        // come back here without end.
        return abVersionOriginal ? *abVersionOriginal : PlatformServices::GetABVersionOriginal();
    }
    std::optional<ABVersionTables::ABChangeTable> GetABVersionChange() override { return abVersionChange; }

private:
    // Only borrowed: it is put back at the end but never deleted here, so it has to outlive this
    // object.
    PlatformServices* m_previous;
};

}  // namespace test_support
